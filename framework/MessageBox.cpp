#include "framework/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {
bool& recording()
{
    static bool record = false;
    return record;
}

std::function<void(const QString&)>& whileUp()
{
    static std::function<void(const QString&)> action;
    return action;
}
} // namespace

namespace fw {

void MsgBox(const QString& text)
{
    if (recording()) {
        testing::RecordedMessageBoxes().push_back(text);
        if (whileUp())
            whileUp()(text);
        return;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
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

void SetWhileMessageBoxIsUp(std::function<void(const QString&)> action)
{
    whileUp() = std::move(action);
}
} // namespace fw::testing
