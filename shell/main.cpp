// zelvo: the game window.
#include <variant>

#include "shell/GameOptions.h"
#include "shell/RunGame.h"

int main(int argc, char** argv) {
    auto parsed = shell::gameArgumentsOrExit(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    // The toolkit keeps argc and argv for the program's life: both live until main returns.
    auto& arguments = std::get<std::vector<std::string>>(parsed);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    return shell::runZelvo(static_cast<int>(arguments.size()), pointers.data());
}
