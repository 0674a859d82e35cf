// Sound effects and music of the game, as the main window uses them.
//
// Start-up (FormCreate):
//     soundKarte_ = pernola::WaveGeraete() > 0;   // grey TonAn and SoundAn when false
//     musikBasis_ = pernola::MusikBasisVon(QDir::currentPath());  // or the installed data folder
// A jump on layout L, a game end:
//     pernola::SpieleEffekt(soundKarte_, TonAn->isChecked(), pernola::ZugEffekt(L));
//     pernola::SpieleEffekt(soundKarte_, TonAn->isChecked(), pernola::EffektGeschafft);  // or EffektNichtGeschafft
// Music start (SoundAnClick, after the layout dialog), with the window's
// player `MediaPlayer` (a platform::Medienspieler):
//     const QString datei = pernola::MusikDatei(musikBasis_, Spielform);
//     const auto fehler = pernola::MusikStart(MediaPlayer, datei);
//     if (fehler != platform::Musikfehler::Keiner) {
//         ZeigeMeldung(pernola::MusikFehlertext(datei, fehler), Meldungsart::Fehler, Left + 150, Top + 180);
//         SoundAn->setChecked(false);
//     }
// and the same, after pernola::MusikStop(MediaPlayer), when the player
// reports Fehlgeschlagen while SoundAn is checked: the piece turned out to be
// no MIDI file, or the SoundFont could not be loaded.
// Music stop (SoundAnClick, before the layout dialog):
//     pernola::MusikStop(MediaPlayer);
// The loop, connected once, directly (the default connection), so that the
// piece goes on without a gap:
//     connect(&MediaPlayer, &platform::Medienspieler::OnNotify, this,
//             [this] { pernola::MediaPlayerNotify(MediaPlayer); });
#pragma once

#include <QString>
#include <QStringList>

#include "medienspieler.h"

namespace pernola {

// The move sound of a layout (1 to 4): "ton1.wav" to "ton4.wav".
QString ZugEffekt(int spielform);
// Game ends: a task solved or a free game that enters the high-score list,
// and every other end.
inline constexpr const char* EffektGeschafft = "ton6.wav";
inline constexpr const char* EffektNichtGeschafft = "ton5.wav";
// The music files are this name, the layout's digit and ".mid".
inline constexpr const char* Musikname = "Sound";

// The bare names of all ten sound files: the six effects and the four
// pieces of music.
QStringList Klangdateien();

// Plays a wave effect, addressed by its file name (a bare name lies in the
// working directory), when there is a sound card and the effects are on,
// both as they are at the moment of the call; otherwise does nothing.
// Returns at once; a newer effect replaces one still playing; a missing file
// sounds a short default tone.
void SpieleEffekt(bool soundKarte, bool tonAn, const QString& datei);

// The number of wave-output devices; 0 means no sound card.
int WaveGeraete();

// The base of the music file names: the folder the files lie in (the
// working directory, or the installed data folder) followed by "/Sound",
// joined as they are.
QString MusikBasisVon(const QString& ordner);
// The music file of a layout: the base, the layout's digit and ".mid".
QString MusikDatei(const QString& musikBasis, int spielform);

// Starts the music: file name, Open, Notify := true, Play. Keiner when it
// plays (or waits for its piece, which is read on a thread of its own);
// otherwise why it failed, and the music is off.
platform::Musikfehler MusikStart(platform::Medienspieler& spieler, const QString& datei);
// The message after a failed start, naming the file with its full path.
QString MusikFehlertext(const QString& datei);
// The message for a failure of the kind given: the file's message above, or
// what the music lacks when the SoundFont is missing or broken.
QString MusikFehlertext(const QString& datei, platform::Musikfehler grund);
// Stops the music: Notify := false, then Stop; any failure (nothing open)
// is ignored.
void MusikStop(platform::Medienspieler& spieler);
// The loop, on every completion notification of the player: while Notify
// is true, plays again (from the start after the end of the piece) and
// sets Notify := true again; otherwise nothing.
void MediaPlayerNotify(platform::Medienspieler& spieler);

}  // namespace pernola
