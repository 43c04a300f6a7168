// The view as screen readers see it: Qt's accessibility interfaces over the painted picture.
// The view's interface has the status line, the board as a table of its cells (the clue row
// and column included), the two buttons and the Auto/Manual switch as push buttons, the two
// palettes as lists, the helps' panel, the clock and an announcer. Every name, state and
// rectangle is read from the game state and the layout tables when a reader asks, as the
// paint reads them; nothing of the picture is kept beside them.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QString>
#include <array>

#include "play/board_reading.h"

namespace tessarim {

class CTessarimView;

// A cell's name and its marks, in the language installed: "across 16, down 10", "empty, in
// across 16 of 2 and down 10 of 4", and so on.
QString CellName(const CellReading& cell);
// Why a digit was refused, in the language installed.
QString RefusalText(const RefusalReading& refusal);

// Makes Qt ask this file for the view's interface; called by the view, once is enough.
void InstallViewAccessibility();

class ViewAccessible : public QAccessibleWidget {
  public:
    // The children, in the order a reader walks them.
    enum Part {
        kStatusLine,
        kBoard,
        kUpperButton,
        kLowerButton,
        kModeSwitch,
        kDigitPalette,
        kSumPalette,
        kPanel,
        kClock,
        kAnnouncer,
        kPartCount
    };

    explicit ViewAccessible(CTessarimView* view);
    ~ViewAccessible() override;

    int childCount() const override { return kPartCount; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void doAction(const QString& name) override;

    // The view, or null once it has begun to go (its destructor says so).
    CTessarimView* View() const;
    void Forget() { view_ = nullptr; }
    // The cell of the board's table at (column, row).
    QAccessibleInterface* Cell(int column, int row) const;
    // What the keyboard's focus is on: the cursor's cell, the board or a button.
    QAccessibleInterface* Focused() const;
    // The game or the focus changed: name and state changes for the parts and the cells a
    // reader has seen, a focus event when the focus moved.
    void Tell();
    // The announcer takes the text as its name and says so.
    void Announce(const QString& text);
    QString Announcement() const { return announcement_; }

    // Where the view's events go: Qt's updateAccessibility, or the sink given (for tests: the
    // offscreen platform's accessibility is never active, and Qt drops events there). Returns
    // the sink it replaces.
    using EventSink = void (*)(QAccessibleEvent*);
    static EventSink SetEventSink(EventSink sink);

    // The view's 1x pixels on the screen.
    QRect OnScreen(int left, int top, int right, int bottom) const;

  private:
    CTessarimView* view_;
    mutable std::array<QAccessibleInterface*, kPartCount> parts_{};
    mutable QHash<int, QAccessibleInterface*> cells_;  // by board index, made when asked for
    // What the readers were last told of each part, to tell them of its changes.
    struct Told {
        QString name;
        bool invisible = false;
        bool selected = false;
    };
    void TellChange(QAccessibleInterface* part);
    QHash<QAccessibleInterface*, Told> told_;
    QAccessibleInterface* focusTold_ = nullptr;  // what the last focus event was for
    QString announcement_;
};

}  // namespace tessarim
