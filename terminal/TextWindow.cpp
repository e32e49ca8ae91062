// Carries out the core's window operations in a terminal or as lines of a script's output.
#include "terminal/TextWindow.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <sstream>
#include <thread>

#include "game/Board.h"
#include "game/ScoreTable.h"

namespace terminal {

std::string escapeReturns(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

TextWindow::TextWindow(platform::settings::SettingsStore& settings, std::ostream& out,
                       std::uint64_t seed)
    : m_settings(settings),
      m_scoreSettings(platform::settings::SettingsStore::inFile(settings.file(), game::ScoreGroup)),
      m_out(out),
      m_random(seed) {}

// A script sees each sound as a line; a player's screen has no sound to play and shows nothing.
void TextWindow::playSoundEvent(std::string_view event, bool waits) {
    if (!m_soundsEnabled || m_presenter) return;
    m_out << "sound: " << event << (waits ? " (wait)" : "") << '\n';
}

void TextWindow::showMove(game::Game& game, const game::MoveSteps& steps) {
    game.showSteps(steps, [this](double seconds) { pause(seconds); });
}

void TextWindow::pause(double seconds) {
    if (m_presenter) {
        m_presenter->redraw();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    m_out << "pause: " << text << '\n';
}

void TextWindow::message(const std::string& text) {
    if (m_presenter) {
        m_presenter->showMessage(text);
        return;
    }
    m_out << "message: " << escapeReturns(text) << '\n';
}

bool TextWindow::askYesNo(const std::string& text) {
    if (m_presenter) return m_presenter->askYesNo(text);
    const bool yes = !m_answers.empty() && m_answers.front();
    if (!m_answers.empty()) m_answers.pop_front();
    m_out << "question: " << escapeReturns(text) << '\n';
    m_out << "answer: " << (yes ? "yes" : "no") << '\n';
    return yes;
}

std::string TextWindow::readSetting(std::string_view key, std::string_view fallback) {
    return m_settings.ReadSetting(key, fallback);
}

// A failed write never stops the game; the player hears of it once. A file that cannot be
// read is never written over, so its stored values survive.
void TextWindow::writeSetting(std::string_view key, std::string_view value) {
    m_settings.WriteSetting(key, value);
    if (!m_settings.flush() && !m_writeWarned) {
        m_writeWarned = true;
        std::ostringstream warning;
        if (m_settings.file().empty()) {
            warning << "no home folder is known, so settings such as " << key << " are not stored";
        } else {
            warning << "cannot store " << key << '=' << value << " in the settings file "
                    << m_settings.file() << " (it cannot be read or written); it is left as it was";
        }
        // On the player's screen a line on standard error would be drawn over at once.
        if (m_presenter) {
            m_presenter->notice(warning.str());
        } else {
            std::cerr << "zelvo-text: " << warning.str() << '\n';
        }
    }
    if (!m_presenter) m_out << "setting: " << key << '=' << value << '\n';
}

std::string TextWindow::readScoreSetting(std::string_view key, std::string_view fallback) {
    return m_scoreSettings.ReadSetting(key, fallback);
}

// The table's entries carry the time of day, so a script sees the message of the table instead
// of setting lines; a failed write is told once, as for the other settings.
void TextWindow::writeScoreSetting(std::string_view key, std::string_view value) {
    m_scoreSettings.WriteSetting(key, value);
    if (!m_scoreSettings.flush() && !m_writeWarned && !m_scoreSettings.file().empty()) {
        m_writeWarned = true;
        const std::string warning =
            "cannot store the score table in the settings file " + m_scoreSettings.file().string();
        if (m_presenter) {
            m_presenter->notice(warning);
        } else {
            std::cerr << "zelvo-text: " << warning << '\n';
        }
    }
}

void TextWindow::showPractice(bool practice) {
    if (m_presenter) {
        if (practice) m_presenter->notice("practice game: a move was taken back");
        return;
    }
    m_out << "practice: " << (practice ? "yes" : "no") << '\n';
}

// Only a numbered deal prints its line: the deals of a seeded stream print as they always did.
void TextWindow::showDealNumber(int number) {
    if (!m_presenter && number > 0) m_out << "deal: " << number << '\n';
}

void TextWindow::openAddress(const std::string& address) {
    if (m_presenter) {
        m_presenter->notice("open: " + address);
        return;
    }
    m_out << "open: " << address << '\n';
}

double TextWindow::random() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random); }

game::LocalDateTime TextWindow::now() {
    const auto clock = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction =
        std::chrono::duration<double>(clock - std::chrono::system_clock::from_time_t(seconds));
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec + fraction.count()};
}

}  // namespace terminal
