#pragma once

#include <QComboBox>

namespace fw {

/// A popup menu's combo box that lets the mouse wheel pass: a popup menu changes its row only
/// by a deliberate choice from its list, never by a wheel turned while the pointer crosses it.
class PopupMenuWidget : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace fw
