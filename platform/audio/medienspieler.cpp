#include "medienspieler.h"

#include <QFileInfo>
#include <QMetaObject>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "audio.h"
#include "audio_intern.h"
#include "midistueck.h"
#include "synthesizer.h"

namespace pernola::platform {

// The music's side of the audio output, one for the process. The GUI thread
// (the player's commands), the audio thread (the mixer's music hook, which
// renders the synthesiser buffer by buffer) and a thread of its own that
// loads the SoundFont and reads the pieces share the fields below the lock,
// and touch them only while holding it: the hook for one buffer (about a
// millisecond), a command for a few assignments. Loading and reading run
// outside the lock; what they bring is handed over under it.
//
// The ways back to the GUI thread are reports posted to the player as
// queued calls, only while that player is the one in place (its destructor
// removes it under the lock): the hook's AmEnde(lauf), the reader's
// Gelesen(oeffnung) and Gescheitert(oeffnung). A player numbers its runs
// (every Open, Stop, Close and stop at the end starts a new one) and its
// openings, so a report that arrives after a later command is recognised
// and dropped.
//
// Sound that is playing is never cut: a stop, a new piece or a close lets
// the hook fade the synthesiser's output out first (intern::AusblendMs), and
// only then silences the voices or puts the new piece in place. The command
// itself returns at once.
class Musikausgabe {
public:
    static Musikausgabe& Die() {
        static Musikausgabe ausgabe;
        return ausgabe;
    }
    ~Musikausgabe() { StoppeArbeiter(); }

    // Whether music can play: Keiner when the synthesiser is there or on its
    // way (the first call starts the thread that loads it).
    Musikfehler Bereit() {
        {
            std::lock_guard lock(sperre_);
            if (synth_) return Musikfehler::Keiner;
            if (ladenFehlgeschlagen_) return Musikfehler::SoundFontKaputt;
        }
        if (arbeiter_.joinable()) return Musikfehler::Keiner;
        const Ausgabeformat format = AktuellesAusgabeformat();
        if (format.frequenz <= 0) return Musikfehler::Datei;
        const std::optional<QString> soundfont = SoundFontPfad();
        if (!soundfont) return Musikfehler::KeineSoundFont;
        {
            std::lock_guard lock(sperre_);
            frequenz_ = format.frequenz;
            kanaele_ = std::max(1, format.kanaele);
            ende_ = false;
        }
        // Outside the lock: the mixer takes its own, which the hook holds
        // while it takes ours.
        Mix_HookMusic(&Musikausgabe::Haken, this);
        arbeiter_ = std::thread(&Musikausgabe::Arbeite, this, *soundfont);
        return Musikfehler::Keiner;
    }

    // Opening `oeffnung` of the player: its piece is read from `datei` and
    // put in place, silent, at its start; what played before fades out.
    void Lege(Medienspieler* spieler, const QString& datei, std::uint64_t oeffnung, std::uint64_t lauf) {
        std::lock_guard lock(sperre_);
        const bool klang = spielt_;
        spieler_ = spieler;
        oeffnung_ = oeffnung;
        lauf_ = lauf;
        spielt_ = false;
        stueck_.reset();
        if (ladenFehlgeschlagen_) {
            // Loading failed before this player was in place, so nobody
            // heard of it yet.
            Melde([oeffnung](Medienspieler* s) { s->Gescheitert(oeffnung, Musikfehler::SoundFontKaputt); });
            return;
        }
        Wechsle(Danach::Setzen, klang);
        auftrag_ = datei;
        wecker_.notify_one();
    }

    // Plays on from where the piece stands.
    void Spiele(const Medienspieler* spieler, std::uint64_t lauf) {
        std::lock_guard lock(sperre_);
        if (spieler_ != spieler) return;
        spielt_ = true;
        lauf_ = lauf;
    }

    // Fades out; then the piece keeps its place or goes back to its start.
    void Halte(const Medienspieler* spieler, std::uint64_t lauf, bool zumAnfang) {
        std::lock_guard lock(sperre_);
        if (spieler_ != spieler) return;
        const bool klang = spielt_;
        spielt_ = false;
        lauf_ = lauf;
        Wechsle(zumAnfang ? Danach::ZumAnfang : Danach::Verstummen, klang);
    }

    void Entferne(const Medienspieler* spieler) {
        std::lock_guard lock(sperre_);
        if (spieler_ != spieler) return;
        const bool klang = spielt_;
        spieler_ = nullptr;
        spielt_ = false;
        stueck_.reset();
        auftrag_.reset();
        Wechsle(Danach::Setzen, klang);
    }

    // Before the output closes: closes the open player, waits for the
    // thread that loads and reads and lets the synthesiser go.
    void Beende() {
        Medienspieler* offen = nullptr;
        {
            std::lock_guard lock(sperre_);
            offen = spieler_;
        }
        if (offen != nullptr) offen->Schliesse();
        Mix_HookMusic(nullptr, nullptr);
        StoppeArbeiter();
        std::lock_guard lock(sperre_);
        synth_.reset();
        ladenFehlgeschlagen_ = false;
        blendet_ = false;
        danach_ = Danach::Nichts;
    }

private:
    // What follows a fade-out; a later one includes the earlier.
    enum class Danach { Nichts, Verstummen, ZumAnfang, Setzen };

    Musikausgabe() = default;

    void StoppeArbeiter() {
        if (!arbeiter_.joinable()) return;
        {
            std::lock_guard lock(sperre_);
            ende_ = true;
            auftrag_.reset();
        }
        wecker_.notify_one();
        arbeiter_.join();
    }

    // Under the lock: brings the synthesiser to the state `was` asks for,
    // at once when nothing sounds (`klang`: the hook was rendering), or
    // after a fade-out.
    void Wechsle(Danach was, bool klang) {
        if (!synth_) return;  // the loading thread puts the piece in place
        if (!blendet_ && !klang) {
            Fuehre(was);
            return;
        }
        if (!blendet_) {
            blendet_ = true;
            geblendet_ = 0;
        }
        danach_ = std::max(danach_, was);
    }

    void Fuehre(Danach was) {
        switch (was) {
            case Danach::Nichts: break;
            case Danach::Verstummen: synth_->Verstumme(); break;
            case Danach::ZumAnfang: synth_->ZumAnfang(); break;
            case Danach::Setzen: synth_->Setze(stueck_); break;
        }
    }

    // Under the lock: posts a report to the player in place.
    template <typename Bericht>
    void Melde(Bericht bericht) {
        if (spieler_ == nullptr) return;
        QMetaObject::invokeMethod(spieler_, [spieler = spieler_, bericht] { bericht(spieler); }, Qt::QueuedConnection);
    }

    // The thread that loads the synthesiser, then reads each piece asked for.
    void Arbeite(QString soundfont) {
        std::unique_lock lock(sperre_);
        const int frequenz = frequenz_;
        lock.unlock();
        std::unique_ptr<Synthesizer> synth = Synthesizer::Lade(soundfont, frequenz);
        lock.lock();
        if (synth) {
            synth->Setze(stueck_);
            synth_ = std::move(synth);
        } else {
            ladenFehlgeschlagen_ = true;
            Melde([oeffnung = oeffnung_](Medienspieler* s) { s->Gescheitert(oeffnung, Musikfehler::SoundFontKaputt); });
        }
        for (;;) {
            wecker_.wait(lock, [this] { return ende_ || auftrag_.has_value(); });
            if (ende_) return;
            const QString datei = *auftrag_;
            const std::uint64_t oeffnung = oeffnung_;
            auftrag_.reset();
            lock.unlock();
            std::optional<MidiStueck> gelesen = LiesMidiDatei(datei);
            lock.lock();
            if (spieler_ == nullptr || oeffnung_ != oeffnung) continue;  // opened or closed since
            if (!gelesen) {
                Melde([oeffnung](Medienspieler* s) { s->Gescheitert(oeffnung, Musikfehler::Datei); });
                continue;
            }
            stueck_ = std::make_shared<const MidiStueck>(std::move(*gelesen));
            // Nothing of this opening has sounded: no fade of its own.
            Wechsle(Danach::Setzen, false);
            Melde([oeffnung, stueck = stueck_](Medienspieler* s) { s->Gelesen(oeffnung, stueck); });
        }
    }

    // The mixer's music hook, on the audio thread. The mixer has filled the
    // buffer with silence; effects are mixed over it afterwards.
    static void Haken(void* selbst, Uint8* strom, int bytes) {
        auto& a = *static_cast<Musikausgabe*>(selbst);
        std::lock_guard lock(a.sperre_);
        if (!a.synth_) return;
        auto* ziel = reinterpret_cast<std::int16_t*>(strom);
        const int frames = bytes / (2 * a.kanaele_);
        int fertig = 0;
        if (a.blendet_) {
            // The run that fades has ended: an end passed now is not reported.
            const int gesamt = intern::AusblendFrames(a.frequenz_);
            fertig = std::min(frames, gesamt - a.geblendet_);
            a.synth_->Rendere(ziel, fertig, a.kanaele_);
            intern::Blende(ziel, fertig, a.kanaele_, a.geblendet_, gesamt);
            if (a.geblendet_ >= gesamt) {
                a.blendet_ = false;
                a.Fuehre(std::exchange(a.danach_, Danach::Nichts));
            }
        }
        if (!a.spielt_ || fertig >= frames) return;
        const int enden = a.synth_->Rendere(ziel + static_cast<std::ptrdiff_t>(fertig) * a.kanaele_, frames - fertig, a.kanaele_);
        if (enden > 0) a.Melde([lauf = a.lauf_](Medienspieler* s) { s->AmEnde(lauf); });
    }

    std::mutex sperre_;
    std::condition_variable wecker_;
    // Guarded by sperre_.
    std::unique_ptr<Synthesizer> synth_;  // loaded once, kept until the output closes
    bool ladenFehlgeschlagen_ = false;
    bool ende_ = false;                  // the loading and reading thread is to end
    std::optional<QString> auftrag_;     // a piece to read
    std::shared_ptr<const MidiStueck> stueck_;
    Medienspieler* spieler_ = nullptr;  // the player whose piece is in place
    std::uint64_t oeffnung_ = 0;        // its opening, stamped on reading reports
    std::uint64_t lauf_ = 0;            // its run, stamped on end reports
    bool spielt_ = false;
    bool blendet_ = false;  // a fade-out is under way
    int geblendet_ = 0;     // frames of it done
    Danach danach_ = Danach::Nichts;
    int frequenz_ = 0;
    int kanaele_ = 2;
    // GUI thread only.
    std::thread arbeiter_;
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
    if (!offen_) throw MedienFehler(Musikfehler::Datei, "Kein Gerät geöffnet");
}

void Medienspieler::Schliesse() {
    if (!offen_) return;
    Musikausgabe::Die().Entferne(this);
    offen_ = false;
    stueck_.reset();
    modus_ = Modus::NichtBereit;
    ++lauf_;
    ++oeffnung_;
}

void Medienspieler::Open() {
    const bool melden = NimmMarke(false);
    BeendeWarten(NotifyWert::Aborted);
    Schliesse();
    if (!StarteAudio()) throw MedienFehler(Musikfehler::Datei, "Kein Audiogerät");
    // Only looked up here; the reading thread reads it.
    const QFileInfo datei(fileName_);
    if (fileName_.isEmpty() || !datei.isFile() || !datei.isReadable())
        throw MedienFehler(Musikfehler::Datei, "Datei nicht lesbar: " + fileName_.toStdString());
    if (!MidiGroesseErlaubt(datei.size()))
        throw MedienFehler(Musikfehler::Datei, "Datei zu groß: " + fileName_.toStdString());
    if (const Musikfehler fehler = Musikausgabe::Die().Bereit(); fehler != Musikfehler::Keiner)
        throw MedienFehler(fehler, "Kein MIDI-Synthesizer");
    offen_ = true;
    modus_ = Modus::Gestoppt;
    Musikausgabe::Die().Lege(this, fileName_, ++oeffnung_, ++lauf_);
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
    if (!offen_) return;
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
    if (modus_ != Modus::Spielt && offen_) Musikausgabe::Die().Halte(this, ++lauf_, true);
}

void Medienspieler::Gelesen(std::uint64_t oeffnung, std::shared_ptr<const MidiStueck> stueck) {
    if (oeffnung == oeffnung_ && offen_) stueck_ = std::move(stueck);
}

void Medienspieler::Gescheitert(std::uint64_t oeffnung, Musikfehler grund) {
    if (oeffnung != oeffnung_ || !offen_) return;  // opened or closed since
    const bool wartete = std::exchange(wartet_, false);
    Schliesse();
    if (wartete) {
        notifyValue_ = NotifyWert::Failure;
        emit OnNotify(NotifyWert::Failure);
    }
    emit Fehlgeschlagen(grund);
}

}  // namespace pernola::platform
