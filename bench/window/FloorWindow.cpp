// zelvo-bench-floor: the floor of the start-up benchmark, a bare Qt 6 window with a menu bar and
// an 18 x 11 grid of 32 x 32 pictures, built the plain way (one label per picture in a grid).
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include "bench/window/FirstPaint.h"
#include "picturesets/BuiltInPictures.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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
            label->setFixedSize(32, 32);
            label->setPixmap(pictures[(column * 7 + row * 3) % 10]);
            layout->addWidget(label, row, column);
        }
    }
    window.setCentralWidget(grid);
    bench_window::reportFirstPaint(*grid);
    window.show();
    return QApplication::exec();
}
