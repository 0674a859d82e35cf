// The language of the game's texts. The texts are written in German; the
// English translation is compiled in. German is chosen on a German-language
// system and in the C (POSIX) locale, English on every other; the command
// line's --language and the environment variable PERNOLA_LANGUAGE choose
// either one outright.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

class QCoreApplication;
class QTranslator;

namespace pernola::platform {

enum class Sprache { Deutsch, Englisch };

// The environment variable that chooses the language, like --language.
inline constexpr char Sprachvariable[] = "PERNOLA_LANGUAGE";

// A language by its name as --language and PERNOLA_LANGUAGE take it: "de"
// or "en" in any case, also with a region or encoding after it ("de_AT",
// "en-GB", "en_US.UTF-8"). Nothing for any other name.
std::optional<Sprache> SpracheNamens(std::string_view name);

// The language for a system whose user interface languages are
// `uiSprachen`, in the order of preference (QLocale::uiLanguages()): the
// first of them that is German, English or the C locale decides, German
// for German and C, English for English; where none of them is, English.
Sprache SpracheDesSystems(const QStringList& uiSprachen);

// The language of this run: the command line's choice, else that of the
// environment variable's value `umgebung` (ignored when it names no
// language), else that of the system.
Sprache WaehleSprache(std::optional<Sprache> befehlszeile, const QString& umgebung, const QStringList& uiSprachen);

// WaehleSprache for this process: its environment and the system's user
// interface languages.
Sprache SpracheDesLaufs(std::optional<Sprache> befehlszeile);

// The language of the texts in force: German until a Uebersetzung is made.
Sprache Textsprache();

// The translations of one language installed into the running application
// while the object lives: the game's own texts, and Qt's (its standard
// buttons, context menus and key names), which Qt writes in English. The
// language becomes the one in force; once the object is gone, the texts
// are German again.
class Uebersetzung : public QObject {
    Q_OBJECT
public:
    explicit Uebersetzung(Sprache sprache, QObject* parent = nullptr);
    ~Uebersetzung() override;

    Sprache Fuer() const { return sprache_; }

private:
    Sprache sprache_;
    Sprache vorher_;
    QTranslator* spiel_ = nullptr;
    QTranslator* qt_ = nullptr;
};

}  // namespace pernola::platform
