#include "audio.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "audio_intern.h"

namespace pernola::platform {

namespace {

constexpr int Frequenz = 44100;
constexpr int Puffer = 1024;  // sample frames per mixing buffer: about 23 ms

enum class Zustand { Unversucht, Offen, Fehlgeschlagen };
Zustand zustand = Zustand::Unversucht;
Mix_Chunk* standardton = nullptr;  // built-in tone for missing files

// The mixer's channels for effects. One effect sounds at a time; the one it
// replaces fades out on its own channel beside it, so a few channels serve
// even a quick series of effects.
constexpr int Effektkanaele = 4;
struct Effektkanal {
    Mix_Chunk* geladen = nullptr;  // the effect from a file on it, freed once the channel is free
    bool blendet = false;          // its fade-out is registered
    // The fade-out, an effect function of the mixer's on the audio thread.
    // Set before it is registered (under the mixer's lock), then its own.
    int geblendet = 0;
    int gesamt = 0;
    int kanaele = 2;
    std::atomic<bool> still{false};  // the fade has ended: only silence is left
};
Effektkanal effektkanaele[Effektkanaele];

void SDLCALL BlendeAus(int, void* strom, int bytes, void* daten) {
    auto& k = *static_cast<Effektkanal*>(daten);
    intern::Blende(static_cast<std::int16_t*>(strom), bytes / (2 * k.kanaele), k.kanaele, k.geblendet, k.gesamt);
    if (k.geblendet >= k.gesamt) k.still.store(true, std::memory_order_release);
}

bool Klingt(int kanal) {
    const Effektkanal& k = effektkanaele[kanal];
    return Mix_Playing(kanal) != 0 && !(k.blendet && k.still.load(std::memory_order_acquire));
}

// Lets the channel go: stops what is left of it (silence after a fade) and
// frees its effect.
void GibFrei(int kanal) {
    Effektkanal& k = effektkanaele[kanal];
    Mix_HaltChannel(kanal);
    if (k.geladen != nullptr) Mix_FreeChunk(k.geladen);
    k.geladen = nullptr;
    k.blendet = false;
}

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

namespace intern {

void Blende(std::int16_t* proben, int frames, int kanaele, int& getan, int gesamt) {
    for (int i = 0; i < frames; ++i) {
        float faktor = 0.0f;
        if (getan < gesamt) {
            faktor = 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(getan) / static_cast<float>(gesamt));
            ++getan;
        }
        std::int16_t* frame = proben + static_cast<std::ptrdiff_t>(i) * kanaele;
        for (int k = 0; k < kanaele; ++k) frame[k] = static_cast<std::int16_t>(std::lround(frame[k] * faktor));
    }
}

}  // namespace intern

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
    Mix_AllocateChannels(Effektkanaele);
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
    Mix_Chunk* spielen = neu != nullptr ? neu : Standardton();
    // What still sounds fades out, beside the new effect, which starts at once.
    const Ausgabeformat format = AktuellesAusgabeformat();
    int frei = -1;
    for (int kanal = 0; kanal < Effektkanaele; ++kanal) {
        Effektkanal& k = effektkanaele[kanal];
        if (!Klingt(kanal)) {
            if (frei < 0) frei = kanal;
            continue;
        }
        if (k.blendet) continue;
        k.geblendet = 0;
        k.gesamt = intern::AusblendFrames(format.frequenz);
        k.kanaele = std::max(1, format.kanaele);
        k.still.store(false);
        k.blendet = Mix_RegisterEffect(kanal, &BlendeAus, nullptr, &k) != 0;
        if (!k.blendet) Mix_HaltChannel(kanal);
    }
    // Only a series of effects faster than the fades leaves no channel free:
    // the oldest one gives way.
    if (frei < 0) frei = std::max(0, Mix_GroupOldest(-1));
    GibFrei(frei);
    effektkanaele[frei].geladen = neu;
    if (spielen != nullptr) Mix_PlayChannel(frei, spielen, 0);
}

bool WaveSpielt() {
    if (zustand != Zustand::Offen) return false;
    for (int kanal = 0; kanal < Effektkanaele; ++kanal)
        if (Klingt(kanal)) return true;
    return false;
}

void BeendeAudio() {
    if (zustand == Zustand::Offen) {
        intern::BeendeMusik();
        for (int kanal = 0; kanal < Effektkanaele; ++kanal) GibFrei(kanal);
        if (standardton != nullptr) Mix_FreeChunk(standardton);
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
