#pragma once

#include "lookup/TypeAheadSearch.h"

#include <QListView>

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

// Where the pairing list's type-ahead reads the time, so tests can give it a clock of their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::milliseconds now() const = 0;
};

// The pairing list: a view over the keys it is given. It tells when the user chose an item (a
// click, a navigation key, or the type-ahead), and never for a selection the program made; its
// type-ahead replaces Qt's own.
class PairingListBox : public QListView {
    Q_OBJECT
public:
    explicit PairingListBox(std::vector<std::u16string_view> items, QWidget *parent = nullptr);
    ~PairingListBox() override;

    // The type-ahead measures its pauses on this clock (tests give their own); not owned.
    void setClock(const Clock *clock);

    // The selected item's row, or -1 when none is selected.
    int selectedRow() const;

    void keyboardSearch(const QString &search) override;

signals:
    void itemChosen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void typeAhead(const QString &typed);
    void backspace();
    void selectByUser(std::size_t row);

    TypeAheadSearch m_search;
    std::unique_ptr<Clock> m_ownClock;
    const Clock *m_clock;
};
