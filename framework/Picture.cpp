/*
 * Draws a picture either from an SVG resource, parsed on first use, or from a decoded image file.
 * Draw first asks whether the painter and target allow a pixel-exact copy. If they do, it fetches
 * or makes a rendering keyed by device size, pixel ratio and render hints, and copies its pixels;
 * otherwise it renders straight from the source. A process-wide counter counts renders from source
 * for tests.
 */
#include "framework/Picture.h"

#include <QFile>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

#include <cmath>

namespace {
// Each picture keeps at most this many renderings; making a fifth drops the oldest, the vector's
// first element.
constexpr std::size_t kKeptRenderings = 4;

int& renderings()
{
    static int count = 0;
    return count;
}

bool whole(qreal devicePixels)
{
    // Within 0.01 of an integer counts as whole, absorbing floating error: 10.5 at ratio 2 gives
    // 21 and passes, 10.3 at ratio 1.5 gives 15.45 and fails.
    return std::abs(devicePixels - std::round(devicePixels)) < 0.01;
}

/// The pixel ratio at which a kept rendering of `target` looks exactly like drawing from the
/// source, or 0 where it would not: a painter that scales, turns, blends or prints, or a target
/// that does not cover whole device pixels.
qreal keptRenderingRatio(const QPainter& painter, const QRectF& target)
{
    const QPaintDevice* device = painter.device();
    if (!device || painter.opacity() < 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return 0;
    const int type = device->devType();
    if (type != QInternal::Widget && type != QInternal::Image && type != QInternal::Pixmap)
        return 0;
    // Only identity or pure translation passes, since a kept bitmap under scaling or rotation
    // would be resampled and look different from drawing the source.
    if (painter.worldTransform().type() > QTransform::TxTranslate)
        return 0;
    const qreal ratio = device->devicePixelRatioF();
    // The top-left corner in device pixels: a target at (10.5, 4) with ratio 2 lands on (21, 8),
    // whole; with ratio 1.5 x becomes 15.75, so 0 is returned and the source is drawn.
    const QPointF at = painter.worldTransform().map(target.topLeft()) * ratio;
    const QSizeF size = target.size() * ratio;
    if (size.isEmpty() || !whole(at.x()) || !whole(at.y()) || !whole(size.width()) || !whole(size.height()))
        return 0;
    return ratio;
}
} // namespace

namespace fw {

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromResources(const QString& name)
{
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
    // A name with no resource gives no Picture at all, so callers must check for nullptr.
    if (!QFile::exists(path))
        return nullptr;
    std::shared_ptr<Picture> picture(new Picture);
    picture->svgPath_ = path;
    return picture;
}

std::shared_ptr<Picture> Picture::FromFile(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    std::shared_ptr<Picture> picture(new Picture);
    picture->image_ = std::move(image);
    return picture;
}

QSvgRenderer* Picture::svg() const
{
    if (!svg_ && !svgPath_.isEmpty())
        svg_ = std::make_unique<QSvgRenderer>(svgPath_);
    // A source that fails to parse keeps its renderer, so it is not parsed again, yet yields
    // nullptr each time; Size then falls back to the empty image.
    return svg_ && svg_->isValid() ? svg_.get() : nullptr;
}

QSize Picture::Size() const
{
    if (const QSvgRenderer* renderer = svg())
        return renderer->defaultSize();
    return image_.size();
}

void Picture::render(QPainter& painter, const QRectF& target) const
{
    // Counted even when the rendering is for the cache, so tests can see whether a repaint
    // re-rendered.
    ++renderings();
    if (QSvgRenderer* renderer = svg()) {
        renderer->render(&painter, target);
    } else if (!image_.isNull()) {
        const QPainter::RenderHints hints = painter.renderHints();
        // Smoothing is forced only for this draw, then the caller's hints come back unchanged.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, image_);
        painter.setRenderHints(hints);
    }
}

const QImage& Picture::rendered(const QSize& pixels, qreal pixelRatio, int hints) const
{
    // Key fields must match exactly, the ratio compared as a double; the render hints are part of
    // the key because they change antialiasing.
    for (const Rendered& kept : rendered_)
        if (kept.pixels == pixels && kept.pixelRatio == pixelRatio && kept.hints == hints)
            return kept.image;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(pixelRatio);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::RenderHints::fromInt(hints));
        // With the image's pixel ratio set, the painter works in device-independent units: 64x64
        // pixels at ratio 2 render into a 32x32 target.
        render(painter, QRectF(QPointF(0, 0), QSizeF(pixels) / pixelRatio));
    }
    if (rendered_.size() >= kKeptRenderings)
        rendered_.erase(rendered_.begin());
    rendered_.push_back({pixels, pixelRatio, hints, std::move(image)});
    // The reference stays valid only until the next call adds a rendering and the vector may
    // reallocate; Draw uses it at once.
    return rendered_.back().image;
}

void Picture::Draw(QPainter& painter, const QRectF& target) const
{
    if (!svg() && image_.isNull())
        return;
    const qreal ratio = keptRenderingRatio(painter, target);
    if (ratio <= 0) {
        render(painter, target);
        return;
    }
    const QSizeF size = target.size() * ratio;
    // The size is already whole to within 0.01, so rounding only removes floating error, e.g.
    // 49.999 becomes 50.
    const QSize pixels(qRound(size.width()), qRound(size.height()));
    // The image carries its pixel ratio, so drawn at the top-left it covers exactly the target in
    // logical units.
    painter.drawImage(target.topLeft(), rendered(pixels, ratio, painter.renderHints().toInt()));
}

} // namespace fw

namespace fw::testing {
int PictureRenderings()
{
    return renderings();
}
} // namespace fw::testing
