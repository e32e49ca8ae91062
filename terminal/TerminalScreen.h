// The interactive terminal game: a coloured board, a cursor that hovers as it moves, and keys.
#pragma once

#include <string>

#include "game/Game.h"
#include "terminal/Commands.h"
#include "terminal/TextWindow.h"

namespace terminal {

class TerminalScreen : public Presenter {
public:
    TerminalScreen(game::Game& game, TextWindow& window, CommandRunner& commands);
    ~TerminalScreen() override;
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // Plays until the player quits; returns the exit status.
    int play();

    void redraw() override;
    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void notice(const std::string& text) override;

private:
    enum class Key { None, Up, Down, Left, Right, Select, Other };
    struct Input {
        Key key = Key::None;
        char character = 0;
    };

    Input readKey(int timeoutMilliseconds);
    void moveCursor(int columns, int rows);
    void hoverCursor();
    void handleCharacter(char c, bool& quit);
    std::string promptLine(const std::string& prompt);
    void showPanel(const std::string& text, const std::string& footer);

    game::Game& m_game;
    TextWindow& m_window;
    CommandRunner& m_commands;
    int m_column = 0;
    int m_row = game::Rows - 1;
    std::string m_notice;
    std::string m_panel;
    bool m_errors = false;
};

}  // namespace terminal
