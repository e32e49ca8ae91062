// zelvo: the game window.
#include "shell/RunGame.h"

int main(int argc, char** argv) { return shell::runZelvo(argc, argv); }
