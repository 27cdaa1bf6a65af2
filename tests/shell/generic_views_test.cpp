// The editor and table views hosted by the generic configuration window,
// against the simulated access point: which commands each shows, the write
// of the ticked rows, the list with its count and hint, and the Add, Edit
// and Delete actions with their dialogs.

#include "platform/os/exception.h"
#include "platform/ui/list_view.h"
#include "platform/ui/memo.h"
#include "platform/ui/static_text.h"
#include "shell/generic/config_form.h"
#include "shell/generic/list_view_panel.h"
#include "shell/generic/msg_panel.h"
#include "shell/generic/snmp_list_view_panel.h"
#include "shell/mib_tables.h"
#include "tests/shell/generic_view_test_support.h"

namespace {

using generictest::NewRequest;
using generictest::RowCheck;
using generictest::RowCombo;
using generictest::RowEdit;
using generictest::ShownCommands;
using Commands = std::vector<std::string>;

using generictest::GenericViewsTest;
using generictest::StaticColumn;

// Each editor case builds its own window with a key count of 0. The table case uses the fixture's
// window, so the two kinds of view never share a host.
TEST_F(GenericViewsTest, EachViewShowsTheCommandsItsVariablesAllow) {
    struct Case {
        const char* what;
        const VkSNMPVarEntry* table;
        VkSNMPVarListKind kind;
        Commands shown;
    };
    // The number of writable variables picks the commands. None leaves Refresh and Close. One
    // shows the SetChecked button with the caption Set. Several show it as Set Checked, together
    // with Check All and Clear Checks.
    const Case cases[] = {
        {"no writable row", VarsFirmwareVersion, SVT_SV, {"Refresh", "Close"}},
        {"one writable row", VarsManagerIpStatus, SVT_SV, {"Refresh", "Set", "Close"}},
        {"several writable rows", VarsLanAddress, MVT_SV,
         {"Refresh", "Set Checked", "Check All", "Clear Checks", "Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TConfigForm window(nullptr);
        TSNMPEditorPanel* view = window.SetEditorRequest(NewRequest(&window, c.table, c.kind, 0));
        EXPECT_EQ(ShownCommands(*view->Buttons), c.shown);
        EXPECT_FALSE(view->Buttons->CountText->Visible());
    }
    // Without add or delete texts, the table shows Edit but not Add or Delete. Edit stays disabled
    // until a row is selected, and no row is selected here. Only the table shows the row count.
    TSNMPListViewPanel* table = StaticTable();
    EXPECT_EQ(ShownCommands(*table->Buttons), (Commands{"Refresh", "Edit", "Close"})) << "no add or delete status";
    EXPECT_TRUE(table->Buttons->CountText->Visible());
    EXPECT_FALSE(table->Buttons->EditButton->Enabled());
}

// With a single writable variable, its check is ticked but hidden. Set is enabled as soon as the
// view has loaded, without any tick by the user.
TEST_F(GenericViewsTest, TheOneWritableRowIsTickedOutOfSightAndSetWritesIt) {
    TSNMPEditorPanel* view = Editor(VarsManagerIpStatus, SVT_SV, 0);
    Load(view);
    ui::CheckBox* check = RowCheck(*view->EditsPanel, 0);
    EXPECT_TRUE(check->Checked());
    EXPECT_FALSE(check->Visible());
    EXPECT_TRUE(view->Buttons->SetCheckedButton->Enabled());
    pagetest::Select(RowCombo(*view->EditsPanel, 0), RowCombo(*view->EditsPanel, 0)->ItemText(2));
    // Clearing the device's log means Logged("SET") holds only what this press wrote.
    Control("clearlog");
    view->Buttons->SetCheckedButton->Click();
    // The SET is already in the log when Click returns, with no wait, so the write has run by
    // then. The combo's third item is written as integer 2.
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{pagetest::DeviceOid("E.4.10.1.1.0") + "=integer:2"});
    EXPECT_TRUE(view->Request->async) << "the request is asynchronous again";
}

// The three rows can be ticked all at once or unticked all at once. Set Checked is enabled exactly
// while at least one row is ticked.
TEST_F(GenericViewsTest, SetCheckedWritesOnlyTheTickedRowsAndRefusesAnEmptyOne) {
    TSNMPEditorPanel* view = Editor(VarsLanAddress, MVT_SV, 0);
    Load(view);
    // The caption is fixed before the picture is saved, so the saved image does not depend on the
    // window's default caption.
    Window().SetCaption("LanAddress : 127.0.0.1");
    SavePicture(Window(), "generic-editor");
    TEditsPanel& rows = *view->EditsPanel;
    ASSERT_FALSE(view->Buttons->SetCheckedButton->Enabled());
    view->Buttons->CheckAllButton->Click();
    EXPECT_EQ(rows.CheckedCount(), 3);
    EXPECT_TRUE(view->Buttons->SetCheckedButton->Enabled());
    view->Buttons->ClearChecksButton->Click();
    EXPECT_EQ(rows.CheckedCount(), 0);
    EXPECT_FALSE(view->Buttons->SetCheckedButton->Enabled());

    Control("clearlog");
    RowCheck(rows, 1)->SetChecked(true);
    EXPECT_TRUE(view->Buttons->SetCheckedButton->Enabled()) << "a ticked row enables the write";
    RowEdit(rows, 1)->SetText("");
    RowEdit(rows, 2)->SetText("");  // not ticked: not looked at
    // The box is announced before the press because it is shown during Click. An empty ticked row
    // stops the whole write. Row 2 is empty too, but it is not ticked, so it plays no part in the
    // check.
    Dialogs().ExpectBox("Warning", "Some items are empty!", ui::Answer::Ok);
    view->Buttons->SetCheckedButton->Click();
    EXPECT_TRUE(Logged("SET").empty());

    RowEdit(rows, 1)->SetText("255.255.0.0");
    view->Buttons->SetCheckedButton->Click();
    // Only the ticked row's variable is written, even though row 2 is still empty.
    EXPECT_EQ(Logged("SET"),
              std::vector<std::string>{pagetest::DeviceOid("E.2.1.1.1.1.3.1") + "=ipaddress:255.255.0.0"});
    // After the write, none of the three variables keeps the invalid access bit.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->Request->request.vars.Item(i)->access & VkSNMPAccess::invalid, 0) << "marks removed";
    }
    EXPECT_TRUE(view->Request->async);
}

// A request whose values cannot be collected (a value the binding cannot
// convert).
class UncollectableRequest : public VkSNMPRequest2Edits {
public:
    using VkSNMPRequest2Edits::VkSNMPRequest2Edits;
    // Throwing from the collection step, with help context -518, lets the test check what the view
    // leaves behind when collecting fails.
    void CollectValues() override { throw os::Exception("cannot convert", -518); }
};

TEST_F(GenericViewsTest, AFailedCollectionLeavesTheRequestAsynchronousAndUnmarked) {
    ui::Form host(nullptr);
    // Freed before the controls it is bound to.
    auto request = std::make_unique<UncollectableRequest>(&host);
    request->request.vars = VkSNMPVarList(VarsLanAddress, MVT_SV, 0);
    auto* view = new TSNMPEditorPanel(&host, request.get());
    Control("clearlog");
    try {
        // The handler is called directly, so the exception has to reach this try block and not be
        // stopped inside the view.
        view->OnSetCheckedClick(view->Buttons->SetCheckedButton);
        ADD_FAILURE() << "the collection error goes on to the caller";
    } catch (const os::Exception& error) {
        EXPECT_EQ(error.HelpContext(), -518);
    }
    // Even though collection failed, the request is asynchronous again, no variable keeps the
    // invalid bit, and nothing reaches the device.
    EXPECT_TRUE(request->async);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(request->request.vars.Item(i)->access & VkSNMPAccess::invalid, 0);
    EXPECT_TRUE(Logged("SET").empty());
}

TEST_F(GenericViewsTest, TheTableViewCountsItsRowsAndHintsAtEachCell) {
    // The value is set before the view's first read, so the read sees "printer" in the host name
    // column at index 2.
    SetValue(StaticColumn(3, 2), "printer");
    TSNMPListViewPanel* view = StaticTable("Enable", "Disable");
    Load(view);
    Window().SetCaption("StaticTable : 127.0.0.1");
    SavePicture(Window(), "generic-table-view");
    EXPECT_EQ(view->Buttons->CountText->Caption(), "8");
    EXPECT_EQ(ShownCommands(*view->Buttons), (Commands{"Refresh", "Edit", "Add", "Delete", "Close"}));
    // Delete stays disabled until a row is selected. After the selection is changed in code, the
    // test calls OnListClick itself, as SelectRow does, so the buttons follow the new selection.
    EXPECT_FALSE(view->Buttons->DeleteButton->Enabled());
    SelectRow(view, 1);
    EXPECT_TRUE(view->Buttons->EditButton->Enabled());
    EXPECT_TRUE(view->Buttons->DeleteButton->Enabled());
    view->ListViewPanel->ListView->SetSelected(nullptr);
    view->OnListClick(view->ListViewPanel->ListView);
    EXPECT_FALSE(view->Buttons->DeleteButton->Enabled());

    // Each name is padded with tabs so the values line up, then two spaces, the value and a
    // newline. For example, Index (5 letters) gets 9 tabs, IP (2 letters) gets 12 and
    // staticHostName gets none.
    EXPECT_EQ(ListRowHint({"Index", "staticHostName", "IP"}, {"2", "printer", "0.0.0.0"}),
              "Index\t\t\t\t\t\t\t\t\t  2\nstaticHostName  printer\nIP\t\t\t\t\t\t\t\t\t\t\t\t  0.0.0.0\n");
    ui::ListView* list = view->ListViewPanel->ListView;
    // The point (5000, 5000) lies past every row, so no hint is shown.
    view->OnListMouseMove(list, 5000, 5000);
    EXPECT_FALSE(list->ShowHint()) << "no row under the mouse";
}

// Index 3 is filled in before the first read, and that row shows as the list's third row. Only its
// status column is written, with the delete text, while the host name column stays as it was.
TEST_F(GenericViewsTest, DeleteAsksThenWritesOnlyTheStatusColumnAtTheRowsIndex) {
    SetValue(StaticColumn(2, 3), "1");
    SetValue(StaticColumn(3, 3), "printer");
    TSNMPListViewPanel* view = StaticTable("Enable", "Disable");
    Load(view);
    SelectRow(view, 2);
    Control("clearlog");
    // Answering No to the question writes nothing. The box is announced before the press because
    // it opens during Click.
    Dialogs().ExpectBox("Delete", "Are you sure to delete ?", ui::Answer::No);
    view->Buttons->DeleteButton->Click();
    EXPECT_TRUE(Logged("SET").empty());

    Dialogs().ExpectBox("Delete", "Are you sure to delete ?", ui::Answer::Yes);
    view->Buttons->DeleteButton->Click();
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{pagetest::DeviceOid(StaticColumn(2, 3)) + "=integer:0"});
    EXPECT_EQ(Value(StaticColumn(3, 3)), "printer");
    // The list is read again after the delete, so the count is still 8 and no row stays selected.
    // That leaves Delete disabled.
    EXPECT_EQ(view->Buttons->CountText->Caption(), "8") << "the list is read again";
    EXPECT_TRUE(view->Request->async);
    EXPECT_FALSE(view->Buttons->DeleteButton->Enabled());
}

// While the Edit dialog is open, the status combo loses the add and delete texts. If no item is
// left, the row is hidden. Once the dialog closes, the combo has both items back in order, and the
// row editor returns, hidden, to the client panel.
TEST_F(GenericViewsTest, EditTakesTheStatusTextsAwayAndPutsThemBackInOrder) {
    struct Case {
        const char* what;
        std::string addText, deleteText;
        pagetest::Texts whileOpen;
        bool rowHidden;
    };
    const Case cases[] = {
        {"add status only", "Disable", "", {"Enable"}, false},
        {"both in one list", "Enable", "Disable", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TConfigForm window(nullptr);
        TSNMPListViewPanel* view = window.SetListViewRequest(
            NewRequest(&window, VarsDhcpStaticTable, MVT_UMV, 1), DhcpStaticRow::Status, c.addText,
            DhcpStaticRow::Status, c.deleteText);
        Load(view);
        SelectRow(view, 0);
        TEditsPanel& rows = *view->EditsPanel;
        pagetest::Texts seen;
        bool hidden = false;
        // This is scheduled before the press because Click runs the dialog modally and returns
        // only after the dialog has closed. The captured locals live past that modal run.
        WhileDialogOpen(view, [&](ui::Form&) {
            seen = pagetest::Items(RowCombo(rows, DhcpStaticRow::Status));
            hidden = !RowCombo(rows, DhcpStaticRow::Status)->Visible();
        });
        view->Buttons->EditButton->Click();
        EXPECT_EQ(seen, c.whileOpen);
        EXPECT_EQ(hidden, c.rowHidden);
        EXPECT_EQ(pagetest::Items(RowCombo(rows, DhcpStaticRow::Status)), (pagetest::Texts{"Disable", "Enable"}));
        EXPECT_TRUE(RowCombo(rows, DhcpStaticRow::Status)->Visible());
        EXPECT_EQ(rows.Parent(), view->ClientPanel) << "the row editor is back";
        EXPECT_FALSE(rows.Visible());
        EXPECT_EQ(view->ActiveDialog, nullptr);
    }
}

// The list's second row holds index 2, so the host name is written at column 3, index 2. The Edit
// dialog's caption is the window's own caption, while the Add dialog adds " (Add)" to it.
TEST_F(GenericViewsTest, EditWritesTheTickedRowsOfTheSelectedRowAndClosesTheDialog) {
    TSNMPListViewPanel* view = StaticTable("Enable", "Disable");
    Load(view);
    SelectRow(view, 1);
    Control("clearlog");
    TEditsPanel& rows = *view->EditsPanel;
    std::string caption;
    WhileDialogOpen(view, [&](ui::Form& dialog) {
        caption = dialog.Caption();
        ui::BitmapButton* set = DialogButton(dialog, "SetCheckedButton");
        ASSERT_NE(set, nullptr);
        // The dialog's Set button stays disabled until a row is ticked. The index row cannot be
        // ticked because its check is hidden.
        EXPECT_FALSE(set->Enabled());
        EXPECT_FALSE(RowCheck(rows, DhcpStaticRow::Index)->Visible()) << "the index is not edited";
        RowEdit(rows, DhcpStaticRow::HostName)->SetText("pc2");
        RowCheck(rows, DhcpStaticRow::HostName)->SetChecked(true);
        EXPECT_TRUE(set->Enabled());
        set->Click();
    });
    view->Buttons->EditButton->Click();
    EXPECT_EQ(caption, Window().Caption());
    EXPECT_EQ(Logged("SET"),
              std::vector<std::string>{pagetest::DeviceOid(StaticColumn(3, 2)) + "=string:pc2"});
    EXPECT_EQ(Value(StaticColumn(3, 2)), "pc2");
}

TEST_F(GenericViewsTest, AddRefusesAnEmptyIndexThenWritesTheAddStatusAtTheTypedIndex) {
    TSNMPListViewPanel* view = StaticTable("Enable", "Disable");
    Load(view);
    Control("clearlog");
    TEditsPanel& rows = *view->EditsPanel;
    bool stayedOpen = false;
    bool refusedWroteNothing = false;
    uint64_t pressed = 0;
    // The recorder is created before the press, so the engine reports every answer to it. When the
    // test ends, the recorder takes its handler away again.
    const generictest::AnswerArrivals answers;
    WhileDialogOpen(view, [&](ui::Form& dialog) {
        EXPECT_EQ(dialog.Caption(), Window().Caption() + " (Add)");
        // In the Add dialog, the status is preset to the add text and locked, so only the index
        // and the other columns can be typed in.
        EXPECT_EQ(RowCombo(rows, DhcpStaticRow::Status)->Text(), "Enable");
        EXPECT_FALSE(RowCombo(rows, DhcpStaticRow::Status)->Enabled());
        ui::BitmapButton* set = DialogButton(dialog, "SetCheckedButton");
        Dialogs().ExpectBox("Warning", "Some items are empty!", ui::Answer::Ok);
        set->Click();
        // With an empty index, the dialog stays open with no modal result and nothing is written.
        stayedOpen = view->ActiveDialog != nullptr && dialog.ModalResult() == ui::kModalNone;
        refusedWroteNothing = Logged("SET").empty();
        RowEdit(rows, DhcpStaticRow::Index)->SetText("5");
        // The tick is taken just before the second press. ExpectOneWrite uses it to decide whether
        // a retry of the same SET was allowed.
        pressed = os::TickCount();
        set->Click();
    });
    view->Buttons->AddButton->Click();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(refusedWroteNothing);
    ExpectOneWrite(pagetest::DeviceOid(StaticColumn(2, 5)) + "=integer:1", view->Request->request, pressed, answers);
}

TEST_F(GenericViewsTest, ADoubleClickEditsEvenWhenNoRowIsEditable) {
    TConfigForm window(nullptr);
    TSNMPListViewPanel* view =
        window.SetListViewRequest(NewRequest(&window, VarsClientTable, MVT_UMV, 1), -1, "", -1, "");
    Load(view);
    EXPECT_FALSE(view->Buttons->EditButton->Visible());
    ASSERT_GT(view->ListViewPanel->ListView->ItemCount(), 0);
    SelectRow(view, 0);
    bool opened = false;
    WhileDialogOpen(view, [&](ui::Form&) {
        opened = true;
        EXPECT_EQ(view->EditsPanel->EnabledCheckCount(), 0);
    });
    // A double-click opens the dialog even with Edit hidden. The dialog then has no enabled check.
    view->ListViewPanel->ListView->OnDblClick(view->ListViewPanel->ListView);
    EXPECT_TRUE(opened);
}

TEST_F(GenericViewsTest, AStatusTheRowCannotShowIsRefused) {
    TSNMPListViewPanel* view = StaticTable();
    struct Case {
        int row;
        std::string text;
    };
    // Two kinds of text are refused: a text the status combo does not hold, and a status text
    // given for the host name row. Each error message ends with the text that was refused.
    for (const Case& c : {Case{DhcpStaticRow::Status, "Maybe"}, Case{DhcpStaticRow::HostName, "Enable"}}) {
        try {
            view->SetAddStatus(c.row, c.text);
            ADD_FAILURE() << c.text;
        } catch (const os::Exception& error) {
            EXPECT_EQ(error.Message(), "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" + c.text);
        }
    }
    try {
        view->SetDeleteStatus(DhcpStaticRow::Status, "Gone");
        ADD_FAILURE();
    } catch (const os::Exception& error) {
        EXPECT_EQ(error.Message(), "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:Gone");
    }
    // A refused text leaves Add and Delete hidden.
    EXPECT_FALSE(view->Buttons->AddButton->Visible());
    EXPECT_FALSE(view->Buttons->DeleteButton->Visible());
}

}  // namespace
