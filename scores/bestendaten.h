// The high-score record: one best result per board layout, kept as the 64
// bytes of the data file "PERNOLA.DAT", and the rule by which a finished free
// game enters it. No widgets here.
//
// Byte layout (layout L = 1..4):
//   0, 13, 26, 39   Name[L]: one length byte (0..12), then 12 character bytes
//                   in Windows-1252; bytes behind the length are not significant
//   52..55          Steine[L]: pegs left, 0 = no entry
//   56..63          Zeit[L]: seconds, unsigned 16 bit, little-endian
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>

namespace pernola {

// The data file, relative to the working directory.
inline constexpr char Bestendatei[] = "PERNOLA.DAT";

class BestenDaten {
public:
    static constexpr int Groesse = 64;
    static constexpr int Namenslaenge = 12;
    using Bytes = std::array<std::uint8_t, Groesse>;

    BestenDaten() = default;  // all zero: four empty lines
    explicit BestenDaten(const Bytes& bytes) : bytes_(bytes) {}

    // The record exactly as it is written to the file.
    const Bytes& Roh() const { return bytes_; }

    // Length of the name of layout L, 0..12. A larger length byte, which only
    // a damaged file holds, counts as 12 so a name never reaches past its slot.
    int NamensLaenge(int L) const;
    // The name of layout L decoded from Windows-1252.
    QString Name(int L) const;
    // Stores the first 12 characters of `name` as the name of layout L: the
    // length byte and that many character bytes; the rest of the slot keeps
    // what it held. A character Windows-1252 cannot hold is stored as '?'.
    void SetzeName(int L, const QString& name);

    int Steine(int L) const;
    void SetzeSteine(int L, std::uint8_t steine);
    int Zeit(int L) const;
    void SetzeZeit(int L, std::uint16_t sekunden);

    // Empties all four lines: length bytes, pegs and seconds become 0. The
    // character bytes of the names stay.
    void LoescheZeilen();

    // Takes the line of layout L from `von`: the name's length byte and
    // characters, the pegs and the seconds. The rest of the name slot keeps
    // what it held, as when a name is stored.
    void UebernimmZeile(int L, const BestenDaten& von);

private:
    // Layouts count from 1 to 4.
    static int NamensOffset(int L) { return Q_ASSERT(L >= 1 && L <= 4), 13 * (L - 1); }
    static int SteineOffset(int L) { return Q_ASSERT(L >= 1 && L <= 4), 52 + (L - 1); }
    static int ZeitOffset(int L) { return Q_ASSERT(L >= 1 && L <= 4), 56 + 2 * (L - 1); }

    Bytes bytes_{};
};

// Whether a free game that ended with R pegs after t seconds enters a line
// holding S pegs and T seconds: the line is empty (S = 0), or fewer pegs are
// left, or as many in fewer seconds.
constexpr bool Qualifiziert(int R, long long t, int S, int T) {
    return S == 0 || R < S || (R == S && t < T);
}

// Windows-1252 at the boundary between the file's bytes and QString.
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D are undefined and decode to U+FFFD.
QChar AusWindows1252(std::uint8_t byte);
// The byte of character c, or false when Windows-1252 has no such character.
bool InWindows1252(QChar c, std::uint8_t& byte);

// Reads the record from the first 64 bytes of file `pfad`, opened as an
// existing file for reading and writing. On success `ziel` gets the bytes and
// the result is true; a missing file, one that cannot be opened for writing,
// anything that is not a regular file (a FIFO is never waited on), one
// shorter than 64 bytes and any read error give false and leave `ziel` as it
// was. The file is never changed.
bool LiesBestendatei(const QString& pfad, BestenDaten& ziel);

// Writes the 64 bytes as the whole of file `pfad`. They go to a temporary
// file beside it, which reaches the disk before it replaces the old file, so
// a failure at any point, a full disk included, leaves the previous file byte
// for byte as it was. A file that may not be opened for writing is refused
// and left alone. False on any failure.
bool SchreibeBestendatei(const QString& pfad, const BestenDaten& daten);

// What a running game changed in its list since its last successful save.
struct Aenderungen {
    bool Geloescht = false;  // all four lines were cleared (Löschen)
    unsigned Zeilen = 0;     // bit L - 1: the line of layout L holds a new entry

    bool Leer() const { return !Geloescht && Zeilen == 0; }
    void Eintrag(int L) { Zeilen |= 1u << (L - 1); }
    void Loeschen() {
        Geloescht = true;
        Zeilen = 0;
    }
};

// Saves the changes `was` of `daten` into file `pfad` and nothing else, so
// that what another running game saved meanwhile stays: under the file's
// lock its record is read again, cleared where `was` says so, and given the
// lines of the new entries from `daten`. A line whose result does not beat
// the one the file holds now (by the rule of Qualifiziert; a line without
// pegs beats only an empty one) keeps the file's. Where the file holds no
// record (missing, or shorter than 64 bytes), all of `daten` is written, as
// before. Writing is that of SchreibeBestendatei. On success `daten` becomes
// the record written, so it shows what the file holds; on failure it is
// left as it was.
bool SpeichereAenderungen(const QString& pfad, BestenDaten& daten, const Aenderungen& was);

// Removes the temporary files of saves that were killed part-way beside
// `pfad`; saves that still run keep theirs.
void RaeumeBestendateiAuf(const QString& pfad);

}  // namespace pernola
