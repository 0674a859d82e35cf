// The high-score dialog TBestenListeForm and the evaluation of a finished
// free game.
//
// The main window creates the dialog once, right after itself, and keeps it
// for the whole run; the dialog reads "PERNOLA.DAT" (from the working
// directory, or the path it is given) when it is created, and again before
// it shows the list or judges a result, in case another running game has
// saved meanwhile. Two callers show it:
//
//   // menu command "Besten&liste": view mode
//   BestenListeForm->ZeigeListe(frameGeometry().topLeft());
//
//   // end of a free game, after the redraw and with the clock stopped
//   BestenListeForm->BewerteSpiel(spiel, pernola::Hauptfensterzugang{
//       [this] { return frameGeometry().topLeft(); },
//       [this](const QString& datei) { SpieleEffekt(datei); }});
#pragma once

#include "bestendaten.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace pernola {

struct Spielstand;

// What the evaluation needs of the main window, each asked at the moment it
// is needed. Ecke must be set; without SpieleEffekt the evaluation is silent.
struct Hauptfensterzugang {
    // Top-left corner of the main window's outer frame on the screen.
    std::function<QPoint()> Ecke;
    // Plays a wave effect ("ton5.wav", "ton6.wav") under the program's sound
    // rules; does nothing when sound is off.
    std::function<void(const QString& datei)> SpieleEffekt;
};

class TBestenListeForm : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and loads the list (FormCreate) from `datei`. With
    // `cdStart` set, the program runs from a CD-ROM and every save is refused.
    explicit TBestenListeForm(bool cdStart, QWidget* parent = nullptr,
                              const QString& datei = QString::fromLatin1(Bestendatei));

    const BestenDaten& Daten() const { return BestenDaten_; }

    // True exactly while the evaluation holds the dialog open for an entry;
    // chooses the mode at every showing.
    bool EintragAktiv() const { return EintragAktiv_; }
    void SetzeEintragAktiv(bool aktiv) { EintragAktiv_ = aktiv; }

    // Layout whose line an entry goes to.
    int Spielform() const { return Spielform_; }

    // The menu command: places the dialog at main window Left + 180,
    // Top + 120 and shows it modally in view mode.
    void ZeigeListe(QPoint hauptfensterEcke);

    // The evaluation of a free game that is over: enters the result of layout
    // spiel.Spielform with spiel.Reststeine pegs in spiel.Sekunden seconds, or
    // tells the player it is not enough. Runs modally to the end.
    void BewerteSpiel(const Spielstand& spiel, const Hauptfensterzugang& fenster);

    // Writes the list, or refuses with a message when started from a CD-ROM,
    // or reports an I/O error.
    void SaveListe();
    // Fills the twelve labels from the record and hides the edit field.
    void ShowListe();
    // Shows the list and opens the edit field on the current layout's row.
    void Neueintrag();

    void OKButtonClick();
    void LoescheButtonClick();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void FormCreate();
    // Takes the list as the file holds it now, where another running game
    // may have saved since: not while a change of this game still waits for
    // a save, and not when the file cannot be read (the list stays).
    void LiesNeu();
    void FormShow();
    // Row i (0..3) of the list in one sentence, for screen readers.
    QString Zeilentext(int i) const;

    BestenDaten BestenDaten_;
    // What the next save carries: the changes since the last one that
    // succeeded.
    Aenderungen Offen_;
    bool EintragAktiv_ = false;
    bool CDStart_ = false;
    QString Datei_;
    int Spielform_ = 1;

    QFrame* Panel1 = nullptr;
    QLabel* Ueberschrift = nullptr;
    std::array<QLabel*, 4> FormImage{};
    std::array<QLabel*, 4> Name{};
    std::array<QLabel*, 4> S{};
    std::array<QLabel*, 4> Z{};
    QLineEdit* Eintrag = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* LoescheButton = nullptr;
};

}  // namespace pernola
