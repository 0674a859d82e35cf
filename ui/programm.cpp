/*
 * Programm ties the windows that last the whole run to the main window and answers its outside
 * calls: sound, music, high scores, statistics, help, the About box and the saved game. Members
 * are built in declaration order, the main window first, because the later ones take it or its
 * frame. Each dialog is placed from the main window's outer frame as it stands when the dialog
 * opens. After each change to the record of play, ZeigeFortschritt refreshes the solved-task marks
 * and the "Fortsetzen" entry. A restart stores what the next run needs and closes the window.
 */
#include "programm.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QScreen>

#include "hilfe.h"
#include "klang.h"
#include "meldung.h"

namespace pernola {

void RichteAnwendungEin(QApplication& app, platform::Sprache sprache) {
    QApplication::setApplicationName(Programmname);
    QApplication::setOrganizationName(Organisationsname);
    QApplication::setApplicationVersion(Programmversion);
    QApplication::setDesktopFileName(PERNOLA_ANWENDUNGS_ID);
    QIcon symbol;
    // Each size is added as its own file, so the icon can offer a picture close to the size asked
    // for; 16 becomes ":/symbol/pernola-16.png".
    for (int groesse : {16, 22, 24, 32, 48, 64, 128}) symbol.addFile(QString(":/symbol/pernola-%1.png").arg(groesse));
    QApplication::setWindowIcon(symbol);
    new platform::Uebersetzung(sprache, &app);
}

// StatistikForm takes Fortschritt, so it must stay declared after it. The lambda reads the frame
// on each call, so the dialogs follow the window's later moves.
Programm::Programm(const Startumgebung& umgebung)
    : Mainform(umgebung),
      BestenListeForm(Mainform.CDStart(), &Mainform, umgebung.ablage.Bestendatei(QString::fromLatin1(Bestendatei))),
      Auswahl(Mainform),
      InfoBoxDlg(&Mainform),
      Fortschritt(umgebung.ablage.Bestendatei(QString::fromLatin1(Statistikdatei)),
                  umgebung.ablage.Bestendatei(QString::fromLatin1(Spielstanddatei)), Mainform.CDStart(),
                  [this] { return Mainform.Aussenrahmen().topLeft(); }),
      StatistikForm(Fortschritt, &Mainform),
      ablage_(umgebung.ablage) {
    InfoBoxDlg.setProgramName(Programmname);
    InfoBoxDlg.setVersion(Programmversion);
    Mainform.Verbinde(&Auswahl, this);
    // The marks and "Fortsetzen" show the stored record before the window first appears.
    ZeigeFortschritt();
    // The loop goes on without a gap when the play follows the end directly.
    QObject::connect(&MediaPlayer, &platform::Medienspieler::OnNotify, &Mainform,
                     [this] { MediaPlayerNotify(MediaPlayer); });
    // A start that fails after it has returned (the piece is read, and the
    // SoundFont loaded, on a thread of their own) ends as a failed start.
    QObject::connect(&MediaPlayer, &platform::Medienspieler::Fehlgeschlagen, &Mainform,
                     [this](platform::Musikfehler grund) {
                         // The player is stopped before any message, and the message comes only
                         // while the music switch is on. MeldeMusikfehler then switches it off, so
                         // the failure is reported once.
                         pernola::MusikStop(MediaPlayer);
                         if (Mainform.SoundAn->isChecked()) MeldeMusikfehler(MediaPlayer.FileName(), grund);
                     });
}

Programm::~Programm() {
    // The game on the board is kept for "Letztes Spiel fortsetzen"; not while
    // the layout dialog shows a board of its own.
    if (!Auswahl.isVisible()) Fortschritt.Beenden(Mainform.Spiel());
    // Members are destroyed in reverse order, so Mainform outlives the others. Unhooking keeps it
    // from calling services whose parts are already gone.
    Mainform.Verbinde(nullptr, nullptr);
}

void Programm::Zeige() {
    Mainform.adjustSize();
    Mainform.ZentriereRahmen();
    Mainform.show();
}

int Programm::PassendeAnsicht() {
    const QScreen* schirm = Mainform.screen();
    // Without a screen, nothing can be measured, so the run's own view is kept.
    if (schirm == nullptr) return AnsichtDesLaufs();
    // The window is first sized to its contents, so the comparison uses its current size.
    Mainform.adjustSize();
    return pernola::PassendeAnsicht(Mainform.size(), schirm->availableGeometry().size());
}

void Programm::Effekt(const QString& datei) {
    SpieleEffekt(Mainform.SoundKarte(), Mainform.TonAn->isChecked(), ablage_.Spieldatei(datei));
}

void Programm::FreiesSpielAuswerten() {
    BestenListeForm.BewerteSpiel(Mainform.Spiel(),
                                 Hauptfensterzugang{[this] { return Mainform.Aussenrahmen().topLeft(); },
                                                    [this](const QString& datei) { Effekt(datei); }});
}

void Programm::ZeigeBestenliste() { BestenListeForm.ZeigeListe(Mainform.Aussenrahmen().topLeft()); }

void Programm::MusikStart() {
    const QString datei = MusikDatei(Mainform.MusikBasis(), Mainform.Spiel().Spielform);
    const platform::Musikfehler grund = pernola::MusikStart(MediaPlayer, datei);
    if (grund != platform::Musikfehler::Keiner) MeldeMusikfehler(datei, grund);
}

void Programm::MeldeMusikfehler(const QString& datei, platform::Musikfehler grund) {
    const QRect rahmen = Mainform.Aussenrahmen();
    // The message's corner lies 150 pixels right and 180 down from the frame's corner.
    ZeigeMeldung(MusikFehlertext(datei, grund), Meldungsart::Fehler, rahmen.left() + 150, rahmen.top() + 180);
    Mainform.SoundAn->setChecked(false);
}

void Programm::MusikStop() { pernola::MusikStop(MediaPlayer); }

void Programm::ZeigeInfo() {
    const QPoint ecke = InfoBoxEcke(Mainform.Aussenrahmen());
    InfoBoxDlg.setLeft(static_cast<quint16>(ecke.x()));
    InfoBoxDlg.setTop(static_cast<quint16>(ecke.y()));
    InfoBoxDlg.Execute();
}

QString HilfedateiFuer(platform::Sprache sprache, const platform::Ablage& ablage) {
    const QString deutsch = ablage.Spieldatei(Hilfedatei);
    if (sprache == platform::Sprache::Deutsch) return deutsch;
    const QString englisch = ablage.Spieldatei(EnglischeHilfedatei);
    // In English with only the German file present, the German one is shown. In every other case
    // the English path is returned, even when neither file exists.
    return !QFileInfo(englisch).isFile() && QFileInfo(deutsch).isFile() ? deutsch : englisch;
}

void Programm::ZeigeHilfe() { ZeigeHilfeInhalt(HilfedateiFuer(platform::Textsprache(), ablage_), &Mainform); }

void Programm::ZeigeFortschritt() {
    for (int L = 1; L <= AnzahlLayouts; ++L) Mainform.Marken->SetzeGeloest(L, Fortschritt.Buch().Geloest(L));
    Mainform.Fortsetzen->setEnabled(Fortschritt.Fortsetzbar());
}

void Programm::Gezogen() {
    Fortschritt.Gezogen(Mainform.Spiel());
    ZeigeFortschritt();
}

void Programm::SpielBeendet() {
    Fortschritt.Beendet(Mainform.Spiel());
    ZeigeFortschritt();
}

void Programm::NeuesSpielBegonnen() {
    Fortschritt.NeuesSpiel();
    ZeigeFortschritt();
    // The first new game follows the first layout dialog: the window stands
    // where the player sees it.
    Fortschritt.MeldeBuchzustand();
}

void Programm::ZeigeStatistik() {
    StatistikForm.ZeigeStatistik(Mainform.Aussenrahmen().topLeft());
    ZeigeFortschritt();
}

void Programm::SetzeFort() {
    const std::optional<Spielstand> spiel = Fortschritt.Fortsetzen();
    ZeigeFortschritt();
    if (!spiel) return;
    // This is compared before UebernimmSpiel, which replaces the main window's game and with it
    // Spielform.
    const bool anderesLayout = spiel->Spielform != Mainform.Spiel().Spielform;
    Mainform.UebernimmSpiel(*spiel);
    Auswahl.SetzeRahmen(spiel->Spielform);
    // The music file depends on the layout, so it restarts only when the layout changes and the
    // music is on.
    if (anderesLayout && Mainform.SoundKarte() && Mainform.SoundAn->isChecked()) {
        MusikStop();
        MusikStart();
    }
}

void Programm::StarteNeu() {
    // The game is saved now, so the next run knows whether it can take it
    // over; a game without a move, or finished, starts anew on its layout.
    const Spielstand& s = Mainform.Spiel();
    // The game is saved first, so that HaeltSpiel below reports whether a game was kept.
    Fortschritt.Beenden(s);
    neustart_ = Neustart{s.Spielform,
                         s.Zufallsstart,
                         s.Aufgabenmodus,
                         s.Aufgabe,
                         Mainform.TonAn->isChecked(),
                         Mainform.SoundAn->isChecked(),
                         Fortschritt.HaeltSpiel()};
    // Closing ends the event loop; the caller then reads Neustartwunsch.
    Mainform.close();
}

}  // namespace pernola
