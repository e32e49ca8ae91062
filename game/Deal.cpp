// A new deal: the shapes of the game, the board, the reserves, the bomb and the wild tiles.
#include <algorithm>
#include <utility>

#include "game/Game.h"
#include "game/Settings.h"
#include "game/SoundEvents.h"

namespace game {

void Game::resetClicked() { deal(); }

void Game::levelClicked(int level) {
    if (m_loading) return;
    setLevel(level);
    m_services.writeSetting(settings::Shapes.key, std::to_string(m_level));
    deal();
}

int Game::drawBelow(int n) { return game::drawBelow(m_position, n, m_draws); }

int Game::drawShape() { return game::drawShape(m_position, m_rules, m_draws); }

// Twenty passes of swaps; the partner comes from positions 0 to 8 only.
void Game::shuffleShapes() {
    for (int i = 0; i < 10; ++i) m_rules.shapeOrder[i] = i;
    for (int pass = 0; pass < 20; ++pass) {
        for (int j = 0; j < 10; ++j)
            std::swap(m_rules.shapeOrder[j], m_rules.shapeOrder[drawBelow(9)]);
    }
}

void Game::placeBomb() {
    m_position.bombSlot = -1;
    m_position.bombShape = 0;
    if (m_rules.numShapes <= 4) return;
    m_position.bombSlot = drawBelow(CellCount);
    m_view.showPicture(m_position.bombSlot, BombPicture);
    m_position.codes[m_position.bombSlot] = Bomb;
}

// A draw that meets the bomb is drawn again; one that meets an earlier wild tile ends this
// tile's placement without adding another.
void Game::placeWildTiles() {
    const int count = (m_rules.numShapes - 3) / 2;
    for (int placed = 0; placed < count; ++placed) {
        int cell = 0;
        do {
            cell = drawBelow(CellCount);
            if (m_position.codes[cell] < Wild) {
                m_view.showPicture(cell, WildPicture);
                m_position.codes[cell] = Wild;
            }
        } while (m_position.codes[cell] != Wild);
    }
}

// The part of every deal before the board is filled: a fresh background and no highlight.
void Game::beginDeal() {
    stopBlink();
    forgetHistory();
    m_view.paintBackground();
    m_rules.numShapes = m_level;
    m_position.gameOver = false;
    m_position.markCount = 1;  // so that the clear reaches every tile, counted or not
    clearMarks();
    m_groupStart = -1;
    m_playRecord.clear();
}

void Game::ensureTile(int tile) {
    if (m_tileExists[tile]) return;
    m_tileExists[tile] = true;
    m_view.createTile(tile);
}

// The part of every deal after the board is filled: the level's stored best and the counters.
void Game::finishDeal() {
    m_storedBest =
        leadingInteger(m_services.readSetting(bestKey(m_rules.numShapes), settings::BestFallback))
            .value_or(0);
    m_position.highScore = m_storedBest;
    m_position.totalScore = 0;
    m_position.playPoints = 0;
    showScores();
    m_view.setPictures();
    m_view.showDealNumber(m_dealNumber);
}

// A random deal of a numbered game takes one draw of the front end's source for its number.
void Game::deal() {
    if (m_numberedDeals) {
        dealNumbered(dealNumberFrom(m_services.random()));
        return;
    }
    m_dealNumber = 0;
    dealBoard();
}

void Game::dealNumbered(int number) {
    m_dealNumber = std::clamp(number, FirstDealNumber, LastDealNumber);
    dealBoard();
}

void Game::dealBoard() {
    if (m_view.isVisible()) m_services.playSound(sounds::Reset);
    beginDeal();
    shuffleShapes();

    m_position.shapesRemaining = 0;
    for (int column = 0; column < Columns; ++column) {
        m_position.reserves[column] = m_rules.numShapes > 4 ? (m_rules.numShapes - 4) * 2 : 0;
        m_position.shapesRemaining += m_position.reserves[column];
        for (int row = 0; row < Rows; ++row) {
            ++m_position.shapesRemaining;
            const int shape = drawShape();
            const int tile = cellIndex(column, row);
            ensureTile(tile);
            m_position.codes[tile] = shape;
        }
    }
    m_view.arrangeSlots();
    placeBomb();
    placeWildTiles();
    finishDeal();
}

// Sets up the board as a deal would have left it, from a given position.
void Game::loadPosition(const StartPosition& position) {
    m_level = std::clamp(position.level, MinLevel, MaxLevel);
    m_dealNumber = 0;
    beginDeal();
    m_rules.shapeOrder = position.shapeOrder;
    m_position.codes = position.codes;
    m_position.reserves = position.reserves;
    m_position.shapesRemaining = 0;
    m_position.bombSlot = -1;
    m_position.bombShape = 0;
    for (int tile = 0; tile < CellCount; ++tile) {
        ensureTile(tile);
        if (m_position.codes[tile] != Empty) ++m_position.shapesRemaining;
        if (m_position.codes[tile] == Bomb && m_position.bombSlot < 0) m_position.bombSlot = tile;
    }
    for (const int reserve : m_position.reserves) m_position.shapesRemaining += reserve;
    m_view.arrangeSlots();
    for (int tile = 0; tile < CellCount; ++tile) {
        if (m_position.codes[tile] == Empty) m_view.showBlank(tile);
    }
    finishDeal();
}

}  // namespace game
