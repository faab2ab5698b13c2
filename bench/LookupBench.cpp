// PairQuery on the built-in table, and the heap allocations of one query on the built-in table
// and on one with 1000 more lines that match no key: a scan must not allocate per line.

#include "data/EntryTable.h"
#include "data/SelectorLists.h"
#include "lookup/PairQuery.h"

#include "BenchmarkMain.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::uint64_t g_allocations = 0;
} // namespace

// Every allocation of the program passes here; the array and nothrow forms call this one. Kept
// out of line, so that the compiler does not pair the malloc and free it would see inlined.
[[gnu::noinline]] void *operator new(std::size_t size) {
    ++g_allocations;
    if (void *p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void *p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}

namespace {
// The built-in lines with 1000 lines of a pairing no selector offers spread among them.
const EntryTable &paddedTable() {
    static const std::u16string unrelated = u"男猫 女猫：不相干的一行。";
    static const EntryTable table = [] {
        std::vector<EntryLine> lines;
        for (EntryLine line : EntryTable::builtIn().lines()) {
            lines.push_back(line);
            for (int i = 0; i < 4 && lines.size() < 1276; ++i)
                lines.push_back(unrelated);
        }
        return EntryTable(std::move(lines));
    }();
    return table;
}

void BM_PairQuery(benchmark::State &state, std::size_t man, std::size_t woman) {
    const std::u16string &manLabel = manSelectorList()[man];
    const std::u16string &womanLabel = womanSelectorList()[woman];
    const auto allocationsOfOneQuery = [&](const EntryTable &table) {
        const std::uint64_t before = g_allocations;
        benchmark::DoNotOptimize(PairQuery(manLabel, womanLabel, table));
        return static_cast<double>(g_allocations - before);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(PairQuery(manLabel, womanLabel, EntryTable::builtIn()));
    state.counters["allocs_276_lines"] = allocationsOfOneQuery(EntryTable::builtIn());
    state.counters["allocs_1276_lines"] = allocationsOfOneQuery(paddedTable());
    if (state.counters["allocs_276_lines"] != state.counters["allocs_1276_lines"])
        failBenchmark(state, "a query allocates more on a longer table");
}
} // namespace

// 龙/龙: one animal twice; 鼠/虎: an ordinary pair; 牛/猪: three entries; 牛/狗: four entries.
BENCHMARK_CAPTURE(BM_PairQuery, dragon_dragon, 4, 4);
BENCHMARK_CAPTURE(BM_PairQuery, rat_tiger, 0, 2);
BENCHMARK_CAPTURE(BM_PairQuery, ox_pig, 1, 11);
BENCHMARK_CAPTURE(BM_PairQuery, ox_dog, 1, 10);

int main(int argc, char **argv) {
    return runBenchmarks(argc, argv);
}
