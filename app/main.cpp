// Pernola: peg solitaire on four pre-rendered boards.
#include <QApplication>

#include "befehlszeile.h"
#include "neustart.h"
#include "programm.h"
#include "sprache.h"

int main(int argc, char** argv) {
    // Before QApplication, which would need a display and takes Qt's own
    // options out of the arguments.
    const std::vector<QByteArray> aufruf = pernola::Aufruf(argc, argv);
    const std::optional<pernola::Neustart> neustart = pernola::NimmNeustart(argc, argv);
    const pernola::Befehlszeile befehlszeile = pernola::LiesBefehlszeile(argc, argv);
    const pernola::platform::Sprache sprache = pernola::platform::SpracheDesLaufs(befehlszeile.sprache);
    if (!befehlszeile.Spielen()) {
        // Help, version or an error: printed in the language of the texts,
        // still without a display.
        QCoreApplication kern(argc, argv);
        const pernola::platform::Uebersetzung texte(sprache);
        return pernola::GibAus(befehlszeile, pernola::Programmversion);
    }
    // The size of the view, which Qt reads when the application is made.
    pernola::RichteAnsichtEin(pernola::Organisationsname, pernola::Programmname);

    std::optional<pernola::Neustart> naechster;
    QString programmdatei;
    int ende = 0;
    int ersatz = 0;  // the view to start again with, if the stored one does not fit
    {
        QApplication app(argc, argv);
        pernola::RichteAnwendungEin(app, sprache);

        pernola::Startumgebung umgebung = pernola::Startumgebung::VomSystem();
        umgebung.neustart = neustart;
        pernola::Programm programm(umgebung);
        programmdatei = QCoreApplication::applicationFilePath();
        // A view stored on a larger screen: this run starts again at the
        // largest view the screen holds, before any window shows.
        const int passend = programm.PassendeAnsicht();
        if (passend != pernola::AnsichtDesLaufs() && !pernola::AnsichtVorgegeben()) ersatz = passend;
        if (ersatz == 0) {
            programm.Zeige();
            ende = QApplication::exec();
            naechster = programm.Neustartwunsch();
        }
    }
    // Everything of this run is closed and saved by now.
    if (ersatz != 0) return pernola::StarteNeu(programmdatei, aufruf, neustart, ersatz);
    if (naechster) return pernola::StarteNeu(programmdatei, aufruf, naechster);
    return ende;
}
