// Every key of the per-user settings store, with its default, and the rule that reads numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class GameServices;

// One row of the settings table. Values are text; numbers are read by their leading number.
struct SettingKey {
    std::string_view key;
    std::string_view fallback;  // returned when the key is absent
};

// Each key with who reads it and who writes it.
namespace settings {

inline constexpr SettingKey PlaySound{"PlaySound", "-1"};  // start-up; the Play Sounds item
// The defaults of Height and Width are the window's minimum size, which only the window knows.
// Read at start-up; written by the resize handling in the normal state only.
inline constexpr SettingKey Height{"Height", ""};
inline constexpr SettingKey Width{"Width", ""};
inline constexpr SettingKey State{"State", "0"};  // start-up; the resize handling, not minimised
inline constexpr SettingKey ColorBack{"ColorBack", "-1"};  // start-up; Color Background
inline constexpr SettingKey PicFile{"PicFile", ""};        // start-up; every application of a set
inline constexpr SettingKey Shapes{"Shapes", "5"};         // start-up; a change of the Level list
// 0 Blink, 1 Fast, 2 Medium, 3 Slow; a player without a choice of their own sees moves animated.
inline constexpr SettingKey AnimSpeed{"AnimSpeed", "1"};  // start-up; the Animation menu
// "Best" followed by the number of shapes: read at every deal, written at every game over.
inline constexpr std::string_view BestPrefix = "Best";
inline constexpr std::string_view BestFallback = "0";
// The base address of the maker's web site: score page, information pages and home page. A
// reserved example address until the maker's real one is configured; set by hand only.
inline constexpr SettingKey SiteAddress{"SiteAddress", "https://www.example.com"};

inline constexpr std::string_view CheckedOn = "-1";
inline constexpr std::string_view CheckedOff = "0";

}  // namespace settings

std::string bestKey(int level);

// The stored "SiteAddress" as the addresses are built on it: the text minus trailing "/", so
// that no address has "//" after the host; a path or a query stays as the user wrote it.
std::string siteBase(std::string_view stored);

// The leading decimal number of a setting's text: optional blanks, an optional sign, digits and
// an optional fraction. Text without leading digits reads as 0.
double leadingNumber(std::string_view text);

// The leading number as a whole number, or nothing when it lies outside the 32-bit range.
std::optional<int> leadingInteger(std::string_view text);

// A check mark as stored ("-1" or "0"): on when its leading number is not 0.
bool readFlag(GameServices& services, const SettingKey& setting);

// A stored level: "Shapes" outside 3 to 10 (or not a number) selects the default of 5.
int storedLevel(std::string_view text);

// A stored animation speed by the leading-number rule (text without a number reads as 0, Blink);
// a number outside 0 to 3 selects Fast.
int storedAnimationSpeed(std::string_view text);

}  // namespace game
