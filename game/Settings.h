// Every key of the per-user settings store, with its default, and the rule that reads numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// One row of the settings table. Values are text; numbers are read by their leading number.
struct SettingKey {
    std::string_view key;
    std::string_view fallback;  // returned when the key is absent
    std::string_view readBy;
    std::string_view writtenBy;
};

namespace settings {

inline constexpr SettingKey PlaySound{"PlaySound", "-1", "start-up", "the Play Sounds menu item"};
// The defaults of Height and Width are the window's minimum size, which only the window knows.
inline constexpr SettingKey Height{"Height", "", "start-up", "resize handling, normal state only"};
inline constexpr SettingKey Width{"Width", "", "start-up", "resize handling, normal state only"};
inline constexpr SettingKey State{"State", "0", "start-up", "resize handling, not when minimised"};
inline constexpr SettingKey ColorBack{"ColorBack", "-1", "start-up", "the Color Background item"};
inline constexpr SettingKey PicFile{"PicFile", "", "start-up", "every application of a set"};
inline constexpr SettingKey Shapes{"Shapes", "5", "start-up", "a change of the Level list"};
inline constexpr SettingKey AnimSpeed{"AnimSpeed", "0", "never", "the hidden Animation menu"};
// "Best" followed by the number of shapes: read at every deal, written at every game over.
inline constexpr std::string_view BestPrefix = "Best";
inline constexpr std::string_view BestFallback = "0";
// The base address of the maker's web site: score page, information pages and home page. A
// reserved example address until the maker's real one is configured.
inline constexpr SettingKey SiteAddress{"SiteAddress", "https://www.example.com", "web links",
                                        "nobody (set by hand)"};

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

// A stored level: "Shapes" outside 3 to 10 (or not a number) selects the default of 5.
int storedLevel(std::string_view text);

}  // namespace game
