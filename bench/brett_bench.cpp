// Benchmarks of the hot paths of a click: composing the board, the hit test
// and the end scan. Each also reports the heap allocations per call, which
// must be zero: run `build/bench/pernola_bench`.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <atomic>
#include <cstdlib>
#include <new>

#include "brettansicht.h"
#include "layouts.h"
#include "spiel.h"
#include "trefferfeld.h"

namespace {

std::atomic<long> zuteilungen{0};

}  // namespace

void* operator new(std::size_t n) {
    zuteilungen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace pernola {
namespace {

Brettansicht& Ansicht(int massstab = 1) {
    static Brettansicht einfach(1);
    static Brettansicht doppelt(2);
    return massstab == 2 ? doppelt : einfach;
}

std::array<std::uint8_t, 50> VollesBrett() {
    std::array<std::uint8_t, 50> b{};
    b.fill(1);
    b[0] = 100;
    b[5] = 2;
    return b;
}

void Zuteilungen(benchmark::State& state, long vorher) {
    state.counters["allocs_per_call"] =
        static_cast<double>(zuteilungen.load() - vorher) / static_cast<double>(state.iterations());
}

// range(0): the layout; range(1): the picture scale (2 for screens that
// draw two device pixels per pixel: four times the pixels). The same board
// again, as after every click: the frames drawn last time are replaced.
void BM_SpielfeldPaint(benchmark::State& state) {
    const int L = static_cast<int>(state.range(0));
    Brettansicht& ansicht = Ansicht(static_cast<int>(state.range(1)));
    const auto brett = VollesBrett();
    ansicht.Komponiere(L, brett);  // decodes the background once, as the first paint does
    const long vorher = zuteilungen.load();
    for (auto _ : state) {
        ansicht.Komponiere(L, brett);
        benchmark::DoNotOptimize(ansicht.Kopie.constBits());
    }
    Zuteilungen(state, vorher);
}
BENCHMARK(BM_SpielfeldPaint)->ArgsProduct({{1, 2, 3, 4}, {1, 2}})->Unit(benchmark::kMicrosecond);

// The worst case: every call on another layout than the last, so the whole
// background is copied (range(0): the picture scale).
void BM_SpielfeldPaintWechsel(benchmark::State& state) {
    Brettansicht& ansicht = Ansicht(static_cast<int>(state.range(0)));
    const auto brett = VollesBrett();
    for (int L = 1; L <= 4; ++L) ansicht.Komponiere(L, brett);
    int L = 1;
    const long vorher = zuteilungen.load();
    for (auto _ : state) {
        ansicht.Komponiere(L, brett);
        benchmark::DoNotOptimize(ansicht.Kopie.constBits());
        L = L % 4 + 1;
    }
    Zuteilungen(state, vorher);
}
BENCHMARK(BM_SpielfeldPaintWechsel)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ErmittleFeld(benchmark::State& state) {
    const int L = static_cast<int>(state.range(0));
    const Brettansicht& ansicht = Ansicht();
    const Blau2Pixel pixel = [&ansicht](int s, int z) { return ansicht.Blau2NichtSchwarz(s, z); };
    int x = 0, y = 0;
    const long vorher = zuteilungen.load();
    for (auto _ : state) {
        // Walks the board on a coarse grid, so hits and misses mix.
        benchmark::DoNotOptimize(ErmittleFeldRein(L, x, y, pixel));
        x += 7;
        if (x >= 600) {
            x -= 600;
            y = (y + 5) % 450;
        }
    }
    Zuteilungen(state, vorher);
}
BENCHMARK(BM_ErmittleFeld)->DenseRange(1, 4);

void BM_Endscan(benchmark::State& state) {
    // The worst case: a position with no legal jump, scanned to its end.
    Spielstand s;
    s.Spielform = static_cast<std::uint8_t>(state.range(0));
    s.Brett.fill(0);
    s.Brett[0] = 100;
    for (int c = 1; c <= Lochzahl[s.Spielform - 1]; c += 2) s.Brett[c] = 1;
    for (int c = 1; c <= Lochzahl[s.Spielform - 1]; ++c)
        if (s.Brett[c] == 1 && SprungMoeglich(s)) s.Brett[c] = 0;
    const long vorher = zuteilungen.load();
    for (auto _ : state) benchmark::DoNotOptimize(SprungMoeglich(s));
    Zuteilungen(state, vorher);
}
BENCHMARK(BM_Endscan)->DenseRange(1, 4);

}  // namespace
}  // namespace pernola

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
