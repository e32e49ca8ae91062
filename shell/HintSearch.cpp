// Running the solver on a thread of its own, which spreads the search over every core.
#include "shell/HintSearch.h"

#include <QMetaObject>

#include "game/Solver.h"

namespace shell {

HintSearch::HintSearch(QObject* parent) : QObject(parent) {}

HintSearch::~HintSearch() {
    if (m_thread != nullptr) {
        m_thread->wait();
        delete m_thread;
    }
}

bool HintSearch::request(const game::Position& position, const game::DealRules& rules) {
    if (m_thread != nullptr) return false;
    // The thread works on copies: the game may move on meanwhile.
    m_thread = QThread::create([this, position, rules] {
        const std::optional<int> tile = game::bestMove(position, rules);
        QMetaObject::invokeMethod(
            this,
            [this, tile, position] {
                if (m_thread != nullptr) {
                    m_thread->wait();
                    delete m_thread;
                    m_thread = nullptr;
                }
                emit found(tile, position);
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
    return true;
}

}  // namespace shell
