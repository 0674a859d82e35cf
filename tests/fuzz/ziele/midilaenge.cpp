// A MIDI file read for its playing time and its timed messages, from any
// bytes: never a crash; a time that is a finite number of seconds, not
// negative, and messages in time order within it.
#include "midistueck.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray datei = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const std::optional<pernola::platform::MidiStueck> stueck = pernola::platform::LiesMidiStueck(datei);
    if (!stueck) return 0;
    if (!std::isfinite(stueck->sekunden) || stueck->sekunden < 0) std::abort();
    double vorher = 0.0;
    for (const pernola::platform::MidiEreignis& e : stueck->ereignisse) {
        if (!std::isfinite(e.sekunde) || e.sekunde < vorher || e.sekunde > stueck->sekunden + 1e-9) std::abort();
        vorher = e.sekunde;
    }
    return 0;
}
