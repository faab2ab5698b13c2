// Benchmarks of the window, offscreen: building, showing and first painting the main window
// beside an empty window of the same size; the peak memory of a process that does either; and
// a press of 查询 until the result view is repainted.
//
// The peak memory is measured in child processes: this program runs itself again with
// --child=form, --child=empty or --child=none, and each child reports its own figures.

#include "app/Look.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace {
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// CPU time of this process (all its threads) and of the calling thread alone: beside the
// wall-clock time they tell the work done from the waiting for a busy machine, and the work Qt
// hands to its thread pool (it splits larger image conversions and fills across threads) from
// the main thread's.
double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Adds the CPU times of the timed part of each iteration as counters, in microseconds.
class CpuMeter {
public:
    void start() {
        m_processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        m_threadStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    }
    void stop() {
        m_process += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - m_processStart;
        m_thread += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - m_threadStart;
    }
    void report(benchmark::State &state) const {
        state.counters["cpu_us"] =
            benchmark::Counter(m_process * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["main_cpu_us"] =
            benchmark::Counter(m_thread * 1e6, benchmark::Counter::kAvgIterations);
    }

private:
    double m_processStart = 0, m_threadStart = 0;
    double m_process = 0, m_thread = 0;
};

// Counts the paint events one widget receives.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *watched)
        : m_watched(watched) {
        watched->installEventFilter(this);
    }
    ~PaintWatch() override {
        if (m_watched)
            m_watched->removeEventFilter(this);
    }
    int paints() const { return m_paints; }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    QPointer<QWidget> m_watched;
    int m_paints = 0;
};

// ---- The two windows, built the same way -------------------------------------------------
// The main window as start-up makes it: constructed, then placed on the desktop.
std::unique_ptr<QWidget> makeForm() {
    auto form = std::make_unique<TForm1>();
    form->placeOnDesktop();
    return form;
}

// An empty window of the main window's size, placed the same way.
std::unique_ptr<QWidget> makeEmpty() {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(599, 508);
    if (const QScreen *screen = window->screen())
        window->move(centredOnDesktop(screen->virtualGeometry(), window->frameGeometry().size()));
    return window;
}

// The widget whose paint shows that the whole window was painted: for the main window the
// result view's viewport, deep inside the first page; for the empty window the window itself.
QWidget *deepestWatched(QWidget *window) {
    if (auto *memo = window->findChild<QPlainTextEdit *>(QStringLiteral("Memo_Info")))
        return memo->viewport();
    return window;
}

// Shows `window` and lets the toolkit deliver what showing it causes: the expose and the
// first paint into the backing store.
void showAndPaint(QWidget *window) {
    window->show();
    QCoreApplication::processEvents();
}

// ---- Benchmarks ---------------------------------------------------------------------------
template <typename Make> void startUpBenchmark(benchmark::State &state, Make make) {
    CpuMeter cpu;
    double constructing = 0;
    for (auto _ : state) {
        cpu.start();
        const Clock::time_point start = Clock::now();
        std::unique_ptr<QWidget> window = make();
        constructing += secondsSince(start);
        PaintWatch top(window.get());
        PaintWatch deep(deepestWatched(window.get()));
        showAndPaint(window.get());
        state.SetIterationTime(secondsSince(start));
        cpu.stop();
        if (top.paints() == 0 || deep.paints() == 0) {
            state.SkipWithError("the window was not painted");
            break;
        }
        window.reset();
        QCoreApplication::processEvents();
    }
    cpu.report(state);
    // The part before showing: the constructor and the placing.
    state.counters["construct_us"] =
        benchmark::Counter(constructing * 1e6, benchmark::Counter::kAvgIterations);
}

void BM_StartUp_Form(benchmark::State &state) {
    startUpBenchmark(state, makeForm);
}
void BM_StartUp_EmptyWindow(benchmark::State &state) {
    startUpBenchmark(state, makeEmpty);
}

// One part of the main window's start-up on its own: the program's icon, which the window
// takes as its window icon, read from its images.
void BM_StartUp_ProgramIcon(benchmark::State &state) {
    CpuMeter cpu;
    for (auto _ : state) {
        cpu.start();
        const Clock::time_point start = Clock::now();
        QIcon icon = programIcon();
        state.SetIterationTime(secondsSince(start));
        cpu.stop();
        if (icon.isNull()) {
            state.SkipWithError("the program icon is empty");
            break;
        }
    }
    cpu.report(state);
}

struct Pairing {
    const char *name;
    int man; // selector index, 0 = 鼠
    int woman;
};
constexpr Pairing kPairings[] = {
    {"same_longlong", 4, 4},
    {"ordinary_shuhu", 0, 2},
    {"niuzhu_3entries", 1, 11},
    {"niugou_4entries", 1, 10},
};

// A press of 查询 with both selectors chosen, then a synchronous repaint of the result view.
// With `untilIdle`, also everything the press leaves for the event loop.
void searchBenchmark(benchmark::State &state, Pairing pairing, bool untilIdle) {
    TForm1 form;
    form.placeOnDesktop();
    showAndPaint(&form);
    auto *boy = form.findChild<QComboBox *>(QStringLiteral("ComboBox_BOY"));
    auto *girl = form.findChild<QComboBox *>(QStringLiteral("ComboBox_Girl"));
    auto *search = form.findChild<QPushButton *>(QStringLiteral("Button_Search"));
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo_Info"));
    if (!boy || !girl || !search || !memo) {
        state.SkipWithError("a control of the main window was not found");
        return;
    }
    boy->setCurrentIndex(pairing.man);
    girl->setCurrentIndex(pairing.woman);
    QCoreApplication::processEvents();
    PaintWatch paints(memo->viewport());
    std::int64_t iterations = 0;
    CpuMeter cpu;
    for (auto _ : state) {
        cpu.start();
        const Clock::time_point start = Clock::now();
        search->click();
        memo->viewport()->repaint();
        if (untilIdle)
            QCoreApplication::processEvents();
        state.SetIterationTime(secondsSince(start));
        cpu.stop();
        if (!untilIdle)
            QCoreApplication::processEvents();
        ++iterations;
    }
    if (paints.paints() < iterations)
        state.SkipWithError("the result view was not repainted after every press");
    else if (!memo->toPlainText().startsWith(u'\n'))
        state.SkipWithError("the press showed no entry");
    state.counters["chars"] = static_cast<double>(memo->toPlainText().size());
    cpu.report(state);
}

void BM_Search(benchmark::State &state, Pairing pairing) {
    searchBenchmark(state, pairing, false);
}
void BM_SearchUntilIdle(benchmark::State &state, Pairing pairing) {
    searchBenchmark(state, pairing, true);
}

// A median in the window's terms: the wall-clock time and the CPU times of the timed part, all
// in microseconds.
struct Median {
    double wallUs;
    double cpuUs;       // the whole process
    double mainCpuUs;   // the main thread
    double constructUs; // start-up only: the part before showing
};

std::optional<Median> findMedian(const MedianKeepingReporter &reporter, const std::string &name) {
    const MedianKeepingReporter::Median *median = reporter.find(name);
    if (!median)
        return std::nullopt;
    const auto counter = [median](const char *counterName) {
        const auto it = median->counters.find(counterName);
        return it == median->counters.end() ? 0.0 : it->second;
    };
    return Median{median->nanoseconds * 1e-3, counter("cpu_us"), counter("main_cpu_us"),
                  counter("construct_us")};
}

// ---- Child processes: peak memory ---------------------------------------------------------
// Each child reads its own peak (VmHWM): the rusage of a child started from this process would
// not do, as Linux carries the parent's peak over into a child that execs.
long statusKib(const char *field) {
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            value = std::strtol(line + length + 1, nullptr, 10);
    std::fclose(status);
    return value;
}

// What is resident now, by kind of mapping: private memory (heap, stacks, anonymous maps),
// shared libraries, font files, and every other file (font caches, locale data, the program).
struct Resident {
    long privateKib = 0, librariesKib = 0, fontsKib = 0, otherFilesKib = 0;
};

Resident residentByKind() {
    Resident resident;
    FILE *smaps = std::fopen("/proc/self/smaps", "r");
    if (!smaps)
        return resident;
    char line[4096];
    long *current = &resident.privateKib;
    while (std::fgets(line, sizeof line, smaps)) {
        unsigned long from = 0, to = 0;
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %n", &from, &to, &pathAt) == 2 &&
            pathAt > 0) {
            const std::string path(line + pathAt, std::strcspn(line + pathAt, "\n"));
            if (path.empty() || path[0] == '[')
                current = &resident.privateKib;
            else if (path.find(".so") != std::string::npos)
                current = &resident.librariesKib;
            else if (path.find("/fonts/") != std::string::npos)
                current = &resident.fontsKib;
            else
                current = &resident.otherFilesKib;
        } else if (std::strncmp(line, "Rss:", 4) == 0) {
            *current += std::strtol(line + 4, nullptr, 10);
        }
    }
    std::fclose(smaps);
    return resident;
}

// In the child: the application set up as start-up does, then one window of `kind` built,
// shown and painted; prints its figures on one line.
int runChild(const char *programPath, const std::string &kind, long long spawnedAtNs) {
    int argc = 1;
    char *argv[] = {const_cast<char *>(programPath), nullptr};
    QApplication app(argc, argv);
    setUpApplication(app);
    const long setUpPeak = statusKib("VmHWM");
    const Clock::time_point start = Clock::now();
    std::unique_ptr<QWidget> window;
    bool painted = true;
    if (kind == "form" || kind == "empty") {
        window = kind == "form" ? makeForm() : makeEmpty();
        PaintWatch top(window.get());
        PaintWatch deep(deepestWatched(window.get()));
        showAndPaint(window.get());
        // On a real display the first paint waits for the display server's expose.
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(5);
        while ((top.paints() == 0 || deep.paints() == 0) && Clock::now() < giveUp)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        painted = top.paints() > 0 && deep.paints() > 0;
    }
    const double buildUs = secondsSince(start) * 1e6;
    // From the parent's call to start this process until the window is painted: the start-up
    // a user waits for.
    const double startUpUs =
        static_cast<double>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
                .count() -
            spawnedAtNs) *
        1e-3;
    const long peak = statusKib("VmHWM");
    const Resident resident = residentByKind();
    std::printf("%ld %ld %ld %ld %ld %ld %.0f %.0f %d\n", peak, setUpPeak, resident.privateKib,
                resident.librariesKib, resident.fontsKib, resident.otherFilesKib, buildUs,
                startUpUs, painted ? 1 : 0);
    std::fflush(stdout);
    return painted ? 0 : 1;
}

struct ChildFigures {
    bool ok = false;
    long peakKib = 0;      // VmHWM after painting
    long setUpPeakKib = 0; // VmHWM after setUpApplication, before any window
    Resident resident;     // after painting
    double buildUs = 0;    // the window's build, show and first paint in a fresh process
    double startUpUs = 0;  // from starting the process to the painted window
};

ChildFigures runChildProcess(const std::string &kind) {
    ChildFigures figures;
    int out[2];
    if (pipe(out) != 0)
        return figures;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const std::string flag = "--child=" + kind;
    const std::string spawnedAt =
        "--spawned-at=" + std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                             Clock::now().time_since_epoch())
                                             .count());
    char exe[] = "/proc/self/exe";
    char *argv[] = {exe, const_cast<char *>(flag.c_str()), const_cast<char *>(spawnedAt.c_str()),
                    nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[512];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        return figures;
    int painted = 0;
    Resident &r = figures.resident;
    figures.ok =
        WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
        std::sscanf(text.c_str(), "%ld %ld %ld %ld %ld %ld %lf %lf %d", &figures.peakKib,
                    &figures.setUpPeakKib, &r.privateKib, &r.librariesKib, &r.fontsKib,
                    &r.otherFilesKib, &figures.buildUs, &figures.startUpUs, &painted) == 9 &&
        painted == 1;
    return figures;
}

template <typename T> T medianOf(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Field>
auto medianOfField(const std::vector<ChildFigures> &figures, Field field) {
    std::vector<std::decay_t<decltype(field(figures.front()))>> values;
    values.reserve(figures.size());
    for (const ChildFigures &f : figures)
        values.push_back(field(f));
    return medianOf(std::move(values));
}

struct ChildMedians {
    bool ok = true;
    long peakKib = 0, setUpPeakKib = 0;
    Resident resident;
    double buildUs = 0;
    double startUpUs = 0;
};

// Runs the three kinds of child in turn, `rounds` times, and takes the median of each figure.
std::map<std::string, ChildMedians> measureChildren(int rounds) {
    const char *const kinds[] = {"none", "empty", "form"};
    std::map<std::string, std::vector<ChildFigures>> runs;
    for (int round = 0; round < rounds; ++round)
        for (const char *kind : kinds)
            runs[kind].push_back(runChildProcess(kind));
    std::map<std::string, ChildMedians> medians;
    for (const auto &[kind, f] : runs) {
        ChildMedians m;
        m.ok = std::all_of(f.begin(), f.end(), [](const ChildFigures &c) { return c.ok; });
        m.peakKib = medianOfField(f, [](const ChildFigures &c) { return c.peakKib; });
        m.setUpPeakKib = medianOfField(f, [](const ChildFigures &c) { return c.setUpPeakKib; });
        m.resident.privateKib =
            medianOfField(f, [](const ChildFigures &c) { return c.resident.privateKib; });
        m.resident.librariesKib =
            medianOfField(f, [](const ChildFigures &c) { return c.resident.librariesKib; });
        m.resident.fontsKib =
            medianOfField(f, [](const ChildFigures &c) { return c.resident.fontsKib; });
        m.resident.otherFilesKib =
            medianOfField(f, [](const ChildFigures &c) { return c.resident.otherFilesKib; });
        m.buildUs = medianOfField(f, [](const ChildFigures &c) { return c.buildUs; });
        m.startUpUs = medianOfField(f, [](const ChildFigures &c) { return c.startUpUs; });
        medians[kind] = m;
    }
    return medians;
}

constexpr int kChildRounds = 5;
// What the peak-memory benchmark measured, for the summary.
std::map<std::string, ChildMedians> g_children;

// One iteration: every kind of child, kChildRounds times.
void BM_PeakMemory(benchmark::State &state) {
    for (auto _ : state)
        g_children = measureChildren(kChildRounds);
    for (const auto &[kind, m] : g_children) {
        if (!m.ok)
            state.SkipWithError("a child process did not paint its window or did not report");
        state.counters[kind + "_peak_kib"] = static_cast<double>(m.peakKib);
    }
}

constexpr int kRepetitions = 9;

// Repeated, timed by the benchmark itself, reported as medians in microseconds.
void timedRepeatedly(benchmark::internal::Benchmark *benchmark, double minSeconds) {
    benchmark->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->UseManualTime()
        ->MinTime(minSeconds)
        ->Unit(benchmark::kMicrosecond);
}

void registerBenchmarks() {
    timedRepeatedly(benchmark::RegisterBenchmark("StartUp/form", BM_StartUp_Form), 0.2);
    timedRepeatedly(benchmark::RegisterBenchmark("StartUp/empty_window", BM_StartUp_EmptyWindow),
                    0.2);
    timedRepeatedly(benchmark::RegisterBenchmark("StartUp/program_icon", BM_StartUp_ProgramIcon),
                    0.1);
    for (const Pairing &p : kPairings) {
        timedRepeatedly(
            benchmark::RegisterBenchmark((std::string("Search/") + p.name).c_str(), BM_Search, p),
            0.1);
        timedRepeatedly(
            benchmark::RegisterBenchmark((std::string("SearchUntilIdle/") + p.name).c_str(),
                                         BM_SearchUntilIdle, p),
            0.1);
    }
    benchmark::RegisterBenchmark("PeakMemory/children", BM_PeakMemory)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

// ---- Summary ------------------------------------------------------------------------------
const char *verdict(bool met) {
    return met ? "MET" : "MISSED";
}

void printStartUp(const MedianKeepingReporter &reporter) {
    const std::optional<Median> form = findMedian(reporter, "StartUp/form");
    const std::optional<Median> empty = findMedian(reporter, "StartUp/empty_window");
    if (!form || !empty)
        return;
    constexpr double kTargetRatio = 1.10;
    const double ratio = form->wallUs / empty->wallUs;
    std::printf("\nWindow start-up in this process: constructed, shown, first painted (medians)\n");
    std::printf("  %-26s %12s %12s %12s\n", "", "wall", "CPU", "main thread");
    const auto row = [](const char *name, const Median &m) {
        std::printf("  %-26s %9.1f us %9.1f us %9.1f us\n", name, m.wallUs, m.cpuUs, m.mainCpuUs);
    };
    row("main window (TForm1)", *form);
    row("empty window, same size", *empty);
    std::printf("  %-26s %10.2f x %10.2f x %10.2f x   target <= %.2f x (wall): %s", "ratio", ratio,
                form->cpuUs / empty->cpuUs, form->mainCpuUs / empty->mainCpuUs, kTargetRatio,
                verdict(ratio <= kTargetRatio));
    if (ratio > kTargetRatio)
        std::printf(", %.0f us over the target's %.0f us",
                    form->wallUs - kTargetRatio * empty->wallUs, kTargetRatio * empty->wallUs);
    std::printf("\n");
    std::printf(
        "  main window: constructed and placed %.1f us (%.0f%%), shown and painted %.1f us\n",
        form->constructUs, 100.0 * form->constructUs / form->wallUs,
        form->wallUs - form->constructUs);
    if (const std::optional<Median> icon = findMedian(reporter, "StartUp/program_icon"))
        std::printf("    constructing includes reading the program icon (programIcon()): %.1f us, "
                    "%.0f%% of the whole\n",
                    icon->wallUs, 100.0 * icon->wallUs / form->wallUs);
}

void printSearch(const MedianKeepingReporter &reporter) {
    constexpr double kTargetUs = 1000.0;
    if (!findMedian(reporter, std::string("Search/") + kPairings[0].name))
        return;
    std::printf("\n查询 press to repainted result view (medians)\n");
    std::printf("  %-18s %12s %12s %12s %14s   %s\n", "pairing", "wall", "CPU", "main thread",
                "+event loop", "target < 1 ms (wall)");
    for (const Pairing &p : kPairings) {
        const std::optional<Median> search = findMedian(reporter, std::string("Search/") + p.name);
        const std::optional<Median> idle =
            findMedian(reporter, std::string("SearchUntilIdle/") + p.name);
        if (!search)
            continue;
        char untilIdle[32] = "-";
        if (idle)
            std::snprintf(untilIdle, sizeof untilIdle, "%.1f us", idle->wallUs);
        std::printf("  %-18s %9.1f us %9.1f us %9.1f us %14s   %s (%.2f x target)\n", p.name,
                    search->wallUs, search->cpuUs, search->mainCpuUs, untilIdle,
                    verdict(search->wallUs < kTargetUs), search->wallUs / kTargetUs);
    }
}

bool printMemory() {
    if (g_children.empty())
        return true;
    const ChildMedians &none = g_children.at("none");
    const ChildMedians &empty = g_children.at("empty");
    const ChildMedians &form = g_children.at("form");
    const bool ok = none.ok && empty.ok && form.ok;
    const auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    std::printf("\nPeak memory of a fresh process that builds and paints one window "
                "(medians of %d runs each)\n",
                kChildRounds);
    std::printf("  MiB; private, libraries, fonts, other files: what is resident after painting\n");
    std::printf("  %-22s %7s %10s %8s %10s %7s %7s %13s\n", "child", "peak", "at set-up", "private",
                "libraries", "fonts", "other", "build+paint");
    const auto row = [&](const char *name, const ChildMedians &m) {
        std::printf("  %-22s %7.2f %10.2f %8.2f %10.2f %7.2f %7.2f %10.0f us\n", name,
                    mib(m.peakKib), mib(m.setUpPeakKib), mib(m.resident.privateKib),
                    mib(m.resident.librariesKib), mib(m.resident.fontsKib),
                    mib(m.resident.otherFilesKib), m.buildUs);
    };
    row("application only", none);
    row("empty window", empty);
    row("main window (TForm1)", form);
    constexpr double kTargetMib = 3.0;
    const double deltaMib = mib(form.peakKib - empty.peakKib);
    std::printf("  main window - empty window: %+.2f MiB peak   target <= +%.0f MiB: %s", deltaMib,
                kTargetMib, verdict(deltaMib <= kTargetMib));
    if (deltaMib > kTargetMib)
        std::printf(" (over by %.2f MiB)", deltaMib - kTargetMib);
    std::printf(
        "\n    of which private %+.2f, libraries %+.2f, fonts %+.2f, other files %+.2f MiB\n",
        mib(form.resident.privateKib - empty.resident.privateKib),
        mib(form.resident.librariesKib - empty.resident.librariesKib),
        mib(form.resident.fontsKib - empty.resident.fontsKib),
        mib(form.resident.otherFilesKib - empty.resident.otherFilesKib));
    std::printf("  first window of a fresh process, main / empty: %.2f x\n",
                form.buildUs / empty.buildUs);
    constexpr double kTargetRatio = 1.10;
    const double startUpRatio = form.startUpUs / empty.startUpUs;
    std::printf("\nStart-up of a fresh process to its painted window (medians of %d runs each)\n",
                kChildRounds);
    std::printf("  empty window %.1f ms, main window %.1f ms: %.2f x   target <= %.2f x: %s\n",
                empty.startUpUs * 1e-3, form.startUpUs * 1e-3, startUpRatio, kTargetRatio,
                verdict(startUpRatio <= kTargetRatio));
    if (!ok)
        std::printf("  FAIL: a child process did not paint its window or did not report\n");
    return ok;
}
} // namespace

int main(int argc, char **argv) {
    const char *child = nullptr;
    long long spawnedAtNs = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            child = argv[i] + 8;
        else if (std::strncmp(argv[i], "--spawned-at=", 13) == 0)
            spawnedAtNs = std::atoll(argv[i] + 13);
    }
    if (child)
        return runChild(argv[0], child, spawnedAtNs);

    // The toolkit sees only the program's path, as at start-up; the benchmark options go to
    // the benchmark library.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    setUpApplication(app);

    registerBenchmarks();
    MedianKeepingReporter reporter;
    if (!runBenchmarks(argc, argv, reporter))
        return 2;

    printStartUp(reporter);
    printSearch(reporter);
    const bool childrenOk = printMemory();
    std::fflush(stdout);
    return reporter.failed || !childrenOk ? 1 : 0;
}
