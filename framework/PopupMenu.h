#pragma once

#include "framework/Control.h"

#include <QStringList>

#include <functional>

class QComboBox;

namespace fw {

/// A popup menu of rows; selecting a row, by the user or from code, runs the change handler.
class PopupMenu : public ControlWithOpen<PopupMenu> {
public:
    PopupMenu(Window* owner, const QString& name, int index = -1);

    void AddRows(const QStringList& rows);
    int RowCount() const;
    /// The selected row, -1 for none.
    int ListIndex() const;
    void SetListIndex(int row);
    /// The text of the selected row; empty with none selected.
    QString Text() const;
    void SetSmallFont();

    std::function<void(PopupMenu&)> Change;


private:
    friend struct testing::WidgetAccess;
    QComboBox* Combo() const { return combo_; }
    QComboBox* combo_;
};

} // namespace fw
