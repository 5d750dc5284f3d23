#include "framework/Label.h"

#include <QLabel>
#include <QMouseEvent>

namespace fw {

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(Label& owner) : owner_(owner) {}

protected:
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
    return label_->text();
}

void Label::SetText(const QString& text)
{
    label_->setText(text);
}

bool Label::Bold() const
{
    return label_->font().bold();
}

void Label::SetBold(bool bold)
{
    QFont font = label_->font();
    font.setBold(bold);
    label_->setFont(font);
}

void Label::SetTextColor(const QColor& color)
{
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, color);
    label_->setPalette(palette);
}

void Label::SetFontPointSize(int points)
{
    QFont font = label_->font();
    font.setPointSize(points);
    label_->setFont(font);
}

void Label::SetAlignment(Qt::Alignment alignment)
{
    label_->setAlignment(alignment);
}

void Label::SetMultiline(bool multiline)
{
    label_->setWordWrap(multiline);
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
