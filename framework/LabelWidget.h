#pragma once

#include <QFont>
#include <QLabel>

namespace fw {

class Label;

/// Shows a Label's text: one-line texts shrink to fit, and the mouse reaches the label's
/// handlers (a mouse-up only after a mouse-down that returned true). A label without a
/// mouse-down handler passes the press on to its window.
class LabelWidget : public QLabel {
    Q_OBJECT
public:
    explicit LabelWidget(Label& owner);

    /// The font the label was designed with; the shown font may be smaller to fit.
    QFont& Designed() { return designed_; }

    /// A one-line text that would not fit takes a smaller size of the font, down to 8 pixels,
    /// so that no translation is cut off. Measured when the label is next drawn: measuring text
    /// loads the font set-up, which a program's start need not wait for.
    void Fit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Label& owner_;
    void applyFit();

    QFont designed_;
    bool fitted_ = false;
    bool tracking_ = false;
};

} // namespace fw
