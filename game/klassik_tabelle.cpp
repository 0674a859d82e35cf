/*
 * Looks a position up in the compiled-in table: the key's high bits pick a bucket, whose rising
 * low halves are scanned.
 */
#include "klassik.h"

#include "klassik_format.h"

namespace pernola::klassik {

// Compiled in from game/klassik.dat.
extern const std::uint64_t Daten[];
extern const std::size_t Datenworte;

std::size_t Anzahl() { return static_cast<std::size_t>(Daten[0]); }

bool Gewinnbar(Bitbrett steine) {
    const std::uint64_t k = Schluessel(steine);
    const std::size_t bucket = k >> format::Restbits;
    const std::uint16_t rest = static_cast<std::uint16_t>(k);
    const std::size_t ende = format::Beginn(Daten, bucket + 1);
    for (std::size_t i = format::Beginn(Daten, bucket); i < ende; ++i) {
        const std::uint16_t r = format::Halbwort(Daten + format::RestAnfang, i);
        // The first half not below the key decides.
        if (r >= rest) return r == rest;
    }
    return false;
}

}  // namespace pernola::klassik
