// The yardstick for a roll's CPU: a bare Qt Widgets window of the dice window's size and colour
// whose five 36-pixel pictures (already rendered, as Zorvo keeps them) change eleven times, every
// 150 ms, measured exactly as bench/roll_cpu.cpp measures a roll. Nothing cheaper can show the
// spin with Qt Widgets: what Zorvo spends above this is its own.
#include "Measure.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class Face : public QWidget {
public:
    using QWidget::QWidget;
    const QImage* image = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, *image);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const int rolls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(265, 398);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(149, 3, 6));
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    const qreal ratio = window.devicePixelRatioF();
    std::array<QImage, 6> faces;
    for (int k = 0; k < 6; ++k) {
        faces[k] = QImage(QSize(36, 36) * ratio, QImage::Format_ARGB32_Premultiplied);
        faces[k].setDevicePixelRatio(ratio);
        faces[k].fill(Qt::transparent);
        QPainter painter(&faces[k]);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(0.5, 0.5, 35, 35), 6, 6);
        painter.setBrush(Qt::black);
        for (int pip = 0; pip <= k; ++pip)
            painter.drawEllipse(QPointF(8 + 4 * pip, 18), 3, 3);
    }
    std::array<Face*, 5> dice{};
    for (int i = 0; i < 5; ++i) {
        dice[i] = new Face(&window);
        dice[i]->setGeometry(20, 88 + 50 * i, 36, 36);
        dice[i]->image = &faces[i];
    }
    window.show();
    bench::runEventsFor(1000);

    std::vector<double> cpu;
    int turn = 0;
    for (int roll = 0; roll <= rolls; ++roll) {
        const double before = bench::cpuMilliseconds();
        QTimer step;
        step.setTimerType(Qt::PreciseTimer);
        int steps = 0;
        QObject::connect(&step, &QTimer::timeout, &window, [&] {
            for (Face* die : dice) {
                die->image = &faces[++turn % 6];
                die->update();
            }
            if (++steps == 11)
                step.stop();
        });
        step.start(150);
        bench::runEventsFor(1900);
        if (roll > 0)
            cpu.push_back(bench::cpuMilliseconds() - before);
    }
    std::printf("# bare spin on %s, %d rolls after one warm-up roll\n",
                qPrintable(QGuiApplication::platformName()), rolls);
    bench::report("roll_cpu_ms", cpu, "process CPU time, first step to 1900 ms after");
    return 0;
}
