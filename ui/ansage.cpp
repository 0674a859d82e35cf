/*
 * Each announcement is built by picking a translatable German template for the action, filling its
 * %n slots with cell numbers through QString::arg and usually adding the pegs left. The jump named
 * comes from s.Zuege at index Reststeine + 1 after a jump or redo, and at Reststeine after an
 * undo, so each function needs the state exactly as the action left it.
 */
#include "ansage.h"

#include <QCoreApplication>

namespace pernola {

namespace {

// The context of the sentences for translation.
struct Ansage {
    // Gives this plain struct a tr() with the translation context "Ansage" without making it a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(Ansage)
};

// Singular and plural are separate strings: 1 gives "Noch 1 Stein.", 5 gives "Noch 5 Steine."
QString Rest(int n) { return n == 1 ? Ansage::tr("Noch 1 Stein.") : Ansage::tr("Noch %1 Steine.").arg(n); }

QString Sprung(const Zug& z) {
    return Ansage::tr("Sprung von Loch %1 nach Loch %2, der Stein auf Loch %3 ist vom Brett.")
        .arg(z.Von)
        .arg(z.Nach)
        .arg(z.Ueber);
}

QString NachDemSprung(const Spielstand& s, const Klickfolge& folge) {
    QString satz = Sprung(s.Zuege[s.Reststeine + 1]) + ' ' + Rest(s.Reststeine);
    // Any end other than Keins adds the sentence that no jump is left.
    if (folge.ende != Spielende::Keins) satz += ' ' + Ansage::tr("Kein Sprung mehr möglich.");
    return satz;
}

}  // namespace

QString Klickansage(const Spielstand& s, std::uint8_t c, const Klickfolge& folge) {
    if (c == 0) return {};
    switch (folge.art) {
        case Klickart::ErsteEntnahme:
            return Ansage::tr("Stein von Loch %1 genommen.").arg(c) + ' ' + Rest(s.Reststeine);
        case Klickart::Auswahl:
        // A moved selection is announced the same way as a new one.
        case Klickart::AuswahlVerschoben:
            return Ansage::tr("Stein auf Loch %1 ausgewählt.").arg(c);
        case Klickart::AuswahlAufgehoben:
            return Ansage::tr("Auswahl auf Loch %1 aufgehoben.").arg(c);
        case Klickart::Sprung:
            return NachDemSprung(s, folge);
        case Klickart::Nichts:
            break;
    }
    // A click that did nothing counts as a failed jump while a peg is selected: Gewaehlt 12 and c
    // 30 give "Von Loch 12 führt kein Sprung nach Loch 30."
    if (s.Gewaehlt != 0) return Ansage::tr("Von Loch %1 führt kein Sprung nach Loch %2.").arg(s.Gewaehlt).arg(c);
    return Ansage::tr("Loch %1 ist leer.").arg(c);
}

QString Zuruecknahmeansage(const Spielstand& s, bool zurueckgenommen) {
    if (!zurueckgenommen) return Ansage::tr("Es gibt keinen Sprung zum Zurücknehmen.");
    const Zug& z = s.Zuege[s.Reststeine];
    return Ansage::tr("Zurückgenommen: Sprung von Loch %1 nach Loch %2, der Stein auf Loch %3 ist wieder da.")
               .arg(z.Von)
               .arg(z.Nach)
               .arg(z.Ueber) +
           ' ' + Rest(s.Reststeine);
}

QString Wiederholungsansage(const Spielstand& s, const Klickfolge& folge) {
    return Ansage::tr("Wiederholt:") + ' ' + NachDemSprung(s, folge);
}

QString Tippansage(const Zug& zug, bool keineLoesung, int wenigste) {
    QString satz = Ansage::tr("Tipp:");
    if (keineLoesung) {
        satz += ' ' + Ansage::tr("keine Lösung mehr.");
        if (wenigste != 0) satz += ' ' + Ansage::tr("Bestenfalls bleiben %1 Steine übrig.").arg(wenigste);
    }
    // Without a jump only the verdict is said. %1 appears twice in the template, and arg fills
    // every occurrence of the lowest number, so Von, Ueber and Nach go to %1, %2 and %3.
    if (zug.Von != 0)
        satz += ' ' + Ansage::tr("Sprung von Loch %1 über Loch %2 nach Loch %3. Der Stein auf Loch %1 ist ausgewählt, "
                           "H springt.")
                          .arg(zug.Von)
                          .arg(zug.Ueber)
                          .arg(zug.Nach);
    return satz;
}

QString Tippansage(std::uint8_t erstesLoch) {
    return Ansage::tr("Tipp: zuerst den Stein auf Loch %1 nehmen, H nimmt ihn.").arg(erstesLoch);
}

}  // namespace pernola
