/*
 * Gives assistive technology a tree for a view whose board, buttons, palettes and texts are only
 * painted: ViewAccessible is the root, and its parts, cells and palette items are interfaces
 * without widgets. Names, rectangles and states are worked out when asked for, from the view's
 * present state, which ViewParts reaches. Parts are made on first request, registered with Qt and
 * kept until ViewAccessible is destroyed, so one pointer stands for one part throughout. Tell()
 * compares what the parts say now with what was last told and sends the differences as events,
 * while Announce() sends passing words. Presses from a reader go back through the view's own press
 * handling. InstallViewAccessibility() has to run before Qt first asks for a view's interface.
 */
#include "view/view_accessible.h"

#include <QAccessibleActionInterface>
#include <QAccessibleTableInterface>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWindow>
#include <utility>

#include "play/button_faces.h"
#include "play/screen_layout.h"
#include "solver/digit_sets.h"
#include "view/tessarim_view.h"

namespace tessarim {
namespace {

using namespace layout;

// The digits of a set, "1 3 5".
QString Digits(DigitSet digits) {
    // Digits come out in ascending order, and an empty set gives an empty string.
    QStringList list;
    for (int d = 1; d <= 9; ++d) {
        if (Contains(digits, d)) list << QString::number(d);
    }
    return list.join(QLatin1Char(' '));
}

// Words for one run as they stand inside a cell's name or a refusal. A sum of 0 means the run has
// no sum, and only its length is told.
QString RunWords(Direction direction, const RunReading& run) {
    const bool across = direction == Direction::Across;
    if (run.sum == 0) {
        return (across ? QCoreApplication::translate("tessarim::Access", "横 和なし（%1 マス）")
                       : QCoreApplication::translate("tessarim::Access", "縦 和なし（%1 マス）"))
            .arg(run.length);
    }
    // The first arg() fills %1 and the second %2, so the sum must come before the length: an
    // across run of 2 cells with sum 16 reads "横 16（2 マス）".
    return (across ? QCoreApplication::translate("tessarim::Access", "横 %1（%2 マス）")
                   : QCoreApplication::translate("tessarim::Access", "縦 %1（%2 マス）"))
        .arg(run.sum)
        .arg(run.length);
}

// A clue's sum with its direction but no length, which sets it apart from RunWords(): 16 across is
// "横 16".
QString Headed(Direction direction, int sum) {
    return (direction == Direction::Across
                ? QCoreApplication::translate("tessarim::Access", "横 %1")
                : QCoreApplication::translate("tessarim::Access", "縦 %1"))
        .arg(sum);
}

}  // namespace

// Black, clue and unknown cells return their words at once. The other kinds only set what, and the
// runs the cell lies in are added after the switch.
QString CellName(const CellReading& cell) {
    QString what;
    switch (cell.kind) {
        case CellKind::Black:
            return QCoreApplication::translate("tessarim::Access", "黒");
        case CellKind::Clue: {
            QStringList sums;
            // A sum of 0 is left out: 16 across and 7 down read "横 16、縦 7", 16 across and 0 down
            // only "横 16". With neither sum the name is empty.
            if (cell.acrossSum > 0) sums << Headed(Direction::Across, cell.acrossSum);
            if (cell.downSum > 0) sums << Headed(Direction::Down, cell.downSum);
            return sums.join(
                QCoreApplication::translate("tessarim::Access", "、", "between two sums"));
        }
        case CellKind::Unknown:
            return QCoreApplication::translate("tessarim::Access", "読めないマス");
        case CellKind::Empty:
            what = QCoreApplication::translate("tessarim::Access", "空き");
            break;
        case CellKind::Digit:
            what = QString::number(cell.digit);
            break;
        case CellKind::Notes:
            what =
                QCoreApplication::translate("tessarim::Access", "メモ %1").arg(Digits(cell.digits));
            break;
        case CellKind::Candidates:
            what =
                QCoreApplication::translate("tessarim::Access", "候補 %1").arg(Digits(cell.digits));
            break;
    }
    // Across is always put before down, because the two-run sentence below counts on runs[0] being
    // the across run.
    QStringList runs;
    if (cell.across) runs << RunWords(Direction::Across, *cell.across);
    if (cell.down) runs << RunWords(Direction::Down, *cell.down);
    if (runs.size() == 2) {
        // All three texts go in with one arg() call, so nothing inside an inserted text is taken
        // for a place marker. A 7 in two runs reads "7、横 16（2 マス）と縦 10（3 マス）".
        return QCoreApplication::translate("tessarim::Access", "%1、%2と%3",
                                           "a cell, its across and down runs")
            .arg(what, runs[0], runs[1]);
    }
    if (runs.size() == 1) {
        return QCoreApplication::translate("tessarim::Access", "%1、%2", "a cell and its one run")
            .arg(what, runs[0]);
    }
    return what;
}

// Turns a refused digit into the sentence that says why. None gives an empty string, so a caller
// can tell from the text alone that there is nothing to say.
QString RefusalText(const RefusalReading& refusal) {
    const QString run = RunWords(refusal.direction, refusal.run);
    switch (refusal.kind) {
        case RefusalKind::None:
            return {};
        case RefusalKind::Occupied:
            return QCoreApplication::translate("tessarim::Access",
                                               "置けません：このマスは空いていません");
        case RefusalKind::Repeats:
            // %1 stands twice and one arg() fills both places; the run then goes into %2. Digit 5
            // in an across run of 3 cells with sum 12 reads "5 は置けません：横 12（3 マス）に 5 がもうあります".
            return QCoreApplication::translate("tessarim::Access",
                                               "%1 は置けません：%2に %1 がもうあります")
                .arg(refusal.digit)
                .arg(run);
        case RefusalKind::Sum:
            return QCoreApplication::translate("tessarim::Access",
                                               "%1 は置けません：%2の和に合いません")
                .arg(refusal.digit)
                .arg(run);
    }
    // Reached only by a kind outside the cases above; the switch has no default.
    return {};
}

namespace {

// One sink for all views in the process. While it is null, events go to Qt.
ViewAccessible::EventSink eventSink = nullptr;

// The single way out for this code's events. A sink takes an event in place of Qt, not beside it.
// The callers build their events on the stack, so a sink must copy what it needs and not keep the
// pointer.
void Send(QAccessibleEvent* event) {
    if (eventSink) {
        eventSink(event);
        return;
    }
    QAccessible::updateAccessibility(event);
}

// A part of the view without a widget of its own: its owner is the view's interface, which
// registers it with Qt's cache and deletes it.
class PartAccessible : public QAccessibleInterface {
  public:
    // A null parent marks a direct part of the view. Cells and palette items pass their table or
    // list instead.
    explicit PartAccessible(const ViewAccessible* owner, QAccessibleInterface* parent = nullptr)
        : owner_(owner), parent_(parent) {}

    // Turns false once the view is gone. State(), Layout() and View() dereference the view without
    // a test, so they may be used only while this holds.
    bool isValid() const override { return owner_->View() != nullptr; }
    // There is no QObject behind a part, so Qt can know it only by the id it gets when registered.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_->window(); }
    QAccessibleInterface* parent() const override {
        // owner_ is held as const, but Qt's signature wants a plain pointer, hence the cast.
        return parent_ ? parent_ : const_cast<ViewAccessible*>(owner_);
    }
    // Goes through the virtual childCount() and child(), so a subclass that has children gets hit
    // testing from here. The point and the rectangles are both in screen coordinates.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* part = child(i);
            if (part && part->rect().contains(x, y)) return part;
        }
        return nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    // Only the name is answered here. Subclasses handle the other kinds of text they have and pass
    // the rest down.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Name() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        // The one place where Shown() becomes visible to others: hit testing, Tell() and the
        // palette items read this flag.
        state.invisible = !Shown();
        return state;
    }
    // Pixels() is in the picture's unscaled units; OnScreen() applies the view's scale and
    // position.
    QRect rect() const override {
        const PixelRect r = Pixels();
        return owner_->OnScreen(r.left, r.top, r.right, r.bottom);
    }

  protected:
    virtual QString Name() const = 0;
    virtual PixelRect Pixels() const = 0;
    virtual bool Shown() const { return true; }
    // Defined only after ViewParts, which it needs in full to reach the view's state.
    const GameState& State() const;
    // The layout the paint draws the board shown with.
    ScreenLayout Layout() const { return ScreenLayout::For(State().board); }
    CTessarimView& View() const { return *owner_->View(); }

    // Neither pointer is owned. The owner deletes its parts in its destructor, and a palette its
    // items, so both outlive what points to them.
    const ViewAccessible* owner_;
    QAccessibleInterface* parent_;
};

}  // namespace

// The view's parts reach into the view as the paint does: the friend's door.
class ViewParts {
  public:
    static const GameState& State(const CTessarimView& view) { return view.state_; }
    static const Notes& PlayerNotes(const CTessarimView& view) { return view.session_.notes(); }
    static bool CursorShown(const CTessarimView& view) {
        return view.session_.CursorShown() && view.focusPart_ == CTessarimView::FocusPart::Board;
    }
    static CursorCell Cursor(const CTessarimView& view) { return view.session_.cursor(); }
    static bool KeysAct(const CTessarimView& view) { return view.flow_.KeysAct(); }
    static QString Face(ButtonFace face) { return CTessarimView::FaceText(face); }
    static QString StatusWords(const CTessarimView& view) {
        return view.StatusLineWords(view.shownStatus_);
    }
    static QString Panel(const CTessarimView& view) { return view.AssistText(); }
    static QString Clock(const CTessarimView& view) { return view.ClockText(); }
    static const AssistPanel& Assist(const CTessarimView& view) { return view.assist_; }
    static std::optional<CellRef> Flash(const CTessarimView& view) { return view.flash_; }
    // Plays a left press on a palette box without a pointer position. The outcome goes through
    // CarryOut() like that of any other move, so the picture and the game stay in step.
    static void Choose(CTessarimView& view, TargetKind kind, int value) {
        Target target{kind};
        target.value = value;
        view.CarryOut(view.flow_.Act(Button::Left, target, nullptr));
    }
};

namespace {

// Stands between PartAccessible::State() and ViewParts, so the member's body needs nothing of the
// friend class itself.
const GameState& PartState(const CTessarimView& view) {
    return ViewParts::State(view);
}

}  // namespace

const GameState& PartAccessible::State() const {
    return PartState(View());
}

namespace {

// The marks the helps and the refusal put on a cell, as words: what the frames show.
QString CellMarks(const CTessarimView& view, int column, int row) {
    // Several marks can fall on one cell, and all are kept, in the order hint, wrong digit,
    // refusal. No mark gives an empty description.
    QStringList marks;
    const AssistPanel& assist = ViewParts::Assist(view);
    const GameState& state = ViewParts::State(view);
    // A hint or a list of wrong digits counts only for the state it was worked out from; after a
    // move its marks are dropped. The refusal's flash below does not depend on this test.
    if (assist.CurrentFor(state)) {
        const Hint& hint = assist.hint;
        if (assist.kind == AssistPanel::Kind::Hint && hint.outcome == HintOutcome::Hint) {
            if (hint.x == column && hint.y == row)
                marks << QCoreApplication::translate("tessarim::Access", "ヒントのマス");
            // Only the first cellCount entries of cells are filled, so the loop stops there and
            // not at the array's end.
            for (int i = 0; i < hint.cellCount; ++i) {
                const HintCell& cell = hint.cells[static_cast<std::size_t>(i)];
                if (cell.x == column && cell.y == row)
                    marks << QCoreApplication::translate("tessarim::Access", "ヒントが名指すマス");
            }
        }
        // Not tied to the panel's kind: whatever is listed in wrong is marked.
        for (const CellRef& cell : assist.wrong) {
            if (cell.column == column && cell.row == row)
                marks << QCoreApplication::translate("tessarim::Access", "違う数字");
        }
    }
    if (const auto flash = ViewParts::Flash(view);
        flash && flash->column == column && flash->row == row) {
        marks << QCoreApplication::translate("tessarim::Access", "置けません");
    }
    return marks.join(QCoreApplication::translate("tessarim::Access", "、", "between two sums"));
}

class TableAccessible;

// One square of the board's grid. It holds only its position and reads its contents at each call,
// so the same object serves as the game goes on and when another board comes up.
class CellAccessible final : public PartAccessible, public QAccessibleTableCellInterface {
  public:
    CellAccessible(const ViewAccessible* owner, QAccessibleInterface* table, int column, int row)
        : PartAccessible(owner, table), column_(column), row_(row) {}

    // Qt receives a void pointer and takes it for the interface asked for. The static_cast moves
    // the pointer to the second base class; returning plain this would hand over the wrong
    // address. Null tells Qt the interface is not offered.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return Shown() ? CellMarks(View(), column_, row_) : QString();
        return PartAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = PartAccessible::state();
        state.readOnly = true;
        state.focusable = true;
        // Compares pointers, which works because Cell() hands out one object per position. It
        // tells where the keys act within the view, even when the view itself lacks the focus;
        // focusChild() tests for that.
        state.focused = owner_->Focused() == this;
        return state;
    }

    bool isSelected() const override { return false; }
    // No header cells are given: each cell's own name already carries its runs and sums.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent_; }

  protected:
    QString Name() const override {
        // A cell a reader met on a larger board than the one shown now says nothing.
        if (!Shown()) return {};
        return CellName(ReadCell(State(), &ViewParts::PlayerNotes(View()), column_, row_));
    }
    PixelRect Pixels() const override { return SetupCellRect(column_, row_); }
    // The shape is read afresh, so a cell kept from a larger board turns invisible on a smaller
    // one. With 8 columns, column 7 is shown and column 8 is not. Only the upper bounds need a
    // test, since cellAt() lets no negative index through.
    bool Shown() const override {
        const GridShape shape = BoardGridShape(State());
        return column_ < shape.columns && row_ < shape.rows;
    }

  private:
    int column_, row_;
};

// The board as a table. It keeps no cells of its own: ViewAccessible::Cell() makes and holds them,
// and the size follows the board shown.
class TableAccessible final : public PartAccessible, public QAccessibleTableInterface {
  public:
    using PartAccessible::PartAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State state = PartAccessible::state();
        state.focusable = true;
        state.focused = owner_->Focused() == this;
        return state;
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (index < 0 || index >= childCount()) return nullptr;
        // Children are numbered row by row: with 10 columns, index 23 is row 2, column 3.
        // indexOfChild() reverses this, 2 * 10 + 3 = 23, so the two must change together.
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only cells have the table as their parent, so this turns away the other parts before the
        // cell interface is asked for.
        if (!child || child->parent() != this) return -1;
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            // The index is always in range, so child() gives a cell and needs no null test. The
            // search makes and registers each cell it passes on its way to the hit.
            if (QAccessibleInterface* cell = child(i); cell->rect().contains(x, y)) return cell;
        }
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The guard that keeps positions off the board from becoming cells: ViewAccessible::Cell()
        // makes a cell for whatever position it is given.
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        return owner_->Cell(column, row);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("tessarim::Access", "%1 列目").arg(column);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("tessarim::Access", "%1 行目").arg(row);
    }
    int columnCount() const override { return BoardGridShape(State()).columns; }
    int rowCount() const override { return BoardGridShape(State()).rows; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  protected:
    QString Name() const override { return QCoreApplication::translate("tessarim::Access", "盤"); }
    PixelRect Pixels() const override {
        const GridShape shape = BoardGridShape(State());
        // The right and bottom edges are where one more column and row would begin, plus one
        // pixel.
        return {CellLeft(0), CellTop(0), CellLeft(shape.columns) + 1, CellTop(shape.rows) + 1};
    }
};

// A painted button, pressed as a press on its picture is.
class ButtonAccessible final : public PartAccessible, public QAccessibleActionInterface {
  public:
    ButtonAccessible(const ViewAccessible* owner, TargetKind kind)
        : PartAccessible(owner), kind_(kind) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Accelerator) return KeyBinding();
        if (t == QAccessible::Description && kind_ == TargetKind::ModeSwitch)
            return QCoreApplication::translate("tessarim::Access", "Auto と Manual を切り替えます");
        return PartAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = PartAccessible::state();
        // Only the mode switch can be hidden, and it then cannot take the focus either.
        state.focusable = Shown();
        state.focused = owner_->Focused() == this;
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // A reader may still hold the mode switch after it has been hidden, so Shown() is tested
        // again at the press.
        if (name == pressAction() && Shown()) View().PressButton(kind_);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction()) return {};
        return {KeyBinding()};
    }

  protected:
    QString Name() const override {
        switch (kind_) {
            case TargetKind::UpperButton:
                return ViewParts::Face(UpperFace(State()));
            case TargetKind::LowerButton:
                return ViewParts::Face(LowerFace(State()));
            default:
                break;
        }
        // The present mode is part of the name, so switching it counts as a changed name and
        // TellChange() sends it.
        return State().SetupMode == Setup::Auto
                   ? QCoreApplication::translate("tessarim::Access",
                                                 "Auto/Manual 切り替え（今は Auto）")
                   : QCoreApplication::translate("tessarim::Access",
                                                 "Auto/Manual 切り替え（今は Manual）");
    }
    PixelRect Pixels() const override {
        switch (kind_) {
            case TargetKind::UpperButton:
                return Layout().UpperButtonRect();
            case TargetKind::LowerButton:
                return Layout().LowerButtonRect();
            default:
                break;
        }
        return Layout().ModeSwitchRect();
    }
    bool Shown() const override {
        // The upper and lower buttons are always shown; only the mode switch depends on the state.
        return kind_ != TargetKind::ModeSwitch || ModeSwitchShown(State());
    }

  private:
    QString KeyBinding() const {
        switch (kind_) {
            case TargetKind::UpperButton:
                return QStringLiteral("Ctrl+N");
            case TargetKind::LowerButton:
                return QStringLiteral("Ctrl+Enter");
            default:
                break;
        }
        return QStringLiteral("Ctrl+M");
    }
    // Upper or lower button; the switches above take any other kind for the mode switch.
    TargetKind kind_;
};

// One digit or sum of a palette: selected as the palette shows it, chosen by its press.
class PaletteItemAccessible final : public PartAccessible, public QAccessibleActionInterface {
  public:
    PaletteItemAccessible(const ViewAccessible* owner, QAccessibleInterface* list, TargetKind kind,
                          int value)
        : PartAccessible(owner, list), kind_(kind), value_(value) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state = PartAccessible::state();
        state.selectable = true;
        // Read from the game at each call, so choosing a value moves the selection between items
        // without any item being told.
        state.selected = State().SelectedValue == value_;
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Through Shown(), a value can be chosen only while its palette is on the screen.
        if (name == pressAction() && Shown()) ViewParts::Choose(View(), kind_, value_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  protected:
    QString Name() const override { return QString::number(value_); }
    PixelRect Pixels() const override {
        return kind_ == TargetKind::DigitBox ? Layout().DigitBoxRect(value_)
                                             : Layout().SumBoxRect(value_);
    }
    // An item is visible exactly when its palette is. The palette passes itself as parent, so
    // parent_ is never null here.
    bool Shown() const override { return parent_->state().invisible == false; }

  private:
    TargetKind kind_;
    int value_;
};

// A palette as a list: the digits, or the sums when the kind is not DigitBox. Unlike the table, it
// owns its items.
class PaletteAccessible final : public PartAccessible {
  public:
    PaletteAccessible(const ViewAccessible* owner, TargetKind kind)
        : PartAccessible(owner), kind_(kind) {}
    // The items are registered, so they are deleted by id through Qt, which also drops them from
    // its cache; a plain delete would leave Qt holding dead pointers.
    ~PaletteAccessible() override {
        for (QAccessibleInterface* item : items_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    QAccessible::Role role() const override { return QAccessible::List; }
    // Both ends count: the digits 1 to 9 give 9 - 1 + 1 = 9.
    int childCount() const override { return Last() - First() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // The first request makes the whole list, in ascending order, so an index leads straight
        // to its value: index 4 of the digits is First() + 4 = 5.
        if (items_.isEmpty()) {
            for (int v = First(); v <= Last(); ++v) {
                auto* item = new PaletteItemAccessible(owner_, const_cast<PaletteAccessible*>(this),
                                                       kind_, v);
                QAccessible::registerAccessibleInterface(item);
                items_.append(item);
            }
        }
        return items_[index];
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Finds the item by its pointer; -1 for a stranger, and for anything asked before the
        // items are made.
        return items_.indexOf(const_cast<QAccessibleInterface*>(child));
    }

  protected:
    QString Name() const override {
        return kind_ == TargetKind::DigitBox
                   ? QCoreApplication::translate("tessarim::Access", "数字のパレット")
                   : QCoreApplication::translate("tessarim::Access", "和のパレット");
    }
    PixelRect Pixels() const override {
        return kind_ == TargetKind::DigitBox
                   ? PixelRect{kDigitPaletteX, Layout().DigitPaletteY(), kDigitPaletteX + 217,
                               Layout().DigitPaletteY() + 25}
                   : PixelRect{kSumPaletteX, Layout().SumPaletteY(), kSumPaletteX + 397,
                               Layout().SumPaletteY() + 37};
    }
    bool Shown() const override {
        const GameState& state = State();
        // The two palettes are never shown together: digits belong to play, sums to setting up by
        // hand.
        return kind_ == TargetKind::DigitBox
                   ? state.GamePhase == Phase::Playing
                   : state.GamePhase == Phase::Setup && state.SetupMode == Setup::Manual;
    }

  private:
    int First() const { return kind_ == TargetKind::DigitBox ? 1 : kFirstPaletteSum; }
    int Last() const { return kind_ == TargetKind::DigitBox ? 9 : kLastPaletteSum; }
    TargetKind kind_;
    // Mutable because child(), const by Qt's signature, fills it on first use. The order must stay
    // that of the values.
    mutable QList<QAccessibleInterface*> items_;
};

// A text of the picture: the status line, the panel, the clock, or the announcer's last words.
class TextAccessible final : public PartAccessible {
  public:
    TextAccessible(const ViewAccessible* owner, ViewAccessible::Part part)
        : PartAccessible(owner), part_(part) {}

    QAccessible::Role role() const override {
        switch (part_) {
            case ViewAccessible::kStatusLine:
                return QAccessible::StatusBar;
            case ViewAccessible::kAnnouncer:
                return QAccessible::Notification;
            default:
                break;
        }
        return QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        // The words are given as value and as name alike, so a reader that asks for either gets
        // them. Other kinds of text are empty.
        if (t == QAccessible::Value || t == QAccessible::Name) return Name();
        return {};
    }

  protected:
    QString Name() const override {
        switch (part_) {
            case ViewAccessible::kStatusLine:
                return ViewParts::StatusWords(View());
            case ViewAccessible::kPanel:
                return ViewParts::Panel(View());
            case ViewAccessible::kClock:
                return ViewParts::Clock(View());
            default:
                break;
        }
        // What is left is the announcer, whose words are kept by the owner and not read from the
        // view.
        return owner_->Announcement();
    }
    PixelRect Pixels() const override {
        switch (part_) {
            case ViewAccessible::kStatusLine:
                return Layout().StatusLineRect();
            case ViewAccessible::kPanel:
                return Layout().AssistPanelRect();
            case ViewAccessible::kClock:
                return Layout().ClockRect();
            default:
                break;
        }
        return kStatusLineRect;  // the announcer speaks for the status line's row
    }
    bool Shown() const override {
        switch (part_) {
            case ViewAccessible::kPanel:
            case ViewAccessible::kClock:
                // The panel and the clock are there only while they have something to say: with
                // the clock switched off, or during setup, its text is empty and the part is
                // invisible.
                return !Name().isEmpty();
            default:
                break;
        }
        return true;
    }

  private:
    ViewAccessible::Part part_;
};

// Qt asks this for any object. Null for anything but the view leaves the object to Qt's other
// factories.
QAccessibleInterface* ViewFactory(const QString& /*key*/, QObject* object) {
    if (auto* view = qobject_cast<CTessarimView*>(object)) return new ViewAccessible(view);
    return nullptr;
}

}  // namespace

// May be called any number of times: the static's initialiser runs once, so the factory is
// installed once.
void InstallViewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ViewFactory);
        return true;
    }();
    (void)installed;
}

// --- The view's interface -------------------------------------------------------------------

ViewAccessible::ViewAccessible(CTessarimView* view)
    : QAccessibleWidget(view, QAccessible::Client), view_(view) {
    // Lets the view reach its interface. The latest one made for a view takes the place of any
    // earlier one.
    view->reader_ = this;
}

// reader_ is cleared only if it still points here, so that a newer interface of the same view is
// not forgotten with this one.
ViewAccessible::~ViewAccessible() {
    // Dropped by Qt's cache while the view lives on, or after the view (which forgot it).
    if (view_ && view_->reader_ == this) view_->reader_ = nullptr;
    // The cells first: they are the table's children.
    for (QAccessibleInterface* cell : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    // Slots nobody asked for are still null. Deleting a palette deletes its items as well.
    for (QAccessibleInterface* part : parts_) {
        if (part) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
    }
}

CTessarimView* ViewAccessible::View() const {
    return view_;
}

// right and bottom lie just outside the rectangle, so a width is their plain difference. At scale
// 2, the picture's 10, 20, 30, 50 becomes an offset of 20, 40 in the view and a size of 40 by 60.
// Without a view the result is empty.
QRect ViewAccessible::OnScreen(int left, int top, int right, int bottom) const {
    const CTessarimView* view = View();
    if (!view) return {};
    const int k = view->Scale();
    return {view->mapToGlobal(QPoint(left * k, top * k)),
            QSize((right - left) * k, (bottom - top) * k)};
}

QAccessibleInterface* ViewAccessible::child(int index) const {
    if (index < 0 || index >= kPartCount) return nullptr;
    // A reference to the slot, so the assignments in the switch fill parts_ itself and the next
    // request returns the same part.
    QAccessibleInterface*& part = parts_[static_cast<std::size_t>(index)];
    if (part) return part;
    switch (index) {
        case kBoard:
            part = new TableAccessible(this);
            break;
        case kUpperButton:
            part = new ButtonAccessible(this, TargetKind::UpperButton);
            break;
        case kLowerButton:
            part = new ButtonAccessible(this, TargetKind::LowerButton);
            break;
        case kModeSwitch:
            part = new ButtonAccessible(this, TargetKind::ModeSwitch);
            break;
        case kDigitPalette:
            part = new PaletteAccessible(this, TargetKind::DigitBox);
            break;
        case kSumPalette:
            part = new PaletteAccessible(this, TargetKind::SumBox);
            break;
        default:
            // The remaining indices are the texts, and the index itself is the Part each one
            // speaks for. A new part of another sort needs its own case above.
            part = new TextAccessible(this, static_cast<Part>(index));
            break;
    }
    // Registering gives the part the id by which the destructor later deletes it.
    QAccessible::registerAccessibleInterface(part);
    return part;
}

// Compares with the slots as they are and makes no part. A cell or palette item is not a direct
// child and gives -1.
int ViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < kPartCount; ++i) {
        if (parts_[static_cast<std::size_t>(i)] == child) return i;
    }
    return -1;
}

QAccessibleInterface* ViewAccessible::childAt(int x, int y) const {
    for (int i = 0; i < kPartCount; ++i) {
        QAccessibleInterface* part = child(i);
        // The announcer is passed over because its rectangle is the status line's row, which
        // belongs to the status line. Invisible parts are skipped, since they still report a
        // rectangle.
        if (i != kAnnouncer && !part->state().invisible && part->rect().contains(x, y)) return part;
    }
    return nullptr;
}

// Returns the sink it replaces, so a caller can put that one back. Null sends events to Qt again.
ViewAccessible::EventSink ViewAccessible::SetEventSink(EventSink sink) {
    return std::exchange(eventSink, sink);
}

void ViewAccessible::doAction(const QString& name) {
    // A reader that gives the board the focus brings its window forward too.
    if (name == setFocusAction() && View()) View()->activateWindow();
    QAccessibleWidget::doAction(name);
}

QString ViewAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QStringLiteral("Tessarim");
    return QAccessibleWidget::text(t);
}

// Makes a cell on first request and keeps it until the destructor, even when the board shrinks.
// The focus tests and told_ compare pointers, so a position must never get a second object.
QAccessibleInterface* ViewAccessible::Cell(int column, int row) const {
    // Keys stay distinct as long as every row is below kMaxSide: column 0, row kMaxSide - 1 gives
    // kMaxSide - 1, and column 1, row 0 gives kMaxSide.
    const int key = column * kMaxSide + row;  // one key per cell at any board size
    if (QAccessibleInterface* cell = cells_.value(key)) return cell;
    auto* cell = new CellAccessible(this, child(kBoard), column, row);
    QAccessible::registerAccessibleInterface(cell);
    cells_.insert(key, cell);
    return cell;
}

// The part the keys act on, whether or not the view has the focus. It is null only when the view
// is gone, and it may make the part or cell it returns.
QAccessibleInterface* ViewAccessible::Focused() const {
    const CTessarimView* view = View();
    if (!view) return nullptr;
    switch (view->FocusedPart()) {
        case CTessarimView::FocusPart::UpperButton:
            return child(kUpperButton);
        case CTessarimView::FocusPart::LowerButton:
            return child(kLowerButton);
        case CTessarimView::FocusPart::ModeSwitch:
            return child(kModeSwitch);
        case CTessarimView::FocusPart::Board:
            break;
    }
    // The cursor's cell wherever the keys act on the board, the board itself elsewhere.
    if (!ViewParts::KeysAct(*view)) return child(kBoard);
    // The cursor's place counts even while the cursor is not drawn.
    const CursorCell cursor = ViewParts::Cursor(*view);
    return Cell(cursor.column, cursor.row);
}

// Qt's question about the real focus, so unlike Focused() it gives nothing while the view does not
// have it.
QAccessibleInterface* ViewAccessible::focusChild() const {
    const CTessarimView* view = View();
    if (!view || !view->hasFocus()) return nullptr;
    return Focused();
}

// Sends what changed in one part since the last call and remembers the new values. With nothing
// changed it sends nothing, so it can be called after every update.
void ViewAccessible::TellChange(QAccessibleInterface* part) {
    // Readers keep the names and states they were given: each change is sent.
    const QAccessible::State state = part->state();
    const Told now{part->text(QAccessible::Name), state.invisible != 0, state.selected != 0};
    const auto at = told_.find(part);
    // A part seen for the first time is only noted: there is no earlier value to compare with, so
    // no event goes out.
    if (at == told_.end()) {
        told_.insert(part, now);
        return;
    }
    // A copy, because the entry is overwritten next and the old values are still needed for both
    // comparisons.
    const Told was = *at;
    *at = now;
    if (now.name != was.name) {
        QAccessibleEvent event(part, QAccessible::NameChanged);
        Send(&event);
    }
    if (now.invisible != was.invisible || now.selected != was.selected) {
        // The flags say which states changed, not what they are now: an item that loses its
        // selection also has selected set here, and the reader asks the part for the present
        // value.
        QAccessible::State changed;
        changed.invisible = now.invisible != was.invisible;
        changed.selected = now.selected != was.selected;
        QAccessibleStateChangeEvent event(part, changed);
        Send(&event);
    }
}

// Brings readers up to date in one pass: parts, palette items, the cells made so far, and last the
// focus, so that names are right before a reader hears where the focus went.
void ViewAccessible::Tell() {
    for (int i = 0; i < kPartCount; ++i) {
        if (i == kAnnouncer) continue;  // it speaks when it announces
        QAccessibleInterface* part = child(i);
        TellChange(part);
        if (i == kDigitPalette || i == kSumPalette) {
            // Palette items are not among the parts, so they are walked here; the first pass makes
            // them all.
            for (int k = 0; k < part->childCount(); ++k)
                TellChange(part->child(k));
        }
    }
    // Only cells already made are compared, not the whole board. Reading the parts' states above
    // has called Focused(), which makes the cursor's cell if needed, so the same call from a
    // cell's state finds it and adds nothing to the hash being walked.
    for (QAccessibleInterface* cell : std::as_const(cells_))
        TellChange(cell);
    const CTessarimView* view = View();
    if (!view || !view->hasFocus()) {
        // Forgotten on losing the focus, so that coming back to the same cell is told again.
        focusTold_ = nullptr;
        return;
    }
    QAccessibleInterface* focused = Focused();
    if (focused == focusTold_) return;
    focusTold_ = focused;
    // Any change in the part's name or state goes out ahead of the focus event, and a part not yet
    // in told_ gets its first entry.
    TellChange(focused);
    QAccessibleEvent event(focused, QAccessible::Focus);
    Send(&event);
}

// Bypasses TellChange(), so the same words announced twice are sent twice.
void ViewAccessible::Announce(const QString& text) {
    // Stored before the events, because a reader that hears them asks the announcer for its name,
    // which is read from here.
    announcement_ = text;
    QAccessibleInterface* announcer = child(kAnnouncer);
    // Qt 6.4 has no announcement event. The announcer's name changes, and it shows anew, as
    // a notification does; readers speak a notification that shows.
    QAccessibleEvent named(announcer, QAccessible::NameChanged);
    Send(&named);
    // The announcer is never invisible, so no change of state would produce this event; it has to
    // be sent outright, after the name.
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    Send(&shown);
}

}  // namespace tessarim
