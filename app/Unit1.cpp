#include "app/Unit1.h"

#include "app/HandlerGuard.h"
#include "app/Look.h"
#include "app/MessageBoxes.h"
#include "app/PageControl.h"
#include "app/PairingListBox.h"
#include "app/PushButton.h"
#include "app/QtText.h"
#include "app/SpaceWrappingLabel.h"
#include "app/StatusPanel.h"
#include "app/WindowPlacement.h"
#include "data/EntryTable.h"
#include "data/SelectorLists.h"
#include "data/Version.h"
#include "links/PublisherLinks.h"
#include "lookup/PairQuery.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QWindow>

#include <algorithm>

#ifdef Q_OS_WIN
#define NOMINMAX
#include <windows.h>
#endif

TForm1 *Form1 = nullptr;
QString SoftId;
QString SoftTitle;

namespace {
#ifdef Q_OS_WIN
// Windows draws the outer frame and knows it as soon as the window exists; Qt's idea of it may
// lack the borders (under Wine it does), so the frame Windows draws is the one centred, on the
// area of all screens, both in the screens' own pixels.
bool centredByWindows(QWidget &form) {
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return false;
    const auto window = reinterpret_cast<HWND>(form.winId());
    RECT frame;
    if (!GetWindowRect(window, &frame))
        return false;
    const QRect desktop(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    const QPoint corner =
        centredOnDesktop(desktop, QSize(frame.right - frame.left, frame.bottom - frame.top));
    return SetWindowPos(window, nullptr, corner.x(), corner.y(), 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != 0;
}
#endif

// Whether the window manager has told its frame. Before the window is mapped there is none, and
// Qt may report margins made up from the bare window's own geometry.
bool frameKnown(const QWindow &window) {
    return window.isExposed() && !window.frameMargins().isNull();
}

constexpr QSize kClientSize(599, 508);
constexpr int kStatusPanelWidth = 200;
constexpr int kStatusBarHeight = 19;
const QRect kPageArea(4, 33, 591, 415);

// "男方", a run of spaces beneath the man's selector, then "女方" just left of the woman's.
const QString kSelectorCaptions =
    QStringLiteral("男方") + QString(24, u' ') + QStringLiteral("女方");
constexpr int kSelectorCaptionsWidth = 148;

// `font` with its characters spaced so that `text` is `width` pixels wide: the captions must
// frame the selectors whatever the metrics of the Chinese font on this desktop.
QFont fontSpanning(QFont font, const QString &text, int width) {
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    font.setLetterSpacing(QFont::AbsoluteSpacing, (width - natural) / qreal(text.size()));
    return font;
}

QString versionText() {
    return toQString(kVersionText);
}

QPushButton *pushButton(const QString &name, const QString &caption, const QRect &geometry,
                        QWidget *parent) {
    auto *button = new PushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAccessibleName(caption);
    return button;
}

QComboBox *selector(const QString &name, const SelectorList &labels, const QRect &geometry,
                    const QString &identity, QWidget *parent) {
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setGeometry(geometry);
    combo->setEditable(false);
    for (const std::u16string &label : labels)
        combo->addItem(toQString(label));
    combo->setCurrentIndex(-1);
    combo->setAccessibleName(identity);
    // Once it holds a choice a selector is read by that choice ("男虎"); the description
    // keeps telling the man's selector from the woman's.
    combo->setAccessibleDescription(identity);
    return combo;
}

void showLines(QPlainTextEdit *view, const std::vector<std::u16string> &lines) {
    // Every result line is followed by a line break, the last one too. A new text is shown from
    // its first line.
    QString text;
    for (const std::u16string &line : lines)
        text += toQString(line) + u'\n';
    view->setPlainText(text);
    // A screen reader reads the view from the caret's line: the caret goes to the start of the
    // first line that holds text, below the empty line that the view shows first.
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::u16string &line) { return !line.empty(); });
    if (first != lines.end()) {
        const int caretLine = static_cast<int>(first - lines.begin());
        view->setTextCursor(QTextCursor(view->document()->findBlockByNumber(caretLine)));
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    }
}
} // namespace

TForm1::TForm1()
    : TForm1(EntryTable::builtIn()) {}

TForm1::TForm1(const EntryTable &table, QWidget *parent)
    : QMainWindow(parent)
    , m_table(table) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setWindowIcon(programIcon());
    createControls();
    bindHandlers();
    FormCreate(this);
}

TForm1::~TForm1() {
    SoftId.clear();
    SoftTitle.clear();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createControls() {
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(client);
    createStatusBar();

    Button1 =
        pushButton(QStringLiteral("Button1"), QStringLiteral("退出"), {516, 458, 75, 25}, client);
    Button2 = pushButton(QStringLiteral("Button2"), QStringLiteral("软件更新"), {426, 458, 75, 25},
                         client);
    Button2->setAccessibleDescription(QStringLiteral("在浏览器中打开发布者的软件更新页面"));

    PageControl1 = new PageControl(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 599, 452);
    PageControl1->setAccessibleName(QStringLiteral("页面"));
    PageControl1->tabBar()->setAccessibleName(QStringLiteral("页面"));
    createQueryPage();
    createAboutPage();

    Button4 = pushButton(QStringLiteral("Button4"), QStringLiteral("更多查询"), {336, 458, 75, 25},
                         client);
    Button4->setAccessibleDescription(QStringLiteral("在浏览器中打开发布者的更多查询页面"));
    setUpTabOrder();
}

void TForm1::createStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // No accessible name: a screen reader says "状态栏" for the role already.
    StatusBar1->setFixedHeight(kStatusBarHeight);
    // The status bar speaks in the desktop's own font, not the window's.
    StatusBar1->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    StatusPanel0 = new StatusPanel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(kStatusPanelWidth);
    StatusPanel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A label is read by its text; this panel shows none, so its purpose is only described.
    StatusPanel0->setAccessibleDescription(QStringLiteral("状态"));
    StatusPanel1 = new StatusPanel(StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setMinimumWidth(kStatusPanelWidth);
    StatusPanel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Read by its text, which names the data version and the number of entries.
    StatusPanel1->setAccessibleDescription(QStringLiteral("数据库版本与条目数"));
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1);
    setStatusBar(StatusBar1);
}

void TForm1::createQueryPage() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet1->setAccessibleName(QStringLiteral("查询页"));
    PageControl1->addPage(TabSheet1, kPageArea);

    GroupBox1 = new QGroupBox(TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 51, 591, 364);
    GroupBox1->setAccessibleName(QStringLiteral("查询结果区"));

    Memo_Info = new QPlainTextEdit(GroupBox1);
    Memo_Info->setObjectName(QStringLiteral("Memo_Info"));
    Memo_Info->setGeometry(161, 21, 428, 341);
    Memo_Info->setFont(interfaceFont(kResultFontPixels));
    Memo_Info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo_Info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll bar paints every one of its pixels: telling Qt so spares repainting the group
    // box beneath it at every query.
    Memo_Info->verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
    Memo_Info->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Chinese has no spaces between words: break between characters where needed.
    Memo_Info->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo_Info->setTabChangesFocus(true);
    Memo_Info->setAccessibleName(QStringLiteral("查询结果"));
    Memo_Info->setAccessibleDescription(QStringLiteral("显示查询或所选配对的条目，可以编辑"));

    ListBox1 = new PairingListBox(m_table.pairingList(), GroupBox1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(2, 21, 159, 341);
    ListBox1->setAccessibleName(QStringLiteral("配对列表"));
    ListBox1->setAccessibleDescription(QStringLiteral("选中一个配对即显示它的条目"));

    GroupBox2 = new QGroupBox(TabSheet1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(0, 0, 591, 51);
    GroupBox2->setAccessibleName(QStringLiteral("生肖选择"));

    // Created first so that the man's selector lies over its run of spaces.
    Label2 = new QLabel(kSelectorCaptions, GroupBox2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    // Read as it shows, without the run of spaces that the man's selector covers.
    Label2->setAccessibleName(kSelectorCaptions.simplified());
    Label2->setFont(fontSpanning(Label2->font(), kSelectorCaptions, kSelectorCaptionsWidth));
    Label2->move(256, 19);
    Label2->adjustSize();
    Label2->resize(Label2->width(), 19);

    Button_Search = pushButton(QStringLiteral("Button_Search"), QStringLiteral("查询"),
                               {508, 17, 75, 25}, GroupBox2);
    Button_Search->setAccessibleDescription(QStringLiteral("查询所选男方与女方生肖的配对"));
    ComboBox_BOY = selector(QStringLiteral("ComboBox_BOY"), manSelectorList(), {288, 16, 87, 27},
                            QStringLiteral("男方生肖"), GroupBox2);
    ComboBox_Girl = selector(QStringLiteral("ComboBox_Girl"), womanSelectorList(),
                             {410, 16, 87, 27}, QStringLiteral("女方生肖"), GroupBox2);
}

void TForm1::createAboutPage() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet2->setAccessibleName(QStringLiteral("关于页"));
    PageControl1->addPage(TabSheet2, kPageArea);
    PageControl1->setTabCaption(1, QStringLiteral("关于"));
    // A screen reader does not reach the page's one line, a label, from the keyboard: the tab
    // that shows the page carries it too.
    PageControl1->setTabDescription(1, publisherLine());

    // Broken only at its spaces: a plain label would also break between Chinese characters,
    // inside a group of the motto.
    Label1 = new SpaceWrappingLabel(publisherLine(), TabSheet2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(152, 152, 296, Label1->heightForWidth(296));
    // Read by its text, the publisher line itself.
    Label1->setAccessibleDescription(QStringLiteral("发布者"));
}

void TForm1::setUpTabOrder() {
    QWidget *const chain[] = {Button1,       Button2,      PageControl1,  ListBox1, Memo_Info,
                              Button_Search, ComboBox_BOY, ComboBox_Girl, Button4};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    // The window opens with the focus on "退出".
    Button1->setFocus(Qt::OtherFocusReason);
}

template <typename Sender, typename Signal>
void TForm1::bindHandler(Sender *sender, Signal signal, void (TForm1::*handler)(QObject *)) {
    connect(sender, signal, this,
            [this, sender, handler] { runGuarded(this, [&] { (this->*handler)(sender); }); });
}

void TForm1::bindHandlers() {
    bindHandler(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    bindHandler(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    bindHandler(ListBox1, &PairingListBox::itemChosen, &TForm1::ListBox1Click);
    bindHandler(Button_Search, &QPushButton::clicked, &TForm1::Button_SearchClick);
    bindHandler(Button4, &QPushButton::clicked, &TForm1::Button4Click);
}

void TForm1::placeOnDesktop() {
    const QScreen *screen = this->screen();
    if (!screen) {
        m_placement = Placement::Done;
        return;
    }
#ifdef Q_OS_WIN
    if (centredByWindows(*this)) {
        m_placedAt = geometry().topLeft();
        m_placement = Placement::Done;
        return;
    }
#endif
    const QSize outer = frameGeometry().size();
    move(centredOnDesktop(screen->virtualGeometry(), outer));
    m_placedAt = geometry().topLeft();
    m_placement = outer == size() ? Placement::AwaitingFrame : Placement::Done;
}

void TForm1::centreFrameOnceKnown() {
    if (m_placement != Placement::AwaitingFrame)
        return;
    QWindow *window = windowHandle();
    if (window && screen() && frameKnown(*window)) {
        // The widget may learn of the frame only at its next move; the native window knows it
        // now, and the window manager puts the frame where the window asks.
        window->setFramePosition(
            centredOnDesktop(screen()->virtualGeometry(), window->frameGeometry().size()));
        m_placement = Placement::Done;
    } else if (geometry().topLeft() != m_placedAt) {
        m_placement = Placement::Done;
    }
}

void TForm1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (m_placement == Placement::NotShown)
        placeOnDesktop();
}

bool TForm1::nativeEvent(const QByteArray &eventType, void *message, qintptr *result) {
    // Until the frame is centred, look again after each event of the window system once Qt has
    // handled it: the frame's extents may come in one that Qt passes on to no widget.
    if (m_placement == Placement::AwaitingFrame && !m_frameCheckQueued) {
        m_frameCheckQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_frameCheckQueued = false;
                centreFrameOnceKnown();
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}

void TForm1::FormCreate(QObject *) {
    SoftId = QStringLiteral("Durvanix");
    SoftTitle = QStringLiteral("Qelmaro1.0");
    setWindowTitle(SoftTitle + versionText());
    PageControl1->setTabCaption(0, SoftTitle);
    StatusPanel1->setText(QStringLiteral("当前数据库版本:") + versionText() + u'.' +
                          QString::number(m_table.lineCount()));
}

void TForm1::Button1Click(QObject *) {
    close();
}

void TForm1::Button2Click(QObject *) {
    openPublisherPage(PublisherPage::SoftwareUpdate, SoftId, versionText());
}

void TForm1::Button4Click(QObject *) {
    openPublisherPage(PublisherPage::MoreLookups, SoftId, versionText());
}

void TForm1::ListBox1Click(QObject *) {
    const int row = ListBox1->selectedRow();
    if (row < 0)
        return;
    Memo_Info->setPlainText(toQString(m_table.line(static_cast<std::size_t>(row))));
}

void TForm1::Button_SearchClick(QObject *) {
    const QString man = ComboBox_BOY->currentText();
    const QString woman = ComboBox_Girl->currentText();
    if (man.isEmpty() || woman.isEmpty()) {
        showNotice(this, QStringLiteral("选项不能为空."));
        return;
    }
    showLines(Memo_Info, PairQuery(toU16View(man), toU16View(woman), m_table));
}
