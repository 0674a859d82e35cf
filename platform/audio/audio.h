// The wave output of the program over SDL2_mixer: starting the audio device,
// the count of wave-output devices and the playing of wave effects.
//
// Everything here runs on the GUI thread; the sound itself is mixed on SDL's
// audio thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace pernola::platform {

// A wave file of 16-bit samples (`anzahl` of them, `kanaele` to a frame).
QByteArray WaveDatei(const std::int16_t* proben, std::size_t anzahl, int frequenz, int kanaele);

// Starts SDL's audio and opens the output, once: later calls report the
// first result. True while an output is open.
bool StarteAudio();

// The number of wave-output devices: 0 when no output can be opened (no
// sound card, or an audio driver that does not exist), otherwise the count
// SDL reports, and at least one: the silent "dummy" and the file-writing
// "disk" drivers count as one device.
int WaveAusgabeGeraete();

// Plays a wave file and returns at once. The sound does not loop; a newer
// effect replaces one that is still playing. When the file is missing or
// unreadable a short built-in tone plays instead, without an error. Does
// nothing when no output is open.
void SpieleWave(const QString& datei);

// Whether an effect is sounding at this moment.
bool WaveSpielt();

// Stops all sound and closes the output (end of the program). A later
// StarteAudio opens it anew.
void BeendeAudio();

// Mixer format of the open output (16-bit samples): sample frames per second
// and channels; both 0 while no output is open.
struct Ausgabeformat {
    int frequenz = 0;
    int kanaele = 0;
};
Ausgabeformat AktuellesAusgabeformat();

}  // namespace pernola::platform
