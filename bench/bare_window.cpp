// The yardstick for start-up: a bare Qt Widgets window of the dice window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(265, 398);
    window.show();
    return QApplication::exec();
}
