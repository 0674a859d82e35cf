// Pernola: peg solitaire on four pre-rendered boards.
#include <QApplication>
#include <QIcon>

#include "programm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(pernola::Programmname);
    QApplication::setWindowIcon(QIcon(":/bilder/pernola.png"));

    pernola::Programm programm(pernola::Startumgebung::VomSystem());
    programm.Zeige();
    return QApplication::exec();
}
