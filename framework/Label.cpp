/*
 * Implements Label on top of LabelWidget, a QLabel that keeps the designed font apart from the one
 * it shows. Setters that change text, font or wrapping store the change and call Fit, which only
 * marks the widget unfitted. The next paint shrinks a one-line text's pixel size until it fits,
 * then draws. A press goes to the label's MouseDown handler, and its release reaches MouseUp only
 * when that press returned true.
 */
#include "framework/Label.h"

#include "framework/LabelWidget.h"

#include <QMouseEvent>

namespace fw {

LabelWidget::LabelWidget(Label& owner)
    : owner_(owner), designed_(font())
{
}

void LabelWidget::Fit()
{
    fitted_ = false;
    update();
}

void LabelWidget::paintEvent(QPaintEvent* event)
{
    if (!fitted_)
        applyFit();
    QLabel::paintEvent(event);
}

void LabelWidget::applyFit()
{
    fitted_ = true;
    QFont font = designed_;
    // Only a pixel-sized font is shrunk: a font set by points reports a pixel size of -1 and keeps
    // its designed size, as does wrapped text.
    if (!wordWrap() && font.pixelSize() > 0) {
        while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text()) > width())
            font.setPixelSize(font.pixelSize() - 1);
    }
    setFont(font);
}

void LabelWidget::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // A new width changes how much text fits, so the fit is measured again at the next paint.
    Fit();
}

void LabelWidget::mousePressEvent(QMouseEvent* event)
{
    // A label that handles no press leaves it to the window under it, as its background would.
    tracking_ = false;
    if (!owner_.MouseDown) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    // A press whose handler returns false leaves tracking off, so its release is neither passed on
    // to MouseUp nor accepted.
    tracking_ = owner_.MouseDown(owner_, at.x(), at.y());
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_)
        return;
    tracking_ = false;
    const QPoint at = event->position().toPoint();
    if (owner_.MouseUp)
        owner_.MouseUp(owner_, at.x(), at.y());
    event->accept();
}

Label::Label(Window* owner, const QString& name, int index)
    : ControlWithOpen(owner, name, index, nullptr), label_(new LabelWidget(*this))
{
    AttachWidget(label_);
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    label_->setAttribute(Qt::WA_TranslucentBackground);
}

QString Label::Text() const
{
    return text_;
}

void Label::SetText(const QString& text)
{
    text_ = text;
    // A CR starts a new line, as in the program's own texts.
    QString shown = text;
    // CR LF is replaced first, so it becomes one line break rather than two; Text still returns
    // the text as it was given.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label_->setText(shown);
    label_->Fit();
}

bool Label::Bold() const
{
    return label_->Designed().bold();
}

void Label::SetBold(bool bold)
{
    label_->Designed().setBold(bold);
    label_->Fit();
}

void Label::SetTextColor(const QColor& color)
{
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, color);
    label_->setPalette(palette);
}

void Label::SetFontPointSize(int points)
{
    label_->Designed().setPointSize(points);
    label_->Fit();
}

void Label::SetFontPixelSize(int pixels)
{
    label_->Designed().setPixelSize(pixels);
    label_->Fit();
}

void Label::SetAlignment(Qt::Alignment alignment)
{
    label_->setAlignment(alignment);
}

void Label::SetMultiline(bool multiline)
{
    label_->setWordWrap(multiline);
    label_->Fit();
}

QLabel* Label::LabelWidgetPtr() const
{
    return label_;
}

} // namespace fw
