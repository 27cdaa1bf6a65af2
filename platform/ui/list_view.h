#pragma once
// A list view in report style: columns with captions and widths, rows of
// items whose caption is the first cell and whose sub-items are the further
// cells. Whole rows are selected, one at a time; cells cannot be edited.
//
// OnSelectItem(sender, item, selected) runs for every change of the selected
// row, by the user or by the program: first for the row that loses the
// selection (selected false), then for the row that gains it (true).
// Removing rows (ClearItems, DeleteItem) runs no selection event: the removed
// items are gone by then.
//
// OnChange(sender, item) runs after an item was added, after its cells
// changed and after its selection changed; after rows were removed it runs
// once with a null item.
//
// With check boxes on, every row shows one before its caption; the user
// ticks it with the mouse or the space bar, which runs OnChange for the row
// (as does SetChecked when the state changes).
//
// Filling a long list: while a ListUpdate holds the view, rows and cells go
// in and every event runs as above, but the view measures no row and paints
// nothing: once the last hold ends, the fitted columns are measured over the
// rows shown meanwhile (all rows, when rows were removed) and the view paints
// once. A view nobody sees (hidden, or on a form not shown yet) is measured
// when it is shown. The widths end up as a row-by-row fill leaves them, and
// ColumnWidth tells them at any time (it measures what is due first). A hold
// that lasts (a walk that fills the list one answer at a time) shows what
// came so far every kListBatchMs: the rows measured and painted in one go.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"

class QTimer;

namespace ui {

class ListView;
class ListUpdate;

// How often a lasting hold shows the rows that came meanwhile.
constexpr int kListBatchMs = 200;

class ListItem {
public:
    ListView* View() const { return view_; }
    int Index() const;

    const std::string& Caption() const { return cells_[0]; }
    void SetCaption(const std::string& caption);

    int SubItemCount() const { return static_cast<int>(cells_.size()) - 1; }
    // Raises os::ListIndexError outside 0..SubItemCount()-1.
    const std::string& SubItem(int index) const;
    void AddSubItem(const std::string& text);
    void SetSubItem(int index, const std::string& text);
    void ClearSubItems();

    bool Selected() const;
    void SetSelected(bool selected);

    // The row's check box (see ListView::SetCheckBoxes).
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

private:
    friend class ListView;
    ListItem(ListView* view, int index) : view_(view), index_(index), cells_(1) {}
    // Shows the cell (-1: every cell) and reports the change.
    void CellsChanged(int cell);

    ListView* view_;
    int index_;
    std::vector<std::string> cells_;
    bool checked_ = false;
};

// A column width that fits the caption and every cell: the column widens
// when a longer cell comes, until the program sets a width of its own.
constexpr int kColumnFitCaption = -2;

class ListView : public Control {
public:
    explicit ListView(Control* parent);
    ~ListView() override;

    int ColumnCount() const;
    void AddColumn(const std::string& caption, int width);
    void ClearColumns();
    std::string ColumnCaption(int index) const;
    // The width as the view shows it once every row is measured (also
    // during a hold).
    int ColumnWidth(int index) const;
    void SetColumnWidth(int index, int width);

    int ItemCount() const { return static_cast<int>(items_.size()); }
    // Raises os::ListIndexError outside 0..ItemCount()-1.
    ListItem* Item(int index) const;
    ListItem* AddItem();
    void DeleteItem(int index);
    void ClearItems();

    ListItem* Selected() const { return selected_; }
    // Selects the item (null: none).
    void SetSelected(ListItem* item);
    // The item at a point of the view's area, or null.
    ListItem* ItemAt(int x, int y) const;

    void SetGridLines(bool gridLines);
    // Shows a check box on every row.
    void SetCheckBoxes(bool checkBoxes);
    bool CheckBoxes() const { return checkBoxes_; }
    // Keeps the selection visible when the view loses the focus.
    void SetHideSelection(bool hide);

    // Whether a ListUpdate holds the view's measuring and painting now.
    bool Held() const { return !holds_.empty(); }

    std::function<void(Component* sender, ListItem* item, bool selected)> OnSelectItem;
    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    std::function<void(Component* sender, int x, int y)> OnMouseMove;
    std::function<void(Component* sender, ListItem* item)> OnChange;

private:
    friend class ListItem;
    friend class ListUpdate;
    friend class ListViewWatcher;
    // Puts the item's cells (one cell) into the table and fits the row.
    void ShowItem(const ListItem* item);
    void ShowCell(const ListItem* item, int column);
    void PutCell(const ListItem* item, int column);
    void SelectionChanged();
    void MouseMoved(int x, int y);
    void Changed(ListItem* item);
    // Measure now, or, during a hold, once it ends (or a width is asked).
    void FitColumns();
    void FitRow(const ListItem* item);
    void FitDue() const;
    bool MeasuresNow() const;
    void MeasureColumns() const;
    void MeasureRow(int row) const;
    void CheckToggled(int row, int column);
    void Hold(ListUpdate* hold);
    void Release(ListUpdate* hold);
    // A lasting hold's batch: holds whose work is over end; the others
    // see the rows so far measured and painted.
    void ShowBatch();

    std::vector<std::unique_ptr<ListItem>> items_;
    std::vector<bool> fitted_;  // per column: sized to its caption and cells
    ListItem* selected_ = nullptr;
    bool removing_ = false;
    bool checkBoxes_ = false;
    bool showing_ = false;  // cells are being put in: no user change
    std::vector<ListUpdate*> holds_;
    std::unique_ptr<QTimer> batch_;
    // Measuring that waits for the holds to end: the rows shown meanwhile,
    // or every row once rows were removed or columns changed.
    mutable std::vector<const ListItem*> unmeasured_;
    mutable bool remeasureAll_ = false;
};

// Holds a list view's measuring and painting while it lives (see ListView):
//
//   {
//       ui::ListUpdate hold(*view);
//       view->ClearItems();
//       for (...) view->AddItem()->SetCaption(...);
//   }  // measured and painted here, on every way out
//
// For work that runs on across the loop (a walk, one row per answer), the
// hold may name the condition under which that work still runs: a batch
// that finds it over ends the hold, so a way out the holder does not see (a
// failed answer, a stopped request) still ends it within kListBatchMs. The
// hold also ends when it goes, whichever comes first; a view deleted first
// leaves it holding nothing.
class ListUpdate {
public:
    explicit ListUpdate(ListView& view, std::function<bool()> lasts = nullptr);
    ~ListUpdate();
    ListUpdate(const ListUpdate&) = delete;
    ListUpdate& operator=(const ListUpdate&) = delete;

    // Whether it still holds its view.
    bool Holding() const { return view_ != nullptr; }

private:
    friend class ListView;
    ListView* view_;
    std::function<bool()> lasts_;
};

}  // namespace ui
