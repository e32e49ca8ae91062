// The start-up steps as they end, and an event filter that sees the first paint and reports it
// once the event loop has flushed it.
#include "bench/window/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "bench/harness/RunningProgram.h"

namespace bench_window {

namespace {

using bench_harness::monotonicNanoseconds;

class FirstPaintFilter : public QObject {
public:
    explicit FirstPaintFilter(QWidget& watched) : QObject(&watched) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The paint and its flush to the screen finish before the next round of the loop.
            QTimer::singleShot(0, [] {
                std::printf("first-paint %lld\n", monotonicNanoseconds());
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

}  // namespace

void reportFirstPaint(QWidget& watched) {
    watched.installEventFilter(new FirstPaintFilter(watched));
}

void reportStep(const char* step) {
    std::printf("step %s %lld\n", step, monotonicNanoseconds());
    std::fflush(stdout);
}

}  // namespace bench_window
