// Keeps one file up to date from a thread of its own: the window's thread
// hands over the newest content, or asks for the file's removal, and goes on
// at once, while the disk takes its time (the lock, a temporary file, fsync,
// the rename: 5 to 50 ms on a local disk, more on a slow or network one, up
// to the lock's 5 s while another Pernola saves). Only the newest request
// counts: one not yet begun when a newer one comes is dropped. The thread is
// made at the first request.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace pernola {

class Schreibfaden {
public:
    // `gescheitert` is called on the writing thread when a save fails.
    Schreibfaden(QString pfad, std::function<void()> gescheitert);
    // Does what was asked, then ends.
    ~Schreibfaden();
    Schreibfaden(const Schreibfaden&) = delete;
    Schreibfaden& operator=(const Schreibfaden&) = delete;

    // Replaces the file's content, as platform::ErsetzeDatei does.
    void Schreibe(QByteArray inhalt);
    // Removes the file, if what it holds is this writer's: written by it, or
    // taken over with Uebernimm.
    void Loesche();
    // The file as it stands now counts as this writer's.
    void Uebernimm();
    // Returns once every request so far has been done.
    void Warte();
    // Whether the file holds what this writer last wrote or took over, as
    // far as the requests done so far go.
    bool HaeltEigenes() const { return eigenes_; }

private:
    struct Auftrag {
        bool loeschen = false;
        QByteArray inhalt;
    };
    void Stelle(Auftrag auftrag);
    void Arbeite();

    const QString pfad_;
    const std::function<void()> gescheitert_;

    std::mutex mutex_;
    std::condition_variable neu_;
    std::condition_variable erledigt_;
    std::optional<Auftrag> auftrag_;
    bool laeuft_ = false;
    bool ende_ = false;
    std::atomic<bool> eigenes_ = false;
    std::thread faden_;
};

}  // namespace pernola
