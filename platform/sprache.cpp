/*
 * Chooses the language of a run from the command line, then the environment variable, then the
 * system's user interface languages, in that order. Uebersetzung installs the matching translators
 * into the application and sets the file-wide language in force, which Textsprache reports. Its
 * destructor removes those translators and restores the language that was in force when it was
 * made.
 */
#include "sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cctype>

namespace pernola::platform {

namespace {

// Set by each Uebersetzung constructor and restored by its destructor, so objects made one after
// another restore correctly only when they go in reverse order.
Sprache inKraft = Sprache::Deutsch;

// Whether `name` is the language `kuerzel`, alone or followed by a region,
// a script or an encoding.
bool IstSprache(std::string_view name, std::string_view kuerzel) {
    // Only the first two characters are compared, case-insensitively, against the lower-case code:
    // "EN_us" matches "en" because '_' follows, while "eng" does not, because 'g' is not one of
    // the separators.
    if (name.size() < 2) return false;
    for (std::size_t i = 0; i < 2; ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != kuerzel[i]) return false;
    return name.size() == 2 || std::string_view("_-.@").find(name[2]) != std::string_view::npos;
}

}  // namespace

std::optional<Sprache> SpracheNamens(std::string_view name) {
    if (IstSprache(name, "de")) return Sprache::Deutsch;
    if (IstSprache(name, "en")) return Sprache::Englisch;
    return std::nullopt;
}

Sprache SpracheDesSystems(const QStringList& uiSprachen) {
    for (const QString& sprache : uiSprachen) {
        // C or POSIX decides at once, even where a later entry names English.
        if (sprache == QLatin1String("C") || sprache == QLatin1String("POSIX")) return Sprache::Deutsch;
        if (const auto s = SpracheNamens(sprache.toStdString())) return *s;
    }
    // An empty list, or one whose entries name no known language, gives English.
    return Sprache::Englisch;
}

Sprache WaehleSprache(std::optional<Sprache> befehlszeile, const QString& umgebung, const QStringList& uiSprachen) {
    if (befehlszeile) return *befehlszeile;
    if (const auto s = SpracheNamens(umgebung.toStdString())) return *s;
    return SpracheDesSystems(uiSprachen);
}

Sprache SpracheDesLaufs(std::optional<Sprache> befehlszeile) {
    return WaehleSprache(befehlszeile, qEnvironmentVariable(Sprachvariable), QLocale::system().uiLanguages());
}

Sprache Textsprache() { return inKraft; }

Uebersetzung::Uebersetzung(Sprache sprache, QObject* parent)
    : QObject(parent), sprache_(sprache), vorher_(inKraft) {
    // English needs the game's own translation; German needs only Qt's German texts, because the
    // game's texts are already German. A translator that fails to load is never installed.
    if (sprache == Sprache::Englisch) {
        spiel_ = new QTranslator(this);
        if (spiel_->load(QStringLiteral(":/sprache/pernola_en.qm"))) QCoreApplication::installTranslator(spiel_);
    } else {
        qt_ = new QTranslator(this);
        if (qt_->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt_);
    }
    inKraft = sprache;
}

Uebersetzung::~Uebersetzung() {
    // As a child of the application it goes after the application itself,
    // and its translators with it.
    if (QCoreApplication::instance() != nullptr)
        for (QTranslator* t : {spiel_, qt_})
            if (t != nullptr) QCoreApplication::removeTranslator(t);
    inKraft = vorher_;
}

}  // namespace pernola::platform
