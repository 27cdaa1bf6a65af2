// A list view held by ui::ListUpdate while rows go in: it ends with the
// widths and the events a row-by-row fill gives, paints once the hold ends
// (and in batches while a hold lasts), and every hold ends: when it goes,
// when the work it names is over, when its view goes first.

#include "platform/ui/list_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using Texts = std::vector<std::string>;

QTableWidget* Table(ui::ListView* view) { return static_cast<QTableWidget*>(view->Widget()); }

// The width the header shows for a column now, without asking the view
// (ColumnWidth measures what is due first).
int ShownWidth(ui::ListView* view, int column) { return Table(view)->horizontalHeader()->sectionSize(column); }

// The width Qt's own fit gives a column: its caption and every cell whole.
int FittedWidth(ui::ListView* view, int column) {
    QTableWidget* table = Table(view);
    int width = table->horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < table->rowCount(); ++row)
        width = std::max(width, table->sizeHintForIndex(table->model()->index(row, column)).width() +
                                    (table->showGrid() ? 1 : 0));
    return width;
}

// Counts the paint events of a view's rows area.
class PaintCount : public QObject {
public:
    explicit PaintCount(ui::ListView* view) { Table(view)->viewport()->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Every row's cells as the view's items hold them, and as its table shows
// them.
std::vector<Texts> ItemTexts(ui::ListView* view) {
    std::vector<Texts> rows;
    for (int row = 0; row < view->ItemCount(); ++row) {
        const ui::ListItem* item = view->Item(row);
        Texts cells{item->Caption()};
        for (int k = 0; k < item->SubItemCount(); ++k) cells.push_back(item->SubItem(k));
        rows.push_back(cells);
    }
    return rows;
}

std::vector<Texts> ShownTexts(ui::ListView* view) {
    std::vector<Texts> rows;
    QTableWidget* table = Table(view);
    for (int row = 0; row < table->rowCount(); ++row) {
        Texts cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells.push_back(table->item(row, column) != nullptr ? table->item(row, column)->text().toStdString()
                                                                : "<none>");
        rows.push_back(cells);
    }
    return rows;
}

Texts Row(int number, const std::string& name) {
    return {std::to_string(number), name, "192.168.0." + std::to_string(number), "54", "note " + name};
}

void AddRows(ui::ListView& view, const std::vector<Texts>& rows) {
    for (const Texts& row : rows) {
        ui::ListItem* item = view.AddItem();
        item->SetCaption(row[0]);
        for (size_t cell = 1; cell < row.size(); ++cell) item->AddSubItem(row[cell]);
    }
}

std::vector<Texts> ManyRows(int count, const std::string& name) {
    std::vector<Texts> rows;
    for (int number = 1; number <= count; ++number) rows.push_back(Row(number, name + std::to_string(number)));
    return rows;
}

class uiListUpdate : public uitest::UiTest {
protected:
    uiListUpdate() : form_(nullptr) { form_.SetClientSize(700, 300); }

    // A view as the pages make them: a hidden index column, fitted columns
    // and one of a width of its own; what its events report goes to `events`.
    ui::ListView* NewView(int left, Texts& events) {
        auto* view = new ui::ListView(&form_);
        view->SetBounds(left, 10, 340, 280);
        view->AddColumn("index", 0);
        view->AddColumn("name", ui::kColumnFitCaption);
        view->AddColumn("address", ui::kColumnFitCaption);
        view->AddColumn("rate", 80);
        view->AddColumn("note", ui::kColumnFitCaption);
        view->OnChange = [&events](ui::Component*, ui::ListItem* item) {
            events.push_back(item == nullptr ? "removed" : "change " + std::to_string(item->Index()) + ":" +
                                                               item->Caption());
        };
        view->OnSelectItem = [&events](ui::Component*, ui::ListItem* item, bool selected) {
            events.push_back((selected ? "select " : "deselect ") + std::to_string(item->Index()));
        };
        return view;
    }

    // One view, on the form as the user sees it.
    ui::ListView* ShownView() {
        ui::ListView* view = NewView(10, events_);
        ShowActive(form_);
        return view;
    }

    ui::Form form_;
    Texts events_;
};

// The same work on two views, one row by row, the other under a hold: the
// same events in the same order, every cell shown in its own row, and once
// the hold has ended the same widths, as the header shows them (measured when the hold ended, or, on a
// form not shown yet, when it is shown) and as ColumnWidth tells them.
TEST_F(uiListUpdate, AHeldFillEndsWithTheWidthsAndEventsOfARowByRowFill) {
    struct Case {
        const char* name;
        bool shown;  // the form is on the screen during the fill
        bool gridLines;
        bool checkBoxes;
        std::vector<Texts> before;  // what both views held before
        std::function<void(ui::ListView&)> fill;
    };
    const std::vector<Texts> longRows = {Row(1, "a name much longer than any other in the list"), Row(2, "b")};
    const Case cases[] = {
        {"rows into an empty list", true, true, false, {},
         [](ui::ListView& view) { AddRows(view, ManyRows(60, "station-")); }},
        {"a list emptied and filled with shorter rows", true, true, false, longRows,
         [](ui::ListView& view) {
             view.ClearItems();
             AddRows(view, ManyRows(40, "s"));
         }},
        {"a row deleted, one selected, a cell made longer, rows added", true, false, false, longRows,
         [](ui::ListView& view) {
             view.DeleteItem(0);
             view.SetSelected(view.Item(0));
             view.Item(0)->SetSubItem(3, "a note that is longer than the caption of its column");
             AddRows(view, ManyRows(5, "x"));
             view.SetSelected(view.Item(3));
         }},
        {"widths asked half-way", true, true, false, {},
         [](ui::ListView& view) {
             AddRows(view, ManyRows(10, "first-"));
             view.ColumnWidth(1);
             AddRows(view, {Row(11, "a longer name after the widths were asked")});
         }},
        {"rows with check boxes", true, true, true, {},
         [](ui::ListView& view) {
             AddRows(view, ManyRows(20, "checked-"));
             view.Item(4)->SetChecked(true);
         }},
        {"a form not shown yet", false, true, false, longRows,
         [](ui::ListView& view) {
             view.ClearItems();
             AddRows(view, ManyRows(30, "hidden-"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texts eachEvents;
        Texts heldEvents;
        ui::ListView* each = NewView(10, eachEvents);
        ui::ListView* held = NewView(350, heldEvents);
        for (ui::ListView* view : {each, held}) {
            view->SetGridLines(c.gridLines);
            view->SetCheckBoxes(c.checkBoxes);
            AddRows(*view, c.before);
        }
        if (c.shown) ShowActive(form_);
        eachEvents.clear();
        heldEvents.clear();
        c.fill(*each);
        {
            ui::ListUpdate hold(*held);
            c.fill(*held);
            EXPECT_TRUE(held->Held());
        }
        EXPECT_FALSE(held->Held());
        EXPECT_EQ(heldEvents, eachEvents);
        EXPECT_GT(heldEvents.size(), 4u);
        EXPECT_EQ(ShownTexts(held), ItemTexts(held));
        EXPECT_EQ(ShownTexts(held), ShownTexts(each));
        if (!c.shown) ShowActive(form_);
        // What the header shows first: ColumnWidth measures what is due.
        // Nothing narrowed after a column was fitted anew, so the fitted
        // columns end as Qt's own fit of what they hold.
        for (int column = 0; column < each->ColumnCount(); ++column)
            EXPECT_EQ(ShownWidth(held, column), ShownWidth(each, column)) << "column " << column;
        for (int column : {1, 2, 4})
            EXPECT_EQ(ShownWidth(held, column), FittedWidth(held, column)) << "column " << column;
        for (int column = 0; column < each->ColumnCount(); ++column)
            EXPECT_EQ(held->ColumnWidth(column), each->ColumnWidth(column)) << "column " << column;
        EXPECT_EQ(each->ColumnWidth(0), 0);
        EXPECT_EQ(each->ColumnWidth(3), 80);
        form_.Hide();
        delete each;
        delete held;
    }
}

// A held view does not paint: its updates are off until the hold ends, and
// then it paints its rows.
TEST_F(uiListUpdate, AHeldViewPaintsOnceItsHoldEnds) {
    ui::ListView* view = ShownView();
    PaintCount painted(view);
    {
        ui::ListUpdate hold(*view);
        EXPECT_FALSE(view->Widget()->updatesEnabled());
        AddRows(*view, ManyRows(100, "row-"));
    }
    EXPECT_TRUE(view->Widget()->updatesEnabled());
    EXPECT_TRUE(RunUntil([&] { return painted.paints > 0; }));
}

// Holds nest: the view is held until the last one ends.
TEST_F(uiListUpdate, NestedHoldsEndWithTheLast) {
    ui::ListView* view = ShownView();
    auto outer = std::make_unique<ui::ListUpdate>(*view);
    {
        ui::ListUpdate inner(*view);
        AddRows(*view, {Row(1, "a name wider than the caption of the column")});
    }
    EXPECT_TRUE(view->Held());
    EXPECT_FALSE(view->Widget()->updatesEnabled());
    const int captionWidth = ShownWidth(view, 1);
    outer.reset();
    EXPECT_FALSE(view->Held());
    EXPECT_TRUE(view->Widget()->updatesEnabled());
    EXPECT_GT(ShownWidth(view, 1), captionWidth) << "measured when the last hold ended";
}

// A hold that lasts (a walk, one row per answer) shows the rows so far in
// batches: measured and painted while the hold still holds.
TEST_F(uiListUpdate, ALastingHoldShowsItsRowsInBatches) {
    ui::ListView* view = ShownView();
    PaintCount painted(view);
    ui::ListUpdate hold(*view);
    const int captionWidth = ShownWidth(view, 1);
    AddRows(*view, {Row(1, "a name wider than the caption")});
    ASSERT_TRUE(RunUntil([&] { return painted.paints > 0 && ShownWidth(view, 1) > captionWidth; }));
    EXPECT_TRUE(hold.Holding());
    const int firstBatch = ShownWidth(view, 1);

    AddRows(*view, {Row(2, "a name wider still than the one of the first batch")});
    const int paintsBefore = painted.paints;
    ASSERT_TRUE(RunUntil([&] { return painted.paints > paintsBefore && ShownWidth(view, 1) > firstBatch; }));
    EXPECT_TRUE(view->Held());
}

// A hold names the work it lasts for: once that is over, the next batch
// ends the hold (a way out its holder never saw), and the hold, gone later,
// leaves another hold of the view alone.
TEST_F(uiListUpdate, AHoldWhoseWorkIsOverEndsAtTheNextBatch) {
    ui::ListView* view = ShownView();
    PaintCount painted(view);
    bool running = true;
    auto walk = std::make_unique<ui::ListUpdate>(*view, [&running] { return running; });
    const int captionWidth = ShownWidth(view, 1);
    AddRows(*view, ManyRows(30, "walked-"));
    ASSERT_TRUE(RunUntil([&] { return painted.paints > 0 && ShownWidth(view, 1) > captionWidth; }));
    EXPECT_TRUE(walk->Holding()) << "a batch while the work runs keeps the hold";

    running = false;
    ASSERT_TRUE(RunUntil([&] { return !view->Held(); }));
    EXPECT_FALSE(walk->Holding());
    EXPECT_TRUE(view->Widget()->updatesEnabled());

    ui::ListUpdate other(*view);
    walk.reset();
    EXPECT_TRUE(view->Held()) << "the ended hold releases nothing when it goes";
}

// A view deleted while held leaves its holds holding nothing; they may go
// later.
TEST_F(uiListUpdate, AViewDeletedFirstLeavesItsHoldHoldingNothing) {
    ui::ListView* view = NewView(10, events_);
    auto hold = std::make_unique<ui::ListUpdate>(*view, [] { return true; });
    AddRows(*view, ManyRows(5, "gone-"));
    delete view;
    EXPECT_FALSE(hold->Holding());
    hold.reset();
    RunFor(2 * ui::kListBatchMs);  // no batch of the deleted view runs
}

}  // namespace
