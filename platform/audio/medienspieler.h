// The media player: plays one music file (a MIDI piece) with the commands and
// completion notifications of a media control device. The program loops the
// piece with it: Open, Notify := true, Play, and Play again on every
// notification while Notify is true.
//
// Commands (all on the GUI thread; none of them waits for the synthesiser):
//   Open   closes what is open, then opens FileName at its start; throws
//          MedienFehler when there is no audio output or no SoundFont, or the
//          file is no readable MIDI file.
//   Play   throws MedienFehler when nothing is open. Plays on from where the
//          piece stands: its start after Open and after its end. Returns at
//          once.
//   Stop   throws MedienFehler when nothing is open; silences at once, the
//          piece keeps its place.
//   Close  closes (also done by the destructor).
//
// Notify holds a value and a mark that it was set since the last command.
// The next command asks for a completion notification exactly when the value
// is true; Play also asks for one when Notify was not set since the previous
// command. A Play that asked for one is answered by OnNotify(Successful) when
// the piece reaches its end, by Superseded when a later Play asking for a
// notification takes over, and by Aborted when Stop, Close, Open or a Play
// without notification comes first. Open and Stop that asked for one answer
// Successful. Every notification arrives later as its own event of the GUI
// thread's event loop, never inside a command.
//
// At its end the piece goes straight on from its start, its last notes still
// sounding; a Play made while OnNotify(Successful) is delivered (a direct
// connection) keeps it going without the smallest seam. Without such a Play
// the player stops, the piece back at its start.
//
// The synthesiser and its SoundFont are loaded once, on a thread of their
// own, at the first Open; until they are there the piece waits at its start
// in silence. A SoundFont that passes the checks of Open and still cannot be
// loaded leaves the music silent, and every later Open fails.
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

// A media command that failed: no device open, or a file that cannot be played.
class MedienFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
    // Playing time of the open piece in seconds; 0 when nothing is open.
    double Length() const;

    void Open();
    void Play();
    void Stop();
    void Close();

signals:
    void OnNotify(pernola::platform::Medienspieler::NotifyWert wert);

private:
    // Takes the Notify mark: whether this command asks for a notification.
    bool NimmMarke(bool standard);
    void PruefeGeoeffnet() const;
    void MeldeSpaeter(NotifyWert wert);
    // Answers a Play that waits for its notification.
    void BeendeWarten(NotifyWert wert);
    void Schliesse();
    // The audio thread reports that run `lauf` passed the end of the piece.
    void AmEnde(std::uint64_t lauf);

    friend class Musikausgabe;

    QString fileName_;
    bool notify_ = false;
    bool notifyGesetzt_ = false;
    NotifyWert notifyValue_ = NotifyWert::Successful;
    Modus modus_ = Modus::NichtBereit;
    std::shared_ptr<const MidiStueck> stueck_;  // the open piece
    bool wartet_ = false;                       // a Play waits for its notification
    std::uint64_t lauf_ = 0;                    // this player's playing run; see AmEnde
};

}  // namespace pernola::platform
