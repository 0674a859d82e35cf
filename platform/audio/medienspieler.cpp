#include "medienspieler.h"

#include <QFile>
#include <QMetaObject>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "audio.h"
#include "audio_intern.h"
#include "midilaenge.h"

namespace pernola::platform {

namespace {

// What the audio thread needs to know of the music in the mixer. The GUI
// thread changes it only between mixer calls, never while calling SDL_mixer
// (the audio thread takes this lock inside SDL's own audio lock).
struct Mischstand {
    Medienspieler* spieler = nullptr;  // the player whose piece is in the mixer
    std::uint64_t nummer = 0;          // the run the mixer is playing
    std::int64_t frames = 0;           // frames mixed since the start of the piece
    std::int64_t endFrames = 0;        // length of the piece; 0 when unknown
    int bytesProFrame = 4;
};
std::mutex sperre;
Mischstand misch;

std::uint64_t zaehler = 0;                 // GUI thread
std::vector<Medienspieler*> alleSpieler;   // GUI thread

}  // namespace

namespace intern {

void SchliesseAlleMedienspieler() {
    for (Medienspieler* spieler : std::vector<Medienspieler*>(alleSpieler)) spieler->Close();
}

}  // namespace intern

Medienspieler::Medienspieler(QObject* parent) : QObject(parent) { alleSpieler.push_back(this); }

Medienspieler::~Medienspieler() {
    alleSpieler.erase(std::remove(alleSpieler.begin(), alleSpieler.end(), this), alleSpieler.end());
    Schliesse();
}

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

void Medienspieler::NeueNummer(bool zaehlerAufNull) {
    nummer_ = ++zaehler;
    std::lock_guard lock(sperre);
    misch.spieler = this;
    misch.nummer = nummer_;
    if (zaehlerAufNull) misch.frames = 0;
}

void Medienspieler::Schliesse() {
    if (musik_ == nullptr) return;
    {
        std::lock_guard lock(sperre);
        if (misch.spieler == this) misch.spieler = nullptr;
    }
    // The output closes only after every player has closed (BeendeAudio).
    Mix_FreeMusic(musik_);
    musik_ = nullptr;
    modus_ = Modus::NichtBereit;
    stelle_ = Stelle::Anfang;
    mischerLaeuftWeiter_ = false;
}

void Medienspieler::Close() {
    const bool melden = NimmMarke(false);
    error_ = 0;
    if (musik_ == nullptr) return;
    BeendeWarten(NotifyWert::Aborted);
    Schliesse();
    if (melden) MeldeSpaeter(NotifyWert::Successful);
}

void Medienspieler::Open() {
    const bool melden = NimmMarke(false);
    BeendeWarten(NotifyWert::Aborted);
    Schliesse();
    error_ = 1;
    if (!StarteAudio()) throw MedienFehler("Kein Audiogerät");
    QFile datei(fileName_);
    if (fileName_.isEmpty() || !datei.open(QIODevice::ReadOnly))
        throw MedienFehler("Datei nicht lesbar: " + fileName_.toStdString());
    dauer_ = MidiSpieldauer(datei.readAll()).value_or(-1.0);
    datei.close();
    musik_ = Mix_LoadMUS(QFile::encodeName(fileName_).constData());
    if (musik_ == nullptr) throw MedienFehler(Mix_GetError());
    if (dauer_ < 0 && Mix_GetMusicType(musik_) == MUS_MID) {
        // The synthesiser takes any file named .mid and falls silent on
        // playing; a sequencer refuses to open what is no MIDI file.
        Mix_FreeMusic(musik_);
        musik_ = nullptr;
        throw MedienFehler("Keine MIDI-Datei: " + fileName_.toStdString());
    }

    const Ausgabeformat format = AktuellesAusgabeformat();
    {
        std::lock_guard lock(sperre);
        misch.spieler = this;
        misch.frames = 0;
        misch.bytesProFrame = std::max(1, format.bytesProFrame);
        misch.endFrames = dauer_ > 0 ? std::llround(dauer_ * format.frequenz) : 0;
    }
    Mix_HookMusicFinished(&Medienspieler::MusikBeendet);
    Mix_SetPostMix(&Medienspieler::NachDemMischen, nullptr);
    error_ = 0;
    modus_ = Modus::Gestoppt;
    stelle_ = Stelle::Anfang;
    if (melden) MeldeSpaeter(NotifyWert::Successful);
}

void Medienspieler::PruefeGeoeffnet() {
    if (musik_ != nullptr) return;
    error_ = 1;
    throw MedienFehler("Kein Gerät geöffnet");
}

void Medienspieler::Play() {
    const bool melden = NimmMarke(true);
    PruefeGeoeffnet();
    error_ = 0;
    BeendeWarten(melden ? NotifyWert::Superseded : NotifyWert::Aborted);
    if (modus_ != Modus::Spielt) {
        int ergebnis = 0;
        if (stelle_ == Stelle::Ende && mischerLaeuftWeiter_) {
            // The mixer went on from the start at the end: that is the rewind.
            NeueNummer(false);
        } else if (stelle_ == Stelle::Mitte) {
            NeueNummer(false);
            Mix_ResumeMusic();
        } else {
            // A piece held at its end goes first; its finish report is then
            // out of date.
            Mix_HaltMusic();
            NeueNummer(true);
            // With a known length the mixer loops on its own, so that a new
            // Play at the end continues seamlessly; the end is marked by
            // counting frames (NachDemMischen).
            ergebnis = Mix_PlayMusic(musik_, dauer_ > 0 ? -1 : 0);
            Mix_ResumeMusic();
        }
        mischerLaeuftWeiter_ = false;
        if (ergebnis != 0) {
            error_ = 1;
            stelle_ = Stelle::Anfang;
            if (melden) MeldeSpaeter(NotifyWert::Failure);
            return;
        }
        modus_ = Modus::Spielt;
        stelle_ = Stelle::Mitte;
    }
    wartet_ = melden;
}

void Medienspieler::Stop() {
    const bool melden = NimmMarke(false);
    PruefeGeoeffnet();
    error_ = 0;
    BeendeWarten(NotifyWert::Aborted);
    if (modus_ == Modus::Spielt || mischerLaeuftWeiter_) {
        NeueNummer(false);
        Mix_PauseMusic();
        if (modus_ == Modus::Spielt) stelle_ = Stelle::Mitte;
        modus_ = Modus::Gestoppt;
        mischerLaeuftWeiter_ = false;
    }
    if (melden) MeldeSpaeter(NotifyWert::Successful);
}

void Medienspieler::AmEnde(std::uint64_t nummer, bool mischerLaeuftWeiter) {
    if (nummer != nummer_ || modus_ != Modus::Spielt) return;
    modus_ = Modus::Gestoppt;
    stelle_ = Stelle::Ende;
    mischerLaeuftWeiter_ = mischerLaeuftWeiter;
    if (wartet_) {
        wartet_ = false;
        notifyValue_ = NotifyWert::Successful;
        emit OnNotify(NotifyWert::Successful);
    }
    if (modus_ != Modus::Spielt && mischerLaeuftWeiter_ && musik_ != nullptr) {
        // Nobody played on: hold the piece at its end.
        NeueNummer(false);
        Mix_PauseMusic();
        mischerLaeuftWeiter_ = false;
    }
}

void Medienspieler::Melde(Medienspieler* spieler, std::uint64_t nummer, bool mischerLaeuftWeiter) {
    QMetaObject::invokeMethod(
        spieler, [spieler, nummer, mischerLaeuftWeiter] { spieler->AmEnde(nummer, mischerLaeuftWeiter); },
        Qt::QueuedConnection);
}

void Medienspieler::MusikBeendet() {
    // SDL_mixer calls this on its audio thread when a piece has run out, and
    // inside Mix_HaltMusic on the caller's thread.
    std::lock_guard lock(sperre);
    if (misch.spieler != nullptr) Melde(misch.spieler, misch.nummer, false);
}

void Medienspieler::NachDemMischen(void*, std::uint8_t*, int laenge) {
    // Runs on the audio thread after each mixing buffer, inside SDL's audio
    // lock, so the music cannot start or stop while it counts.
    if (!Mix_PlayingMusic() || Mix_PausedMusic()) return;
    std::lock_guard lock(sperre);
    if (misch.spieler == nullptr || misch.endFrames <= 0) return;
    misch.frames += laenge / misch.bytesProFrame;
    if (misch.frames >= misch.endFrames) {
        misch.frames -= misch.endFrames;
        Melde(misch.spieler, misch.nummer, true);
    }
}

}  // namespace pernola::platform
