// zelvo-bench-handoff-game: zelvo itself, started exactly as the program starts, reporting its
// first paint and every board paint that shows a newly handed-over set.
#include <time.h>

#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "bench/window/FirstPaint.h"
#include "shell/BoardWidget.h"
#include "shell/GameForm.h"
#include "shell/RunGame.h"

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Writes "set-painted <name> <ns>" once the first board paint after a change of the current set
// has been flushed (the next round of the event loop).
class SetPaintFilter : public QObject {
public:
    explicit SetPaintFilter(shell::GameForm& form) : QObject(&form), m_form(form) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_form.PicFile() != m_reported) {
            m_reported = m_form.PicFile();
            QTimer::singleShot(0, [name = m_reported.toStdString()] {
                std::printf("set-painted %s %lld\n", name.c_str(), monotonicNanoseconds());
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    shell::GameForm& m_form;
    QString m_reported;
};

}  // namespace

int main(int argc, char** argv) {
    shell::StartupWatch watch;
    watch.beforeShow = [](QWidget& window) {
        auto* form = qobject_cast<shell::GameForm*>(&window);
        auto* board = window.findChild<shell::BoardWidget*>();
        if (form != nullptr && board != nullptr) {
            bench_window::reportFirstPaint(*board);
            board->installEventFilter(new SetPaintFilter(*form));
        }
    };
    return shell::runZelvo(argc, argv, watch);
}
