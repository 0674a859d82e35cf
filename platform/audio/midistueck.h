// A Standard MIDI File read into the timed channel messages a synthesiser
// plays, and its playing time.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace pernola::platform {

// One channel message (note, controller, program, pressure, pitch bend) at
// its time in seconds from the start of the file. Messages of one data byte
// carry 0 as the second.
struct MidiEreignis {
    double sekunde = 0.0;
    std::uint8_t status = 0;
    std::uint8_t daten1 = 0;
    std::uint8_t daten2 = 0;
};

struct MidiStueck {
    // The channel messages of all tracks in time order; at the same time in
    // the order of the tracks and, within a track, of the file.
    std::vector<MidiEreignis> ereignisse;
    // From the start to the last end of track.
    double sekunden = 0.0;
};

// The largest MIDI file that is read: the game's pieces have 6 to 22 kB; a
// file of this size already takes a few hundred milliseconds to read and
// tens of megabytes to hold.
inline constexpr qint64 HoechsteMidiGroesse = 4 * 1024 * 1024;

// Whether a file of this many bytes is read at all.
inline bool MidiGroesseErlaubt(qint64 bytes) { return bytes >= 0 && bytes <= HoechsteMidiGroesse; }

// Reads a MIDI file from the disk and then as LiesMidiStueck. Empty when it
// cannot be read, is larger than HoechsteMidiGroesse or is no Standard MIDI
// File. Takes time in proportion to the file: never on the window's thread.
std::optional<MidiStueck> LiesMidiDatei(const QString& pfad);

// Reads the file, through the tempo changes of all tracks (120 beats a
// minute until the first one). System-exclusive and meta events other than
// tempo are passed over. Empty when the data is not a Standard MIDI File or a
// track is cut short.
std::optional<MidiStueck> LiesMidiStueck(const QByteArray& datei);

}  // namespace pernola::platform
