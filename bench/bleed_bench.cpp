// Bleeding the clear edges of an atlas page, as every page read for the device is: a half-size page
// (1024 x 1024) with sprites packed over about half of it.
#include <benchmark/benchmark.h>

#include "engine/text.hpp"

namespace {

eng::Bitmap packed_page() {
    eng::Bitmap page{1024, 1024, std::vector<std::uint8_t>(std::size_t(1024) * 1024 * 4, 0)};
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            // 60 x 60 sprites on a 90-pixel grid, with round corners left clear.
            const int sx = x % 90, sy = y % 90;
            if (sx >= 60 || sy >= 60 || (sx < 4 && sy < 4)) continue;
            std::uint8_t* p = &page.rgba[(std::size_t(y) * 1024 + std::size_t(x)) * 4];
            p[0] = std::uint8_t(x), p[1] = std::uint8_t(y), p[2] = 90, p[3] = 255;
        }
    return page;
}

void BM_BleedPage(benchmark::State& state) {
    const eng::Bitmap page = packed_page();
    for (auto _ : state) {
        state.PauseTiming();
        eng::Bitmap copy = page;
        state.ResumeTiming();
        eng::bleed_edges(copy);
        benchmark::DoNotOptimize(copy.rgba.data());
    }
}
BENCHMARK(BM_BleedPage)->Unit(benchmark::kMillisecond);

}  // namespace
