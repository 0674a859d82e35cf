/*
 * Keeps one file up to date from a worker thread that the first request starts. A single slot
 * under the mutex holds the newest request not yet begun, so each call to Stelle replaces any
 * request still waiting there. Arbeite empties the slot, sets laeuft_ and does the disk work with
 * the lock released. Warte sleeps until the slot is empty and nothing runs, and the destructor
 * lets a waiting request finish before the thread ends.
 */
#include "schreibfaden.h"

#include <QFile>

#include "datei.h"

namespace pernola {

Schreibfaden::Schreibfaden(QString pfad, std::function<void()> gescheitert)
    : pfad_(std::move(pfad)), gescheitert_(std::move(gescheitert)) {}

Schreibfaden::~Schreibfaden() {
    {
        const std::lock_guard sperre(mutex_);
        ende_ = true;
    }
    neu_.notify_one();
    if (faden_.joinable()) faden_.join();
}

void Schreibfaden::Schreibe(QByteArray inhalt) { Stelle(Auftrag{false, std::move(inhalt)}); }

void Schreibfaden::Loesche() {
    {
        // Nothing written or taken over, and nothing under way: there is
        // nothing of this writer's to remove, and no thread is needed.
        const std::lock_guard sperre(mutex_);
        if (!eigenes_ && !auftrag_ && !laeuft_) return;
    }
    Stelle(Auftrag{true, {}});
}

void Schreibfaden::Uebernimm() {
    // Waiting first means no earlier write or removal can still change eigenes_ after it is set
    // here.
    Warte();
    eigenes_ = true;
}

void Schreibfaden::Warte() {
    std::unique_lock sperre(mutex_);
    erledigt_.wait(sperre, [this] { return !auftrag_ && !laeuft_; });
}

void Schreibfaden::Stelle(Auftrag auftrag) {
    {
        const std::lock_guard sperre(mutex_);
        auftrag_ = std::move(auftrag);
        if (!faden_.joinable()) faden_ = std::thread([this] { Arbeite(); });
    }
    neu_.notify_one();
}

void Schreibfaden::Arbeite() {
    std::unique_lock sperre(mutex_);
    for (;;) {
        neu_.wait(sperre, [this] { return auftrag_ || ende_; });
        // The predicate checks auftrag_ before ende_, so a request still in the slot when the
        // destructor sets ende_ is carried out before the loop returns.
        if (!auftrag_) return;
        const Auftrag auftrag = std::move(*auftrag_);
        auftrag_.reset();
        laeuft_ = true;
        // The lock is released for the disk work, so Schreibe can queue a newer request and Warte
        // can wait while a slow save or the failure callback runs.
        sperre.unlock();
        if (auftrag.loeschen) {
            if (eigenes_) QFile::remove(pfad_);
            eigenes_ = false;
        } else if (platform::ErsetzeDatei(pfad_, auftrag.inhalt)) {
            eigenes_ = true;
        } else if (gescheitert_) {
            gescheitert_();
        }
        sperre.lock();
        laeuft_ = false;
        erledigt_.notify_all();
    }
}

}  // namespace pernola
