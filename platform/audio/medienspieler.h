// The media player: plays one music file (a MIDI piece) over SDL2_mixer with
// the commands and completion notifications of a media control device.
//
// Commands (all on the GUI thread):
//   Open   closes a device that is still open, then opens FileName, positioned
//          at the start; throws MedienFehler when the file cannot be played.
//   Play   throws MedienFehler when no device is open. At the end of the piece
//          it first rewinds to the start (automatic rewind), after a Stop it
//          goes on from where it stopped. Returns at once; the piece plays to
//          its end and stops there.
//   Stop   throws MedienFehler when no device is open; silences at once.
//   Close  closes the device (also done by the destructor, silently).
//
// Notifications. Notify holds a value and a mark that it was set since the
// last command. The next command asks for a completion notification exactly
// when the value is true; Play also asks for one when Notify was not set
// since the previous command. A Play that asked for one is answered by
// OnNotify(Successful) when the piece reaches its end, by Superseded when a
// later Play asking for a notification takes over, by Aborted when Stop,
// Close, Open or a Play without notification interrupts it, and by Failure
// when playing could not start. Open and Stop that asked for one answer
// Successful once done. Every notification arrives later as its own event of
// the GUI thread's event loop, never inside the command.
//
// At the end of a piece the mixer goes straight on with the start of the
// piece; a Play issued while OnNotify(Successful) is being delivered (a
// direct connection) therefore continues without the smallest gap. Without
// such a Play the player stops at the end.
//
// The mixer plays one music at a time: a program has one player.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <stdexcept>

struct _Mix_Music;

namespace pernola::platform {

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
    // 0 when the last command succeeded; Play keeps its failure here instead
    // of throwing.
    int Error() const { return error_; }
    Modus Mode() const { return modus_; }
    // Playing time of the open piece in seconds, or a negative value when it
    // is not known.
    double Length() const { return dauer_; }

    void Open();
    void Play();
    void Stop();
    void Close();

signals:
    void OnNotify(pernola::platform::Medienspieler::NotifyWert wert);

private:
    enum class Stelle { Anfang, Mitte, Ende };

    bool NimmMarke(bool standard);
    // Throws MedienFehler (and records the error) when no device is open.
    void PruefeGeoeffnet();
    void MeldeSpaeter(NotifyWert wert);
    void BeendeWarten(NotifyWert wert);
    void Schliesse();
    void NeueNummer(bool zaehlerAufNull);
    void AmEnde(std::uint64_t nummer, bool mischerLaeuftWeiter);

    static void MusikBeendet();
    static void NachDemMischen(void* udata, std::uint8_t* strom, int laenge);
    static void Melde(Medienspieler* spieler, std::uint64_t nummer, bool mischerLaeuftWeiter);

    QString fileName_;
    bool notify_ = false;
    bool notifyGesetzt_ = false;
    NotifyWert notifyValue_ = NotifyWert::Successful;
    int error_ = 0;
    _Mix_Music* musik_ = nullptr;
    double dauer_ = -1.0;
    Modus modus_ = Modus::NichtBereit;
    Stelle stelle_ = Stelle::Anfang;
    bool mischerLaeuftWeiter_ = false;  // at the end, the mixer has gone on from the start
    bool wartet_ = false;               // a Play waits for its notification
    std::uint64_t nummer_ = 0;          // number of the playing run this player expects
};

}  // namespace pernola::platform
