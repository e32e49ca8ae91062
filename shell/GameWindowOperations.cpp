// Carrying out the window operations on the board widget, the status strip and the window.
#include "shell/GameWindowOperations.h"

#include <QDateTime>
#include <QLocale>
#include <QMessageBox>
#include <chrono>

#include "game/Identity.h"
#include "game/ScoreTable.h"
#include "picturesets/PicForm.h"
#include "platform/qttext/QtText.h"
#include "platform/settings/SettingsStore.h"
#include "platform/shellopen/ShellOpen.h"
#include "shell/BoardWidget.h"
#include "shell/CoreTexts.h"
#include "shell/CounterBox.h"
#include "shell/GameForm.h"
#include "shell/GameSound.h"
#include "shell/RulesForm.h"
#include "shell/StatusStrip.h"

namespace shell {

namespace {

// Carries out what the rules of play ask of the window by passing each request to its owner: tiles
// to the board, counters and notices to the strip, layout, pictures and background to the form,
// sounds to the sound control. Settings and scores go to two stores over the same file, the scores
// in a group of their own. Questions and messages run as modal boxes titled with the game's name,
// and are skipped once the form is shutting down. The class itself keeps the blink timer and the
// random source, which must be seeded before random() gives a different sequence in each run.
QString title() { return platform::qttext::toQString(game::AppTitle); }

}  // namespace

GameWindowOperations::GameWindowOperations(GameForm& form, BoardWidget& board, StatusStrip& strip,
                                           GameSound& sound,
                                           platform::settings::SettingsStore& store)
    : m_form(form),
      m_board(board),
      m_strip(strip),
      m_sound(sound),
      m_store(store),
      m_scoreStore(platform::settings::SettingsStore::inFile(store.file(), game::ScoreGroup)) {
    // Ticks every 100 ms once started. The precise type keeps to the millisecond where Qt's
    // default may be off by about 5 percent.
    m_blinkTimer.setInterval(100);
    m_blinkTimer.setTimerType(Qt::PreciseTimer);
}

void GameWindowOperations::seedFromClock() {
    seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void GameWindowOperations::seed(std::uint64_t seed) { m_random.seed(seed); }

void GameWindowOperations::createTile(int tile) { m_board.createTile(tile); }

// Looks the picture up in the form's set at the time of the call, so tiles already shown keep
// their old picture until setPictures() renews them.
void GameWindowOperations::showPicture(int tile, int picture) {
    m_board.setPicture(tile, m_form.picForm().Pic(picture));
}

void GameWindowOperations::showBlank(int tile) { m_board.setBlank(tile); }

void GameWindowOperations::showMark(int tile, bool marked) { m_board.setMark(tile, marked); }

void GameWindowOperations::movePicture(int from, int to) { m_board.movePicture(from, to); }

void GameWindowOperations::arrangeSlots() { m_form.ArrangeSlots(); }

// Null selects the form's own picture set. The call also ends a move still being shown and, except
// during loading, stores the set's name.
void GameWindowOperations::setPictures() { m_form.SetPictures(nullptr); }

// Draws two numbers from random() even when the coloured background is switched off, so that
// setting does not shift the sequence for later draws.
void GameWindowOperations::paintBackground() { m_form.PaintBackground(); }

void GameWindowOperations::setCounter(game::Counter counter, const std::string& text) {
    m_strip.counter(counter)->setText(QString::fromStdString(text));
}

bool GameWindowOperations::isVisible() { return m_form.isVisible(); }

// Only the board changes during a column shift, so only the board is held back, and it repaints
// the tiles that changed in one go.
void GameWindowOperations::holdRepaint(bool held) { m_board.holdRepaint(held); }

void GameWindowOperations::startBlinkTimer() { m_blinkTimer.start(); }

void GameWindowOperations::stopBlinkTimer() { m_blinkTimer.stop(); }

void GameWindowOperations::playSound(std::string_view event) { m_sound.playSound(event, false); }

void GameWindowOperations::message(const std::string& text) {
    if (m_form.shuttingDown()) return;
    QMessageBox box(QMessageBox::NoIcon, title(),
                    platform::qttext::withLineBreaks(translatedCoreText(text)), QMessageBox::Ok,
                    &m_form);
    // Runs its own event loop until the box closes, so timers and window events are still handled
    // while the caller waits.
    box.exec();
}

bool GameWindowOperations::askYesNo(const std::string& text) {
    // During shutdown the answer counts as No, so callers must treat false as "do nothing".
    if (m_form.shuttingDown()) return false;
    QMessageBox box(QMessageBox::NoIcon, title(),
                    platform::qttext::withLineBreaks(translatedCoreText(text)),
                    QMessageBox::Yes | QMessageBox::No, &m_form);
    // Enter, Escape and closing the box all give No; just an explicit Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string GameWindowOperations::readSetting(std::string_view key, std::string_view fallback) {
    return m_store.ReadSetting(key, fallback);
}

void GameWindowOperations::writeSetting(std::string_view key, std::string_view value) {
    m_store.WriteSetting(key, value);
}

std::string GameWindowOperations::readScoreSetting(std::string_view key,
                                                   std::string_view fallback) {
    return m_scoreStore.ReadSetting(key, fallback);
}

void GameWindowOperations::writeScoreSetting(std::string_view key, std::string_view value) {
    m_scoreStore.WriteSetting(key, value);
}

void GameWindowOperations::showPractice(bool practice) { m_strip.showPractice(practice); }

void GameWindowOperations::showDealNumber(int number) { m_strip.showDealNumber(number); }

void GameWindowOperations::showHintTaken(bool taken) { m_strip.showHintTaken(taken); }

void GameWindowOperations::openAddress(const std::string& address) {
    platform::shellopen::openAddress(address);
}

// Uses the top 53 bits of a 64-bit draw, as many as a double holds exactly: a draw of 2^63 becomes
// 2^52 and then 0.5. Callers scale and truncate, so 0.5 * 3 picks index 1 of 0 to 2.
double GameWindowOperations::random() {
    return static_cast<double>(m_random() >> 11) * 0x1.0p-53;  // 53 bits: strictly below 1
}

game::LocalDateTime GameWindowOperations::now() {
    // One reading serves all fields, so date and time cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    game::LocalDateTime when;
    when.year = now.date().year();
    when.month = now.date().month();
    when.day = now.date().day();
    when.hour = now.time().hour();
    when.minute = now.time().minute();
    // Seconds carry the milliseconds as a fraction: 7 s and 250 ms give 7.25. Dividing by an
    // integer 1000 would lose them.
    when.second = now.time().second() + now.time().msec() / 1000.0;
    return when;
}

// Returned as UTF-8, so a separator such as a no-break space takes more than one byte; do not
// treat it as a single char.
std::string GameWindowOperations::thousandsSeparator() {
    return QLocale().groupSeparator().toStdString();
}

std::string GameWindowOperations::decimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

}  // namespace shell
