#include <QRectF>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages; static so that another test file may print these types its own way.
static void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

static void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << "(" << rect.x() << ", " << rect.y() << ") " << rect.width() << "x" << rect.height();
}

namespace {

struct PictureSource {
    const char* name;
    QSize size;
};

const QSize kDie(36, 36);
const QSize kButton(74, 26);
const QSize kIcon(64, 64);

const PictureSource kPictures[] = {
    {"nop1a", kDie},
    {"nop2a", kDie},
    {"nop3a", kDie},
    {"nop4a", kDie},
    {"nop5a", kDie},
    {"nop6a", kDie},
    {"painArvontaFi", kButton},
    {"painArvontaEn", kButton},
    {"painUusipeliFi", kButton},
    {"painUusipeliEn", kButton},
    {"painKeskeytaFi", kButton},
    {"painKeskeytaEn", kButton},
    {"painJatkaFi", kButton},
    {"painJatkaEn", kButton},
    {"PikkuIkoni", kIcon},
};

} // namespace

// The accessors find their pictures by these exact names, and the controls are laid out for
// these sizes: a renamed or resized source would break the window without a compile error.
TEST(PictureSources, EveryNamedPictureIsCompiledInValidAndOfItsControlsSize)
{
    for (const PictureSource& picture : kPictures) {
        const QString path = QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(picture.name));
        SCOPED_TRACE(path.toStdString());

        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), picture.size);
        // One picture unit is one logical pixel, so the drawing fills the control edge to edge.
        EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), picture.size));
    }
}
