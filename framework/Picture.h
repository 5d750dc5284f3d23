#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace fw {

/// A picture: drawn from its vector source at the screen's pixel ratio, or an image file.
class Picture {
public:
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// The picture stored in the program's resources under `name`; nullptr when there is none.
    static std::shared_ptr<Picture> FromResources(const QString& name);
    /// A picture read from an image file; nullptr when the file gives none.
    static std::shared_ptr<Picture> FromFile(const QString& path);

    /// The designed size in device-independent pixels.
    QSize Size() const;
    /// Draws the whole picture into `target` (device-independent pixels).
    void Draw(QPainter& painter, const QRectF& target) const;

private:
    Picture() = default;
    /// Vector sources are parsed when first needed: after start-up, when they are first drawn.
    QSvgRenderer* svg() const;

    QString svgPath_;
    mutable std::unique_ptr<QSvgRenderer> svg_;
    QImage image_;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace fw
