#include "medienspieler.h"

#include <QFile>
#include <QMetaObject>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "audio.h"
#include "audio_intern.h"
#include "midistueck.h"
#include "synthesizer.h"

namespace pernola::platform {

// The music's side of the audio output, one for the process. The GUI thread
// (the player's commands) and the audio thread (the mixer's music hook, which
// renders the synthesiser buffer by buffer) share the fields below the lock,
// and touch them only while holding it: the hook for one buffer (about a
// millisecond), a command for a few assignments. The SoundFont is loaded on
// a thread of its own, outside the lock, and handed over under it.
//
// The only way back to the GUI thread is the end report: the hook posts
// AmEnde(lauf) to the player as a queued call. A player numbers its runs
// (every Open, Stop, Close and stop at the end starts a new one), so a report
// that arrives after a later command is recognised and dropped.
class Musikausgabe {
public:
    static Musikausgabe& Die() {
        static Musikausgabe ausgabe;
        return ausgabe;
    }
    ~Musikausgabe() { WarteAufLader(); }

    // Whether the synthesiser is there or on its way; starts loading it at
    // the first call. False when there is no SoundFont or loading it failed.
    bool Bereit() {
        {
            std::lock_guard lock(sperre_);
            if (synth_) return true;
            if (ladenFehlgeschlagen_) return false;
        }
        if (lader_.joinable()) return true;
        const std::optional<QString> soundfont = SoundFontPfad();
        const Ausgabeformat format = AktuellesAusgabeformat();
        if (!soundfont || format.frequenz <= 0) return false;
        {
            std::lock_guard lock(sperre_);
            kanaele_ = std::max(1, format.kanaele);
        }
        Mix_HookMusic(&Musikausgabe::Haken, this);
        lader_ = std::thread([this, pfad = *soundfont, frequenz = format.frequenz] {
            std::unique_ptr<Synthesizer> synth = Synthesizer::Lade(pfad, frequenz);
            std::lock_guard lock(sperre_);
            if (!synth) {
                ladenFehlgeschlagen_ = true;
                return;
            }
            synth->Setze(stueck_);
            synth_ = std::move(synth);
        });
        return true;
    }

    // Puts the player's piece in place, silent, at its start.
    void Lege(Medienspieler* spieler, std::shared_ptr<const MidiStueck> stueck, std::uint64_t lauf) {
        std::lock_guard lock(sperre_);
        spieler_ = spieler;
        stueck_ = std::move(stueck);
        spielt_ = false;
        lauf_ = lauf;
        if (synth_) synth_->Setze(stueck_);
    }

    // Plays on from where the piece stands.
    void Spiele(const Medienspieler* spieler, std::uint64_t lauf) {
        std::lock_guard lock(sperre_);
        if (spieler_ != spieler) return;
        spielt_ = true;
        lauf_ = lauf;
    }

    // Silences at once; the piece keeps its place or goes back to its start.
    void Halte(const Medienspieler* spieler, std::uint64_t lauf, bool zumAnfang) {
        std::lock_guard lock(sperre_);
        if (spieler_ != spieler) return;
        spielt_ = false;
        lauf_ = lauf;
        if (!synth_) return;
        if (zumAnfang)
            synth_->ZumAnfang();
        else
            synth_->Verstumme();
    }

    void Entferne(const Medienspieler* spieler) {
        std::lock_guard lock(sperre_);
        if (spieler_ != spieler) return;
        spieler_ = nullptr;
        spielt_ = false;
        stueck_.reset();
        if (synth_) synth_->Setze(nullptr);
    }

    // Before the output closes: closes the open player, waits for a load in
    // progress and lets the synthesiser go.
    void Beende() {
        Medienspieler* offen = nullptr;
        {
            std::lock_guard lock(sperre_);
            offen = spieler_;
        }
        if (offen != nullptr) offen->Schliesse();
        Mix_HookMusic(nullptr, nullptr);
        WarteAufLader();
        std::lock_guard lock(sperre_);
        synth_.reset();
        ladenFehlgeschlagen_ = false;
    }

private:
    Musikausgabe() = default;

    void WarteAufLader() {
        if (lader_.joinable()) lader_.join();
    }

    // The mixer's music hook, on the audio thread. The mixer has filled the
    // buffer with silence; effects are mixed over it afterwards.
    static void Haken(void* selbst, Uint8* strom, int bytes) {
        auto& a = *static_cast<Musikausgabe*>(selbst);
        std::lock_guard lock(a.sperre_);
        if (!a.spielt_ || !a.synth_) return;
        const int frames = bytes / (2 * a.kanaele_);
        const int enden = a.synth_->Rendere(reinterpret_cast<std::int16_t*>(strom), frames, a.kanaele_);
        if (enden > 0 && a.spieler_ != nullptr) {
            Medienspieler* spieler = a.spieler_;
            const std::uint64_t lauf = a.lauf_;
            QMetaObject::invokeMethod(spieler, [spieler, lauf] { spieler->AmEnde(lauf); }, Qt::QueuedConnection);
        }
    }

    std::mutex sperre_;
    // Guarded by sperre_.
    std::unique_ptr<Synthesizer> synth_;  // loaded once, kept until the output closes
    bool ladenFehlgeschlagen_ = false;
    std::shared_ptr<const MidiStueck> stueck_;
    Medienspieler* spieler_ = nullptr;  // the player whose piece is in place
    std::uint64_t lauf_ = 0;            // its run, stamped on end reports
    bool spielt_ = false;
    int kanaele_ = 2;
    // GUI thread only.
    std::thread lader_;
};

namespace intern {

void BeendeMusik() { Musikausgabe::Die().Beende(); }

}  // namespace intern

Medienspieler::Medienspieler(QObject* parent) : QObject(parent) {}

Medienspieler::~Medienspieler() { Schliesse(); }

double Medienspieler::Length() const { return stueck_ ? stueck_->sekunden : 0.0; }

void Medienspieler::SetNotify(bool wert) {
    notify_ = wert;
    notifyGesetzt_ = true;
}

bool Medienspieler::NimmMarke(bool standard) {
    const bool melden = notifyGesetzt_ ? notify_ : standard;
    notifyGesetzt_ = false;
    return melden;
}

void Medienspieler::MeldeSpaeter(NotifyWert wert) {
    QMetaObject::invokeMethod(
        this,
        [this, wert] {
            notifyValue_ = wert;
            emit OnNotify(wert);
        },
        Qt::QueuedConnection);
}

void Medienspieler::BeendeWarten(NotifyWert wert) {
    if (!wartet_) return;
    wartet_ = false;
    MeldeSpaeter(wert);
}

void Medienspieler::PruefeGeoeffnet() const {
    if (!stueck_) throw MedienFehler("Kein Gerät geöffnet");
}

void Medienspieler::Schliesse() {
    if (!stueck_) return;
    Musikausgabe::Die().Entferne(this);
    stueck_.reset();
    modus_ = Modus::NichtBereit;
    ++lauf_;
}

void Medienspieler::Open() {
    const bool melden = NimmMarke(false);
    BeendeWarten(NotifyWert::Aborted);
    Schliesse();
    if (!StarteAudio()) throw MedienFehler("Kein Audiogerät");
    QFile datei(fileName_);
    if (fileName_.isEmpty() || !datei.open(QIODevice::ReadOnly))
        throw MedienFehler("Datei nicht lesbar: " + fileName_.toStdString());
    std::optional<MidiStueck> stueck = LiesMidiStueck(datei.readAll());
    if (!stueck) throw MedienFehler("Keine MIDI-Datei: " + fileName_.toStdString());
    if (!Musikausgabe::Die().Bereit()) throw MedienFehler("Kein MIDI-Synthesizer");
    stueck_ = std::make_shared<const MidiStueck>(std::move(*stueck));
    Musikausgabe::Die().Lege(this, stueck_, ++lauf_);
    modus_ = Modus::Gestoppt;
    if (melden) MeldeSpaeter(NotifyWert::Successful);
}

void Medienspieler::Play() {
    const bool melden = NimmMarke(true);
    PruefeGeoeffnet();
    BeendeWarten(melden ? NotifyWert::Superseded : NotifyWert::Aborted);
    if (modus_ != Modus::Spielt) {
        // After the end the piece is already going on from its start: the
        // run goes on with it.
        modus_ = Modus::Spielt;
        Musikausgabe::Die().Spiele(this, lauf_);
    }
    wartet_ = melden;
}

void Medienspieler::Stop() {
    const bool melden = NimmMarke(false);
    PruefeGeoeffnet();
    BeendeWarten(NotifyWert::Aborted);
    modus_ = Modus::Gestoppt;
    Musikausgabe::Die().Halte(this, ++lauf_, false);
    if (melden) MeldeSpaeter(NotifyWert::Successful);
}

void Medienspieler::Close() {
    const bool melden = NimmMarke(false);
    if (!stueck_) return;
    BeendeWarten(NotifyWert::Aborted);
    Schliesse();
    if (melden) MeldeSpaeter(NotifyWert::Successful);
}

void Medienspieler::AmEnde(std::uint64_t lauf) {
    if (lauf != lauf_ || modus_ != Modus::Spielt) return;  // reported before a later command
    modus_ = Modus::Gestoppt;
    if (wartet_) {
        wartet_ = false;
        notifyValue_ = NotifyWert::Successful;
        emit OnNotify(NotifyWert::Successful);
    }
    // Without a Play in the handler the piece stops, back at its start.
    if (modus_ != Modus::Spielt && stueck_) Musikausgabe::Die().Halte(this, ++lauf_, true);
}

}  // namespace pernola::platform
