// The yardstick for start-up: a bare Qt Widgets window of the dice window's size that shows a
// line of text, so that it sets up fonts before its first paint as any real window does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(265, 398);
    QLabel line(QStringLiteral("Number of players:"), &window);
    line.move(20, 12);
    window.show();
    return QApplication::exec();
}
