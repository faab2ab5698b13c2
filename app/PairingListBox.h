#pragma once

#include "lookup/TypeAheadSearch.h"

#include <QListWidget>

#include <memory>
#include <string_view>
#include <vector>

class Clock;

// The pairing list. It tells when the user chose an item (a click, a navigation key, or the
// type-ahead), and never for a selection the program made; its type-ahead replaces Qt's own.
class PairingListBox : public QListWidget {
    Q_OBJECT
public:
    explicit PairingListBox(const std::vector<std::u16string_view> &items,
                            QWidget *parent = nullptr);
    ~PairingListBox() override;

    // The type-ahead measures its pauses on this clock (tests give their own); not owned.
    void setClock(const Clock *clock);

signals:
    void itemChosen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

public:
    void keyboardSearch(const QString &search) override;

private:
    void typeAhead(const QString &typed);
    void backspace();
    void selectByUser(std::size_t row);
    int selectedRow() const;

    TypeAheadSearch m_search;
    std::unique_ptr<Clock> m_ownClock;
    const Clock *m_clock;
};
