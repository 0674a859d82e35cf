/*
 * Keeps the high-score record as 64 raw bytes and reads and writes its fields at fixed offsets,
 * converting names between Windows-1252 bytes and QString. Loading copies the file's first 64
 * bytes into a BestenDaten, and plain saving writes all 64 back. SpeichereAenderungen instead
 * merges under the platform's file update: it rereads the current record, applies a clear, then
 * takes only the flagged lines that beat what the file holds now. It finally hands the merged
 * record back to the caller.
 */
#include "bestendaten.h"

#include "datei.h"

#include <algorithm>

namespace pernola {

namespace {

constexpr char16_t Ersatz = 0xFFFD;

// Characters of bytes 0x80..0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> Bereich80{
    0x20AC, Ersatz, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, Ersatz, 0x017D, Ersatz,  // 88..8F
    Ersatz, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, Ersatz, 0x017E, 0x0178,  // 98..9F
};

}  // namespace

QChar AusWindows1252(std::uint8_t byte) {
    // Only 0x80..0x9F need the table; every other byte equals its Unicode code point.
    if (byte >= 0x80 && byte <= 0x9F) return QChar(Bereich80[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

bool InWindows1252(QChar c, std::uint8_t& byte) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        byte = static_cast<std::uint8_t>(u);
        return true;
    }
    // Needed before the search: U+FFFD fills the undefined slots, so find would otherwise return
    // slot 1 and encode it as byte 0x81.
    if (u == Ersatz) return false;
    const auto* stelle = std::find(Bereich80.begin(), Bereich80.end(), u);
    if (stelle == Bereich80.end()) return false;
    // The slot index gives the byte, e.g. slot 0 gives 0x80.
    byte = static_cast<std::uint8_t>(0x80 + (stelle - Bereich80.begin()));
    return true;
}

int BestenDaten::NamensLaenge(int L) const {
    return std::min<int>(bytes_[NamensOffset(L)], Namenslaenge);
}

QString BestenDaten::Name(int L) const {
    const int laenge = NamensLaenge(L);
    QString name;
    name.reserve(laenge);
    // Starts at 1 because the slot's byte 0 is the length byte.
    for (int i = 1; i <= laenge; ++i) name.append(AusWindows1252(bytes_[NamensOffset(L) + i]));
    return name;
}

void BestenDaten::SetzeName(int L, const QString& name) {
    const int laenge = std::min<int>(static_cast<int>(name.size()), Namenslaenge);
    bytes_[NamensOffset(L)] = static_cast<std::uint8_t>(laenge);
    for (int i = 0; i < laenge; ++i) {
        std::uint8_t byte = '?';
        if (!InWindows1252(name[i], byte)) byte = '?';
        bytes_[NamensOffset(L) + 1 + i] = byte;
    }
}

int BestenDaten::Steine(int L) const { return bytes_[SteineOffset(L)]; }

void BestenDaten::SetzeSteine(int L, std::uint8_t steine) { bytes_[SteineOffset(L)] = steine; }

int BestenDaten::Zeit(int L) const {
    // Little-endian: bytes 0x2C, 0x01 give 0x2C + 0x01 * 256 = 300 seconds.
    return bytes_[ZeitOffset(L)] | (bytes_[ZeitOffset(L) + 1] << 8);
}

void BestenDaten::SetzeZeit(int L, std::uint16_t sekunden) {
    bytes_[ZeitOffset(L)] = static_cast<std::uint8_t>(sekunden & 0xFF);
    bytes_[ZeitOffset(L) + 1] = static_cast<std::uint8_t>(sekunden >> 8);
}

void BestenDaten::LoescheZeilen() {
    for (int L = 1; L <= 4; ++L) {
        bytes_[NamensOffset(L)] = 0;
        SetzeSteine(L, 0);
        SetzeZeit(L, 0);
    }
}

void BestenDaten::UebernimmZeile(int L, const BestenDaten& von) {
    // The raw length byte is copied as is, but the loop below uses the clamped length, so at most
    // 12 character bytes are taken.
    bytes_[NamensOffset(L)] = von.bytes_[NamensOffset(L)];
    for (int i = 1; i <= von.NamensLaenge(L); ++i) bytes_[NamensOffset(L) + i] = von.bytes_[NamensOffset(L) + i];
    SetzeSteine(L, von.bytes_[SteineOffset(L)]);
    SetzeZeit(L, static_cast<std::uint16_t>(von.Zeit(L)));
}

namespace {

QByteArray Datei(const BestenDaten& daten) {
    return QByteArray(reinterpret_cast<const char*>(daten.Roh().data()), BestenDaten::Groesse);
}

BestenDaten Satz(const QByteArray& datei) {
    BestenDaten::Bytes bytes{};
    // Precondition: `datei` holds at least Groesse bytes; SpeichereAenderungen checks this before
    // calling.
    std::copy(datei.cbegin(), datei.cbegin() + BestenDaten::Groesse, bytes.begin());
    return BestenDaten(bytes);
}

}  // namespace

bool LiesBestendatei(const QString& pfad, BestenDaten& ziel) {
    QByteArray gelesen;
    // Opening for writing too keeps a list that could not be saved back
    // (read-only file or medium) out of the game.
    if (!platform::LiesDateianfang(pfad, BestenDaten::Groesse, gelesen)) return false;
    ziel = Satz(gelesen);
    return true;
}

bool SchreibeBestendatei(const QString& pfad, const BestenDaten& daten) {
    return platform::ErsetzeDatei(pfad, Datei(daten));
}

bool SpeichereAenderungen(const QString& pfad, BestenDaten& daten, const Aenderungen& was) {
    BestenDaten geschrieben;
    // The callback gets the file's current bytes and returns the bytes to write; `geschrieben` is
    // captured by reference so the merged record outlives it.
    const bool gut = platform::AendereDatei(pfad, BestenDaten::Groesse, [&](const QByteArray& bisher) {
        if (bisher.size() < BestenDaten::Groesse) {
            geschrieben = daten;
            return Datei(geschrieben);
        }
        geschrieben = Satz(bisher);
        // Clearing comes first so that entries made after the clear still land on top of it.
        if (was.Geloescht) geschrieben.LoescheZeilen();
        for (int L = 1; L <= 4; ++L) {
            // Bit L - 1 selects the layout, e.g. Zeilen = 0b0101 merges only layouts 1 and 3.
            if ((was.Zeilen & (1u << (L - 1))) == 0) continue;
            const int S = geschrieben.Steine(L);
            const int R = daten.Steine(L);
            // Example: file S = 3, T = 120, ours R = 3, t = 90 → fewer seconds, so ours is taken.
            // An R of 0 replaces only an empty line.
            if (S == 0 || (R != 0 && Qualifiziert(R, daten.Zeit(L), S, geschrieben.Zeit(L))))
                geschrieben.UebernimmZeile(L, daten);
        }
        return Datei(geschrieben);
    });
    // Only after a successful write does the caller's record become the file's merged content.
    if (gut) daten = geschrieben;
    return gut;
}

void RaeumeBestendateiAuf(const QString& pfad) { platform::RaeumeZwischendateienAuf(pfad); }

}  // namespace pernola
