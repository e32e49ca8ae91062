// The game's share of the start-up: the sound switch, "Start Up", the stored level, a silent deal.
#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "game/Settings.h"

namespace game::testing {
namespace {

// Runs the game's start-up calls in order, beginStartUp, playStartUpSound and finishStartUp,
// against a RecordingWindow that supplies the stored settings and logs what the game does. The
// parameterised test feeds in stored texts and compares the sound switch, the level and the log.
// The other test hands finishStartUp a level, then a whole position, and expects them to win over
// the store.
struct StartUpCase {
    const char* playSound;  // nullptr: not stored
    const char* shapes;
    bool soundsOn;
    int level;
};

class StartUp : public ::testing::TestWithParam<StartUpCase> {};

TEST_P(StartUp, ReadsTheStoredSwitchAndLevelAndDealsSilently) {
    RecordingWindow window;
    window.visible = false;
    if (GetParam().playSound) window.settings["PlaySound"] = GetParam().playSound;
    if (GetParam().shapes) window.settings["Shapes"] = GetParam().shapes;
    Game game(window);
    EXPECT_EQ(game.beginStartUp(), GetParam().soundsOn);
    game.levelClicked(9);  // the window selecting its Level entry while loading: nothing happens
    game.playStartUpSound();
    game.finishStartUp();
    EXPECT_EQ(game.level(), GetParam().level);
    EXPECT_EQ(game.numShapes(), GetParam().level);
    EXPECT_EQ(window.operations("sound"), std::vector<std::string>{"sound Start Up"});
    // Start-up must not write to the store: a level click that counted would have stored Shapes,
    // as the click on 4 does below.
    EXPECT_TRUE(window.operations("setting").empty());
    game.levelClicked(4);  // loading is over
    EXPECT_EQ(window.settings["Shapes"], "4");
}

// "-1" switches the sound on just as "1" does, while "off" has no leading number and reads as 0.
// The levels "2" and "@Invalid()" fall back to 5.
INSTANTIATE_TEST_SUITE_P(Stored, StartUp,
                         ::testing::Values(StartUpCase{nullptr, nullptr, true, 5},
                                           StartUpCase{"0", "7", false, 7},
                                           StartUpCase{"-1", "10", true, 10},
                                           StartUpCase{"1", "2", true, 5},
                                           StartUpCase{"off", "@Invalid()", false, 5}));

TEST(StartUpChoices, AGivenLevelAndBoardComeBeforeTheStoredOnes) {
    RecordingWindow window;
    window.visible = false;
    window.settings["Shapes"] = "8";
    Game game(window);
    game.beginStartUp();
    game.finishStartUp(3);
    EXPECT_EQ(game.level(), 3);
    StartPosition start;
    start.level = 6;
    start.codes.fill(1);
    game.beginStartUp();
    // The position's own level 6 beats the argument 4.
    game.finishStartUp(4, start);
    EXPECT_EQ(game.level(), 6);
    EXPECT_EQ(game.code(0), 1);
}

}  // namespace
}  // namespace game::testing
