/*
 * Works out how long a Standard MIDI File plays without playing it. Leser reads big-endian numbers
 * within a bounded byte range and records any overrun instead of throwing. LiesSpur walks one
 * track, adds its tempo changes to a map shared by all tracks and returns the track's end tick.
 * MidiSpieldauer checks the header, walks the chunks, keeps the latest track end, then turns ticks
 * into seconds by SMPTE frames or through the tempo map.
 */
#include "midilaenge.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace pernola::platform {

namespace {

// Reads big-endian numbers and variable-length quantities; every read past
// the end marks the reader as failed.
class Leser {
public:
    // Reads only the range from anfang to ende; it keeps a reference, so daten must outlive the
    // reader.
    Leser(const QByteArray& daten, qsizetype anfang, qsizetype ende) : d_(daten), pos_(anfang), ende_(ende) {}

    bool Ok() const { return ok_; }
    bool AmEnde() const { return pos_ >= ende_; }
    qsizetype Pos() const { return pos_; }

    std::uint32_t Byte() {
        if (pos_ >= ende_) {
            ok_ = false;
            return 0;
        }
        // The cast through uint8_t keeps bytes above 0x7F from sign-extending.
        return static_cast<std::uint8_t>(d_[pos_++]);
    }
    std::uint32_t Zahl(int bytes) {
        std::uint32_t wert = 0;
        // Big-endian: bytes 0x01 0xE0 give 480; a byte past the end adds 0 and fails the reader.
        for (int i = 0; i < bytes; ++i) wert = (wert << 8) | Byte();
        return wert;
    }
    std::uint32_t Varlen() {
        std::uint32_t wert = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = Byte();
            // Seven bits per byte, high bit means more follows: 0x81 0x00 gives 128.
            wert = (wert << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) return wert;
        }
        ok_ = false;  // longer than four bytes
        return 0;
    }
    void Ueberspringe(std::uint32_t n) {
        // Comparing against the bytes left cannot overflow pos_; jumping to the end also lets
        // AmEnde stop the caller's loop.
        if (static_cast<qsizetype>(n) > ende_ - pos_) {
            ok_ = false;
            pos_ = ende_;
        } else {
            pos_ += n;
        }
    }
    bool Kennung(const char* vier) {
        for (int i = 0; i < 4; ++i)
            if (Byte() != static_cast<std::uint8_t>(vier[i])) return false;
        return ok_;
    }

private:
    const QByteArray& d_;
    qsizetype pos_;
    qsizetype ende_;
    bool ok_ = true;
};

// Walks one track chunk: collects its tempo changes and returns the tick of
// its end, or -1 when the track is malformed.
std::int64_t LiesSpur(Leser& spur, std::map<std::int64_t, std::uint32_t>& tempi) {
    std::int64_t tick = 0;
    std::uint32_t laufstatus = 0;
    while (!spur.AmEnde()) {
        tick += spur.Varlen();
        std::uint32_t status = spur.Byte();
        if (!spur.Ok()) return -1;
        if (status == 0xFF) {
            const std::uint32_t typ = spur.Byte();
            const std::uint32_t laenge = spur.Varlen();
            // End of track ends the walk even when the chunk still holds bytes.
            if (typ == 0x2F) return spur.Ok() ? tick : -1;
            if (typ == 0x51 && laenge == 3) {
                // At the same tick, a tempo from a later track replaces an earlier one.
                tempi[tick] = spur.Zahl(3);
            } else {
                spur.Ueberspringe(laenge);
            }
        } else if (status == 0xF0 || status == 0xF7) {
            spur.Ueberspringe(spur.Varlen());
        } else {
            int datenbytes = 0;
            if (status < 0x80) {
                // Running status: this byte is already the first data byte.
                if (laufstatus == 0) return -1;
                status = laufstatus;
                // One data byte is already consumed as the status, so one fewer is skipped.
                datenbytes = -1;
            }
            laufstatus = status;
            const std::uint32_t art = status & 0xF0;
            // Program change and channel pressure carry one data byte, all other channel messages
            // two.
            datenbytes += (art == 0xC0 || art == 0xD0) ? 1 : 2;
            spur.Ueberspringe(static_cast<std::uint32_t>(datenbytes));
        }
        if (!spur.Ok()) return -1;
    }
    return tick;  // no end-of-track event: the track ends with its last event
}

}  // namespace

std::optional<double> MidiSpieldauer(const QByteArray& datei) {
    Leser kopf(datei, 0, datei.size());
    if (!kopf.Kennung("MThd")) return std::nullopt;
    const std::uint32_t kopflaenge = kopf.Zahl(4);
    kopf.Zahl(2);  // format
    const std::uint32_t spuren = kopf.Zahl(2);
    const std::uint32_t teilung = kopf.Zahl(2);
    if (!kopf.Ok() || kopflaenge < 6 || spuren == 0 || teilung == 0) return std::nullopt;
    kopf.Ueberspringe(kopflaenge - 6);

    std::map<std::int64_t, std::uint32_t> tempi;  // tick -> microseconds per quarter
    std::int64_t ende = 0;
    std::uint32_t gelesen = 0;
    qsizetype pos = kopf.Pos();
    // A chunk header needs 8 bytes: four for its kind, four for its length.
    while (gelesen < spuren && pos + 8 <= datei.size()) {
        Leser stueck(datei, pos, datei.size());
        const bool istSpur = stueck.Kennung("MTrk");
        const std::uint32_t laenge = stueck.Zahl(4);
        const qsizetype anfang = stueck.Pos();
        if (static_cast<qsizetype>(laenge) > datei.size() - anfang) return std::nullopt;
        if (istSpur) {
            Leser spur(datei, anfang, anfang + laenge);
            const std::int64_t spurende = LiesSpur(spur, tempi);
            if (spurende < 0) return std::nullopt;
            // The piece lasts until the latest end among its tracks.
            ende = std::max(ende, spurende);
            ++gelesen;
        }
        pos = anfang + laenge;  // chunks of other kinds are passed over
    }
    if (gelesen < spuren) return std::nullopt;

    if (teilung & 0x8000) {
        // SMPTE time: frames per second (as a negative byte) and ticks per frame.
        const int bilder = 256 - static_cast<int>((teilung >> 8) & 0xFF);
        const int proBild = static_cast<int>(teilung & 0xFF);
        if (bilder <= 0 || proBild == 0) return std::nullopt;
        const double bps = bilder == 29 ? 29.97 : bilder;
        return static_cast<double>(ende) / (bps * proBild);
    }
    double sekunden = 0.0;
    std::int64_t tick = 0;
    // 500000 microseconds per quarter is 120 beats a minute.
    std::uint32_t tempo = 500000;
    for (const auto& [wechsel, neu] : tempi) {
        // Tempo changes at or after the end add no time.
        if (wechsel >= ende) break;
        // With teilung 480 and tempo 500000, 960 ticks give 960 * 500000 / (1e6 * 480) = 1 second.
        sekunden += static_cast<double>(wechsel - tick) * tempo / (1e6 * teilung);
        tick = wechsel;
        tempo = neu;
    }
    sekunden += static_cast<double>(ende - tick) * tempo / (1e6 * teilung);
    return sekunden;
}

}  // namespace pernola::platform
