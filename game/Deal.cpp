// A new deal: the shapes of the game, the board, the reserves, the bomb and the wild tiles.
#include <algorithm>
#include <cmath>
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

int Game::drawBelow(int n) {
    // Int(random * n); the clamp keeps a window whose random source returns 1.0 inside the range.
    const int draw = static_cast<int>(std::floor(nextRandom() * n));
    return draw < 0 ? 0 : (draw >= n ? n - 1 : draw);
}

int Game::drawShape() { return m_shapeOrder[drawBelow(m_numShapes)] + 1; }

// Twenty passes of swaps; the partner comes from positions 0 to 8 only.
void Game::shuffleShapes() {
    for (int i = 0; i < 10; ++i) m_shapeOrder[i] = i;
    for (int pass = 0; pass < 20; ++pass) {
        for (int j = 0; j < 10; ++j) std::swap(m_shapeOrder[j], m_shapeOrder[drawBelow(9)]);
    }
}

void Game::placeBomb() {
    m_bombSlot = -1;
    m_bombShape = 0;
    if (m_numShapes <= 4) return;
    m_bombSlot = drawBelow(CellCount);
    m_view.showPicture(m_bombSlot, BombPicture);
    m_codes[m_bombSlot] = Bomb;
}

// A draw that meets the bomb is drawn again; one that meets an earlier wild tile ends this
// tile's placement without adding another.
void Game::placeWildTiles() {
    const int count = (m_numShapes - 3) / 2;
    for (int placed = 0; placed < count; ++placed) {
        int cell = 0;
        do {
            cell = drawBelow(CellCount);
            if (m_codes[cell] < Wild) {
                m_view.showPicture(cell, WildPicture);
                m_codes[cell] = Wild;
            }
        } while (m_codes[cell] != Wild);
    }
}

// The part of every deal before the board is filled: a fresh background and no highlight.
void Game::beginDeal() {
    stopBlink();
    forgetHistory();
    m_view.paintBackground();
    m_numShapes = m_level;
    m_gameOver = false;
    m_markCount = 1;  // so that the clear reaches every tile, counted or not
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
        leadingInteger(m_services.readSetting(bestKey(m_numShapes), settings::BestFallback))
            .value_or(0);
    m_highScore = m_storedBest;
    m_totalScore = 0;
    m_playPoints = 0;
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
    m_dealRandom.reset(m_dealNumber);
    dealBoard();
}

void Game::dealBoard() {
    if (m_view.isVisible()) m_services.playSound(sounds::Reset);
    beginDeal();
    shuffleShapes();

    m_shapesRemaining = 0;
    for (int column = 0; column < Columns; ++column) {
        m_reserves[column] = m_numShapes > 4 ? (m_numShapes - 4) * 2 : 0;
        m_shapesRemaining += m_reserves[column];
        for (int row = 0; row < Rows; ++row) {
            ++m_shapesRemaining;
            const int shape = drawShape();
            const int tile = cellIndex(column, row);
            ensureTile(tile);
            m_codes[tile] = shape;
        }
    }
    m_view.arrangeSlots();
    placeBomb();
    placeWildTiles();
    finishDeal();
}

// Sets up the board as a deal would have left it, from a given position.
void Game::loadPosition(const Position& position) {
    m_level = std::clamp(position.level, MinLevel, MaxLevel);
    m_dealNumber = 0;
    beginDeal();
    m_shapeOrder = position.shapeOrder;
    m_codes = position.codes;
    m_reserves = position.reserves;
    m_shapesRemaining = 0;
    m_bombSlot = -1;
    m_bombShape = 0;
    for (int tile = 0; tile < CellCount; ++tile) {
        ensureTile(tile);
        if (m_codes[tile] != Empty) ++m_shapesRemaining;
        if (m_codes[tile] == Bomb && m_bombSlot < 0) m_bombSlot = tile;
    }
    for (const int reserve : m_reserves) m_shapesRemaining += reserve;
    m_view.arrangeSlots();
    for (int tile = 0; tile < CellCount; ++tile) {
        if (m_codes[tile] == Empty) m_view.showBlank(tile);
    }
    finishDeal();
}

}  // namespace game
