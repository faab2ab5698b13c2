// Start-up: a fresh process until its window's first frame is painted, and its peak memory
// (VmHWM). The main window is set beside a reference window, an empty window of the same size
// that draws one line of Chinese in the interface font (what any window showing Chinese pays),
// and beside the empty window alone. The three run in alternating rounds; the report gives
// medians, and the ratios of the main window to the others taken within each round.
//
// Each window runs in a child: this program started again as `<program> --child <kind> <ns>`,
// <ns> being the moment the parent started it.

#include "app/Look.h"
#include "app/Startup.h"
#include "app/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
constexpr int kRounds = 21;
constexpr double kTargetRatio = 1.10;
constexpr double kTargetExtraMib = 3.0;
const std::array<std::string, 3> kKinds = {"empty", "reference", "window"};

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long peakKib() {
    FILE *status = std::fopen("/proc/self/status", "r");
    char line[256];
    long kib = -1;
    while (status && std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    if (status)
        std::fclose(status);
    return kib;
}

std::unique_ptr<QWidget> makeWindow(QApplication &app, const std::string &kind) {
    if (kind == "window") {
        // As start-up makes it.
        setUpApplication(app);
        return std::make_unique<TForm1>();
    }
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(599, 508);
    if (kind == "reference") {
        auto *line = new QLabel(QStringLiteral("当前数据库版本:1.0.20131128.276"), window.get());
        line->setFont(interfaceFont(kWindowFontPixels));
        line->move(8, 8);
    }
    return window;
}

// Prints, when the window's first paint has reached the screen, the time since `spawnedNs`
// and the peak memory, then ends the event loop.
class FirstFrameReporter : public QObject {
public:
    FirstFrameReporter(QWidget *window, long long spawnedNs)
        : m_spawnedNs(spawnedNs) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // The paint is flushed to the screen before the event loop runs this.
            QTimer::singleShot(0, [this] {
                std::printf("%lld %ld\n", nowNs() - m_spawnedNs, peakKib());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    long long m_spawnedNs;
    bool m_painted = false;
};

int runChild(char *programPath, const std::string &kind, long long spawnedNs) {
    int argc = 1;
    char *argv[] = {programPath, nullptr};
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> window = makeWindow(app, kind);
    FirstFrameReporter reporter(window.get(), spawnedNs);
    window->show();
    return QApplication::exec();
}

struct Sample {
    double ms = 0;
    double mib = 0;
};

// Starts one child and reads its figures; false when it failed.
bool runOnce(const std::string &kind, Sample &sample) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string spawned = std::to_string(nowNs());
    char self[] = "/proc/self/exe";
    char childFlag[] = "--child";
    char *argv[] = {self, childFlag, const_cast<char *>(kind.c_str()),
                    const_cast<char *>(spawned.c_str()), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, self, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char text[128] = {};
    const ssize_t length = started ? read(out[0], text, sizeof text - 1) : -1;
    close(out[0]);
    int status = 0;
    if (!started || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || length <= 0)
        return false;
    long long ns = 0;
    long kib = 0;
    if (std::sscanf(text, "%lld %ld", &ns, &kib) != 2)
        return false;
    sample = {static_cast<double>(ns) * 1e-6, static_cast<double>(kib) / 1024.0};
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[0], argv[2], std::atoll(argv[3]));

    std::map<std::string, std::vector<Sample>> samples;
    for (int round = 0; round < kRounds; ++round) {
        // Each round starts with another kind, so none always runs first.
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            const std::string &kind = kKinds[(i + static_cast<std::size_t>(round)) % kKinds.size()];
            Sample sample;
            if (!runOnce(kind, sample)) {
                std::fprintf(stderr, "FAIL: the %s child did not report its first frame\n",
                             kind.c_str());
                return 1;
            }
            samples[kind].push_back(sample);
        }
    }

    const auto medianOf = [&](const std::string &kind, double Sample::*field) {
        std::vector<double> values;
        for (const Sample &s : samples[kind])
            values.push_back(s.*field);
        return median(values);
    };
    // The main window against another kind, round by round.
    const auto pairwise = [&](const std::string &other, bool ratio, double Sample::*field) {
        std::vector<double> values;
        for (int r = 0; r < kRounds; ++r) {
            const double ours = samples["window"][r].*field, theirs = samples[other][r].*field;
            values.push_back(ratio ? ours / theirs : ours - theirs);
        }
        return median(values);
    };

    std::printf("Start-up of a fresh process to its first painted frame, %d alternating rounds "
                "(medians)\n\n",
                kRounds);
    std::printf("  %-44s %9s %12s\n", "", "time", "peak memory");
    const std::pair<const char *, const char *> rows[] = {
        {"empty", "empty window, 599 x 508"},
        {"reference", "reference window: one line of Chinese"},
        {"window", "main window (TForm1)"}};
    for (const auto &[kind, name] : rows)
        std::printf("  %-44s %6.1f ms %8.2f MiB\n", name, medianOf(kind, &Sample::ms),
                    medianOf(kind, &Sample::mib));

    const double ratio = pairwise("reference", true, &Sample::ms);
    const double extra = pairwise("reference", false, &Sample::mib);
    std::printf("\n  main window / reference window: %.2f x (target <= %.2f x: %s), "
                "%+.2f MiB (target <= +%.0f MiB: %s)\n",
                ratio, kTargetRatio, ratio <= kTargetRatio ? "met" : "missed", extra,
                kTargetExtraMib, extra <= kTargetExtraMib ? "met" : "missed");
    std::printf("  main window / empty window:     %.2f x, %+.2f MiB\n",
                pairwise("empty", true, &Sample::ms), pairwise("empty", false, &Sample::mib));
    return 0;
}
