#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <cstdint>

class EntryTable;
class PageControl;
class PairingListBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

// The program's one window: the pair query, the pairing list, the publisher links and the
// status bar, laid out in fixed pixel positions. It shows the entries of `table`, the built-in
// one unless a test gives its own; the table must outlive the window.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const EntryTable &table, QWidget *parent = nullptr);
    TForm1();
    ~TForm1() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void FormCreate(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void ListBox1Click(QObject *Sender);
    void Button_SearchClick(QObject *Sender);
    void Button4Click(QObject *Sender);

    // Centres the window on the area spanned by all screens, once, when it is first shown: its
    // outer frame if the window manager has reported one, otherwise the client area.
    void placeOnDesktop();
    // A window manager may report its frame only after the window is mapped: the outer frame is
    // then centred as soon as it is known, unless the window has been moved away before that.
    void centreFrameOnceKnown();
    void createControls();
    void createQueryPage();
    void createAboutPage();
    void createStatusBar();
    void setUpTabOrder();
    void bindHandlers();
    template <typename Sender, typename Signal>
    void bindHandler(Sender *sender, Signal signal, void (TForm1::*handler)(QObject *));

    QStatusBar *StatusBar1 = nullptr;
    QLabel *StatusPanel0 = nullptr;
    QLabel *StatusPanel1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    PageControl *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QLabel *Label1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    PairingListBox *ListBox1 = nullptr;
    QPlainTextEdit *Memo_Info = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QPushButton *Button_Search = nullptr;
    QPushButton *Button4 = nullptr;
    QComboBox *ComboBox_BOY = nullptr;
    QComboBox *ComboBox_Girl = nullptr;
    QLabel *Label2 = nullptr;

    const EntryTable &m_table;
    enum class Placement : std::uint8_t { NotShown, AwaitingFrame, Done };
    Placement m_placement = Placement::NotShown;
    // Where the client area went while no frame was known.
    QPoint m_placedAt;
    bool m_frameCheckQueued = false;
};

// The one main window, from the start of its creation until it is destroyed.
extern TForm1 *Form1;
// Set once by the window's creation: the program identifier and its titled name.
extern QString SoftId;
extern QString SoftTitle;
