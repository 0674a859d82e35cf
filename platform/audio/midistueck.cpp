#include "midistueck.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <map>

namespace pernola::platform {

namespace {

// Reads big-endian numbers and variable-length quantities; every read past
// the end marks the reader as failed.
class Leser {
public:
    Leser(const QByteArray& daten, qsizetype anfang, qsizetype ende) : d_(daten), pos_(anfang), ende_(ende) {}

    bool Ok() const { return ok_; }
    bool AmEnde() const { return pos_ >= ende_; }
    qsizetype Pos() const { return pos_; }

    std::uint32_t Byte() {
        if (pos_ >= ende_) {
            ok_ = false;
            return 0;
        }
        return static_cast<std::uint8_t>(d_[pos_++]);
    }
    std::uint32_t Zahl(int bytes) {
        std::uint32_t wert = 0;
        for (int i = 0; i < bytes; ++i) wert = (wert << 8) | Byte();
        return wert;
    }
    std::uint32_t Varlen() {
        std::uint32_t wert = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = Byte();
            wert = (wert << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) return wert;
        }
        ok_ = false;  // longer than four bytes
        return 0;
    }
    void Ueberspringe(std::uint32_t n) {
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

// A channel message at its tick, before the tempo map turns ticks into time.
struct Roh {
    std::int64_t tick;
    MidiEreignis ereignis;
};

// Walks one track chunk: collects its tempo changes and channel messages and
// returns the tick of its end, or -1 when the track is malformed.
std::int64_t LiesSpur(Leser& spur, std::map<std::int64_t, std::uint32_t>& tempi, std::vector<Roh>& ereignisse) {
    std::int64_t tick = 0;
    std::uint32_t laufstatus = 0;
    while (!spur.AmEnde()) {
        tick += spur.Varlen();
        std::uint32_t status = spur.Byte();
        if (!spur.Ok()) return -1;
        if (status == 0xFF) {
            const std::uint32_t typ = spur.Byte();
            const std::uint32_t laenge = spur.Varlen();
            if (typ == 0x2F) return spur.Ok() ? tick : -1;
            if (typ == 0x51 && laenge == 3) {
                tempi[tick] = spur.Zahl(3);
            } else {
                spur.Ueberspringe(laenge);
            }
        } else if (status == 0xF0 || status == 0xF7) {
            spur.Ueberspringe(spur.Varlen());
        } else {
            std::uint32_t erstes = 0;
            if (status < 0x80) {
                // Running status: this byte is already the first data byte.
                if (laufstatus == 0) return -1;
                erstes = status;
                status = laufstatus;
            } else {
                erstes = spur.Byte();
            }
            laufstatus = status;
            const std::uint32_t art = status & 0xF0;
            const std::uint32_t zweites = (art == 0xC0 || art == 0xD0) ? 0 : spur.Byte();
            ereignisse.push_back({tick,
                                  {0.0, static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(erstes & 0x7F),
                                   static_cast<std::uint8_t>(zweites & 0x7F)}});
        }
        if (!spur.Ok()) return -1;
    }
    return tick;  // no end-of-track event: the track ends with its last event
}

// Turns ticks into seconds: through the tempo map, or by SMPTE frames.
class Zeitachse {
public:
    Zeitachse(std::uint32_t teilung, const std::map<std::int64_t, std::uint32_t>& tempi) : teilung_(teilung) {
        if (teilung & 0x8000) {
            // SMPTE time: frames per second (as a negative byte) and ticks per frame.
            const int bilder = 256 - static_cast<int>((teilung >> 8) & 0xFF);
            const int proBild = static_cast<int>(teilung & 0xFF);
            ok_ = bilder > 0 && proBild > 0;
            smpte_ = (bilder == 29 ? 29.97 : bilder) * proBild;
            return;
        }
        std::int64_t tick = 0;
        double sekunden = 0.0;
        std::uint32_t tempo = 500000;
        abschnitte_.push_back({0, 0.0, tempo});
        for (const auto& [wechsel, neu] : tempi) {
            sekunden += Dauer(wechsel - tick, tempo);
            tick = wechsel;
            tempo = neu;
            abschnitte_.push_back({tick, sekunden, tempo});
        }
    }

    bool Ok() const { return ok_; }

    double Sekunde(std::int64_t tick) const {
        if (smpte_ > 0) return static_cast<double>(tick) / smpte_;
        // The last tempo change at or before the tick.
        auto nach = std::upper_bound(abschnitte_.begin(), abschnitte_.end(), tick,
                                     [](std::int64_t t, const Abschnitt& a) { return t < a.tick; });
        const Abschnitt& a = *std::prev(nach);
        return a.sekunde + Dauer(tick - a.tick, a.tempo);
    }

private:
    struct Abschnitt {
        std::int64_t tick;
        double sekunde;
        std::uint32_t tempo;  // microseconds per quarter
    };
    double Dauer(std::int64_t ticks, std::uint32_t tempo) const {
        return static_cast<double>(ticks) * tempo / (1e6 * teilung_);
    }

    std::uint32_t teilung_;
    bool ok_ = true;
    double smpte_ = 0.0;
    std::vector<Abschnitt> abschnitte_;
};

}  // namespace

std::optional<MidiStueck> LiesMidiStueck(const QByteArray& datei) {
    Leser kopf(datei, 0, datei.size());
    if (!kopf.Kennung("MThd")) return std::nullopt;
    const std::uint32_t kopflaenge = kopf.Zahl(4);
    kopf.Zahl(2);  // format
    const std::uint32_t spuren = kopf.Zahl(2);
    const std::uint32_t teilung = kopf.Zahl(2);
    if (!kopf.Ok() || kopflaenge < 6 || spuren == 0 || teilung == 0) return std::nullopt;
    kopf.Ueberspringe(kopflaenge - 6);

    std::map<std::int64_t, std::uint32_t> tempi;  // tick -> microseconds per quarter
    std::vector<Roh> roh;
    std::int64_t ende = 0;
    std::uint32_t gelesen = 0;
    qsizetype pos = kopf.Pos();
    while (gelesen < spuren && pos + 8 <= datei.size()) {
        Leser stueck(datei, pos, datei.size());
        const bool istSpur = stueck.Kennung("MTrk");
        const std::uint32_t laenge = stueck.Zahl(4);
        const qsizetype anfang = stueck.Pos();
        if (static_cast<qsizetype>(laenge) > datei.size() - anfang) return std::nullopt;
        if (istSpur) {
            Leser spur(datei, anfang, anfang + laenge);
            const std::int64_t spurende = LiesSpur(spur, tempi, roh);
            if (spurende < 0) return std::nullopt;
            ende = std::max(ende, spurende);
            ++gelesen;
        }
        pos = anfang + laenge;  // chunks of other kinds are passed over
    }
    if (gelesen < spuren) return std::nullopt;

    // Tempo changes after the end do not count.
    tempi.erase(tempi.lower_bound(ende), tempi.end());
    const Zeitachse zeit(teilung, tempi);
    if (!zeit.Ok()) return std::nullopt;
    // Tracks were read one after the other: a stable sort by tick keeps the
    // order of tracks and of the file at the same tick.
    std::stable_sort(roh.begin(), roh.end(), [](const Roh& a, const Roh& b) { return a.tick < b.tick; });
    MidiStueck ergebnis;
    ergebnis.sekunden = zeit.Sekunde(ende);
    ergebnis.ereignisse.reserve(roh.size());
    for (Roh& r : roh) {
        r.ereignis.sekunde = zeit.Sekunde(r.tick);
        ergebnis.ereignisse.push_back(r.ereignis);
    }
    return ergebnis;
}

std::optional<MidiStueck> LiesMidiDatei(const QString& pfad) {
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly) || !MidiGroesseErlaubt(datei.size())) return std::nullopt;
    // One byte more than allowed tells a file that has grown since.
    const QByteArray inhalt = datei.read(HoechsteMidiGroesse + 1);
    if (!MidiGroesseErlaubt(inhalt.size())) return std::nullopt;
    return LiesMidiStueck(inhalt);
}

}  // namespace pernola::platform
