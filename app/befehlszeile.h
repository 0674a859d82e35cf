// The command line, read before any window or display is needed: --help and
// --version print and end the program; Qt's own options (-platform, -style,
// ...) are left to QApplication; anything else is an error.
#pragma once

namespace pernola {

// What main does after reading the command line.
struct Befehlszeile {
    bool weiter = true;  // start the game
    int ende = 0;        // otherwise the exit code
};

// Reads the arguments; prints help, version or an error where asked for.
Befehlszeile LiesBefehlszeile(int argc, char** argv, const char* version);

}  // namespace pernola
