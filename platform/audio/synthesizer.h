// The music's synthesiser: FluidSynth with one General MIDI SoundFont, and
// the sequencer that plays one MIDI piece on it in an endless loop.
//
// It knows no threads and no audio device: the media player renders it on
// the audio thread, and the sound checks in tools/sound render it into a
// file, faster than real time, through this same code.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "midistueck.h"

namespace pernola::platform {

// The SoundFont the music plays with: the first of SDL_SOUNDFONTS (paths
// joined by ';', as SDL_mixer reads them) when it is set, otherwise the first
// General MIDI SoundFont in the places Linux distributions install them.
// Only files that start as a SoundFont count. Empty when there is none.
std::optional<QString> SoundFontPfad();

class Synthesizer {
public:
    // Loads the SoundFont for output at the given sample rate. Takes tens of
    // milliseconds: never on the window's thread. Empty when FluidSynth
    // cannot load it.
    static std::unique_ptr<Synthesizer> Lade(const QString& soundfont, int frequenz);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // Puts a piece in place, at its start, with the synthesiser reset (no
    // voice sounding, every channel at its defaults). Null: nothing to play.
    // Takes the same short time for a piece of any size.
    void Setze(std::shared_ptr<const MidiStueck> stueck);
    // Back to the start of the piece; sounding voices are cut.
    void ZumAnfang();
    // Cuts every sounding voice and the tails of reverb and chorus at once;
    // the position stays.
    void Verstumme();

    // Renders the next frames as 16-bit samples, `kanaele` to a frame (left
    // and right on the first two, silence on the others; mono gets their
    // mean) and advances. At the end of the piece it goes straight on from
    // its start, with the voices still sounding, so the loop has no seam;
    // every channel starts the next pass as it started the first: its
    // controllers, pitch bend and program back at their defaults. Returns
    // how often the end was passed.
    int Rendere(std::int16_t* ziel, int frames, int kanaele);

    int Frequenz() const { return frequenz_; }
    // Voices sounding now, and how many the synthesiser has for them.
    int KlingendeStimmen() const;
    int Stimmen() const;

private:
    struct Zugang;
    // What a channel holds after a reset, as FluidSynth reports it.
    struct Kanal {
        int regler[120];  // controllers 0 to 119 (the rest are channel-mode messages)
        int bank, programm;
        int biegeweite;  // pitch-bend range, semitones
    };

    Synthesizer(std::unique_ptr<Zugang> fluid, int frequenz);
    void Sende(const MidiEreignis& e);
    // Whether the next event of the piece falls before the given frame.
    bool Faellig(std::int64_t vor) const;
    // Brings every channel back to its state after a reset, without cutting
    // a voice: a note held over the loop point rings on.
    void Grundzustand();

    std::unique_ptr<Zugang> fluid_;
    int frequenz_;
    std::vector<Kanal> frisch_;  // every channel after a reset
    std::shared_ptr<const MidiStueck> stueck_;
    std::int64_t laenge_ = 0;                   // frames of one pass
    std::int64_t position_ = 0;                 // frames into the pass
    std::size_t naechstes_ = 0;                 // next event to send
    std::int64_t gerendert_ = 0;                // frames FluidSynth has handed out
};

}  // namespace pernola::platform
