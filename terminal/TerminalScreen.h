// The interactive terminal game: a board in colour or plain characters, a pointer that hovers as
// it moves, and keys. Drawing is in ScreenDrawing.cpp, key input in ScreenInput.cpp.
#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "terminal/Commands.h"
#include "terminal/ScreenStyle.h"
#include "terminal/TerminalMode.h"
#include "terminal/TextWindow.h"

namespace terminal {

class TerminalScreen : public Presenter {
public:
    TerminalScreen(game::Game& game, TextWindow& window, CommandRunner& commands);
    ~TerminalScreen() override;
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // Plays until the player quits or the input ends; returns the exit status, 1 when a command
    // typed after ':' failed.
    int play();

    void redraw() override;
    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void notice(const std::string& text) override;

private:
    enum class Key { None, Up, Down, Left, Right, Select, Resize, EndOfInput, Other };
    struct Input {
        Key key = Key::None;
        char character = 0;
    };

    Input readKey(int timeoutMilliseconds);
    Input waitForKey();  // redraws on a resize while it waits
    void moveCursor(int columns, int rows);
    void playDemo();
    static constexpr int AutoPlayPauseMilliseconds = 350;  // between the demo's moves
    void hoverCursor();
    void handleCharacter(char c, bool& quit);
    std::string promptLine(const std::string& prompt);
    void showPanel(const std::string& text, const std::string& footer);
    void showRules();

    // A page of the rules as drawn: how many lines of the text it holds (0 when the text ended
    // before it) and whether it is the last.
    struct RulesPage {
        std::size_t rows = 0;
        bool last = true;
    };

    std::string tileText(int column, int row) const;
    std::vector<std::string> boardLines(int width) const;
    std::string styled(const char* attributes, const std::string& text) const;
    void drawPage(const std::vector<std::string>& lines);
    RulesPage drawRulesPage(std::size_t first);

    game::Game& m_game;
    TextWindow& m_window;
    CommandRunner& m_commands;
    ScreenStyle m_style;
    TerminalMode m_mode;
    int m_column = 0;
    int m_row = game::Rows - 1;
    std::string m_notice;
    std::string m_panel;
    std::string m_panelFooter;
    bool m_errors = false;  // a ':' command failed
};

}  // namespace terminal
