#include "app/desktop/GameLauncher.h"

int main(int argc, char** argv) { return GameLauncher::main(argc, argv); }
