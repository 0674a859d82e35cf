// The playing time of a Standard MIDI File, read from the file itself.
#pragma once

#include <QByteArray>

#include <optional>

namespace pernola::platform {

// Seconds from the start of the file to the last end of track, through the
// tempo changes of all tracks (120 beats a minute until the first one). Empty
// when the data is not a Standard MIDI File or a track is cut short.
std::optional<double> MidiSpieldauer(const QByteArray& datei);

}  // namespace pernola::platform
