/*
 * Gives each StatusPanel an accessible interface that reports the static-text role and also offers
 * the label's shown text through Qt's text interface. A factory, installed when the first panel is
 * constructed, builds that interface for objects whose class name is "StatusPanel" and returns
 * null for all others, so Qt's other factories serve them. Every text query reads the label's
 * current text, so a change of text needs no update here.
 */
#include "app/StatusPanel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Read like Qt's own label (role, name from the text, description), with the text interface
// on top; the text is read-only, has no selection and no caret.
class StatusPanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusPanelAccessible(StatusPanel *panel)
        : QAccessibleWidget(panel, QAccessible::StaticText) {}

    // Only the text interface is added here; every other interface type is answered by the widget
    // base.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // An explicitly set accessible name wins; without one, the shown text is the name, as for a
    // plain label.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return shown();
        return QAccessibleWidget::text(kind);
    }

    // A negative end means the end of the text, and both offsets are clamped into it: with "abc",
    // (1, 9) gives "bc" and (5, -1) gives an empty string.
    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        startOffset = qBound(0, startOffset, int(all.size()));
        endOffset =
            endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    // The whole text is one run with no attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // There is never a selection: an empty range at 0, a count of zero, and the setters below do
    // nothing, since the text is read-only.
    void selection(int, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    // The cast holds because StatusPanel derives from QLabel.
    QString shown() const { return static_cast<const QLabel *>(widget())->text(); }
};

QAccessibleInterface *accessibleStatusPanel(const QString &className, QObject *object) {
    if (className == QLatin1String("StatusPanel"))
        return new StatusPanelAccessible(static_cast<StatusPanel *>(object));
    return nullptr;
}

} // namespace

StatusPanel::StatusPanel(QWidget *parent)
    : QLabel(parent) {
    // A function-local static runs its initializer once per program, so the factory is installed
    // only once however many panels are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleStatusPanel);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}
