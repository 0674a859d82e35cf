// The running program: the three windows that live for the whole run,
// created in their order, and the services the main window calls on them,
// on the sound and on the About box and help.
#pragma once

#include <memory>

#include "beste.h"
#include "infoboxdlg.h"
#include "main.h"
#include "medienspieler.h"
#include "spielform.h"

namespace pernola {

inline constexpr char Programmname[] = "Pernola";
inline constexpr char Programmversion[] = "1.0.0.0";
inline constexpr char Hilfedatei[] = "Pernola.hlp";

class Programm final : public Fensterdienste {
public:
    explicit Programm(const Startumgebung& umgebung);
    ~Programm() override;

    // Shows the main window at the centre of the screen.
    void Zeige();

    TMainform Mainform;
    TBestenListeForm BestenListeForm;
    TAuswahl Auswahl;
    TInfoBoxDlg InfoBoxDlg;
    platform::Medienspieler MediaPlayer;

    void Effekt(const QString& datei) override;
    void FreiesSpielAuswerten() override;
    void ZeigeBestenliste() override;
    void MusikStart() override;
    void MusikStop() override;
    void ZeigeInfo() override;
    void ZeigeHilfe() override;
};

}  // namespace pernola
