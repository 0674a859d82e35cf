// Renders a MIDI piece into a wave file through the game's own synthesiser
// and sequencer (platform/audio), faster than real time: what the game plays,
// sample for sample, from the moment the piece starts, looping at its end.
//
// Usage: pernola_musik_rendern FILE.mid OUT.wav SECONDS
// Writes 16-bit stereo at 44.1 kHz with the SoundFont the game would use,
// and prints the SoundFont, its loading time and the rendering speed.
//        pernola_musik_rendern --dauer FILE.mid
// Prints the seconds of one pass, as the game's player reads the piece.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "audio.h"
#include "midistueck.h"
#include "synthesizer.h"

namespace {

constexpr int Frequenz = 44100;
constexpr int Puffer = 1024;  // frames per call, as the game's mixer asks for them

}  // namespace

int main(int argc, char** argv) {
    const bool nurDauer = argc == 3 && std::strcmp(argv[1], "--dauer") == 0;
    if (argc != 4 && !nurDauer) {
        std::fprintf(stderr, "usage: %s FILE.mid OUT.wav SECONDS\n       %s --dauer FILE.mid\n", argv[0], argv[0]);
        return 2;
    }
    const char* midi = nurDauer ? argv[2] : argv[1];
    QFile eingabe(QString::fromLocal8Bit(midi));
    if (!eingabe.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", midi);
        return 1;
    }
    auto stueck = pernola::platform::LiesMidiStueck(eingabe.readAll());
    if (!stueck) {
        std::fprintf(stderr, "%s is no Standard MIDI File\n", midi);
        return 1;
    }
    if (nurDauer) {
        std::printf("%.9f\n", stueck->sekunden);
        return 0;
    }
    const auto soundfont = pernola::platform::SoundFontPfad();
    if (!soundfont) {
        std::fprintf(stderr, "no SoundFont\n");
        return 1;
    }
    QElapsedTimer uhr;
    uhr.start();
    auto synth = pernola::platform::Synthesizer::Lade(*soundfont, Frequenz);
    if (!synth) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(*soundfont));
        return 1;
    }
    const double laden = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    synth->Setze(std::make_shared<const pernola::platform::MidiStueck>(std::move(*stueck)));

    const auto frames = static_cast<std::size_t>(std::atof(argv[3]) * Frequenz);
    std::vector<std::int16_t> proben((frames + Puffer) * 2);
    uhr.restart();
    int meisteStimmen = 0;
    for (std::size_t i = 0; i < frames; i += Puffer) {
        synth->Rendere(proben.data() + 2 * i, Puffer, 2);
        meisteStimmen = std::max(meisteStimmen, synth->KlingendeStimmen());
    }
    const double rendern = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    proben.resize(frames * 2);

    QFile ausgabe(QString::fromLocal8Bit(argv[2]));
    const QByteArray wave = pernola::platform::WaveDatei(proben.data(), proben.size(), Frequenz, 2);
    if (!ausgabe.open(QIODevice::WriteOnly) || ausgabe.write(wave) != wave.size() || !ausgabe.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: SoundFont %s loaded in %.0f ms; %.1f s rendered in %.2f s (%.0fx real time)\n", argv[1],
                qPrintable(*soundfont), laden, static_cast<double>(frames) / Frequenz, rendern,
                static_cast<double>(frames) / Frequenz / rendern);
    std::printf("voices: at most %d of %d at once\n", meisteStimmen, synth->Stimmen());
    return 0;
}
