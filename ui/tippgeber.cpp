#include "tippgeber.h"

#include <QMetaObject>

namespace pernola {

Tippgeber::Tippgeber(std::function<void(const Tippantwort&)> melde, std::uint64_t budget, QObject* parent)
    : QObject(parent), melde_(std::move(melde)), budget_(budget), arbeiter_([this] { Lauf(); }) {}

Tippgeber::~Tippgeber() {
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        ende_ = true;
        abbruch_ = true;
    }
    wecker_.notify_one();
    arbeiter_.join();
}

void Tippgeber::Frage(std::uint64_t kennung, int spielform, const std::array<std::uint8_t, 50>& brett,
                      bool ersteEntnahme) {
    {
        std::lock_guard<std::mutex> sperre(mutex_);
        auftrag_ = Auftrag{kennung, spielform, AlsBitbrett(spielform, brett), ersteEntnahme};
        gueltig_ = kennung;
        abbruch_ = true;  // a search still running gives way
    }
    wecker_.notify_one();
}

void Tippgeber::Abbrechen() {
    std::lock_guard<std::mutex> sperre(mutex_);
    auftrag_.reset();
    gueltig_ = 0;
    abbruch_ = true;
}

void Tippgeber::Lauf() {
    std::unique_lock<std::mutex> sperre(mutex_);
    for (;;) {
        wecker_.wait(sperre, [this] { return ende_ || auftrag_.has_value(); });
        if (ende_) return;
        const Auftrag a = *auftrag_;
        auftrag_.reset();
        abbruch_ = false;
        sperre.unlock();
        const Tippantwort antwort = Rechne(a);
        sperre.lock();
        if (ende_) return;
        if (gueltig_ != a.kennung) continue;
        // Delivered on the window's thread; dropped if this object is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, antwort] {
                if (gueltig_ == antwort.kennung) melde_(antwort);
            },
            Qt::QueuedConnection);
    }
}

Tippantwort Tippgeber::Rechne(const Auftrag& a) {
    if (!loeser_) loeser_ = std::make_unique<Loeser>();
    Tippantwort antwort;
    antwort.kennung = a.kennung;
    if (!a.ersteEntnahme) {
        antwort.tipp = loeser_->Frage(a.spielform, a.steine, budget_, &abbruch_);
        return antwort;
    }
    // Before the first removal: the hole to empty.
    antwort.loch = loeser_->ErstesLoch(a.spielform, budget_, &abbruch_);
    return antwort;
}

}  // namespace pernola
