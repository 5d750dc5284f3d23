#include "framework/PopupMenu.h"

#include "framework/PopupMenuWidget.h"

#include <QSignalBlocker>
#include <QWheelEvent>

namespace fw {

void PopupMenuWidget::wheelEvent(QWheelEvent* event)
{
    // Left to the window below, as if the menu were not there.
    event->ignore();
}

PopupMenu::PopupMenu(Window* owner, const QString& name, int index)
    : ControlWithOpen(owner, name, index, new PopupMenuWidget), combo_(static_cast<QComboBox*>(Widget()))
{
    combo_->setFocusPolicy(Qt::NoFocus);
    // Code changes block this signal and run the handler themselves.
    QObject::connect(combo_, &QComboBox::currentIndexChanged, Context(), [this](int) {
        if (Change)
            Change(*this);
    });
}

void PopupMenu::AddRows(const QStringList& rows)
{
    // Filling a menu selects nothing and runs no handler.
    const QSignalBlocker blocker(combo_);
    const int selected = combo_->currentIndex();
    combo_->addItems(rows);
    combo_->setCurrentIndex(selected);
}

int PopupMenu::RowCount() const
{
    return combo_->count();
}

int PopupMenu::ListIndex() const
{
    return combo_->currentIndex();
}

void PopupMenu::SetListIndex(int row)
{
    if (row < -1 || row >= combo_->count() || row == combo_->currentIndex())
        return;
    {
        const QSignalBlocker blocker(combo_);
        combo_->setCurrentIndex(row);
    }
    if (Change)
        Change(*this);
}

QString PopupMenu::Text() const
{
    return combo_->currentIndex() < 0 ? QString() : combo_->currentText();
}

void PopupMenu::SetSmallFont()
{
    QFont font = combo_->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() - 1);
    combo_->setFont(font);
}

} // namespace fw
