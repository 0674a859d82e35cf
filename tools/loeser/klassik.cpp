// Builds the table of the classic game (game/klassik.h): every position that
// can arise from the 33-hole cross with only its centre emptied, found level
// by level (23,475,688 up to symmetry), then, from the single pegs upwards,
// those that can still be reduced to one peg (1,679,073). Those with an even
// number of pegs go into the table. Takes about a minute and 450 MB.
//
//   pernola_klassik game/klassik.dat
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bitbrett.h"
#include "klassik.h"

using namespace pernola;

namespace {

// The canonical positions after one jump from any of `ebene`, sorted.
std::vector<Bitbrett> Naechste(const std::vector<Bitbrett>& ebene, Bitbrett maske) {
    // An open-addressed set: the largest level has 3.6 million positions.
    std::size_t groesse = 16;
    while (groesse < ebene.size() * 8) groesse *= 2;
    std::vector<Bitbrett> menge(groesse, 0);
    std::size_t anzahl = 0;
    for (const Bitbrett x : ebene) {
        const Bitbrett leer = maske & ~x;
        for (const int d : Richtungen)
            for (Bitbrett s = Springer(x, leer, d); s != 0; s &= s - 1) {
                const int bit = std::countr_zero(s);
                const Bitbrett k = Kanonisch(x ^ (Bit(bit) | Bit(bit + d) | Bit(bit + 2 * d)));
                std::size_t i = (k * 0x9E3779B97F4A7C15ull >> 20) & (groesse - 1);
                while (menge[i] != 0 && menge[i] != k) i = (i + 1) & (groesse - 1);
                if (menge[i] == 0) {
                    menge[i] = k;
                    ++anzahl;
                }
            }
    }
    std::vector<Bitbrett> v;
    v.reserve(anzahl);
    for (const Bitbrett k : menge)
        if (k != 0) v.push_back(k);
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const Bitbrett maske = Bitlayouts[0].maske;
    std::vector<std::vector<Bitbrett>> ebenen(33);  // by pegs
    ebenen[32] = {Kanonisch(maske & ~Bit(Bitnummer(3, 3)))};
    std::size_t erreichbar = 1;
    for (int n = 32; n > 1; --n) {
        ebenen[n - 1] = Naechste(ebenen[n], maske);
        erreichbar += ebenen[n - 1].size();
    }
    // From one peg upwards: a position can be reduced to one peg if one of
    // its jumps leads to such a position.
    std::vector<std::vector<Bitbrett>> gewinnbar(33);
    gewinnbar[1] = ebenen[1];
    std::size_t alle = gewinnbar[1].size();
    std::vector<std::uint64_t> schluessel;
    for (int n = 2; n <= 32; ++n) {
        for (const Bitbrett x : ebenen[n]) {
            const Bitbrett leer = maske & ~x;
            bool ja = false;
            for (const int d : Richtungen)
                for (Bitbrett s = Springer(x, leer, d); s != 0 && !ja; s &= s - 1) {
                    const int bit = std::countr_zero(s);
                    const Bitbrett k = Kanonisch(x ^ (Bit(bit) | Bit(bit + d) | Bit(bit + 2 * d)));
                    ja = std::binary_search(gewinnbar[n - 1].begin(), gewinnbar[n - 1].end(), k);
                }
            if (!ja) continue;
            gewinnbar[n].push_back(x);
            if (n % 2 == 0) schluessel.push_back(klassik::Schluessel(x));
        }
        alle += gewinnbar[n].size();
        ebenen[n - 2].clear();
        ebenen[n - 2].shrink_to_fit();
    }
    const std::vector<std::uint64_t> tabelle = klassik::BaueTabelle(schluessel);
    if (tabelle.empty()) {
        std::fprintf(stderr, "a group of buckets holds too many positions\n");
        return 1;
    }
    std::FILE* datei = std::fopen(argv[1], "wb");
    if (datei == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    for (const std::uint64_t w : tabelle) {
        unsigned char b[8];
        for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(w >> (8 * i));
        std::fwrite(b, 1, 8, datei);
    }
    if (std::fclose(datei) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%zu positions can arise, %zu can still end with one peg, %zu stored in %zu bytes\n", erreichbar,
                alle, schluessel.size(), tabelle.size() * 8);
    return 0;
}
