/*
 * Backs ListView with a QTableWidget in single-row selection and keeps a vector of ListItem
 * objects whose indexes match the table rows. Item and column changes write cells through PutCell,
 * then queue one row's measuring (FitRow) or a full remeasure (FitColumns). FitDue carries that
 * out at once when the view is visible and not held, or else when it is shown, when a width is
 * asked, or when the last ListUpdate is released. Table signals feed SelectionChanged,
 * CheckToggled and the click events. The removing_ and showing_ flags mute signals the code causes
 * itself.
 */
#include "platform/ui/list_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "platform/ui/handler_call.h"
#include "platform/ui/list_index_error.h"
#include "platform/ui/text.h"

namespace ui {

namespace {

// The constructor hands Control a QTableWidget, so this cast holds for a ListView.
QTableWidget* Table(const Control* control) { return static_cast<QTableWidget*>(control->Widget()); }

}  // namespace

// Reports mouse moves over the rows area, and measures what is due when
// the view is shown.
class ListViewWatcher : public QObject {
public:
    // Parented to the table widget, so the watcher goes with it.
    explicit ListViewWatcher(ListView* view) : QObject(view->Widget()), view_(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once the view is no longer alive, events pass through untouched.
        if (!view_->Alive()) return QObject::eventFilter(watched, event);
        // Mouse moves are taken from the viewport, not the table, so the coordinates are in the
        // rows area.
        if (event->type() == QEvent::MouseMove && watched != view_->Widget()) {
            QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            view_->MouseMoved(at.x(), at.y());
        }
        // A Show on the table runs the measuring that waited while it was hidden.
        if (event->type() == QEvent::Show && watched == view_->Widget()) view_->FitDue();
        // No event is consumed: the base filter returns false.
        return QObject::eventFilter(watched, event);
    }

private:
    ListView* view_;
};

int ListItem::Index() const { return index_; }

void ListItem::SetCaption(const std::string& caption) {
    cells_[0] = caption;
    CellsChanged(0);
}

const std::string& ListItem::SubItem(int index) const {
    if (index < 0 || index >= SubItemCount()) ThrowListIndexError(index);
    // Sub-item i is cell i+1, since cell 0 is the caption.
    return cells_[static_cast<size_t>(index) + 1];
}

void ListItem::AddSubItem(const std::string& text) {
    cells_.push_back(text);
    // The new cell's index equals the new count: the first sub-item added goes to cell 1.
    CellsChanged(SubItemCount());
}

void ListItem::SetSubItem(int index, const std::string& text) {
    if (index < 0 || index >= SubItemCount()) ThrowListIndexError(index);
    cells_[static_cast<size_t>(index) + 1] = text;
    CellsChanged(index + 1);
}

void ListItem::ClearSubItems() {
    // Keeps only the caption; -1 rewrites every column, so removed sub-items show empty.
    cells_.resize(1);
    CellsChanged(-1);
}

bool ListItem::Selected() const { return view_->selected_ == this; }

// Deselecting an item that is not selected does nothing, so another row keeps its selection.
void ListItem::SetSelected(bool selected) {
    if (selected) {
        view_->SetSelected(this);
    } else if (Selected()) {
        view_->SetSelected(nullptr);
    }
}

void ListItem::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    // The check box is in column 0, so only that cell is rewritten.
    CellsChanged(0);
}

void ListItem::CellsChanged(int cell) {
    if (cell < 0)
        view_->ShowItem(this);
    else
        view_->ShowCell(this, cell);
    view_->Changed(this);
}

ListView::ListView(Control* parent) : Control(parent, parent, new QTableWidget), batch_(new QTimer) {
    QTableWidget* table = Table(this);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    // Rows are one text line plus 4 pixels high.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setMinimumSectionSize(0);  // zero-width columns stay hidden
    table->horizontalHeader()->setHighlightSections(false);
    // Precision -1 makes fits to contents measure every row, not a sample.
    table->verticalHeader()->setResizeContentsPrecision(-1);
    table->horizontalHeader()->setResizeContentsPrecision(-1);
    table->setWordWrap(false);
    table->setShowGrid(false);
    // Tracking delivers moves with no button pressed, for OnMouseMove.
    table->setMouseTracking(true);
    auto* watcher = new ListViewWatcher(this);
    table->viewport()->installEventFilter(watcher);
    table->installEventFilter(watcher);
    QObject::connect(table, &QTableWidget::itemSelectionChanged, [this] { SelectionChanged(); });
    QObject::connect(table, &QTableWidget::cellClicked, [this] { Notify(OnClick, this); });
    QObject::connect(table, &QTableWidget::cellDoubleClicked, [this] { Notify(OnDblClick, this); });
    QObject::connect(table, &QTableWidget::cellChanged, [this](int row, int column) { CheckToggled(row, column); });
    // The batch timer runs only while a hold lasts: Hold starts it, Release stops it.
    batch_->setInterval(kListBatchMs);
    // The conditions of lasting holds are the program's code.
    QObject::connect(batch_.get(), &QTimer::timeout, [this] { CallHandler([this] { ShowBatch(); }); });
}

ListView::~ListView() {
    // removing_ mutes the selection signal while the table goes; each live hold is cut loose so
    // its destructor does not call back into this view.
    removing_ = true;
    for (ListUpdate* hold : holds_) hold->view_ = nullptr;
}

int ListView::ColumnCount() const { return Table(this)->columnCount(); }

void ListView::AddColumn(const std::string& caption, int width) {
    QTableWidget* table = Table(this);
    int column = table->columnCount();
    table->setColumnCount(column + 1);
    table->setHorizontalHeaderItem(column, new QTableWidgetItem(ToQt(caption)));
    // kColumnFitCaption marks the column as fitted; any other width is set as given and not
    // fitted.
    fitted_.push_back(width == kColumnFitCaption);
    if (!fitted_.back()) table->setColumnWidth(column, width);
    // Existing rows get a cell in the new column, empty when they have no sub-item that far.
    for (const auto& item : items_) PutCell(item.get(), column);
    FitColumns();
}

void ListView::ClearColumns() {
    Table(this)->setColumnCount(0);
    fitted_.clear();
}

std::string ListView::ColumnCaption(int index) const {
    if (index < 0 || index >= ColumnCount()) ThrowListIndexError(index);
    return FromQt(Table(this)->horizontalHeaderItem(index)->text());
}

int ListView::ColumnWidth(int index) const {
    if (index < 0 || index >= ColumnCount()) ThrowListIndexError(index);
    // Pending measuring runs first, so the width is right during a hold or while hidden.
    FitDue();
    return Table(this)->columnWidth(index);
}

void ListView::SetColumnWidth(int index, int width) {
    if (index < 0 || index >= ColumnCount()) ThrowListIndexError(index);
    // A width set here ends fitting for that column.
    fitted_[static_cast<size_t>(index)] = false;
    Table(this)->setColumnWidth(index, width);
}

ListItem* ListView::Item(int index) const {
    if (index < 0 || index >= ItemCount()) ThrowListIndexError(index);
    return items_[static_cast<size_t>(index)].get();
}

ListItem* ListView::AddItem() {
    // The new item's index is the count before adding, which is its row.
    items_.push_back(std::unique_ptr<ListItem>(new ListItem(this, ItemCount())));
    ListItem* item = items_.back().get();
    Table(this)->setRowCount(ItemCount());
    ShowItem(item);
    Changed(item);
    return item;
}

void ListView::DeleteItem(int index) {
    if (index < 0 || index >= ItemCount()) ThrowListIndexError(index);
    if (selected_ == items_[static_cast<size_t>(index)].get()) selected_ = nullptr;
    // removing_ keeps the selection signal from removeRow from reporting a row that is going.
    removing_ = true;
    Table(this)->removeRow(index);
    removing_ = false;
    items_.erase(items_.begin() + index);
    // Later items shift down by one: deleting 2 of 5 makes items 3 and 4 into 2 and 3.
    for (size_t i = static_cast<size_t>(index); i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i);
    // Row measuring only widens, so a removal needs a full remeasure to narrow columns.
    FitColumns();
    Changed(nullptr);
}

void ListView::ClearItems() {
    selected_ = nullptr;
    removing_ = true;
    Table(this)->clearSelection();
    Table(this)->setRowCount(0);
    removing_ = false;
    items_.clear();
    FitColumns();
    Changed(nullptr);
}

void ListView::SetSelected(ListItem* item) {
    QTableWidget* table = Table(this);
    if (item == nullptr) {
        table->clearSelection();
        return;
    }
    // The selection signal this fires updates selected_ and runs the events through
    // SelectionChanged.
    table->selectRow(item->Index());
}

ListItem* ListView::ItemAt(int x, int y) const {
    int row = Table(this)->rowAt(y);
    // rowAt gives -1 past the last row; an x outside the viewport's width gives null even on a
    // row.
    if (row < 0 || x < 0 || x >= Table(this)->viewport()->width()) return nullptr;
    return items_[static_cast<size_t>(row)].get();
}

void ListView::SetGridLines(bool gridLines) {
    Table(this)->setShowGrid(gridLines);
    FitColumns();  // a grid line takes a pixel of each column
}

void ListView::SetCheckBoxes(bool checkBoxes) {
    checkBoxes_ = checkBoxes;
    // Rewrites every row so column 0 takes the check setting.
    for (const auto& item : items_) ShowItem(item.get());
}

// A check box the user ticked: the row takes its state.
void ListView::CheckToggled(int row, int column) {
    // showing_ filters out cellChanged caused by PutCell; only column 0 with check boxes on
    // counts.
    if (showing_ || !checkBoxes_ || column != 0 || row < 0 || row >= ItemCount()) return;
    QTableWidgetItem* shown = Table(this)->item(row, 0);
    ListItem* item = items_[static_cast<size_t>(row)].get();
    const bool checked = shown != nullptr && shown->checkState() == Qt::Checked;
    if (checked == item->checked_) return;
    item->checked_ = checked;
    Changed(item);
}

void ListView::SetHideSelection(bool hide) {
    QPalette palette = Widget()->palette();
    // Hiding paints the inactive highlight in the base colour, so the selection vanishes without
    // the focus; otherwise the active colours are copied to the inactive group.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Inactive, role,
                         hide ? palette.color(QPalette::Inactive, QPalette::Base)
                              : palette.color(QPalette::Active, role));
    }
    Widget()->setPalette(palette);
}

void ListView::ShowItem(const ListItem* item) {
    for (int column = 0; column < ColumnCount(); ++column) PutCell(item, column);
    FitRow(item);
}

void ListView::ShowCell(const ListItem* item, int column) {
    // A cell beyond the last column has nowhere to show, so neither it nor its row is measured.
    if (column >= ColumnCount()) return;
    PutCell(item, column);
    FitRow(item);
}

void ListView::PutCell(const ListItem* item, int column) {
    QTableWidget* table = Table(this);
    const int row = item->Index();
    const size_t cell = static_cast<size_t>(column);
    QTableWidgetItem* shown = table->item(row, column);
    // Columns past the item's cells show empty text.
    const QString text = cell < item->cells_.size() ? ToQt(item->cells_[cell]) : QString();
    // Set around the writes so the cellChanged signals they cause are ignored.
    showing_ = true;
    if (shown == nullptr) {
        shown = new QTableWidgetItem(text);
        table->setItem(row, column, shown);
    } else {
        shown->setText(text);
    }
    if (column == 0 && checkBoxes_) {
        shown->setFlags(shown->flags() | Qt::ItemIsUserCheckable);
        shown->setCheckState(item->checked_ ? Qt::Checked : Qt::Unchecked);
    }
    showing_ = false;
}

void ListView::FitColumns() {
    // Pending rows are dropped, since the full remeasure covers them.
    unmeasured_.clear();
    remeasureAll_ = true;
    if (MeasuresNow()) FitDue();
}

// Rows waiting to be measured are remembered until there are more of them
// than rows (a list nobody sees, changed again and again): then every row is.
void ListView::FitRow(const ListItem* item) {
    // A row is queued once per run of changes to it: a caption and two sub-items of one row add
    // one entry.
    if (!remeasureAll_ && (unmeasured_.empty() || unmeasured_.back() != item)) unmeasured_.push_back(item);
    // More entries than rows means repeats: with 3 rows changed A, B, A, B the list reaches 4, so
    // every row is remeasured instead.
    if (unmeasured_.size() > items_.size()) {
        unmeasured_.clear();
        remeasureAll_ = true;
    }
    if (MeasuresNow()) FitDue();
}

// A view nobody sees is measured once it is shown or a width is asked.
bool ListView::MeasuresNow() const { return !Held() && Widget()->isVisible(); }

// Const so that ColumnWidth can call it; the pending state is mutable for this.
void ListView::FitDue() const {
    if (remeasureAll_) {
        MeasureColumns();
    } else {
        // Rows only widen columns, which is why removals ask for the full pass.
        for (const ListItem* item : unmeasured_) MeasureRow(item->Index());
    }
    unmeasured_.clear();
    remeasureAll_ = false;
}

// Qt measures the caption and every row (the headers' precision is -1).
void ListView::MeasureColumns() const {
    QTableWidget* table = Table(this);
    for (size_t column = 0; column < fitted_.size(); ++column)
        if (fitted_[column]) table->resizeColumnToContents(static_cast<int>(column));
}

// Widens the fitted columns for one row's cells, as Qt's own fit would.
void ListView::MeasureRow(int row) const {
    QTableWidget* table = Table(this);
    for (size_t index = 0; index < fitted_.size(); ++index) {
        if (!fitted_[index]) continue;
        int column = static_cast<int>(index);
        // One pixel more with grid lines, as a line takes a pixel of each column.
        int needed = table->sizeHintForIndex(table->model()->index(row, column)).width() + (table->showGrid() ? 1 : 0);
        if (needed > table->columnWidth(column)) table->setColumnWidth(column, needed);
    }
}

void ListView::Hold(ListUpdate* hold) {
    holds_.push_back(hold);
    // Only the first hold freezes painting and starts the timer; further holds just add to the
    // list.
    if (holds_.size() > 1) return;
    Widget()->setUpdatesEnabled(false);
    batch_->start();
}

void ListView::Release(ListUpdate* hold) {
    // Removal by value lets holds end in any order; view_ is cleared so the hold's destructor does
    // nothing more.
    holds_.erase(std::remove(holds_.begin(), holds_.end(), hold), holds_.end());
    hold->view_ = nullptr;
    if (Held()) return;
    batch_->stop();
    // Measuring runs before painting resumes, so the view paints once with the final widths.
    if (MeasuresNow()) FitDue();
    Widget()->setUpdatesEnabled(true);
}

void ListView::ShowBatch() {
    // Iterates a copy because Release edits holds_; a hold whose condition now returns false is
    // ended.
    for (ListUpdate* hold : std::vector<ListUpdate*>(holds_))
        if (hold->lasts_ && !hold->lasts_()) Release(hold);
    // When every hold has ended, Release has already measured and unfrozen the view.
    if (!Held() || !Widget()->isVisible()) return;
    FitDue();
    // Painting is enabled for one immediate repaint, then frozen again while the hold goes on.
    Widget()->setUpdatesEnabled(true);
    Widget()->repaint();
    Widget()->setUpdatesEnabled(false);
}

void ListView::SelectionChanged() {
    if (removing_) return;
    QList<QTableWidgetSelectionRange> ranges = Table(this)->selectedRanges();
    ListItem* now = nullptr;
    // With single selection, the first range's top row is the selected row.
    if (!ranges.isEmpty() && ranges.first().topRow() < ItemCount()) {
        now = items_[static_cast<size_t>(ranges.first().topRow())].get();
    }
    if (now == selected_) return;
    ListItem* before = selected_;
    selected_ = now;
    // Copied so the call finishes even if the handler replaces OnSelectItem.
    auto handler = OnSelectItem;
    if (before != nullptr) {
        if (handler) CallHandler([&] { handler(this, before, false); });
        Changed(before);
    }
    // A deselect handler may select another item itself; then selected_ has moved on and the newer
    // selection stands.
    if (now != nullptr && selected_ == now) {
        if (handler) CallHandler([&] { handler(this, now, true); });
        if (selected_ == now) Changed(now);
    }
}

void ListView::Changed(ListItem* item) {
    if (!OnChange) return;
    // Copied so the call finishes even if the handler replaces OnChange.
    auto handler = OnChange;
    CallHandler([&] { handler(this, item); });
}

void ListView::MouseMoved(int x, int y) {
    if (!OnMouseMove) return;
    auto handler = OnMouseMove;
    CallHandler([&] { handler(this, x, y); });
}

ListUpdate::ListUpdate(ListView& view, std::function<bool()> lasts) : view_(&view), lasts_(std::move(lasts)) {
    // The hold takes effect at once; the destructor releases it unless the view did so or was
    // deleted.
    view.Hold(this);
}

ListUpdate::~ListUpdate() {
    if (view_ != nullptr) view_->Release(this);
}

}  // namespace ui
