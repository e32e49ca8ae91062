// The board's cell names, the screen reader's focus on the cursor and the move announcements.
#include "shell/BoardSpeech.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "game/Board.h"
#include "game/Game.h"
#include "game/NumberFormat.h"
#include "picturesets/BuiltInNames.h"
#include "shell/BoardAccessible.h"
#include "shell/BoardWidget.h"

namespace shell {

namespace {

QString shapeName(int code) {
    if (code < game::FirstShape || code > game::Bomb) {
        return QCoreApplication::translate("BoardSpeech", "Empty");
    }
    return picturesets::builtInName(game::pictureOf(code));
}

// Grouped as the counters show it.
QString number(int value) {
    return QString::fromStdString(
        game::formatCount(value, QLocale().groupSeparator().toStdString()));
}

QString points(int value) {
    return value == 1 ? QCoreApplication::translate("BoardSpeech", "1 point")
                      : QCoreApplication::translate("BoardSpeech", "%1 points").arg(number(value));
}

}  // namespace

BoardSpeech::BoardSpeech(BoardWidget& board, const game::Game& game)
    : QObject(&board), m_board(board), m_game(game) {
    setObjectName(QStringLiteral("BoardSpeech"));
    connect(&board, &BoardWidget::cursorMoved, this, &BoardSpeech::followCursor);
    board.installEventFilter(this);
}

BoardSpeech* BoardSpeech::of(const BoardWidget& board) {
    return board.findChild<BoardSpeech*>(QStringLiteral("BoardSpeech"), Qt::FindDirectChildrenOnly);
}

QString BoardSpeech::cellName(int tile) const {
    QString name = QCoreApplication::translate("BoardSpeech", "%1, row %2, column %3")
                       .arg(shapeName(m_game.code(tile)))
                       .arg(game::rowOf(tile) + 1)
                       .arg(game::columnOf(tile) + 1);
    if (m_game.marked(tile) && m_game.markCount() >= 2) {
        name = QCoreApplication::translate("BoardSpeech", "%1, group of %2")
                   .arg(name)
                   .arg(m_game.markCount());
    }
    return name;
}

bool BoardSpeech::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_board && event->type() == QEvent::FocusIn) {
        // After the board's own focus event, so that the reader lands on the cursor's cell.
        QMetaObject::invokeMethod(
            this, [this] { focusCursorCell(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void BoardSpeech::followCursor() {
    m_announcement.clear();
    // Queued: a key or a mouse move first moves the cursor, then marks the group there, and the
    // screen reader should hear the cell with its group.
    QMetaObject::invokeMethod(
        this, [this] { focusCursorCell(); }, Qt::QueuedConnection);
}

void BoardSpeech::focusCursorCell() {
    if (m_board.hasFocus()) tellAboutCursorCell(QAccessible::Focus);
}

void BoardSpeech::moveMade() {
    m_announcement = m_game.gameOver()
                         ? QCoreApplication::translate("BoardSpeech", "Game over. Final score %1")
                               .arg(number(m_game.totalScore()))
                         : points(m_game.playPoints());
    tellAboutCursorCell(QAccessible::NameChanged);
    tellAboutCursorCell(QAccessible::DescriptionChanged);
}

void BoardSpeech::positionChanged() {
    m_announcement.clear();
    tellAboutCursorCell(QAccessible::NameChanged);
    tellAboutCursorCell(QAccessible::DescriptionChanged);
}

void BoardSpeech::tellAboutCursorCell(QAccessible::Event change) {
    // The cells are made only for a screen reader that listens.
    if (!QAccessible::isActive()) return;
    if (QAccessibleInterface* cell = boardCell(m_board, m_board.cursorTile())) {
        QAccessibleEvent event(cell, change);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace shell
