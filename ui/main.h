// The main window: start-up, menu, status fields, clock, the board view with
// its hit test, and the mode bar.
#pragma once

#include <QMainWindow>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "ablage.h"
#include "ansicht.h"
#include "bauteile.h"
#include "brettansicht.h"
#include "leiste.h"
#include "spiel.h"
#include "system.h"
#include "tippgeber.h"
#include "uhr.h"

class QAction;
class QMenu;
class QKeyEvent;
class QLabel;
class QPainter;

namespace pernola {

class TAuswahl;
class Fensterdienste;

// The help file, by its bare name, and its English twin.
inline constexpr char Hilfedatei[] = "Pernola.hlp";
inline constexpr char EnglischeHilfedatei[] = "Pernola-en.hlp";

// What the start-up learns from the system. Tests build their own.
struct Startumgebung {
    platform::Bildschirm bildschirm;
    QString arbeitsverzeichnis;
    // Where the sound, help and high-score files are; by default all in the
    // working directory.
    platform::Ablage ablage;
    // Whether the high-score file's folder lies on a CD or DVD.
    bool cdStart = false;
    int waveGeraete = 0;
    std::uint32_t saat = 0;
    // Set when the program has been started again for another view: the
    // game goes on at once, without the first layout dialog.
    std::optional<Neustart> neustart;

    static Startumgebung VomSystem();
};

// The services the main window calls outside itself: the high-score list,
// sound, the About box and help. The application wires the real ones; a
// window without them stays silent and opens nothing.
class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;
    virtual void Effekt(const QString& datei) = 0;
    virtual void FreiesSpielAuswerten() = 0;
    virtual void ZeigeBestenliste() = 0;
    virtual void MusikStart() = 0;
    virtual void MusikStop() = 0;
    virtual void ZeigeInfo() = 0;
    virtual void ZeigeHilfe() = 0;
    // The record of play and the saved game: after a first removal, a jump,
    // an undo that took a jump back or a redo; when a jump has ended the
    // game (before its message); when a new game begins; and the two menu
    // commands of the Spiel menu.
    virtual void Gezogen() {}
    virtual void SpielBeendet() {}
    virtual void NeuesSpielBegonnen() {}
    virtual void ZeigeStatistik() {}
    virtual void SetzeFort() {}
    // Ends the program to start it again at the view now stored.
    virtual void StarteNeu() {}
};

class TMainform : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainform(const Startumgebung& umgebung, QWidget* parent = nullptr);
    ~TMainform() override;

    // Hands over the layout dialog and the outside services once they exist.
    void Verbinde(TAuswahl* auswahl, Fensterdienste* dienste);

    // Handlers, named after their control and event.
    void FormCreate();
    void FormActivate();
    void UhrTimer();
    void SpielfeldPaint();
    void SpielfeldMouseDown(Qt::MouseButton button, int X, int Y);
    void SpielfeldMouseMove(int X, int Y);
    void AuswahlMouseDown(Qt::MouseButton button, int X, int Y);
    void ShapeAuswahlMouseDown(Qt::MouseButton button, int X, int Y);
    void NeuesSpielClick();
    void ZurueckButtonClick();
    void WiederholenClick();
    void TippClick();
    void TippsVorausClick();
    void SelectSpielformClick();
    void BestenlisteClick();
    void StatistikClick();
    void FortsetzenClick();
    void BeendenClick();
    void TonAnClick();
    void SoundAnClick();
    void InfoClick();
    void Hilfe1Click();
    // Optionen / Ansicht: a view of `prozent` percent, after a restart.
    void AnsichtClick(int prozent);

    // The cell under a board point, or 0; on layout 1 a point on the web
    // address opens it.
    std::uint8_t ErmittleFeld(int X, int Y);

    // Keys on the board and on the mode bar; true when the key was used.
    bool SpielfeldKeyDown(const QKeyEvent& e);
    bool AuswahlKeyDown(const QKeyEvent& e);

    // The hole the keyboard cursor stands on, and whether it is drawn: only
    // while the keyboard is in use on the board.
    std::uint8_t Cursorfeld() const { return cursorfeld_; }
    bool CursorSichtbar() const;
    // Where the peg of cell c lies on the board: the cursor rings it.
    QRect Cursorumriss(std::uint8_t c) const;
    // The mode-bar button the keyboard has moved the frame to, or -1 while
    // the frame marks the mode in force.
    int Leistenknopf() const { return leistenknopf_; }

    // The hole the standing hint marks (the target of its jump, or the hole
    // to empty first), 0 for none; and whether a hint is being worked out.
    std::uint8_t Tippziel() const { return tippZug_.Nach != 0 ? tippZug_.Nach : tippLoch_; }
    bool TippLaeuft() const { return tippLaeuft_; }
    // The hint's ring on the board, in board pixels; empty without a hint.
    QRectF Tippring() const;
    // Whether the standing hint's jump is proven (else it is the best finish
    // found so far), and whether a decided answer may still replace it.
    bool TippSicher() const { return tippSicher_; }
    bool TippWartet() const { return tippWartet_; }
    // Positions the hint's searches may visit; tests make them small.
    void SetzeTippgrenzen(const Tippgrenzen& grenzen);
    // The hint's worker, made by the first hint of the run; null before.
    Tippgeber* Tipps() const { return tippgeber_.get(); }

    // Shows a peg count in AnzSteine.
    void ZeigeSteine(int anzahl);
    // Shows the seconds of the game in Sekunden.
    void ZeigeSekunden();

    // Brings the mode strip of a layout in front, with the frame above it.
    void ZeigeLeiste(int spielform);

    // Takes over a game brought back from its file: its layout's strip with
    // the frame on its mode, its board, counts and seconds; the clock stays
    // stopped until the next move.
    void UebernimmSpiel(const Spielstand& stand);

    // Outer frame of the window in screen pixels: dialogs are placed from it.
    QRect Aussenrahmen() const { return frameGeometry(); }

    // Puts the centre of the outer frame on the centre of the screen. Before
    // the window manager has framed the window its frame is not known; the
    // first showing centres it again once it is.
    void ZentriereRahmen();
    // How long the first showing waits for the window manager to report the
    // move to the centre before it opens the layout dialog anyway; negative:
    // no limit. Tests set it.
    void SetzeUmzugsgeduld(int ms) { umzugsgeduld_ = ms; }

    Spielstand& Spiel() { return spiel_; }
    Brettansicht& Ansicht() { return ansicht_; }
    bool SoundKarte() const { return soundKarte_; }
    bool CDStart() const { return cdStart_; }
    const QString& MusikBasis() const { return musikBasis_; }
    bool BeendenAngefordert() const { return beendenAngefordert_; }

    // Controls, named as on the form.
    Panel* SpielfeldPanel = nullptr;
    Malflaeche* Spielfeld = nullptr;
    Panel* Status = nullptr;
    QLabel* VSteine = nullptr;
    QLabel* AnzSteine = nullptr;
    Tastenpanel* PAuswahl = nullptr;
    std::array<Bildfeld*, 5> Auswahl{};  // Auswahl[1] .. Auswahl[4]
    Rahmenform* ShapeAuswahl = nullptr;
    Leistenmarken* Marken = nullptr;  // solved tasks, below the strip
    Panel* Panel1 = nullptr;
    QLabel* LabelZeit = nullptr;
    QLabel* Sekunden = nullptr;
    platform::Timer Uhr;

    QAction* NeuesSpiel = nullptr;
    QAction* Fortsetzen = nullptr;
    QAction* Zuruecknehmen = nullptr;
    QAction* Wiederholen = nullptr;
    QAction* Tipp1 = nullptr;
    QAction* Bestenliste = nullptr;
    QAction* Statistik = nullptr;
    QAction* Beenden = nullptr;
    QAction* SelectSpielform = nullptr;
    QAction* TonAn = nullptr;
    QAction* SoundAn = nullptr;
    QAction* TippsVoraus = nullptr;
    QMenu* Ansichtsmenue = nullptr;
    std::array<QAction*, Ansichten.size()> Ansichtsgroessen{};  // 100, 150, 200 %
    QAction* Info = nullptr;
    QAction* Hilfe1 = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    class UhrAdapter;

    void ErsteAktivierung();
    // The check on the view in force; greyed, the sizes whose window would
    // not fit the screen's available area.
    void ZeigeAnsichten();
    // After a restart: the layout, mode and switches of the last run, and
    // its game when it was saved.
    void SetzeNachNeustartFort(const Neustart& n);
    void Angekommen();
    // Where the outer frame's corner goes for the frame to stand centred.
    QPoint Mittelpunktlage() const;
    void BaueFenster();
    void BaueMenue();
    void BaueTastatur();
    void Effekt(const QString& datei);
    Sprungmeldung Sprungton();

    // Steps 3 to 8 of a left click on the board, for cell c (0 for none);
    // with `ansagen`, a screen reader hears what it did.
    void FeldAktion(std::uint8_t c, bool ansagen = true);
    // What follows a jump that ended the game: the task's message or the
    // high-score evaluation.
    void BeendeSpiel(Spielende ende);
    // Greys "Wiederholen" while there is nothing to replay.
    void ZeigeWiederholen();

    // Drops a standing hint and stops a search still running; the position
    // the change under way leads to goes to the hint's worker.
    void VerwirfTipp();
    void ZeigeTipp(const Tippantwort& antwort);
    // Selects the peg of `zug` and marks its target; `sicher`: proven.
    void StelleTipp(const Zug& zug, bool sicher);
    // A hint's message; while another modal window is open it waits, and it
    // is dropped if the hint is gone by then.
    void MeldeTipp(const QString& text, std::uint64_t kennung);
    void MaleTipp(QPainter& p);

    void MaleCursor(QPainter& p);
    // Screen readers: what an action did; the hint's ring appeared, gone or
    // moved.
    void Sage(const QString& text);
    void MeldeTippring();
    void SetzeCursor(std::uint8_t c);
    void ZeigeCursor(bool an);
    void SpielfeldFokus(bool hat, Qt::FocusReason grund);
    // A press on the mode bar at a panel point, first received by `ziel`.
    void LeistenDruck(Qt::MouseButton button, QPoint punkt, QWidget* ziel);
    void SetzeLeistenknopf(int knopf);
    void LeistenrahmenZurueck();

    Startumgebung umgebung_;
    Spielstand spiel_;
    Brettansicht ansicht_;
    std::unique_ptr<UhrAdapter> uhrAdapter_;
    std::unique_ptr<Zufallsgenerator> zufall_;
    TAuswahl* auswahl_ = nullptr;
    Fensterdienste* dienste_ = nullptr;
    bool cdStart_ = false;
    bool soundKarte_ = false;
    QString musikBasis_;
    bool beendenAngefordert_ = false;
    bool gezeigt_ = false;
    bool aktiviert_ = false;
    std::uint8_t cursorfeld_ = 0;
    // Outlines of the pegs of the strip with this cache key, by cell.
    mutable std::array<QRect, 50> umrisse_{};
    mutable qint64 umrisseVon_ = 0;
    bool tastatur_ = false;  // the keyboard is in use on the board
    int leistenknopf_ = -1;
    bool zentrieren_ = false;
    bool umzug_ = false;               // moving to the centre once framed
    int umzugsgeduld_ = 500;           // ms
    bool aktivierungGeplant_ = false;  // FormActivate is on its way

    std::unique_ptr<Tippgeber> tippgeber_;  // from the first hint on
    Tippgrenzen tippgrenzen_;
    std::uint64_t tippKennung_ = 0;
    bool tippLaeuft_ = false;   // asked, no answer shown yet
    bool tippWartet_ = false;   // the standing answer is not final
    bool tippMeldet_ = false;   // a message box of the hint's answer is open
    bool tippSicher_ = false;   // the standing hint's jump is proven
    Urteil tippUrteil_ = Urteil::Offen;  // the verdict the player was told
    bool tippStellt_ = false;   // the hint selects its peg: that click keeps it
    bool stellungUnterwegs_ = false;  // the new position is about to go to the worker
    bool warteCursor_ = false;
    Zug tippZug_{};             // the jump the hint proposes, its peg selected
    std::uint8_t tippLoch_ = 0;  // free start: the hole the hint proposes to empty
};

}  // namespace pernola
