// Benchmarks of the lookup core: PairQuery over the built-in table, the text helpers, and the
// heap allocations one query makes, on the built-in table and on larger tables whose extra
// lines are never shown. Exits with status 1 when a query allocates more on a larger table.

#include "data/EntryTable.h"
#include "data/SelectorLists.h"
#include "lookup/PairQuery.h"
#include "lookup/Unit_Brelo_Function.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// ---- Counting allocator -------------------------------------------------------------------
// Every global operator new of this program counts one allocation on the calling thread.
namespace {
thread_local std::uint64_t t_allocations = 0;
thread_local std::uint64_t t_allocatedBytes = 0;

void *countedAlloc(std::size_t size) {
    ++t_allocations;
    t_allocatedBytes += size;
    return std::malloc(size == 0 ? 1 : size);
}

void *countedAlignedAlloc(std::size_t size, std::align_val_t alignment) {
    ++t_allocations;
    t_allocatedBytes += size;
    const auto align = std::max(static_cast<std::size_t>(alignment), sizeof(void *));
    void *p = nullptr;
    return posix_memalign(&p, align, size == 0 ? 1 : size) == 0 ? p : nullptr;
}

struct AllocationCount {
    std::uint64_t allocations;
    std::uint64_t bytes;
};

AllocationCount allocationsNow() {
    return {t_allocations, t_allocatedBytes};
}
} // namespace

void *operator new(std::size_t size) {
    if (void *p = countedAlloc(size))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t size) {
    if (void *p = countedAlloc(size))
        return p;
    throw std::bad_alloc();
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return countedAlloc(size);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
    return countedAlloc(size);
}
void *operator new(std::size_t size, std::align_val_t alignment) {
    if (void *p = countedAlignedAlloc(size, alignment))
        return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t size, std::align_val_t alignment) {
    if (void *p = countedAlignedAlloc(size, alignment))
        return p;
    throw std::bad_alloc();
}
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept {
    return countedAlignedAlloc(size, alignment);
}
void *operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t &) noexcept {
    return countedAlignedAlloc(size, alignment);
}
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete[](void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept {
    std::free(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept {
    std::free(p);
}
void operator delete(void *p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void *p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void *p, std::align_val_t, const std::nothrow_t &) noexcept {
    std::free(p);
}
void operator delete[](void *p, std::align_val_t, const std::nothrow_t &) noexcept {
    std::free(p);
}

namespace {
// ---- Queries and tables -------------------------------------------------------------------
struct Pairing {
    const char *name; // benchmark argument name
    std::size_t man;  // animal index, 0 = 鼠
    std::size_t woman;
};

// 龙/龙: same animal; 鼠/虎: an ordinary pair; 牛/猪: three entries; 牛/狗: four entries.
constexpr Pairing kPairings[] = {
    {"same_longlong", 4, 4},
    {"ordinary_shuhu", 0, 2},
    {"niuzhu_3entries", 1, 11},
    {"niugou_4entries", 1, 10},
};

std::u16string manLabel(std::size_t animal) {
    return std::u16string(1, kManMark) + kZodiacAnimals[animal];
}
std::u16string womanLabel(std::size_t animal) {
    return std::u16string(1, kWomanMark) + kZodiacAnimals[animal];
}

// The built-in lines four times over: every repeat is a line already shown.
const EntryTable &repeatedTable() {
    static const EntryTable table = [] {
        std::vector<EntryLine> lines;
        for (int copy = 0; copy < 4; ++copy)
            for (EntryLine line : EntryTable::builtIn().lines())
                lines.push_back(line);
        return EntryTable(std::move(lines));
    }();
    return table;
}

// The built-in lines with 1000 lines of a pairing no selector offers spread among them.
constexpr std::size_t kExtraLines = 1000;
const EntryTable &paddedTable() {
    static const std::vector<std::u16string> extra = [] {
        std::vector<std::u16string> texts;
        for (std::size_t i = 0; i < kExtraLines; ++i)
            texts.push_back(u"男猫 女猫：不相干的一行 " +
                            std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
        return texts;
    }();
    static const EntryTable table = [] {
        const auto &builtIn = EntryTable::builtIn().lines();
        std::vector<EntryLine> lines;
        std::size_t used = 0;
        for (std::size_t row = 0; row < builtIn.size(); ++row) {
            for (; used < kExtraLines * row / builtIn.size(); ++used)
                lines.push_back(extra[used]);
            lines.push_back(builtIn[row]);
        }
        for (; used < kExtraLines; ++used)
            lines.push_back(extra[used]);
        return EntryTable(std::move(lines));
    }();
    return table;
}

// A label for a message: the characters here are all in the Basic Multilingual Plane.
std::string utf8(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::size_t shownEntries(const std::vector<std::u16string> &lines) {
    // Every shown entry starts with an empty line.
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [](const std::u16string &l) { return l.empty(); }));
}

// ---- Benchmarks ---------------------------------------------------------------------------
void queryBenchmark(benchmark::State &state, const Pairing &pairing, const EntryTable &table) {
    const std::u16string man = manLabel(pairing.man);
    const std::u16string woman = womanLabel(pairing.woman);
    const AllocationCount before = allocationsNow();
    for (auto _ : state) {
        std::vector<std::u16string> lines = PairQuery(man, woman, table);
        benchmark::DoNotOptimize(lines.data());
    }
    const AllocationCount after = allocationsNow();
    const std::size_t entries = shownEntries(PairQuery(man, woman, table));
    const auto perQuery = [&](std::uint64_t n) {
        return benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    };
    state.counters["allocs/query"] = perQuery(after.allocations - before.allocations);
    state.counters["bytes/query"] = perQuery(after.bytes - before.bytes);
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["lines"] = static_cast<double>(table.lineCount());
}

void BM_PairQuery(benchmark::State &state, Pairing pairing) {
    queryBenchmark(state, pairing, EntryTable::builtIn());
}
void BM_PairQuery_Repeated4x(benchmark::State &state, Pairing pairing) {
    queryBenchmark(state, pairing, repeatedTable());
}
void BM_PairQuery_Plus1000(benchmark::State &state, Pairing pairing) {
    queryBenchmark(state, pairing, paddedTable());
}

void BM_SplitBy_PairKey(benchmark::State &state) {
    const std::u16string key = u"男鼠 女牛";
    for (auto _ : state) {
        std::vector<std::u16string> pieces = SplitBy(key, u" ");
        benchmark::DoNotOptimize(pieces.data());
    }
}

void BM_LeftOf_EntryLine(benchmark::State &state) {
    EntryLine line = EntryTable::builtIn().line(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(line);
        std::u16string_view head = LeftOf(line, 8);
        benchmark::DoNotOptimize(head);
    }
}

constexpr int kRepetitions = 9;

// Repeated, reported as medians in nanoseconds.
void repeatedInNanoseconds(benchmark::internal::Benchmark *benchmark) {
    benchmark->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->MinTime(0.1)
        ->Unit(benchmark::kNanosecond);
}

void registerBenchmarks() {
    for (const Pairing &p : kPairings) {
        benchmark::RegisterBenchmark((std::string("PairQuery/") + p.name).c_str(), BM_PairQuery, p)
            ->Apply(repeatedInNanoseconds);
    }
    for (const Pairing &p : kPairings) {
        benchmark::RegisterBenchmark((std::string("PairQuery_Repeated4x/") + p.name).c_str(),
                                     BM_PairQuery_Repeated4x, p)
            ->Apply(repeatedInNanoseconds);
        benchmark::RegisterBenchmark((std::string("PairQuery_Plus1000/") + p.name).c_str(),
                                     BM_PairQuery_Plus1000, p)
            ->Apply(repeatedInNanoseconds);
    }
    benchmark::RegisterBenchmark("SplitBy/pair_key", BM_SplitBy_PairKey)
        ->Apply(repeatedInNanoseconds);
    benchmark::RegisterBenchmark("LeftOf/entry_line", BM_LeftOf_EntryLine)
        ->Apply(repeatedInNanoseconds);
}

// ---- Results ------------------------------------------------------------------------------

// Allocations of one query, counted directly (no benchmark loop): deterministic.
std::uint64_t allocationsOfOneQuery(const std::u16string &man, const std::u16string &woman,
                                    const EntryTable &table, std::size_t *entries) {
    const AllocationCount before = allocationsNow();
    std::vector<std::u16string> lines = PairQuery(man, woman, table);
    const AllocationCount after = allocationsNow();
    *entries = shownEntries(lines);
    return after.allocations - before.allocations;
}

// Every one of the 144 pairings: a query on a larger table with no more entries to show must
// not allocate more than on the built-in table. Prints the named pairings and the verdict.
bool checkAllocationsDoNotGrow() {
    std::printf("\nHeap allocations of one PairQuery (counted by the replaced operator new)\n");
    std::printf("  %-18s %8s %8s %12s %12s\n", "pairing", "entries", "276", "4x (1104)",
                "+1000 (1276)");
    bool ok = true;
    std::size_t checked = 0, failures = 0;
    std::uint64_t worstGrowth = 0;
    for (std::size_t m = 0; m < kZodiacAnimals.size(); ++m) {
        for (std::size_t w = 0; w < kZodiacAnimals.size(); ++w) {
            const std::u16string man = manLabel(m), woman = womanLabel(w);
            std::size_t entries = 0, entriesRepeated = 0, entriesPadded = 0;
            const std::uint64_t base =
                allocationsOfOneQuery(man, woman, EntryTable::builtIn(), &entries);
            const std::uint64_t repeated =
                allocationsOfOneQuery(man, woman, repeatedTable(), &entriesRepeated);
            const std::uint64_t padded =
                allocationsOfOneQuery(man, woman, paddedTable(), &entriesPadded);
            ++checked;
            // The extra lines show nothing new, so the query has nothing more to allocate.
            const bool sameEntries = entries == entriesRepeated && entries == entriesPadded;
            const bool grows = repeated > base || padded > base;
            worstGrowth = std::max({worstGrowth, repeated > base ? repeated - base : 0,
                                    padded > base ? padded - base : 0});
            if (!sameEntries || grows) {
                ok = false;
                ++failures;
            }
            for (const Pairing &p : kPairings)
                if (p.man == m && p.woman == w)
                    std::printf("  %-18s %8zu %8llu %12llu %12llu\n", p.name, entries,
                                static_cast<unsigned long long>(base),
                                static_cast<unsigned long long>(repeated),
                                static_cast<unsigned long long>(padded));
            if ((!sameEntries || grows) && failures <= 5)
                std::printf("  FAIL: %s %s: %llu / %llu / %llu allocations, entries %zu / %zu / "
                            "%zu\n",
                            utf8(man).c_str(), utf8(woman).c_str(),
                            static_cast<unsigned long long>(base),
                            static_cast<unsigned long long>(repeated),
                            static_cast<unsigned long long>(padded), entries, entriesRepeated,
                            entriesPadded);
        }
    }
    std::printf("  %s: %zu pairings, %zu of them allocate more on a larger table (most extra "
                "allocations: %llu)\n",
                ok ? "PASS" : "FAIL", checked, failures,
                static_cast<unsigned long long>(worstGrowth));
    return ok;
}

void printSummary(const MedianKeepingReporter &reporter) {
    constexpr double kQueryTargetNs = 2000.0;
    std::printf("\nSummary (medians of %d repetitions)\n", kRepetitions);
    std::printf("  %-38s %10s %10s %6s %9s %8s   %s\n", "benchmark", "wall", "CPU", "lines",
                "allocs/q", "entries", "target < 2 us (wall)");
    for (const Pairing &p : kPairings) {
        for (const char *family : {"PairQuery/", "PairQuery_Repeated4x/", "PairQuery_Plus1000/"}) {
            const std::string name = std::string(family) + p.name;
            const auto *median = reporter.find(name);
            if (!median)
                continue;
            std::printf("  %-38s %7.0f ns %7.0f ns %6.0f %9.1f %8.0f", name.c_str(),
                        median->nanoseconds, median->cpuNanoseconds, median->counters.at("lines"),
                        median->counters.at("allocs/query"), median->counters.at("entries"));
            if (std::string(family) == "PairQuery/")
                std::printf("   %s (%.2f x target)",
                            median->nanoseconds < kQueryTargetNs ? "MET" : "MISSED",
                            median->nanoseconds / kQueryTargetNs);
            std::printf("\n");
        }
    }
    for (const char *name : {"SplitBy/pair_key", "LeftOf/entry_line"})
        if (const auto *median = reporter.find(name))
            std::printf("  %-38s %7.1f ns %7.1f ns\n", name, median->nanoseconds,
                        median->cpuNanoseconds);
    // What one more scanned line costs: from the built-in table to the one repeated 4 times.
    const auto *small = reporter.find(std::string("PairQuery/") + kPairings[0].name);
    const auto *large = reporter.find(std::string("PairQuery_Repeated4x/") + kPairings[0].name);
    if (small && large)
        std::printf("  scanning one line (for both keys of a query): %.1f ns (CPU, %s)\n",
                    (large->cpuNanoseconds - small->cpuNanoseconds) /
                        (large->counters.at("lines") - small->counters.at("lines")),
                    kPairings[0].name);
}
} // namespace

int main(int argc, char **argv) {
    registerBenchmarks();
    MedianKeepingReporter reporter;
    if (!runBenchmarks(argc, argv, reporter))
        return 2;
    printSummary(reporter);
    const bool ok = checkAllocationsDoNotGrow();
    std::fflush(stdout);
    return ok && !reporter.failed ? 0 : 1;
}
