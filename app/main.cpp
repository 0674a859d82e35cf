// Pernola: peg solitaire on four pre-rendered boards.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "programm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(pernola::Programmname);
    QApplication::setWindowIcon(QIcon(":/bilder/pernola.png"));
    // Qt's own words in German too, such as "Strg" in the menus' keys; without
    // the translation they stay English.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    pernola::Programm programm(pernola::Startumgebung::VomSystem());
    programm.Zeige();
    return QApplication::exec();
}
