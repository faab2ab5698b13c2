#pragma once

#include <QTabBar>
#include <QWidget>

class QStackedWidget;

// A tab bar whose tabs are drawn as push buttons.
class ButtonTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit ButtonTabBar(QWidget *parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};

// Pages chosen by a row of button-style tabs, with the page area at a fixed place: the window
// is laid out in fixed pixel positions, so the pages must not move with the style's tab frame.
class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    // Adds a page whose area is `pageArea` within this control; its tab caption starts empty.
    void addPage(QWidget *page, const QRect &pageArea);
    void setTabCaption(int index, const QString &caption);
    QString tabCaption(int index) const;
    // What a screen reader says of a tab beyond its caption; nothing shows it on the screen.
    void setTabDescription(int index, const QString &description);
    int currentIndex() const;
    QWidget *currentPage() const;
    ButtonTabBar *tabBar() const { return m_tabs; }

private:
    // Ctrl+Tab and its kin, from anywhere in the window: the next or the previous page, round
    // the pages, with the focus on the tab row so that a screen reader names the page.
    void showNeighbourPage(int step);

    ButtonTabBar *m_tabs;
    QStackedWidget *m_pages;
};
