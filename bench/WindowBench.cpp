// A press of 查询 until the result view is repainted, on the main window as start-up shows it.

#include "app/Startup.h"
#include "app/Unit1.h"

#include "BenchmarkMain.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void BM_Search(benchmark::State &state, int man, int woman) {
    TForm1 form;
    form.show();
    auto *view = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo_Info"));
    PaintCounter shown(view->viewport());
    while (shown.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    form.findChild<QComboBox *>(QStringLiteral("ComboBox_BOY"))->setCurrentIndex(man);
    form.findChild<QComboBox *>(QStringLiteral("ComboBox_Girl"))->setCurrentIndex(woman);
    auto *search = form.findChild<QPushButton *>(QStringLiteral("Button_Search"));

    PaintCounter repainted(view->viewport());
    for (auto _ : state) {
        search->click();
        view->viewport()->repaint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (repainted.paints < state.iterations() || !view->toPlainText().startsWith(u'\n'))
        failBenchmark(state, "a press did not show its entries");
}
} // namespace

// 龙/龙: one entry; 鼠/虎: two; 牛/猪: three; 牛/狗: four.
BENCHMARK_CAPTURE(BM_Search, dragon_dragon, 4, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, rat_tiger, 0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, ox_pig, 1, 11)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, ox_dog, 1, 10)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    // The toolkit sees only the program's path, as at start-up.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    setUpApplication(app);
    return runBenchmarks(argc, argv);
}
