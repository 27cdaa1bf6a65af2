// The shared fills of a list shown whole (ShowRows, WalkedRows::Show) run
// under one hold of the list: every event of the fill finds it held, the
// rows are in as given once it ends, and the fill ends its hold.

#include "pages/common/list_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/common/walked_rows.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using Texts = std::vector<std::string>;

class ListRowsTest : public uitest::UiTest {
protected:
    ListRowsTest() : form_(nullptr), walked_(new ui::ListView(&form_)), shown_(new ui::ListView(&form_)) {
        for (ui::ListView* view : {walked_, shown_}) {
            view->AddColumn("index", 0);
            view->AddColumn("name", ui::kColumnFitCaption);
        }
        for (const Texts& row : {Texts{"1", "first"}, Texts{"2", ""}, Texts{"3", "third"}}) {
            ui::ListItem* item = walked_->AddItem();
            item->SetCaption(row[0]);
            item->AddSubItem(row[1]);
        }
        shown_->AddItem()->SetCaption("an earlier row");
    }

    Texts ShownRows() const {
        Texts rows;
        for (int row = 0; row < shown_->ItemCount(); ++row) {
            const ui::ListItem& item = *shown_->Item(row);
            rows.push_back(item.Caption() + "|" + (item.SubItemCount() > 0 ? item.SubItem(0) : ""));
        }
        return rows;
    }

    ui::Form form_;
    ui::ListView* walked_;
    ui::ListView* shown_;
};

TEST_F(ListRowsTest, AListShownWholeIsFilledUnderOneHold) {
    WalkedRows rows{FreeWhenEmpty(1)};
    rows.Use(walked_);
    struct Case {
        const char* name;
        std::function<void()> fill;
        Texts shown;
    };
    const Case cases[] = {
        {"ShowRows", [&] { ShowRows(*shown_, {{"a", "1"}, {"b", "2"}, {"c"}}); }, {"a|1", "b|2", "c|"}},
        {"WalkedRows::Show",
         [&] {
             rows.Show(*shown_, [](const ui::ListItem& row, ui::ListItem& item) {
                 item.SetCaption(row.Caption());
                 item.AddSubItem(row.SubItem(0));
             });
         },
         {"1|first", "3|third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int events = 0;
        int heldEvents = 0;
        shown_->OnChange = [&](ui::Component*, ui::ListItem*) {
            ++events;
            if (shown_->Held()) ++heldEvents;
        };
        c.fill();
        shown_->OnChange = nullptr;
        EXPECT_GT(events, 0);
        EXPECT_EQ(heldEvents, events) << "the earlier rows went and the new ones came under the hold";
        EXPECT_FALSE(shown_->Held());
        EXPECT_EQ(ShownRows(), c.shown);
    }
}

}  // namespace
