#include "audio.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "audio_intern.h"

namespace pernola::platform {

namespace {

constexpr int Frequenz = 44100;
constexpr int Puffer = 1024;  // sample frames per mixing buffer: about 23 ms
constexpr int EffektKanal = 0;

enum class Zustand { Unversucht, Offen, Fehlgeschlagen };
Zustand zustand = Zustand::Unversucht;
Mix_Chunk* effekt = nullptr;       // the effect on the channel, when loaded from a file
Mix_Chunk* standardton = nullptr;  // built-in tone for missing files

// A short soft two-note chime as a 16-bit mono wave file in memory.
QByteArray StandardtonWave() {
    constexpr int rate = 22050;
    constexpr int laenge = rate * 30 / 100;  // 0.3 s
    std::vector<std::int16_t> proben(laenge);
    const double pi = std::numbers::pi;
    for (int i = 0; i < laenge; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = t < 0.1 ? 1046.5 : 784.0;
        const double seit = t < 0.1 ? t : t - 0.1;
        double huelle = std::exp(-seit * 14.0);
        huelle *= std::min(1.0, seit / 0.004);           // soft attack of each note
        huelle *= std::min(1.0, (0.3 - t) / 0.02);       // fade out to silence
        const double wert = huelle * (std::sin(2 * pi * f * t) + 0.25 * std::sin(4 * pi * f * t));
        proben[i] = static_cast<std::int16_t>(std::lround(wert * 0.5 * 32767 / 1.25));
    }
    return WaveDatei(proben.data(), proben.size(), rate, 1);
}

Mix_Chunk* Standardton() {
    if (standardton == nullptr) {
        const QByteArray wave = StandardtonWave();
        standardton = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size())), 1);
    }
    return standardton;
}

}  // namespace

QByteArray WaveDatei(const std::int16_t* proben, std::size_t anzahl, int frequenz, int kanaele) {
    QByteArray wave;
    auto u32 = [&wave](std::uint32_t v) {
        const auto le = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char*>(&le), 4);
    };
    auto u16 = [&wave](std::uint16_t v) {
        const auto le = qToLittleEndian(v);
        wave.append(reinterpret_cast<const char*>(&le), 2);
    };
    const auto bytes = static_cast<std::uint32_t>(anzahl * 2);
    wave.reserve(44 + static_cast<qsizetype>(bytes));
    wave.append("RIFF");
    u32(36 + bytes);
    wave.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(kanaele));
    u32(static_cast<std::uint32_t>(frequenz));
    u32(static_cast<std::uint32_t>(frequenz * kanaele * 2));
    u16(static_cast<std::uint16_t>(kanaele * 2));
    u16(16);
    wave.append("data");
    u32(bytes);
    for (std::size_t i = 0; i < anzahl; ++i) u16(static_cast<std::uint16_t>(proben[i]));
    return wave;
}

bool StarteAudio() {
    if (zustand != Zustand::Unversucht) return zustand == Zustand::Offen;
    zustand = Zustand::Fehlgeschlagen;
    // Close the output before the application goes, so that SDL's audio
    // thread has stopped before the program's statics are destroyed, and let
    // SDL go, a failed start included.
    static bool abmeldung = false;
    if (!abmeldung && QCoreApplication::instance() != nullptr) {
        qAddPostRoutine(BeendeAudio);
        abmeldung = true;
    }
    // The toolkit owns the process's signals: SDL's handlers would swallow
    // SIGTERM into an event queue nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(Frequenz, AUDIO_S16SYS, 2, Puffer) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    zustand = Zustand::Offen;
    return true;
}

int WaveAusgabeGeraete() {
    if (!StarteAudio()) return 0;
    // Drivers without a device list (dummy, disk) report none, yet they
    // opened: the open output is a device.
    return std::max(1, SDL_GetNumAudioDevices(0));
}

void SpieleWave(const QString& datei) {
    if (!StarteAudio()) return;
    Mix_Chunk* neu = Mix_LoadWAV(QFile::encodeName(datei).constData());
    Mix_HaltChannel(EffektKanal);
    if (effekt != nullptr) Mix_FreeChunk(effekt);
    effekt = neu;
    Mix_Chunk* spielen = neu != nullptr ? neu : Standardton();
    if (spielen != nullptr) Mix_PlayChannel(EffektKanal, spielen, 0);
}

bool WaveSpielt() { return zustand == Zustand::Offen && Mix_Playing(EffektKanal) != 0; }

void BeendeAudio() {
    if (zustand == Zustand::Offen) {
        intern::BeendeMusik();
        Mix_HaltChannel(-1);
        if (effekt != nullptr) Mix_FreeChunk(effekt);
        if (standardton != nullptr) Mix_FreeChunk(standardton);
        effekt = nullptr;
        standardton = nullptr;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // What SDL holds beyond its subsystems, its D-Bus connection among them,
    // goes only with SDL_Quit, once no part of SDL is in use.
    if (zustand != Zustand::Unversucht && SDL_WasInit(0) == 0) SDL_Quit();
    zustand = Zustand::Unversucht;
}

Ausgabeformat AktuellesAusgabeformat() {
    int frequenz = 0;
    Uint16 format = 0;
    int kanaele = 0;
    if (zustand != Zustand::Offen || Mix_QuerySpec(&frequenz, &format, &kanaele) == 0) return {};
    return {frequenz, kanaele};
}

}  // namespace pernola::platform
