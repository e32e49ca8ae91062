// The game's share of the start-up, which the game window and the terminal run alike.
#include "game/Game.h"
#include "game/Settings.h"
#include "game/SoundEvents.h"

namespace game {

bool Game::beginStartUp() {
    m_loading = true;
    return readFlag(m_services, settings::PlaySound);
}

void Game::playStartUpSound() { m_services.playSound(sounds::StartUp); }

// The level is selected without being written back, and the first deal is silent: the window
// is not shown yet.
void Game::finishStartUp(std::optional<int> level, const std::optional<StartPosition>& start,
                         std::optional<int> dealNumber) {
    setLevel(level.value_or(
        storedLevel(m_services.readSetting(settings::Shapes.key, settings::Shapes.fallback))));
    if (start) {
        loadPosition(*start);
    } else if (dealNumber) {
        dealNumbered(*dealNumber);
    } else {
        deal();
    }
    m_loading = false;
}

}  // namespace game
