// The running program: the three windows that live for the whole run,
// created in their order, and the services the main window calls on them,
// on the sound and on the About box and help.
#pragma once

#include <memory>
#include <optional>

class QApplication;

#include "beste.h"
#include "fortschritt.h"
#include "infoboxdlg.h"
#include "main.h"
#include "medienspieler.h"
#include "spielform.h"
#include "sprache.h"
#include "statistik.h"

namespace pernola {

inline constexpr char Programmname[] = "Pernola";
// The organisation the settings the game keeps (QSettings) are filed under.
inline constexpr char Organisationsname[] = "Pernola";
// The version from the build: the project's version number.
inline constexpr char Programmversion[] = PERNOLA_VERSION;

// The application's settings, before the first window: name, organisation, version, the
// desktop file name (which ties the window to its icon and menu entry), the
// window icon, and the language of the texts: the game's own and, in German,
// Qt's (context menus, standard buttons, "Strg" in the menus' keys), which
// otherwise stay English.
void RichteAnwendungEin(QApplication& app, platform::Sprache sprache);

// The help file the help command shows for the texts in `sprache`, as the
// set-up `ablage` names it: the German one, or in English the English one;
// where that is missing, the German one if it is there.
QString HilfedateiFuer(platform::Sprache sprache, const platform::Ablage& ablage);

class Programm final : public Fensterdienste {
public:
    explicit Programm(const Startumgebung& umgebung);
    ~Programm() override;

    // Shows the main window at the centre of the screen.
    void Zeige();
    // The largest view up to the run's at which the main window fits its
    // screen (its frame not yet counted): the run's own unless the view
    // stored is too large for this screen.
    int PassendeAnsicht();

    TMainform Mainform;
    TBestenListeForm BestenListeForm;
    TAuswahl Auswahl;
    TInfoBoxDlg InfoBoxDlg;
    platform::Medienspieler MediaPlayer;
    // The record of play and the unfinished game, beside the high-score file.
    pernola::Fortschritt Fortschritt;
    TStatistikForm StatistikForm;

    void Effekt(const QString& datei) override;
    void FreiesSpielAuswerten() override;
    void ZeigeBestenliste() override;
    void MusikStart() override;
    void MusikStop() override;
    void ZeigeInfo() override;
    void ZeigeHilfe() override;
    void Gezogen() override;
    void SpielBeendet() override;
    void NeuesSpielBegonnen() override;
    void ZeigeStatistik() override;
    void SetzeFort() override;
    void StarteNeu() override;

    // After the event loop: what the next run needs when the player has
    // asked for a restart (another view), else nothing.
    const std::optional<Neustart>& Neustartwunsch() const { return neustart_; }

private:
    // A failed music start: the message, and the music switched off.
    void MeldeMusikfehler(const QString& datei, platform::Musikfehler grund);
    // The marks of the solved tasks and "Letztes Spiel fortsetzen" as the
    // record and the saved game stand.
    void ZeigeFortschritt();

    platform::Ablage ablage_;
    std::optional<Neustart> neustart_;
};

}  // namespace pernola
