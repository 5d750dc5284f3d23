// Renders one SVG picture to a raster file at a chosen pixel size.
// The build uses it to put bitmap copies of pictures into the resource folder.
//
//   zorvo_render_picture in.svg out.bmp WIDTH HEIGHT

#include <QByteArray>
#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTool, "zorvo_render_picture")

int fail(const QString& message)
{
    qCCritical(lcTool).noquote() << message;
    return 1;
}

bool readSide(const char* text, int& side)
{
    bool ok = false;
    side = QString::fromLocal8Bit(text).toInt(&ok);
    // A generous limit keeps a typo from asking for gigabytes.
    return ok && side > 0 && side <= 8192;
}

bool formatKeepsAlpha(const QByteArray& format)
{
    return format == "png" || format == "tif" || format == "tiff" || format == "webp";
}

} // namespace

int main(int argc, char** argv)
{
    // Runs during the build, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    if (argc != 5)
        return fail(QStringLiteral("usage: zorvo_render_picture in.svg out.bmp WIDTH HEIGHT"));

    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    int width = 0;
    int height = 0;
    if (!readSide(argv[3], width) || !readSide(argv[4], height))
        return fail(QStringLiteral("width and height must be whole numbers from 1 to 8192"));

    QSvgRenderer renderer(input);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read SVG picture %1").arg(input));

    // The writer picks the file format from the name's suffix, so judge alpha by it too.
    const QByteArray format = QFileInfo(output).suffix().toLower().toLatin1();

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Formats without alpha would turn transparent parts black; white is the neutral ground.
    image.fill(formatKeepsAlpha(format) ? QColor(Qt::transparent) : QColor(Qt::white));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }

    QImageWriter writer(output);
    if (!writer.write(image))
        return fail(QStringLiteral("cannot write %1: %2").arg(output, writer.errorString()));
    return 0;
}
