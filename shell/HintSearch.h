// The hint's search off the window's thread, its answer delivered back on it.
#pragma once

#include <QObject>
#include <QThread>
#include <optional>

#include "game/Position.h"
#include "game/Rules.h"

namespace shell {

// One search at a time: a hint asked for again while the solver thinks is the same request.
// The answer comes as `found` on the window's thread, with the position it was asked for, so
// that the window can drop an answer the board has moved on from.
class HintSearch : public QObject {
    Q_OBJECT

public:
    explicit HintSearch(QObject* parent = nullptr);
    ~HintSearch() override;  // waits for a search under way

    // False when a search is already under way (this request is that one).
    bool request(const game::Position& position, const game::DealRules& rules);
    bool running() const { return m_thread != nullptr; }

signals:
    void found(std::optional<int> tile, const game::Position& askedFor);

private:
    QThread* m_thread = nullptr;
};

}  // namespace shell
