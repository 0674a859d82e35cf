// The size of the view: 100, 150 or 200 percent of what the screen's own
// scale gives, chosen in Optionen / Ansicht and kept with QSettings. Qt takes
// the factor only before the application object exists (QT_SCALE_FACTOR), so
// a change starts the program again; what the new run needs to go on with
// the game at once travels on its command line (Neustart).
#pragma once

#include <QSize>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class QSettings;

namespace pernola {

inline constexpr char AnsichtSchluessel[] = "Ansicht/Prozent";
inline constexpr std::array<int, 3> Ansichten{100, 150, 200};

// The view stored in `einstellungen`; nothing when none or no valid one is.
std::optional<int> GespeicherteAnsicht(const QSettings& einstellungen);

// Before the application object: reads the stored view (from the settings of
// the given organisation and application) and, for 150 or 200, multiplies
// the scale factor the environment already asks for by it. Without a stored
// view, or at 100, the environment is left as it is. Returns the view in force.
// A view in PERNOLA_ANSICHT (set by a start that found the stored view too
// large for the screen) counts instead of the stored one, for this run only.
int RichteAnsichtEin(const char* organisation, const char* anwendung);
inline constexpr char AnsichtVariable[] = "PERNOLA_ANSICHT";
// Whether this run's view came from PERNOLA_ANSICHT.
bool AnsichtVorgegeben();

// The largest view up to the run's whose window `innen` (in the run's
// pixels, without a frame) fits the screen's available area; 100 when none
// does.
int PassendeAnsicht(QSize innen, QSize flaeche);

// The view this run started with; 100 when RichteAnsichtEin was not called.
int AnsichtDesLaufs();
// The scale factor of the environment before RichteAnsichtEin changed it;
// empty when it had none. A restart hands this back to the new run.
QByteArray UrspruenglicherSkalenfaktor();

// Whether the main window fits the screen's available area `flaeche` at the
// view `neu`, when at the run's view `jetzt` its window is `innen` and its
// outer frame `aussen` (all in the run's pixels). The window's own content
// grows with the view; the frame the window manager draws does not.
bool AnsichtPasst(QSize innen, QSize aussen, int jetzt, int neu, QSize flaeche);

// What a restart for another view takes into the new run: the layout and
// mode of the game on the board, the switches of sound and music, and
// whether the saved game is that game, to be taken over at once in place of
// the first layout dialog.
struct Neustart {
    std::uint8_t Spielform = 1;
    std::uint8_t Zufallsstart = 0;
    std::uint8_t Aufgabenmodus = 0;
    std::uint8_t Aufgabe = 1;
    bool ton = false;
    bool musik = false;
    bool fortsetzen = false;

    bool operator==(const Neustart&) const = default;

    // The one command-line argument, "--restart=...".
    QString AlsArgument() const;
    // Reads such an argument; nothing for anything else or a value out of range.
    static std::optional<Neustart> AusArgument(std::string_view argument);
};

inline constexpr std::string_view NeustartOption = "--restart=";

}  // namespace pernola
