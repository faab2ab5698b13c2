#pragma once

#include <QLabel>

// A panel of the status bar: a label whose text a screen reader can also read as text. Qt
// offers a label's text only as its accessible name; Orca 48 reads a status bar by the text of
// its panels and passes over a label without the accessible text interface, so it said nothing
// of the data version.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget *parent = nullptr);
};
