// Pernola: peg solitaire on four pre-rendered boards.
#include <QApplication>

#include "befehlszeile.h"
#include "programm.h"
#include "sprache.h"

int main(int argc, char** argv) {
    // Before QApplication, which would need a display.
    const pernola::Befehlszeile befehlszeile = pernola::LiesBefehlszeile(argc, argv);
    const pernola::platform::Sprache sprache = pernola::platform::SpracheDesLaufs(befehlszeile.sprache);
    if (!befehlszeile.Spielen()) {
        // Help, version or an error: printed in the language of the texts,
        // still without a display.
        QCoreApplication kern(argc, argv);
        const pernola::platform::Uebersetzung texte(sprache);
        return pernola::GibAus(befehlszeile, pernola::Programmversion);
    }

    QApplication app(argc, argv);
    pernola::RichteAnwendungEin(app, sprache);

    pernola::Programm programm(pernola::Startumgebung::VomSystem());
    programm.Zeige();
    return QApplication::exec();
}
