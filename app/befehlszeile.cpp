/*
 * Turns the program's arguments into one Befehlszeile and prints whatever it asks for other than
 * the game. LiesBefehlszeile walks the arguments once and steps over Qt's options together with
 * their values. The first argument that is help, version or an error fixes `was` and `argument`;
 * later arguments can still change only `sprache`. GibAus then writes help or version to stdout,
 * or an error to stderr, using texts from Texte through tr.
 */
#include "befehlszeile.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <string_view>

namespace pernola {

namespace {

// Options QGuiApplication and QApplication take themselves, with a single or
// a double dash; those of the first list are followed by a value.
constexpr std::string_view QtMitWert[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                          "display", "geometry", "style", "stylesheet", "qmljsdebugger"};
// Qt options without a value; a name in neither list is reported as this program's error.
constexpr std::string_view QtOhneWert[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

constexpr std::string_view Sprachoption = "--language";

// Linear search by exact match; an empty name matches nothing, as no entry is empty.
template <typename Liste>
bool Enthaelt(const Liste& liste, std::string_view name) {
    for (std::string_view eintrag : liste)
        if (eintrag == name) return true;
    return false;
}

// The texts the command line prints.
class Texte {
    // Gives the class tr() with the context pernola::Befehlszeile, under which these texts are
    // translated.
    Q_DECLARE_TR_FUNCTIONS(pernola::Befehlszeile)
public:
    static QString Hilfe() {
        // Each tr call is a separate unit to translate, and the pieces are joined in order.
        return tr("Aufruf: pernola [Option]\n"
                  "Pernola, Solitär auf vier Spielbrettern, mit vierzig Aufgaben und\n"
                  "einer Bestenliste.\n"
                  "\n") +
               tr("Optionen:\n"
                  "  -h, --help      zeigt diese Hilfe und beendet das Programm\n"
                  "  -v, --version   zeigt die Versionsnummer und beendet das Programm\n") +
               tr("  --language de   deutsche Texte, auch auf einem anderssprachigen System\n"
                  "  --language en   englische Texte\n") +
               tr("Dazu versteht Pernola die üblichen Optionen von Qt, etwa -platform.\n"
                  "\n") +
               tr("Dateien:\n"
                  "  Liegen die Klang- und Hilfedateien des Spiels im Arbeitsverzeichnis,\n"
                  "  liest Pernola sie dort und hält dort auch die Bestenliste PERNOLA.DAT.\n"
                  "  Sonst liest es sie aus dem Ordner share/pernola seiner Installation\n"
                  "  und hält die Bestenliste im Datenordner des Benutzers\n"
                  "  (~/.local/share/Pernola).\n") +
               tr("\n"
                  "Umgebung:\n"
                  "  PERNOLA_LANGUAGE=de oder en wirkt wie --language. Ohne beides\n"
                  "  spricht Pernola Deutsch auf einem deutschsprachigen System und in\n"
                  "  der Locale C (POSIX), sonst Englisch.\n");
    }

    static QString Fehler(const Befehlszeile& b) {
        const QString argument = QString::fromStdString(b.argument);
        QString zeile;
        switch (b.was) {
            case Befehlszeile::Was::UnbekannteOption: zeile = tr("pernola: unbekannte Option „%1“").arg(argument); break;
            case Befehlszeile::Was::UnerwartetesArgument:
                zeile = tr("pernola: unerwartetes Argument „%1“").arg(argument);
                break;
            case Befehlszeile::Was::UnbekannteSprache:
                zeile = tr("pernola: unbekannte Sprache „%1“ (de oder en)").arg(argument);
                break;
            // Reached for OhneSprache, whose argument is the --language that stands last.
            default: zeile = tr("pernola: nach „%1“ fehlt die Sprache (de oder en)").arg(argument); break;
        }
        return zeile + '\n' + tr("„pernola --help“ zeigt, was Pernola versteht.") + '\n';
    }
};

}  // namespace

Befehlszeile LiesBefehlszeile(int argc, char** argv) {
    // The first argument that asks for more than the game decides what is
    // printed; --language counts wherever it stands.
    Befehlszeile ergebnis;
    // Keeps only the first request: once `was` is no longer Spielen, later calls return at once,
    // so "-x --help" reports the unknown -x.
    const auto merke = [&ergebnis](Befehlszeile::Was was, std::string_view argument = {}) {
        if (!ergebnis.Spielen()) return;
        ergebnis.was = was;
        ergebnis.argument = argument;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            merke(Befehlszeile::Was::Hilfe);
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            merke(Befehlszeile::Was::Version);
            continue;
        }
        // Both "--language en" and "--language=en" are taken; "--languages" is not, and it ends as
        // an unknown option.
        if (argument == Sprachoption || argument.starts_with(std::string(Sprachoption) + "=")) {
            if (argument == Sprachoption && i + 1 == argc) {
                merke(Befehlszeile::Was::OhneSprache, argument);
                continue;
            }
            // The separate form consumes the next argument, so "en" is not read again as an
            // unexpected argument; the joined form skips the ten characters of --language and the
            // "=".
            const std::string_view name = argument == Sprachoption ? std::string_view(argv[++i])
                                                                   : argument.substr(Sprachoption.size() + 1);
            // A known name sets the language even after an earlier error, and a later --language
            // overrides an earlier one.
            if (const auto sprache = platform::SpracheNamens(name))
                ergebnis.sprache = sprache;
            else
                merke(Befehlszeile::Was::UnbekannteSprache, name);
            continue;
        }
        // One or two dashes are stripped to compare with Qt's names; an argument without a dash
        // gets an empty name, which no list holds.
        std::string_view name = argument;
        if (name.starts_with("--")) name.remove_prefix(2);
        else if (name.starts_with("-")) name.remove_prefix(1);
        else name = {};
        const auto gleich = name.find('=');
        if (gleich != std::string_view::npos && Enthaelt(QtMitWert, name.substr(0, gleich))) continue;
        // A value-taking option as the last argument has nothing to skip and is reported as
        // unknown.
        if (Enthaelt(QtMitWert, name) && i + 1 < argc) {
            ++i;
            continue;
        }
        if (Enthaelt(QtOhneWert, name)) continue;
        // An argument with a leading dash is an unknown option; any other, such as a file name, is
        // unexpected.
        merke(argument.starts_with("-") ? Befehlszeile::Was::UnbekannteOption : Befehlszeile::Was::UnerwartetesArgument,
              argument);
    }
    return ergebnis;
}

int GibAus(const Befehlszeile& befehlszeile, const char* version) {
    switch (befehlszeile.was) {
        case Befehlszeile::Was::Spielen: return 0;
        case Befehlszeile::Was::Hilfe: std::fputs(Texte::Hilfe().toUtf8().constData(), stdout); return 0;
        case Befehlszeile::Was::Version: std::printf("Pernola %s\n", version); return 0;
        // Every remaining case is an error.
        default: std::fputs(Texte::Fehler(befehlszeile).toUtf8().constData(), stderr); return 2;
    }
}

}  // namespace pernola
