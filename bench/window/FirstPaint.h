// Reporting the start-up steps and the moment a window has been painted for the first time, for
// the start-up benchmark.
#pragma once

class QWidget;

namespace bench_window {

// When `watched` has finished its first paint, writes "first-paint <ns>" with the monotonic
// clock (CLOCK_MONOTONIC, nanoseconds) on standard output, once.
void reportFirstPaint(QWidget& watched);

// Writes "step <name> <ns>" with the same clock: a start-up step that has just ended.
void reportStep(const char* step);

}  // namespace bench_window
