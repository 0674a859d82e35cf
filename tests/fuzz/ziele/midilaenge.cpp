// The playing time of a MIDI file, from any bytes: never a crash, and a time
// that is a finite number of seconds, not negative.
#include "midilaenge.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray datei = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const std::optional<double> dauer = pernola::platform::MidiSpieldauer(datei);
    if (dauer && (!std::isfinite(*dauer) || *dauer < 0)) std::abort();
    return 0;
}
