// zelvo-bench-floor: the floor of the start-up benchmark, a bare Qt 6 window with a menu bar and
// an 18 x 11 grid of 32 x 32 pictures, built the plain way (one label per picture in a grid).
// With ZELVO_BENCH_SIZE=WIDTHxHEIGHT the window opens at that size, its pictures stretched.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "bench/window/FirstPaint.h"
#include "picturesets/BuiltInPictures.h"

int main(int argc, char** argv) {
    bench_window::reportStep("exec");
    QApplication application(argc, argv);
    bench_window::reportStep("application");
    int width = 0;
    int height = 0;
    const char* size = std::getenv("ZELVO_BENCH_SIZE");
    const bool sized = size != nullptr && std::sscanf(size, "%dx%d", &width, &height) == 2;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Game"));
    menu->addAction(QStringLiteral("Exit"), &window, &QWidget::close);
    window.menuBar()->addAction(QStringLiteral("About"));
    auto* grid = new QWidget(&window);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(0);
    QPixmap pictures[10];
    for (int i = 0; i < 10; ++i) {
        pictures[i] = QPixmap(picturesets::builtInPictureFile(i));
    }
    for (int column = 0; column < 18; ++column) {
        for (int row = 0; row < 11; ++row) {
            auto* label = new QLabel(grid);
            if (sized) {
                label->setMinimumSize(32, 32);
                label->setScaledContents(true);
            } else {
                label->setFixedSize(32, 32);
            }
            label->setPixmap(pictures[(column * 7 + row * 3) % 10]);
            layout->addWidget(label, row, column);
        }
    }
    window.setCentralWidget(grid);
    if (sized) {
        window.resize(width, height);
    }
    bench_window::reportFirstPaint(*grid);
    window.show();
    return QApplication::exec();
}
