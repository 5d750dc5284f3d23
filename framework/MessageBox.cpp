#include "framework/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
bool& recording()
{
    static bool record = false;
    return record;
}
} // namespace

namespace fw {

void MsgBox(const QString& text)
{
    if (recording()) {
        testing::RecordedMessageBoxes().push_back(text);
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
} // namespace fw::testing
