/*
 * Checks that a Picture draws its SVG resource the way QSvgRenderer draws the same file, across
 * canvas sizes, pixel ratios, positions and painter scales. It also checks that a kept rendering
 * is reused only when the size and pixel ratio match. canvas makes matching images filled with one
 * colour, and largestDifference measures how far two images differ in any channel of any pixel.
 */
#include "framework/Picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace fw;

namespace {

// Both images start from this same colour, so any difference comes only from what is drawn over
// it.
const QColor kBackground(149, 3, 6);

/// A canvas of `size` device-independent pixels at `ratio`, filled with the window colour.
QImage canvas(const QSize& size, qreal ratio)
{
    // The image is sized in device pixels: 50x50 at ratio 1.25 gives 62.5, which rounds to 63x63.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    return image;
}

/// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// The resource name, the canvas size, its pixel ratio, where the picture's top-left corner goes,
// and the painter's scale.
struct Case {
    const char* picture;
    QSize size;
    qreal ratio;
    QPointF at;
    double scale;
};

class PictureDrawing : public ::testing::TestWithParam<Case> {};

TEST_P(PictureDrawing, LookTheSameDrawnFromAKeptRenderingAsFromTheirSource)
{
    const Case c = GetParam();
    const PicturePtr picture = Picture::FromResources(QString::fromLatin1(c.picture));
    ASSERT_NE(picture, nullptr);
    // The target keeps the picture's own size; only its position varies between cases.
    const QRectF target(c.at, QSizeF(picture->Size()));

    QImage expected = canvas(c.size, c.ratio);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(c.scale, c.scale);
        // The reference renders straight from the SVG resource, with no rendering kept in between.
        QSvgRenderer(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(c.picture))).render(&painter, target);
    }
    // The first draw renders the picture, the second one may take what the first one kept.
    for (int draw = 1; draw <= 2; ++draw) {
        SCOPED_TRACE(draw);
        QImage drawn = canvas(c.size, c.ratio);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(c.scale, c.scale);
        picture->Draw(painter, target);
        // Ending the painter finishes the drawing before the pixels are compared.
        painter.end();
        // Blending a finished rendering onto the background rounds a little differently.
        EXPECT_LE(largestDifference(drawn, expected), 2);
    }
}

// The cases cover ratios of 1, 1.25, 1.5 and 2, whole-pixel and half-pixel offsets, a wide canvas,
// and a painter scaled by 2.
INSTANTIATE_TEST_SUITE_P(SizesRatiosAndPainters, PictureDrawing,
    ::testing::Values(Case{"nop3a", {36, 36}, 1.0, {0, 0}, 1.0}, Case{"nop3a", {36, 36}, 2.0, {0, 0}, 1.0},
                      Case{"nop5a", {50, 50}, 1.25, {4, 8}, 1.0}, Case{"nop6a", {50, 50}, 1.5, {0.5, 0}, 1.0},
                      Case{"painArvontaEn", {80, 40}, 1.0, {3, 2}, 1.0}, Case{"nop2a", {80, 80}, 1.0, {0, 0}, 2.0}));

// PictureRenderings counts the renderings made so far, so each step compares the count before and
// after its own draw.
TEST(PictureRenderings, AreKeptPerSizeAndPixelRatio)
{
    const PicturePtr face = Picture::FromResources(QStringLiteral("nop4a"));
    ASSERT_NE(face, nullptr);
    const QRectF target(QPointF(0, 0), QSizeF(face->Size()));
    const auto draw = [&](qreal ratio, const QRectF& where) {
        QImage image = canvas(QSize(80, 80), ratio);
        QPainter painter(&image);
        face->Draw(painter, where);
        return fw::testing::PictureRenderings();
    };
    // The same size and ratio reuse a kept rendering even when moved by whole pixels. A new ratio
    // or size makes a new one, and a half-pixel position is counted as a rendering from the
    // source.
    const struct { const char* name; qreal ratio; QRectF where; int newRenderings; } steps[] = {
        {"first draw", 1.0, target, 1},
        {"again", 1.0, target, 0},
        {"elsewhere, same size", 1.0, target.translated(10, 20), 0},
        {"another ratio", 2.0, target, 1},
        {"the first ratio again", 1.0, target, 0},
        {"another size", 1.0, QRectF(0, 0, 72, 72), 1},
        {"half-pixel position: from the source", 1.0, target.translated(0.5, 0), 1},
    };
    // before moves on after every step, so each expected number applies to that step alone.
    int before = fw::testing::PictureRenderings();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const int after = draw(step.ratio, step.where);
        EXPECT_EQ(after - before, step.newRenderings);
        before = after;
    }
}

} // namespace
