#include "befehlszeile.h"

#include <cstdio>
#include <string_view>

namespace pernola {

namespace {

// Options QGuiApplication and QApplication take themselves, with a single or
// a double dash; those of the first list are followed by a value.
constexpr std::string_view QtMitWert[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                          "display", "geometry", "style", "stylesheet", "qmljsdebugger"};
constexpr std::string_view QtOhneWert[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

template <typename Liste>
bool Enthaelt(const Liste& liste, std::string_view name) {
    for (std::string_view eintrag : liste)
        if (eintrag == name) return true;
    return false;
}

void Hilfe() {
    std::printf(
        "Aufruf: pernola [Option]\n"
        "Pernola, Solitär auf vier Spielbrettern, mit vierzig Aufgaben und\n"
        "einer Bestenliste.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help      zeigt diese Hilfe und beendet das Programm\n"
        "  -v, --version   zeigt die Versionsnummer und beendet das Programm\n"
        "Dazu versteht Pernola die üblichen Optionen von Qt, etwa -platform.\n"
        "\n"
        "Dateien:\n"
        "  Liegen die Klang- und Hilfedateien des Spiels im Arbeitsverzeichnis,\n"
        "  liest Pernola sie dort und hält dort auch die Bestenliste PERNOLA.DAT.\n"
        "  Sonst liest es sie aus dem Ordner share/pernola seiner Installation\n"
        "  und hält die Bestenliste im Datenordner des Benutzers\n"
        "  (~/.local/share/Pernola).\n");
}

}  // namespace

Befehlszeile LiesBefehlszeile(int argc, char** argv, const char* version) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            Hilfe();
            return {false, 0};
        }
        if (argument == "-v" || argument == "--version") {
            std::printf("Pernola %s\n", version);
            return {false, 0};
        }
        std::string_view name = argument;
        if (name.starts_with("--")) name.remove_prefix(2);
        else if (name.starts_with("-")) name.remove_prefix(1);
        else name = {};
        const auto gleich = name.find('=');
        if (gleich != std::string_view::npos && Enthaelt(QtMitWert, name.substr(0, gleich))) continue;
        if (Enthaelt(QtMitWert, name) && i + 1 < argc) {
            ++i;
            continue;
        }
        if (Enthaelt(QtOhneWert, name)) continue;
        std::fprintf(stderr, "pernola: %s „%s“\n„pernola --help“ zeigt, was Pernola versteht.\n",
                     argument.starts_with("-") ? "unbekannte Option" : "unerwartetes Argument", argv[i]);
        return {false, 2};
    }
    return {};
}

}  // namespace pernola
