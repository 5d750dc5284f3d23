#include "framework/Label.h"

#include <QLabel>
#include <QMouseEvent>

namespace fw {

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(Label& owner) : owner_(owner), designed_(font()) {}

    QFont& Designed() { return designed_; }

    /// A one-line text that would not fit takes a smaller size of the font, down to 8 pixels,
    /// so that no translation is cut off.
    void Fit()
    {
        QFont font = designed_;
        if (!wordWrap() && font.pixelSize() > 0) {
            while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text()) > width())
                font.setPixelSize(font.pixelSize() - 1);
        }
        setFont(font);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Fit();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        tracking_ = owner_.MouseDown && owner_.MouseDown(owner_, at.x(), at.y());
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!tracking_)
            return;
        tracking_ = false;
        const QPoint at = event->position().toPoint();
        if (owner_.MouseUp)
            owner_.MouseUp(owner_, at.x(), at.y());
        event->accept();
    }

private:
    Label& owner_;
    QFont designed_;
    bool tracking_ = false;
};

Label::Label(Window* owner, const QString& name, int index)
    : Control(owner, name, index, nullptr), label_(new LabelWidget(*this))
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

void Label::RunOpen()
{
    if (Open)
        Open(*this);
}

QLabel* Label::LabelWidgetPtr() const
{
    return label_;
}

} // namespace fw
