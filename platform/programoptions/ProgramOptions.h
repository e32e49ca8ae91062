// The options that every program answers alike: --help, --version and a refused unknown option.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::programoptions {

// The exit code of a command line that the program cannot use.
inline constexpr int UsageError = 2;

struct Program {
    std::string_view name;   // the name it is started by, e.g. "zelvo-text"
    std::string_view usage;  // the whole usage text, ending with a new line
};

// "NAME VERSION".
std::string versionLine(std::string_view name);

// An argument that reads as an option: it starts with '-' and is more than a lone "-".
bool looksLikeOption(std::string_view argument);

// Answers --help and -h (the usage on `out`) and --version (the version line on `out`) when one
// of them is among `arguments` before any "--"; the exit code is then 0. nullopt otherwise.
std::optional<int> answerHelpOrVersion(const Program& program,
                                       const std::vector<std::string>& arguments,
                                       std::ostream& out);

// A one-line error naming `option`, then the usage, on `err`. Returns UsageError.
int refuseOption(const Program& program, std::string_view option, std::ostream& err);

// A one-line error saying what is wrong with the command line, then the usage, on `err`.
// Returns UsageError.
int refuseCommandLine(const Program& program, std::string_view problem, std::ostream& err);

// For programs whose only options are --help and --version: the other arguments, with the "--"
// that ends the options dropped, or the exit code when the program must end at once (help and
// version answered, or an unknown option refused).
std::variant<std::vector<std::string>, int> operandsOrExit(
    const Program& program, const std::vector<std::string>& arguments, std::ostream& out,
    std::ostream& err);

// For the programs that write into one output folder given as their only operand: that folder,
// or the exit code when the program must end at once (as operandsOrExit, and any other number
// of operands refused).
std::variant<std::string, int> outputFolderOrExit(const Program& program,
                                                  const std::vector<std::string>& arguments,
                                                  std::ostream& out, std::ostream& err);

}  // namespace platform::programoptions
