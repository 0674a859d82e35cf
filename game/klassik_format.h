// The layout of the classic game's table, shared by the code that builds it
// and the code that reads it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pernola::klassik::format {

// The table, in 64-bit words:
// - word 0: the number of positions;
// - Gruppen + 1 words: where the first position of each group of 256
//   buckets lies (the last one: the number of positions);
// - Buckets + 1 16-bit values, four to a word, lowest first: where each
//   bucket begins, counted from its group's start;
// - one 16-bit value per position, four to a word: the key's low 16 bits,
//   rising within a bucket. The bucket is the key's high 17 bits.
inline constexpr int Schluesselbits = 33;
inline constexpr int Restbits = 16;
inline constexpr std::size_t Buckets = std::size_t{1} << (Schluesselbits - Restbits);
inline constexpr std::size_t Gruppen = Buckets / 256;
inline constexpr std::size_t VersatzAnfang = 1 + Gruppen + 1;
inline constexpr std::size_t RestAnfang = VersatzAnfang + (Buckets + 1 + 3) / 4;

inline std::uint16_t Halbwort(const std::uint64_t* woerter, std::size_t i) {
    return static_cast<std::uint16_t>(woerter[i / 4] >> (16 * (i % 4)));
}

// Where the positions of a bucket begin.
inline std::size_t Beginn(const std::uint64_t* d, std::size_t bucket) {
    return static_cast<std::size_t>(d[1 + bucket / 256]) + Halbwort(d + VersatzAnfang, bucket);
}

}  // namespace pernola::klassik::format
