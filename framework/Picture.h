#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace fw {

/// A picture: drawn from its vector source at the screen's pixel ratio, or an image file.
/// What it renders for a size and pixel ratio it keeps, so that a repaint only copies pixels.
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
    /// One rendering of the picture, in device pixels.
    struct Rendered {
        QSize pixels;
        qreal pixelRatio;
        int hints;
        QImage image;
    };

    Picture() = default;
    /// Vector sources are parsed when first needed: after start-up, when they are first drawn.
    QSvgRenderer* svg() const;
    /// Draws straight from the source, for painters that scale, turn or print.
    void render(QPainter& painter, const QRectF& target) const;
    const QImage& rendered(const QSize& pixels, qreal pixelRatio, int hints) const;

    QString svgPath_;
    mutable std::unique_ptr<QSvgRenderer> svg_;
    QImage image_;
    /// The latest few renderings, newest last: a picture is seldom shown at more sizes at once.
    mutable std::vector<Rendered> rendered_;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace fw

namespace fw::testing {
/// How many times pictures have been rendered from their sources since the process began.
int PictureRenderings();
} // namespace fw::testing
