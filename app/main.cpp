// Pernola: peg solitaire on four pre-rendered boards.
#include <QApplication>

#include "befehlszeile.h"
#include "programm.h"

int main(int argc, char** argv) {
    // Before QApplication, which would need a display.
    const pernola::Befehlszeile befehlszeile = pernola::LiesBefehlszeile(argc, argv, pernola::Programmversion);
    if (!befehlszeile.weiter) return befehlszeile.ende;

    QApplication app(argc, argv);
    pernola::RichteAnwendungEin(app);

    pernola::Programm programm(pernola::Startumgebung::VomSystem());
    programm.Zeige();
    return QApplication::exec();
}
