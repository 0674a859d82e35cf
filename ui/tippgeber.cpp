#include "tippgeber.h"

#include <QMetaObject>

#include <algorithm>
#include <vector>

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
    // Before the first removal: the holes from the centre outwards, each
    // asked whether the full board without it still ends with one peg.
    const Bitlayout& b = Bitlayouts[a.spielform - 1];
    std::vector<int> loecher;
    for (int c = 1; c <= Lochzahl[a.spielform - 1]; ++c) loecher.push_back(c);
    const auto abstand = [&](int c) {
        const int bit = b.bitVon[c];
        return std::abs(bit / 8 - 3) + std::abs(bit % 8 - 3);
    };
    std::stable_sort(loecher.begin(), loecher.end(), [&](int x, int y) { return abstand(x) < abstand(y); });
    std::uint64_t rest = budget_;
    for (const int c : loecher) {
        const Bitbrett steine = b.maske & ~Bit(b.bitVon[c]);
        if (Endfelder(a.spielform, steine) == 0) continue;
        const Tipp t = loeser_->Frage(a.spielform, steine, rest, &abbruch_);
        rest -= std::min(rest, t.knoten);
        if (t.urteil == Urteil::Loesbar) {
            antwort.tipp = t;
            antwort.loch = static_cast<std::uint8_t>(c);
            return antwort;
        }
        if (rest == 0 || abbruch_) break;
    }
    antwort.tipp = Tipp{};  // undecided: no hole proven within the budget
    return antwort;
}

}  // namespace pernola
