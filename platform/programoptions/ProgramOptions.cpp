// The shared answers to --help and --version, and the refusal of options a program does not know.
#include "platform/programoptions/ProgramOptions.h"

#include "platform/programoptions/ProgramVersion.h"

namespace platform::programoptions {

namespace {

// Sorts a command line into answers, refusals and operands, and prints only to the streams it is
// handed. outputFolderOrExit builds on operandsOrExit, which first lets answerHelpOrVersion look
// through the arguments and then goes over them again itself. Both passes must treat "--" alike,
// or an operand after it could be taken for an option.
constexpr std::string_view EndOfOptions = "--";

}  // namespace

std::string versionLine(std::string_view name) { return std::string(name) + ' ' + PackageVersion; }

bool looksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-';
}

std::optional<int> answerHelpOrVersion(const Program& program,
                                       const std::vector<std::string>& arguments,
                                       std::ostream& out) {
    for (const std::string& argument : arguments) {
        if (argument == EndOfOptions) {
            break;
        }
        if (argument == "--help" || argument == "-h") {
            out << program.usage;
            return 0;
        }
        if (argument == "--version") {
            out << versionLine(program.name) << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

int refuseOption(const Program& program, std::string_view option, std::ostream& err) {
    return refuseCommandLine(program, "unknown option '" + std::string(option) + "'", err);
}

int refuseCommandLine(const Program& program, std::string_view problem, std::ostream& err) {
    // The usage ends with its own new line, so none is added after it.
    err << program.name << ": " << problem << '\n' << program.usage;
    return UsageError;
}

std::variant<std::vector<std::string>, int> operandsOrExit(
    const Program& program, const std::vector<std::string>& arguments, std::ostream& out,
    std::ostream& err) {
    // Help and version are looked for before anything is refused, so "-x --help" prints the usage
    // and returns 0.
    if (const auto answered = answerHelpOrVersion(program, arguments, out)) {
        return *answered;
    }
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // "--" also looks like an option, so it has to be tested first. Only the first one is
        // dropped: "-- --" leaves the single operand "--".
        if (!optionsEnded && argument == EndOfOptions) {
            optionsEnded = true;
        } else if (!optionsEnded && looksLikeOption(argument)) {
            // Operands gathered so far are discarded; the caller gets either the list or an exit
            // code.
            return refuseOption(program, argument, err);
        } else {
            operands.push_back(argument);
        }
    }
    return operands;
}

std::variant<std::string, int> outputFolderOrExit(const Program& program,
                                                  const std::vector<std::string>& arguments,
                                                  std::ostream& out, std::ostream& err) {
    const auto parsed = operandsOrExit(program, arguments, out, err);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const auto& operands = std::get<std::vector<std::string>>(parsed);
    // Counted after "--" is dropped, so "-- -x" is one operand and gives the folder "-x".
    if (operands.size() != 1) {
        return refuseCommandLine(program, "one output folder, please", err);
    }
    return operands.front();
}

}  // namespace platform::programoptions
