#pragma once

#include <QWidget>

namespace fw {

class Window;

/// The top-level Qt widget of a Window; turns Qt's events into the window's events.
class WindowFrame : public QWidget {
    Q_OBJECT
public:
    explicit WindowFrame(Window* window);
    void Detach() { window_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Window* window_;
};

} // namespace fw
