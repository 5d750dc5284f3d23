#include "framework/Picture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace fw {

namespace {
int& resourceLoads()
{
    static int loads = 0;
    return loads;
}
} // namespace

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::FromResources(const QString& name)
{
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
    if (!QFile::exists(path))
        return nullptr;
    ++resourceLoads();
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (!renderer->isValid())
        return nullptr;
    std::shared_ptr<Picture> picture(new Picture);
    picture->size_ = renderer->defaultSize();
    picture->svg_ = std::move(renderer);
    return picture;
}

std::shared_ptr<Picture> Picture::FromFile(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    std::shared_ptr<Picture> picture(new Picture);
    picture->size_ = image.size();
    picture->image_ = std::move(image);
    return picture;
}

void Picture::Draw(QPainter& painter, const QRectF& target) const
{
    if (svg_) {
        svg_->render(&painter, target);
    } else if (!image_.isNull()) {
        const QPainter::RenderHints hints = painter.renderHints();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, image_);
        painter.setRenderHints(hints);
    }
}

} // namespace fw

namespace fw::testing {
int PictureResourceLoads()
{
    return resourceLoads();
}
} // namespace fw::testing
