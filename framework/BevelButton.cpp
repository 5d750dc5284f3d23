/*
 * Draws and drives a bevel button. BevelButtonWidget paints an optional fill, the picture, the
 * caption and a bevel from state its setters store; each setter calls update, so the change shows
 * at the next paint. BevelButton wraps that widget as a control: it forwards caption, icon,
 * pressed state, picture alignment and fill to it, and runs Action on each click. The sunk look
 * comes either from the pressed state set by code or from the mouse holding the button down.
 */
#include "framework/BevelButton.h"

#include "framework/BevelButtonWidget.h"

#include <QPainter>

namespace fw {

BevelButtonWidget::BevelButtonWidget(QWidget* parent)
    : QAbstractButton(parent)
{
    // The button takes no keyboard focus by default: Tab passes over it, and Space cannot click
    // it.
    setFocusPolicy(Qt::NoFocus);
}

void BevelButtonWidget::SetPicture(PicturePtr picture)
{
    picture_ = std::move(picture);
    update();
}

void BevelButtonWidget::SetPressed(bool pressed)
{
    pressed_ = pressed;
    update();
}

void BevelButtonWidget::SetPictureOnTop(bool top)
{
    pictureOnTop_ = top;
    update();
}

void BevelButtonWidget::SetFill(std::optional<QColor> color)
{
    fill_ = color;
    update();
}

void BevelButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF area = QRectF(rect());
    // The pressed state from SetValue and the mouse holding the button down give the same look.
    const bool sunk = pressed_ || isDown();
    const QPalette& pal = palette();

    // A button with a caption takes the theme's button colours (both text and face).
    const bool captioned = !text().isEmpty();
    // An explicit fill wins over the captioned theme face. With neither, nothing is filled and the
    // parent's background shows through.
    if (fill_)
        painter.fillRect(area, *fill_);
    else if (captioned)
        painter.fillRect(area, sunk ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button));

    if (picture_) {
        QSizeF size = picture_->Size();
        // A bitmap made for sharp 2x screens is larger than its button: it is drawn to fit.
        if (size.width() > area.width() || size.height() > area.height())
            size.scale(area.size(), Qt::KeepAspectRatio);
        // For example, a 64×64 picture in a 32×40 button is scaled to 32×32 and centred, leaving 4
        // pixels above and below. Placed on top, it leaves 8 pixels below instead.
        QRectF target(QPointF(0, 0), size);
        target.moveCenter(area.center());
        if (pictureOnTop_)
            target.moveTop(area.top());
        picture_->Draw(painter, target);
    }
    if (captioned) {
        painter.setPen(sunk ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::ButtonText));
        painter.setFont(font());
        // The text is inset 2 pixels on each side and elided to width minus 4, so a long caption
        // ends in an ellipsis rather than being cut off.
        painter.drawText(area.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 4));
    }

    // The small bevel: light above and left, dark below and right, swapped while sunk.
    const QColor light(255, 255, 255, sunk ? 60 : 150);
    const QColor dark(0, 0, 0, sunk ? 150 : 90);
    const QRectF edge = area.adjusted(0.5, 0.5, -0.5, -0.5);
    // Antialiasing is off so the one-pixel lines, laid on half-pixel centres by the edge
    // rectangle, stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(sunk ? dark : light);
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(sunk ? light : dark);
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    // A picture-only button has no highlight face, so while sunk it gets a dark wash over
    // everything instead.
    if (sunk && !captioned)
        painter.fillRect(area, QColor(0, 0, 0, 70));
}

BevelButton::BevelButton(Window* owner, const QString& name, int index)
    : ControlWithOpen(owner, name, index, new BevelButtonWidget), button_(static_cast<BevelButtonWidget*>(Widget()))
{
    // Only clicks reach Action here; SetValue changes the look without running it. The Context
    // receiver ends the connection along with the control.
    QObject::connect(button_, &QAbstractButton::clicked, Context(), [this] {
        if (Action)
            Action(*this);
    });
}

QString BevelButton::Caption() const
{
    return button_->text();
}

void BevelButton::SetCaption(const QString& caption)
{
    button_->setText(caption);
}

const PicturePtr& BevelButton::Icon() const
{
    return button_->Picture();
}

void BevelButton::SetIcon(PicturePtr picture)
{
    button_->SetPicture(std::move(picture));
}

bool BevelButton::Value() const
{
    return button_->Pressed();
}

void BevelButton::SetValue(bool pressed)
{
    button_->SetPressed(pressed);
}

void BevelButton::SetPictureAlign(PictureAlign align)
{
    button_->SetPictureOnTop(align == PictureAlign::Top);
}

void BevelButton::SetFillColor(std::optional<QColor> color)
{
    button_->SetFill(color);
}

} // namespace fw
