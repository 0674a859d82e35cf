// Asks the solver off the window's thread. One question at a time: a new
// question or a cancel stops the running search within a few milliseconds,
// and only the answer to the latest question reaches the window.
#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "loeser.h"

namespace pernola {

// What the window learns: the solver's answer, or, before the first removal
// of a free game, the hole whose emptying keeps a single peg reachable.
struct Tippantwort {
    std::uint64_t kennung = 0;
    Tipp tipp;
    std::uint8_t loch = 0;  // free start: the hole to empty, 0 if none was found
};

class Tippgeber : public QObject {
public:
    // `budget`: positions one question may visit (tests make it small).
    explicit Tippgeber(std::function<void(const Tippantwort&)> melde,
                       std::uint64_t budget = Loeser::StandardBudget, QObject* parent = nullptr);
    ~Tippgeber() override;

    // Starts a question about the pegs of `brett` on layout `spielform`;
    // `ersteEntnahme` asks which hole of the full board to empty first.
    // The answer arrives on this object's thread with the given kennung.
    void Frage(std::uint64_t kennung, int spielform, const std::array<std::uint8_t, 50>& brett,
               bool ersteEntnahme);

    // Stops the running search; its answer is dropped.
    void Abbrechen();

private:
    struct Auftrag {
        std::uint64_t kennung;
        int spielform;
        Bitbrett steine;
        bool ersteEntnahme;
    };

    void Lauf();
    Tippantwort Rechne(const Auftrag& a);

    std::function<void(const Tippantwort&)> melde_;
    std::uint64_t budget_;
    std::unique_ptr<Loeser> loeser_;  // made on the worker at its first question

    std::mutex mutex_;
    std::condition_variable wecker_;
    std::optional<Auftrag> auftrag_;
    std::atomic<bool> abbruch_{false};
    std::atomic<std::uint64_t> gueltig_{0};  // kennung whose answer is still wanted
    bool ende_ = false;
    std::thread arbeiter_;
};

}  // namespace pernola
