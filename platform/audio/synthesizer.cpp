#include "synthesizer.h"

#include <QFile>

#include <fluidsynth.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

namespace pernola::platform {

namespace {

// General MIDI SoundFonts in the places Linux distributions install them,
// the one the music was voiced for first.
constexpr const char* SoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf3",
};

// The music's level: FluidSynth's master gain. The pieces are levelled for
// it (tools/sound).
constexpr double Verstaerkung = 1.0;

// Voices FluidSynth keeps ready, about 10 KB each (its default of 256 holds
// 2.6 MB). The pieces need at most 45 at once with the SoundFont they were
// voiced for (the sound checks count them); the rest leaves room for
// a SoundFont that layers two samples on a note. Should a piece need more,
// FluidSynth takes the quietest voices first.
constexpr int Stimmenzahl = 96;

// FluidSynth renders in blocks of 64 frames; events are sent at the block
// in which they fall, within 1.5 ms.
constexpr int Block = 64;

bool IstSoundFont(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const QByteArray kopf = datei.read(12);
    return kopf.size() == 12 && kopf.startsWith("RIFF") && kopf.mid(8, 4) == "sfbk";
}

void Schweige(int, const char*, void*) {}

std::int16_t Probe(float wert) {
    return static_cast<std::int16_t>(std::lround(std::clamp(wert, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::optional<QString> SoundFontPfad() {
    const QString eigene = qEnvironmentVariable("SDL_SOUNDFONTS");
    if (!eigene.isEmpty()) {
        const QString erste = eigene.section(';', 0, 0);
        if (IstSoundFont(erste)) return erste;
        return std::nullopt;
    }
    for (const char* pfad : SoundFonts) {
        const QString p = QString::fromUtf8(pfad);
        if (IstSoundFont(p)) return p;
    }
    return std::nullopt;
}

struct Synthesizer::Zugang {
    fluid_settings_t* einstellungen = nullptr;
    fluid_synth_t* synth = nullptr;
    ~Zugang() {
        if (synth != nullptr) delete_fluid_synth(synth);
        if (einstellungen != nullptr) delete_fluid_settings(einstellungen);
    }
};

std::unique_ptr<Synthesizer> Synthesizer::Lade(const QString& soundfont, int frequenz) {
    // FluidSynth reports on stderr; the program reports nothing.
    for (int stufe : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(stufe, &Schweige, nullptr);
    auto fluid = std::make_unique<Zugang>();
    fluid->einstellungen = new_fluid_settings();
    if (fluid->einstellungen == nullptr) return nullptr;
    fluid_settings_setnum(fluid->einstellungen, "synth.sample-rate", frequenz);
    fluid_settings_setnum(fluid->einstellungen, "synth.gain", Verstaerkung);
    fluid_settings_setint(fluid->einstellungen, "synth.polyphony", Stimmenzahl);
    // Every call comes under the media player's lock or before it shares the
    // synthesiser: FluidSynth's own lock is not needed.
    fluid_settings_setint(fluid->einstellungen, "synth.threadsafe-api", 0);
    fluid->synth = new_fluid_synth(fluid->einstellungen);
    if (fluid->synth == nullptr) return nullptr;
    if (fluid_synth_sfload(fluid->synth, QFile::encodeName(soundfont).constData(), 1) == FLUID_FAILED) return nullptr;
#ifdef __GLIBC__
    // Loading parses the SoundFont into a few MB of structures that are
    // freed at its end. On a thread other than the main one they lie in a
    // malloc arena of their own, which nothing else will use: glibc keeps
    // their pages unless asked to give them back.
    malloc_trim(0);
#endif
    std::unique_ptr<Synthesizer> synth(new Synthesizer(std::move(fluid), frequenz));
    // The state of every channel after a reset, to go back to at each loop.
    fluid_synth_t* s = synth->fluid_->synth;
    fluid_synth_system_reset(s);
    synth->frisch_.resize(static_cast<std::size_t>(std::max(0, fluid_synth_count_midi_channels(s))));
    for (std::size_t k = 0; k < synth->frisch_.size(); ++k) {
        Kanal& kanal = synth->frisch_[k];
        const int nr = static_cast<int>(k);
        for (int r = 0; r < 120; ++r) fluid_synth_get_cc(s, nr, r, &kanal.regler[r]);
        int schrift = 0;
        fluid_synth_get_program(s, nr, &schrift, &kanal.bank, &kanal.programm);
        fluid_synth_get_pitch_wheel_sens(s, nr, &kanal.biegeweite);
    }
    // The first clearing of the effects sets up their buffers anew, which
    // takes a while: done here, not on the audio thread.
    synth->Verstumme();
    std::int16_t stille[2 * Block];
    synth->Rendere(stille, Block, 2);
    return synth;
}

Synthesizer::Synthesizer(std::unique_ptr<Zugang> fluid, int frequenz) : fluid_(std::move(fluid)), frequenz_(frequenz) {}

Synthesizer::~Synthesizer() = default;

void Synthesizer::Setze(std::shared_ptr<const MidiStueck> stueck) {
    stueck_ = std::move(stueck);
    laenge_ = 0;
    if (stueck_) {
        // A pass is at least one block, so that an empty piece cannot end
        // more than once a block.
        laenge_ = std::max<std::int64_t>(Block, std::llround(stueck_->sekunden * frequenz_));
    }
    fluid_synth_system_reset(fluid_->synth);
    ZumAnfang();
}

void Synthesizer::ZumAnfang() {
    Verstumme();
    position_ = 0;
    naechstes_ = 0;
}

void Synthesizer::Verstumme() {
    // FluidSynth hands out a block it has rendered before it renders the
    // next: what is left of the current one would still sound. It goes first.
    const auto rest = static_cast<int>((Block - gerendert_ % Block) % Block);
    if (rest > 0) {
        float weg[Block];
        fluid_synth_write_float(fluid_->synth, rest, weg, 0, 1, weg, 0, 1);
        gerendert_ += rest;
    }
    fluid_synth_all_sounds_off(fluid_->synth, -1);
    // Cuts the tails in reverb and chorus too. Setting the same rate again
    // is the one call that clears them; FluidSynth marks it as deprecated in
    // favour of the setting, which cannot clear anything.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    fluid_synth_set_sample_rate(fluid_->synth, static_cast<float>(frequenz_));
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
}

void Synthesizer::Grundzustand() {
    fluid_synth_t* s = fluid_->synth;
    for (std::size_t k = 0; k < frisch_.size(); ++k) {
        const Kanal& kanal = frisch_[k];
        const int nr = static_cast<int>(k);
        // Reset All Controllers: pitch bend, pressure, modulation,
        // expression, the pedals (releasing what they hold, as a fresh start
        // holds nothing), no parameter number selected. Volume, pan, the
        // effect sends and the bank it leaves as they are: those, and
        // whatever else differs, are set back one by one; with no parameter
        // number selected, data entry changes nothing but its own value.
        fluid_synth_cc(s, nr, 121, 0);
        for (int r = 0; r < 120; ++r) {
            int wert = 0;
            if (fluid_synth_get_cc(s, nr, r, &wert) == FLUID_OK && wert != kanal.regler[r])
                fluid_synth_cc(s, nr, r, kanal.regler[r]);
        }
        int biegeweite = 0;
        if (fluid_synth_get_pitch_wheel_sens(s, nr, &biegeweite) == FLUID_OK && biegeweite != kanal.biegeweite)
            fluid_synth_pitch_wheel_sens(s, nr, kanal.biegeweite);
        int soundfont = 0, bank = 0, programm = 0;
        if (fluid_synth_get_program(s, nr, &soundfont, &bank, &programm) == FLUID_OK &&
            (bank != kanal.bank || programm != kanal.programm)) {
            fluid_synth_bank_select(s, nr, kanal.bank);
            fluid_synth_program_change(s, nr, kanal.programm);
        }
    }
}

void Synthesizer::Sende(const MidiEreignis& e) {
    fluid_synth_t* s = fluid_->synth;
    const int kanal = e.status & 0x0F;
    switch (e.status & 0xF0) {
        case 0x80: fluid_synth_noteoff(s, kanal, e.daten1); break;
        case 0x90:
            if (e.daten2 == 0)
                fluid_synth_noteoff(s, kanal, e.daten1);
            else
                fluid_synth_noteon(s, kanal, e.daten1, e.daten2);
            break;
        case 0xA0: fluid_synth_key_pressure(s, kanal, e.daten1, e.daten2); break;
        case 0xB0: fluid_synth_cc(s, kanal, e.daten1, e.daten2); break;
        case 0xC0: fluid_synth_program_change(s, kanal, e.daten1); break;
        case 0xD0: fluid_synth_channel_pressure(s, kanal, e.daten1); break;
        case 0xE0: fluid_synth_pitch_bend(s, kanal, e.daten1 | (e.daten2 << 7)); break;
        default: break;
    }
}

bool Synthesizer::Faellig(std::int64_t vor) const {
    return naechstes_ < stueck_->ereignisse.size() && std::llround(stueck_->ereignisse[naechstes_].sekunde * frequenz_) < vor;
}

int Synthesizer::KlingendeStimmen() const { return fluid_synth_get_active_voice_count(fluid_->synth); }

int Synthesizer::Stimmen() const { return fluid_synth_get_polyphony(fluid_->synth); }

int Synthesizer::Rendere(std::int16_t* ziel, int frames, int kanaele) {
    int enden = 0;
    float links[Block];
    float rechts[Block];
    for (int fertig = 0; fertig < frames;) {
        const int n = std::min(Block, frames - fertig);
        if (stueck_) {
            while (Faellig(position_ + n)) Sende(stueck_->ereignisse[naechstes_++]);
        }
        fluid_synth_write_float(fluid_->synth, n, links, 0, 1, rechts, 0, 1);
        gerendert_ += n;
        for (int i = 0; i < n; ++i) {
            std::int16_t* frame = ziel + static_cast<std::ptrdiff_t>(fertig + i) * kanaele;
            if (kanaele == 1) {
                frame[0] = Probe((links[i] + rechts[i]) / 2);
                continue;
            }
            frame[0] = Probe(links[i]);
            frame[1] = Probe(rechts[i]);
            std::fill(frame + 2, frame + kanaele, std::int16_t{0});
        }
        fertig += n;
        if (stueck_) {
            position_ += n;
            if (position_ >= laenge_) {
                // The end of the pass: what stands at its very end (the last
                // note-offs) is sent before the next one begins where this
                // block overran it.
                while (naechstes_ < stueck_->ereignisse.size()) Sende(stueck_->ereignisse[naechstes_++]);
                Grundzustand();
                position_ -= laenge_;
                naechstes_ = 0;
                ++enden;
            }
        }
    }
    return enden;
}

}  // namespace pernola::platform
