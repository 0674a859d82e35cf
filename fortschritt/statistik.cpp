/*
 * Shows the record of play in a fixed-size modal dialog with two tables on a black panel. One
 * table holds the games per layout and the other the tasks per layout. The constructor builds
 * everything from the top down with absolute geometry, adding each part's height to a running top
 * edge. showEvent fills the cells afresh from Fortschritt each time the dialog appears, and a
 * confirmed reset clears the record through Fortschritt and fills the cells again. Every cell
 * carries a spoken text for screen readers beside its visible text.
 */
#include "statistik.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "bauteile.h"
#include "fortschritt.h"
#include "meldung.h"
#include "par.h"
#include "sprache.h"

namespace pernola {

namespace {

const QColor Gelb(255, 255, 0);
const QColor Rot(255, 0, 0);

constexpr int PanelBreite = 582;
constexpr int Innen = 8;  // margin inside the panel
constexpr int Bildspalte = 45;
constexpr int Aufgabenspalte = 52;
constexpr int Kopfhoehe = 18;
constexpr int Spielzeile = 36;
constexpr int Aufgabenzeile = 44;

// Dates as the texts' language writes them; in English as the system does
// when it is set up in English.
QLocale Datumsform() {
    // German texts always get German dates. English texts use the system locale only if it is
    // English; otherwise they fall back to US English, so a French system with English texts shows
    // US dates.
    if (platform::Textsprache() == platform::Sprache::Deutsch) return QLocale(QLocale::German, QLocale::Germany);
    return QLocale().language() == QLocale::English ? QLocale() : QLocale(QLocale::English, QLocale::UnitedStates);
}

void SetzeFarbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(rolle, farbe);
    w->setPalette(palette);
}

QString Spielfeldname(int L) { return TStatistikForm::tr("Spielfeld %1 mit %2 Löchern").arg(L).arg(Lochzahl[L - 1]); }

QString Steine(int n) { return n == 1 ? TStatistikForm::tr("1 Stein") : TStatistikForm::tr("%1 Steine").arg(n); }

// A table on the black panel: yellow text, grey lines, red headings on silver.
QTableWidget* Tabelle(QWidget* eltern, const QString& name, const QString& zugangsname, int zeilen,
                      const QStringList& koepfe) {
    // The tables cannot be edited, show no scroll bars and let Tab leave them, so their sizes
    // below must fit every row.
    auto* t = new QTableWidget(zeilen, static_cast<int>(koepfe.size()), eltern);
    t->setObjectName(name);
    t->setAccessibleName(zugangsname);
    t->setHorizontalHeaderLabels(koepfe);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setFixedHeight(Kopfhoehe);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setTabKeyNavigation(false);
    t->setWordWrap(false);
    t->setIconSize(QSize(33, 34));
    t->setFrameStyle(QFrame::NoFrame);
    t->setStyleSheet(QStringLiteral("QTableWidget { background: black; color: yellow; gridline-color: rgb(128, 128, 128);"
                                    " selection-background-color: rgb(128, 128, 128); selection-color: yellow; }"
                                    "QHeaderView::section { background: rgb(192, 192, 192); color: red; font-weight: bold;"
                                    " border: 0px; border-right: 1px solid rgb(128, 128, 128); padding: 0px 2px; }"));
    return t;
}

// The visible text and the text for screen readers are set apart, so short cell text such as "3 /
// 1" can be read out in full.
QTableWidgetItem* Feld(const QString& text, const QString& zugang, Qt::Alignment ausrichtung = Qt::AlignCenter) {
    auto* feld = new QTableWidgetItem(text);
    feld->setTextAlignment(ausrichtung);
    feld->setData(Qt::AccessibleTextRole, zugang);
    return feld;
}

// The cell holds only the layout's picture, so its accessible text gives the layout's name and
// number of holes.
QTableWidgetItem* Spielfeldbild(int L) {
    auto* feld = new QTableWidgetItem(QIcon(QPixmap::fromImage(LadeProgrammbild(QStringLiteral("Form%1.bmp").arg(L), Bildmassstab()))),
                                      QString());
    feld->setData(Qt::AccessibleTextRole, Spielfeldname(L));
    return feld;
}

QString ParText(const Pareintrag& p) {
    // An unsolvable task shows no number; a value marked Gefunden gets "*" after the move count.
    if (p.art == Parart::Unloesbar) return TStatistikForm::tr("unlösbar");
    return TStatistikForm::tr("Par %1%2").arg(p.zuege).arg(p.art == Parart::Gefunden ? QStringLiteral("*") : QString());
}

}  // namespace

TStatistikForm::TStatistikForm(Fortschritt& fortschritt, QWidget* parent) : QDialog(parent), fortschritt_(fortschritt) {
    setObjectName(QStringLiteral("StatistikForm"));
    setWindowTitle(tr("Statistik"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    const QFont schrift = Formschrift(11);
    QFont fett = schrift;
    fett.setBold(true);
    setFont(schrift);
    setAutoFillBackground(true);
    SetzeFarbe(this, QPalette::Window, Silber);
    SetzeFarbe(this, QPalette::Button, Silber);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    SetzeFarbe(panel, QPalette::Window, Qt::black);

    const int tabellenbreite = PanelBreite - 2 * Innen;
    int oben = Innen;
    Spiele = Tabelle(panel, QStringLiteral("Spiele"), tr("Spiele je Spielfeld"), AnzahlLayouts,
                     {tr("Feld"), tr("Freie Spiele"), tr("Zufallsstarts"), tr("Ein Stein"), tr("Bestes Spiel")});
    const int rest = tabellenbreite - Bildspalte;
    // The picture column is fixed, and the remaining width is split 27, 27 and 16 percent: 566 −
    // 45 = 521 gives 140, 140 and 83.
    const int spalten[] = {Bildspalte, rest * 27 / 100, rest * 27 / 100, rest * 16 / 100};
    int summe = 0;
    for (int i = 0; i < 4; ++i) {
        Spiele->setColumnWidth(i, spalten[i]);
        summe += spalten[i];
    }
    // The last column takes whatever is left, so rounding leaves no gap: 566 − 408 = 158.
    Spiele->setColumnWidth(4, tabellenbreite - summe);
    for (int L = 1; L <= AnzahlLayouts; ++L) Spiele->setRowHeight(L - 1, Spielzeile);
    // Each table's height is its header plus all rows, since nothing scrolls.
    Spiele->setGeometry(Innen, oben, tabellenbreite, Kopfhoehe + AnzahlLayouts * Spielzeile);
    oben += Spiele->height() + 8;

    Geloest = new QLabel(panel);
    Geloest->setObjectName(QStringLiteral("Geloest"));
    Geloest->setFont(fett);
    SetzeFarbe(Geloest, QPalette::WindowText, Gelb);
    Geloest->setGeometry(Innen, oben, tabellenbreite, 16);
    oben += 20;

    QStringList koepfe{tr("Feld")};
    for (int t = 1; t <= AufgabenJeLayout; ++t) koepfe << QString::number(t);
    Aufgaben = Tabelle(panel, QStringLiteral("Aufgaben"), tr("Aufgaben"), AnzahlLayouts, koepfe);
    // The first task column takes the width the numbered task columns leave, each of those being
    // Aufgabenspalte wide.
    Aufgaben->setColumnWidth(0, tabellenbreite - AufgabenJeLayout * Aufgabenspalte);
    for (int t = 1; t <= AufgabenJeLayout; ++t) Aufgaben->setColumnWidth(t, Aufgabenspalte);
    for (int L = 1; L <= AnzahlLayouts; ++L) Aufgaben->setRowHeight(L - 1, Aufgabenzeile);
    Aufgaben->setGeometry(Innen, oben, tabellenbreite, Kopfhoehe + AnzahlLayouts * Aufgabenzeile);
    oben += Aufgaben->height() + 6;

    Legende = new QLabel(panel);
    Legende->setObjectName(QStringLiteral("Legende"));
    Legende->setWordWrap(true);
    SetzeFarbe(Legende, QPalette::WindowText, Gelb);
    Legende->setText(tr("✓ gelöst, mit Ihrer besten Zeit · Züge: Ihre wenigsten; ein Zug ist ein Sprung oder eine "
                        "Folge von Sprüngen desselben Steins · Par: die wenigsten möglichen Züge, * der beste "
                        "bekannte Wert · ★ Par erreicht"));
    Legende->setGeometry(Innen, oben, tabellenbreite, 30);
    oben += 30 + Innen;
    // The panel's height is the running top edge, which now includes the bottom margin.
    panel->setGeometry(9, 8, PanelBreite, oben);

    // The button row starts 13 pixels below the panel, whose top is at 8.
    const int knopfzeile = 8 + oben + 13;
    ZuruecksetzenButton = new QPushButton(tr("&Zurücksetzen"), this);
    ZuruecksetzenButton->setObjectName(QStringLiteral("ZuruecksetzenButton"));
    ZuruecksetzenButton->setGeometry(48, knopfzeile, 110, 25);
    connect(ZuruecksetzenButton, &QPushButton::clicked, this, &TStatistikForm::ZuruecksetzenClick);
    OKButton = new QPushButton(QIcon(Haekchen()), tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // The OK button sits 48 pixels from the right edge of the 600-pixel dialog, as Zurücksetzen
    // does from the left: 600 − 48 − 100 = 452.
    OKButton->setGeometry(PanelBreite + 18 - 48 - 100, knopfzeile, 100, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(PanelBreite + 18, knopfzeile + 25 + 12);

    setTabOrder(Spiele, Aufgaben);
    setTabOrder(Aufgaben, OKButton);
    setTabOrder(OKButton, ZuruecksetzenButton);
}

void TStatistikForm::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // The cells are refilled on every showing, so games played since the last one appear.
    ShowStatistik();
    OKButton->setFocus();
}

void TStatistikForm::ShowStatistik() {
    const Spielbuch& buch = fortschritt_.Buch();
    const QLocale datum = Datumsform();
    for (int L = 1; L <= AnzahlLayouts; ++L) {
        const Layoutstatistik& l = buch.Layout(L);
        const int zeile = L - 1;
        const QString feld = Spielfeldname(L);
        Spiele->setItem(zeile, 0, Spielfeldbild(L));
        // Each Partien cell shows "played / finished", and its spoken text names the layout and
        // the start mode.
        const auto partien = [&](const Partien& p, const QString& was) {
            return Feld(QStringLiteral("%1 / %2").arg(p.gespielt).arg(p.beendet),
                        tr("%1, %2: %3 gespielt, %4 beendet").arg(feld, was).arg(p.gespielt).arg(p.beendet));
        };
        Spiele->setItem(zeile, 1, partien(l.freieSpiele, tr("freie Spiele")));
        Spiele->setItem(zeile, 2, partien(l.zufallsstarts, tr("Zufallsstarts")));
        Spiele->setItem(zeile, 3, Feld(QString::number(l.einSteinEnden),
                                       tr("%1: %2 Spiele mit einem Stein beendet").arg(feld).arg(l.einSteinEnden)));
        const QString bestes =
            l.besteSteine == 0 ? QStringLiteral("–") : tr("%1, %2 s").arg(Steine(l.besteSteine)).arg(l.besteZeit);
        Spiele->setItem(zeile, 4,
                        Feld(bestes, l.besteSteine == 0
                                         ? tr("%1: noch kein freies Spiel beendet").arg(feld)
                                         : tr("%1, bestes Spiel: %2 in %3 Sekunden")
                                               .arg(feld, Steine(l.besteSteine))
                                               .arg(l.besteZeit)));

        Aufgaben->setItem(zeile, 0, Spielfeldbild(L));
        for (int t = 1; t <= AufgabenJeLayout; ++t) {
            const Aufgabenstand& a = l.aufgaben[static_cast<std::size_t>(t - 1)];
            const Pareintrag& p = Par(L, t);
            // Par is reached when the task is solved, the task is not unsolvable and the fewest
            // moves are at most par: a par of 5 with 5 moves earns the star, with 6 it does not.
            const bool parErreicht = a.Geloest() && p.art != Parart::Unloesbar && a.wenigsteZuege <= p.zuege;
            QString text, zugang = tr("%1, Aufgabe %2: ").arg(feld).arg(t);
            if (a.Geloest()) {
                text = tr("✓ %1 s\n%2 Züge\n%3").arg(a.besteZeit).arg(a.wenigsteZuege).arg(ParText(p));
                if (parErreicht) text += QStringLiteral(" ★");
                zugang += tr("gelöst am %1, beste Zeit %2 Sekunden, %3 Züge, %4")
                              .arg(datum.toString(a.zuerstGeloest.toLocalTime().date(), QLocale::ShortFormat))
                              .arg(a.besteZeit)
                              .arg(a.wenigsteZuege)
                              .arg(ParText(p));
                if (parErreicht) zugang += tr(", Par erreicht");
            } else {
                // An unsolved task shows a dash, a blank line and the par text, in grey.
                text = QStringLiteral("–\n\n") + ParText(p);
                zugang += tr("nicht gelöst, %1").arg(ParText(p));
            }
            if (p.art == Parart::Gefunden) zugang += tr(" (bester bekannter Wert)");
            QTableWidgetItem* eintrag = Feld(text, zugang);
            // The stored first-solve time is in UTC; the tooltip shows it in local time, with the
            // date and the time of day.
            if (a.Geloest())
                eintrag->setToolTip(tr("Zuerst gelöst am %1")
                                        .arg(datum.toString(a.zuerstGeloest.toLocalTime(), QLocale::ShortFormat)));
            else
                eintrag->setForeground(Grau);
            Aufgaben->setItem(zeile, t, eintrag);
        }
    }
    const int geloest = buch.GeloesteAufgaben();
    // The total counts solved tasks over all layouts against every task of every layout.
    Geloest->setText(tr("%1 von %2 Aufgaben gelöst").arg(geloest).arg(AnzahlLayouts * AufgabenJeLayout));
}

void TStatistikForm::ZuruecksetzenClick() {
    const QPoint ecke = frameGeometry().topLeft();
    // The question is placed relative to the dialog's outer frame, so it opens over the dialog.
    if (!Rueckfrage(tr("Die ganze Statistik löschen? Alle gezählten Spiele und gelösten Aufgaben werden vergessen; "
                       "die Bestenliste bleibt, wie sie ist."),
                    tr("Zurücksetzen"), ecke.x() + 60, ecke.y() + 150))
        return;
    // After the record is cleared, the cells are refilled at once so the open dialog shows the
    // empty record.
    fortschritt_.Zuruecksetzen();
    ShowStatistik();
}

void TStatistikForm::ZeigeStatistik(QPoint hauptfensterEcke) {
    // The dialog is placed at an offset from the main window's corner; exec shows it, and
    // showEvent fills the cells.
    move(hauptfensterEcke + QPoint(15, 35));
    exec();
}

}  // namespace pernola
