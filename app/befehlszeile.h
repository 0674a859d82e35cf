// The command line, read before any window or display is needed: --help and
// --version print and end the program; --language chooses the language of
// the texts; Qt's own options (-platform, -style, ...) are left to
// QApplication; anything else is an error.
#pragma once

#include <optional>
#include <string>

#include "sprache.h"

namespace pernola {

// What the command line asks for.
struct Befehlszeile {
    enum class Was { Spielen, Hilfe, Version, UnbekannteOption, UnerwartetesArgument, UnbekannteSprache, OhneSprache };
    Was was = Was::Spielen;
    // The argument in error, or the unknown language's name.
    std::string argument;
    // The language --language chose.
    std::optional<platform::Sprache> sprache;

    bool Spielen() const { return was == Was::Spielen; }
};

// Reads the arguments; prints nothing.
Befehlszeile LiesBefehlszeile(int argc, char** argv);

// Prints what the command line asked for other than the game, in the
// language of the texts in force, and returns the program's exit code:
// 0 for help and version, 2 for an error.
int GibAus(const Befehlszeile& befehlszeile, const char* version);

}  // namespace pernola
