#include "framework/MessageBox.h"

#include "framework/MessageBoxWidget.h"
#include "framework/Screen.h"
#include "framework/TextUtil.h"
#include "framework/Window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>

#include <utility>

namespace {
bool& recording()
{
    static bool record = false;
    return record;
}

std::function<void(const QString&)>& whileShown()
{
    static std::function<void(const QString&)> run;
    return run;
}

int& shownBoxes()
{
    static int count = 0;
    return count;
}

/// A box on screen: floating windows step back meanwhile, so that none covers the box.
class ShownBox {
public:
    ShownBox()
    {
        ++shownBoxes();
        fw::Window::KeepFloatingInFront();
    }
    ~ShownBox()
    {
        --shownBoxes();
        fw::Window::KeepFloatingInFront();
    }
    ShownBox(const ShownBox&) = delete;
    ShownBox& operator=(const ShownBox&) = delete;
};

/// The width a message box gives its text before it widens (as Qt's box measures it).
int usualTextWidth()
{
    return qMin(fw::AvailableScreenSize().width() / 2, 500);
}

QString textForBox(const QString& text, const QStringList& keptWhole, const QFontMetrics& metrics)
{
    QString shown = text;
    for (const QString& piece : keptWhole)
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece) <= usualTextWidth())
            shown.replace(piece, fw::KeepOnOneLine(piece));
    return shown;
}
} // namespace

namespace fw {

MessageBoxWidget::MessageBoxWidget(QWidget* parent, const QString& text, const QStringList& keptWhole)
    : QMessageBox(parent)
{
    setWindowTitle(QCoreApplication::applicationName());
    setText(textForBox(text, keptWhole, fontMetrics()));
    setIcon(QMessageBox::NoIcon);
    setStandardButtons(QMessageBox::Ok);
    setWindowModality(Qt::ApplicationModal);
    // The text can be selected and copied (a path to look up, say).
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::changed, this, &MessageBoxWidget::copiedWithoutJoiners);
}

void MessageBoxWidget::copiedWithoutJoiners(QClipboard::Mode mode)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString copied = clipboard->text(mode);
    const QString plain = AllowLineBreaks(copied);
    if (plain != copied)
        clipboard->setText(plain, mode);
}

void MsgBox(const QString& text, const QStringList& keptWhole)
{
    const ShownBox shown;
    if (recording()) {
        testing::RecordedMessageBoxes().push_back(text);
        if (whileShown())
            whileShown()(text);
        return;
    }
    MessageBoxWidget box(QApplication::activeWindow(), text, keptWhole);
    box.exec();
}

bool MessageBoxShown()
{
    return shownBoxes() > 0;
}

} // namespace fw

namespace fw::testing {
void RecordMessageBoxes()
{
    recording() = true;
}
std::vector<QString>& RecordedMessageBoxes()
{
    static std::vector<QString> texts;
    return texts;
}
void WhileMessageBoxShown(std::function<void(const QString&)> run)
{
    whileShown() = std::move(run);
}
QString MessageBoxText(const QString& text, const QStringList& keptWhole)
{
    return textForBox(text, keptWhole, QFontMetrics(QApplication::font()));
}
} // namespace fw::testing
