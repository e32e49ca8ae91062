// The rules' own texts (messages, the rules window) in the player's language.
#pragma once

#include <QString>
#include <string_view>

namespace shell {

// The English text of the core as the player reads it: each line (between '\r's) is looked up
// with its numbers as %1, %2..., and a line with no translation stays exactly as it came.
QString translatedCoreText(std::string_view english);

}  // namespace shell
