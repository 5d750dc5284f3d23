#include "framework/Picture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace fw {

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromResources(const QString& name)
{
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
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
    return svg_ && svg_->isValid() ? svg_.get() : nullptr;
}

QSize Picture::Size() const
{
    if (const QSvgRenderer* renderer = svg())
        return renderer->defaultSize();
    return image_.size();
}

void Picture::Draw(QPainter& painter, const QRectF& target) const
{
    if (QSvgRenderer* renderer = svg()) {
        renderer->render(&painter, target);
    } else if (!image_.isNull()) {
        const QPainter::RenderHints hints = painter.renderHints();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, image_);
        painter.setRenderHints(hints);
    }
}

} // namespace fw
