/*
 * Builds the key a classic-game position is stored under and the table words that
 * game/klassik_tabelle.cpp reads through klassik_format.h. Schluessel packs the canonical form's
 * 33 holes into 33 bits and mixes them. BaueTabelle sorts and deduplicates keys, records where
 * each group and bucket starts, then stores each key's low 16 bits.
 */
#include "klassik.h"

#include <algorithm>

#include "klassik_format.h"

namespace pernola::klassik {

using namespace format;

std::uint64_t Schluessel(Bitbrett steine) {
    const Bitbrett k = Kanonisch(steine);
    const Bitlayout& b = Bitlayouts[0];
    std::uint64_t x = 0;
    // Bit numbers always come from layout 1's table, so cell c lands on key bit c - 1.
    for (int c = 1; c <= 33; ++c) x |= (k >> b.bitVon[c] & 1) << (c - 1);
    // Steps that can each be undone: different positions keep different keys.
    constexpr std::uint64_t maske = (std::uint64_t{1} << Schluesselbits) - 1;
    x ^= x >> 17;
    x = (x * 0x9E3779B97F4A7C15ull) & maske;
    x ^= x >> 15;
    x = (x * 0xC2B2AE3D27D4EB4Full) & maske;
    x ^= x >> 17;
    return x;
}

std::vector<std::uint64_t> BaueTabelle(std::vector<std::uint64_t> schluessel) {
    std::sort(schluessel.begin(), schluessel.end());
    schluessel.erase(std::unique(schluessel.begin(), schluessel.end()), schluessel.end());
    const std::size_t n = schluessel.size();
    std::vector<std::uint64_t> d(RestAnfang + (n + 3) / 4, 0);
    d[0] = n;
    const auto setze = [&](std::size_t anfang, std::size_t i, std::uint16_t wert) {
        d[anfang + i / 4] |= static_cast<std::uint64_t>(wert) << (16 * (i % 4));
    };
    std::size_t i = 0;
    for (std::size_t bucket = 0; bucket <= Buckets; ++bucket) {
        while (i < n && (schluessel[i] >> Restbits) < bucket) ++i;
        // The group start is written before the offset is taken, so each group's first bucket gets
        // offset 0.
        if (bucket % 256 == 0) d[1 + bucket / 256] = i;
        const std::size_t versatz = i - static_cast<std::size_t>(d[1 + bucket / 256]);
        if (versatz > 0xFFFF) return {};  // a group too full for 16 bits
        setze(VersatzAnfang, bucket, static_cast<std::uint16_t>(versatz));
    }
    for (std::size_t j = 0; j < n; ++j) setze(RestAnfang, j, static_cast<std::uint16_t>(schluessel[j]));
    return d;
}

}  // namespace pernola::klassik
