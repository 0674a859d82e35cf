// The media player: plays one music file (a MIDI piece) with the commands and
// completion notifications of a media control device. The program loops the
// piece with it: Open, Notify := true, Play, and Play again on every
// notification while Notify is true.
//
// Commands (all on the GUI thread; none of them waits for the synthesiser or
// for the disk beyond looking the file up):
//   Open   closes what is open, then opens FileName at its start; throws
//          MedienFehler when there is no audio output, the file is missing,
//          unreadable or larger than HoechsteMidiGroesse, or there is no
//          usable SoundFont. The file is read on a thread of its own: the
//          piece waits at its start in silence until it is there, and a file
//          that turns out to be no MIDI file is reported by Fehlgeschlagen.
//   Play   throws MedienFehler when nothing is open. Plays on from where the
//          piece stands: its start after Open and after its end. Returns at
//          once.
//   Stop   throws MedienFehler when nothing is open; fades the music out
//          over a few tens of milliseconds, the piece keeping the place it
//          has reached then.
//   Close  closes (also done by the destructor); the music fades out.
//
// Notify holds a value and a mark that it was set since the last command.
// The next command asks for a completion notification exactly when the value
// is true; Play also asks for one when Notify was not set since the previous
// command. A Play that asked for one is answered by OnNotify(Successful) when
// the piece reaches its end, by Superseded when a later Play asking for a
// notification takes over, by Aborted when Stop, Close, Open or a Play
// without notification comes first, and by Failure when the open piece
// fails (Fehlgeschlagen). Open and Stop that asked for one answer Successful.
// Every notification arrives later as its own event of the GUI thread's
// event loop, never inside a command.
//
// At its end the piece goes straight on from its start, its last notes still
// sounding; a Play made while OnNotify(Successful) is delivered (a direct
// connection) keeps it going without the smallest seam. Without such a Play
// the player stops, the piece back at its start.
//
// The synthesiser and its SoundFont are loaded once, on the same thread, at
// the first Open. A SoundFont that passes the checks of Open and still cannot
// be loaded closes the player that waits for it with Fehlgeschlagen, and
// every later Open fails.
//
// The output plays one piece at a time: a program has one player.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace pernola::platform {

struct MidiStueck;

// Why music cannot play: the file (missing, unreadable, too large, no MIDI
// file, or no audio output to play it on), or the SoundFont (none installed,
// or one that FluidSynth cannot load).
enum class Musikfehler { Keiner, Datei, KeineSoundFont, SoundFontKaputt };

// A media command that failed: no device open, or a file that cannot be played.
class MedienFehler : public std::runtime_error {
public:
    MedienFehler(Musikfehler grund, const std::string& text) : std::runtime_error(text), grund_(grund) {}
    Musikfehler Grund() const { return grund_; }

private:
    Musikfehler grund_;
};

class Medienspieler : public QObject {
    Q_OBJECT
public:
    enum class NotifyWert { Successful, Superseded, Aborted, Failure };
    Q_ENUM(NotifyWert)
    enum class Modus { NichtBereit, Gestoppt, Spielt };
    Q_ENUM(Modus)

    explicit Medienspieler(QObject* parent = nullptr);
    ~Medienspieler() override;

    QString FileName() const { return fileName_; }
    void SetFileName(const QString& datei) { fileName_ = datei; }

    bool Notify() const { return notify_; }
    void SetNotify(bool wert);

    // The kind of the last notification delivered.
    NotifyWert NotifyValue() const { return notifyValue_; }
    Modus Mode() const { return modus_; }
    // Playing time of the open piece in seconds; 0 when nothing is open or
    // the piece is still being read.
    double Length() const;

    void Open();
    void Play();
    void Stop();
    void Close();

signals:
    void OnNotify(pernola::platform::Medienspieler::NotifyWert wert);
    // The open piece cannot play after all (it is no MIDI file, or the
    // SoundFont could not be loaded): the player has closed. Arrives as its
    // own event, after the Failure notification of a waiting Play.
    void Fehlgeschlagen(pernola::platform::Musikfehler grund);

private:
    // Takes the Notify mark: whether this command asks for a notification.
    bool NimmMarke(bool standard);
    void PruefeGeoeffnet() const;
    void MeldeSpaeter(NotifyWert wert);
    // Answers a Play that waits for its notification.
    void BeendeWarten(NotifyWert wert);
    void Schliesse();
    // Reports from the music's threads, each as a queued call.
    // The audio thread: run `lauf` passed the end of the piece.
    void AmEnde(std::uint64_t lauf);
    // The reading thread: the piece of opening `oeffnung` is there, or it
    // or the SoundFont failed.
    void Gelesen(std::uint64_t oeffnung, std::shared_ptr<const MidiStueck> stueck);
    void Gescheitert(std::uint64_t oeffnung, Musikfehler grund);

    friend class Musikausgabe;

    QString fileName_;
    bool notify_ = false;
    bool notifyGesetzt_ = false;
    NotifyWert notifyValue_ = NotifyWert::Successful;
    Modus modus_ = Modus::NichtBereit;
    bool offen_ = false;                        // Open succeeded, not closed since
    std::shared_ptr<const MidiStueck> stueck_;  // the open piece, once read
    bool wartet_ = false;                       // a Play waits for its notification
    std::uint64_t lauf_ = 0;                    // this player's playing run; see AmEnde
    std::uint64_t oeffnung_ = 0;                // counts Open and Close; see Gelesen
};

}  // namespace pernola::platform
