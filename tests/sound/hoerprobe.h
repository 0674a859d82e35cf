// Helpers of the sound tests: waiting with a running event loop, reading
// back what SDL's disk audio driver wrote, and small sound files made on the
// spot.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QThread>

#include "audio.h"
#include "medienspieler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

namespace hoerprobe {

// Runs the event loop for the given time, so queued notifications arrive.
inline void Warte(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

// Runs the event loop until the condition holds or the time is up.
template <typename Bedingung>
bool WarteBis(Bedingung bedingung, int hoechstens) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > hoechstens) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

inline QString Treiber() { return qEnvironmentVariable("SDL_AUDIODRIVER"); }

// The file the disk driver writes: 16-bit stereo frames at 44.1 kHz, in real
// time, from the moment the output opens.
class Mitschnitt {
public:
    static constexpr int BytesProFrame = 4;
    static constexpr int Frequenz = 44100;

    static QString Datei() { return qEnvironmentVariable("SDL_DISKAUDIOFILE"); }

    // Bytes written so far.
    static qint64 Stand() { return QFileInfo(Datei()).size(); }

    // Samples (both channels interleaved) written between two positions.
    static std::vector<std::int16_t> Proben(qint64 von, qint64 bis) {
        QFile f(Datei());
        if (!f.open(QIODevice::ReadOnly)) return {};
        von -= von % BytesProFrame;
        f.seek(von);
        const QByteArray roh = f.read(std::max<qint64>(0, bis - von));
        std::vector<std::int16_t> proben(static_cast<std::size_t>(roh.size() / 2));
        std::memcpy(proben.data(), roh.constData(), proben.size() * 2);
        return proben;
    }

    // The loudest sample between two positions.
    static int Spitze(qint64 von, qint64 bis) {
        int spitze = 0;
        for (std::int16_t p : Proben(von, bis)) spitze = std::max(spitze, std::abs(static_cast<int>(p)));
        return spitze;
    }

    // The longest stretch, in milliseconds, in which no sample is louder
    // than the limit.
    static double LaengsteStille(qint64 von, qint64 bis, int grenze) {
        const auto proben = Proben(von, bis);
        std::size_t lauf = 0, laengste = 0;
        for (std::size_t i = 0; i + 1 < proben.size(); i += 2) {
            const bool still = std::abs(static_cast<int>(proben[i])) <= grenze &&
                               std::abs(static_cast<int>(proben[i + 1])) <= grenze;
            lauf = still ? lauf + 1 : 0;
            laengste = std::max(laengste, lauf);
        }
        return 1000.0 * static_cast<double>(laengste) / Frequenz;
    }

    // Waits until the driver has written three more buffers of 1024 frames:
    // after that, the file holds only what was mixed after the call, however
    // late the audio thread runs.
    static void UeberspringeGepuffertes() {
        const qint64 von = Stand();
        WarteBis([von] { return Stand() >= von + 3 * 1024 * BytesProFrame; }, 2000);
    }

    // Lets the given time pass and returns the loudest sample written in it.
    static int Hoere(int ms) {
        const qint64 von = Stand();
        Warte(ms);
        return Spitze(von, Stand());
    }
};

// The level in dB of one frequency in the first channel of interleaved
// stereo samples, over `frames` frames from frame `von` (Goertzel's filter).
inline double Goertzel(const std::vector<std::int16_t>& proben, int von, int frames, double frequenz, int rate) {
    const double w = 2 * std::numbers::pi * frequenz / rate;
    double s1 = 0, s2 = 0;
    for (int i = 0; i < frames; ++i) {
        const double s0 = proben[static_cast<std::size_t>(2 * (von + i))] + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double leistung = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 10 * std::log10(leistung / (static_cast<double>(frames) * frames) + 1);
}

// How a sound ends in interleaved stereo samples: the level of its last
// 2 ms before silence and how long it took from half its steady level (the
// 50 ms before the last 150 ms) to silence. Cut dead, the last 2 ms are as
// loud as the sound was (about 0 dB) and the end takes no time; faded out,
// they are far below it.
struct Ausklang {
    double restDb = 0;
    double ms = 0;
};
inline Ausklang MissAusklang(const std::vector<std::int16_t>& proben, int still) {
    constexpr int ProMs = 44;
    const auto frames = static_cast<std::ptrdiff_t>(proben.size() / 2);
    auto betrag = [&](std::ptrdiff_t i) {
        return std::max(std::abs(int(proben[std::size_t(2 * i)])), std::abs(int(proben[std::size_t(2 * i + 1)])));
    };
    auto pegel = [&](std::ptrdiff_t von, std::ptrdiff_t bis) {
        double energie = 0;
        for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, von); i < bis; ++i) energie += double(betrag(i)) * betrag(i);
        return 10 * std::log10(energie / double(std::max<std::ptrdiff_t>(1, bis - von)) + 1e-9);
    };
    std::ptrdiff_t ende = frames - 1;
    while (ende > 0 && betrag(ende) <= still) --ende;
    const double stetig = pegel(ende - 200 * ProMs, ende - 150 * ProMs);
    std::ptrdiff_t halb = ende;
    while (halb > ende - 150 * ProMs && pegel(halb - ProMs, halb) < stetig - 6) --halb;
    return {pegel(ende - 2 * ProMs, ende + 1) - stetig, double(ende - halb) / ProMs};
}

// A loud sample is clearly sound, a quiet one is silence.
constexpr int Hoerbar = 1000;
constexpr int Still = 16;

// A single-track Standard MIDI File at 120 beats a minute, 480 ticks a beat
// (one tick is 1/960 s). Each note is (start, length, key); the end of the
// track is at `ende`.
struct Note {
    int start;
    int laenge;
    int taste;
};
inline QByteArray Midi(int programm, const std::vector<Note>& noten, int ende) {
    struct Ereignis {
        int tick;
        int art;  // 0 note off, 1 note on
        int taste;
    };
    std::vector<Ereignis> ereignisse;
    for (const Note& n : noten) {
        ereignisse.push_back({n.start, 1, n.taste});
        ereignisse.push_back({n.start + n.laenge, 0, n.taste});
    }
    std::stable_sort(ereignisse.begin(), ereignisse.end(),
                     [](const Ereignis& a, const Ereignis& b) { return a.tick != b.tick ? a.tick < b.tick : a.art < b.art; });
    QByteArray spur;
    auto varlen = [&spur](std::uint32_t v) {
        QByteArray b(1, static_cast<char>(v & 0x7F));
        while ((v >>= 7) != 0) b.prepend(static_cast<char>((v & 0x7F) | 0x80));
        spur.append(b);
    };
    auto bytes = [&spur](std::initializer_list<int> b) {
        for (int x : b) spur.append(static_cast<char>(x));
    };
    varlen(0);
    bytes({0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // 500000 us a quarter
    varlen(0);
    bytes({0xC0, programm});
    int jetzt = 0;
    for (const Ereignis& e : ereignisse) {
        varlen(static_cast<std::uint32_t>(e.tick - jetzt));
        jetzt = e.tick;
        bytes({e.art == 1 ? 0x90 : 0x80, e.taste, e.art == 1 ? 110 : 0});
    }
    varlen(static_cast<std::uint32_t>(ende - jetzt));
    bytes({0xFF, 0x2F, 0x00});
    QByteArray datei("MThd");
    auto be = [&datei](std::uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i) datei.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    be(6, 4);
    be(0, 2);
    be(1, 2);
    be(480, 2);
    datei.append("MTrk");
    be(static_cast<std::uint32_t>(spur.size()), 4);
    datei.append(spur);
    return datei;
}

// A 16-bit mono wave file at 22.05 kHz with a steady tone.
inline QByteArray Wave(int ms, double frequenz = 440.0) {
    const int rate = 22050;
    std::vector<std::int16_t> proben(static_cast<std::size_t>(rate * ms / 1000));
    for (std::size_t i = 0; i < proben.size(); ++i)
        proben[i] = static_cast<std::int16_t>(std::lround(12000 * std::sin(2 * std::numbers::pi * frequenz * i / rate)));
    return pernola::platform::WaveDatei(proben.data(), proben.size(), rate, 1);
}

inline bool Schreibe(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

// Plays a short piece until it has ended: the music's synthesiser, which
// the first Open loads on a thread of its own, is there afterwards, and music
// sounds from the moment it starts. Its sound has left the output then.
inline bool LadeSynthesizer(const QString& ordner) {
    const QString datei = ordner + "/vorlauf.mid";
    if (!Schreibe(datei, Midi(19, {{0, 96, 60}}, 96))) return false;
    pernola::platform::Medienspieler spieler;
    bool zuEnde = false;
    QObject::connect(&spieler, &pernola::platform::Medienspieler::OnNotify, [&zuEnde] { zuEnde = true; });
    spieler.SetFileName(datei);
    spieler.Open();
    spieler.Play();
    if (!WarteBis([&zuEnde] { return zuEnde; }, 5000)) return false;
    spieler.Close();
    Mitschnitt::UeberspringeGepuffertes();
    return true;
}

}  // namespace hoerprobe
