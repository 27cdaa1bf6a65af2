// The generic configuration window: its one view, its own posted read, the
// refusal of a second view, closing while a read is under way, and the main
// window's openers that give their requests no variable list.

#include <QApplication>
#include <QWidget>

#include <memory>

#include "platform/os/exception.h"
#include "platform/ui/list_view.h"
#include "platform/ui/memo.h"
#include "shell/generic/config_form.h"
#include "shell/generic/msg_panel.h"
#include "shell/generic/snmp_list_view_panel.h"
#include "shell/main_form.h"
#include "shell/mib_tables.h"
#include "tests/shell/generic_view_test_support.h"

namespace {

using generictest::NewRequest;

// The key handed to pagetest::DeviceOid to form the firmware variable's OID, and to Value for the
// text the device reports for it.
constexpr char kFirmwareVersion[] = "E.5.1.1.0";

class ConfigFormTest : public pagetest::PageTest {
protected:
    // A logged GET counts only when its PDU begins with the firmware OID: find(...) == 0 adds 1
    // for a match at the start and 0 for a match anywhere else.
    int FirmwareReads() {
        int reads = 0;
        for (const std::string& pdu : Logged("GET")) reads += pdu.find(pagetest::DeviceOid(kFirmwareVersion)) == 0;
        return reads;
    }
};

TEST_F(ConfigFormTest, TheWindowReadsOnceMoreByItselfWhenItsLoopRuns) {
    TConfigForm window(nullptr);
    EXPECT_EQ(window.Caption(), "ConfigForm");
    // NewRequest gives the request the window as its owner, and the window then keeps it in
    // Requests.
    VkSNMPRequest2Edits* request = NewRequest(&window, VarsFirmwareVersion, SVT_SV, 0);
    // A synchronous request, so the opener's Get below has logged its GET before the first count
    // is taken.
    request->async = false;
    TSNMPEditorPanel* view = window.SetEditorRequest(request);
    // Empties the log that Logged reads, so FirmwareReads counts from zero from here on.
    Control("clearlog");
    request->Get();  // the opener's own read
    EXPECT_EQ(FirmwareReads(), 1);
    // The window's own read, posted when it got the view, runs only once the message loop turns;
    // that brings the count to two.
    EXPECT_TRUE(RunUntil([&] { return FirmwareReads() == 2; })) << "the posted refresh";
    EXPECT_EQ(window.CurrentRequest, request);
    // The answer lands in the edit of the editor panel's first row, and the window's client area
    // is at least as large as the view.
    EXPECT_EQ(generictest::RowEdit(*view->EditsPanel, 0)->Text(), Value(kFirmwareVersion));
    EXPECT_GE(window.ClientWidth(), view->Width());
    EXPECT_GE(window.ClientHeight(), view->Height());
}

TEST_F(ConfigFormTest, AWindowWithoutAViewIgnoresItsPostedRefresh) {
    Control("clearlog");
    TConfigForm window(nullptr);
    // Lets any posted refresh run. With no view set, the log must stay free of GETs.
    RunFor(50);
    EXPECT_TRUE(Logged("GET").empty());
    // A Type with no view kind behind it makes an explicit Refresh throw rather than do nothing.
    window.Type = 9;
    try {
        window.Refresh();
        ADD_FAILURE() << "no exception";
    } catch (const os::Exception& error) {
        EXPECT_EQ(error.Message(), "Refresh a Form with unknown Form Type!");
    }
}

TEST_F(ConfigFormTest, ASecondViewIsRefusedAndNothingIsAdded) {
    TConfigForm window(nullptr);
    window.SetEditorRequest(NewRequest(&window, VarsFirmwareVersion, SVT_SV, 0));
    // The unique_ptr owns the second request, since the window refuses it and never keeps it.
    auto second = std::unique_ptr<VkSNMPRequest2Edits>(NewRequest(&window, VarsLanAddress, MVT_SV, 0));
    // Both setters are tried against a window that already has an editor view, and each must throw
    // the same message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0) window.SetEditorRequest(second.get());
            if (attempt == 1) window.SetListViewRequest(second.get(), -1, "", -1, "");
            ADD_FAILURE() << "no exception";
        } catch (const os::Exception& error) {
            EXPECT_EQ(error.Message(), "Can not change Type of a Config Form!");
        }
    }
    // After both refusals only the first request is held, and Type keeps the 1 it took with the
    // editor view.
    EXPECT_EQ(window.Requests.size(), 1u);
    EXPECT_EQ(window.Type, 1);
}

TEST_F(ConfigFormTest, ClosingWithAReadUnderWayFreesTheRequests) {
    auto window = std::make_unique<TConfigForm>(nullptr);
    VkSNMPRequest2Edits* request = NewRequest(window.get(), VarsDhcpStaticTable, MVT_UMV, 1);
    TSNMPListViewPanel* view = window->SetListViewRequest(request, -1, "", -1, "");
    // The window's own first read ends with its outcome in the panel.
    ASSERT_TRUE(RunUntil([&] { return view->MsgPanel->Memo->LineCount() > 0 && !request->busy; }, 30000));
    // With answers delayed, the refresh started next is still under way when Close is clicked, as
    // the assert confirms.
    Control("delay 300");
    view->OnListRefreshClick(view->Buttons->RefreshButton);
    ASSERT_TRUE(request->busy);
    // The window is shown so that the checks below can see Close hide it.
    window->Show();
    view->Buttons->CloseButton->Click();
    // Close frees every request and clears CurrentRequest even though the read is still busy.
    EXPECT_TRUE(window->Requests.empty());
    EXPECT_EQ(window->CurrentRequest, nullptr);
    EXPECT_FALSE(window->Showing());
    // The window is destroyed first and the loop run afterwards, so the delayed answer arrives
    // after its request is gone.
    window.reset();
    RunFor(100);  // answers arriving late find nothing
}

TEST_F(ConfigFormTest, CloseWithoutAWindowSaysSo) {
    ui::Form host(nullptr);
    auto request = std::unique_ptr<VkSNMPRequest2Edits>(NewRequest(&host, VarsFirmwareVersion, SVT_SV, 0));
    // The panel sits in a plain Form rather than a TConfigForm, so its Close button has no config
    // window to close and shows a box instead. The scripted dialogs fail the test unless exactly
    // that box appears, with the application's title, and it is answered Ok.
    auto* view = new TSNMPEditorPanel(&host, request.get());
    Dialogs().ExpectBox(App().Title(), "Please initial close form", ui::Answer::Ok);
    view->Buttons->CloseButton->Click();
    request.reset();
}

TEST_F(ConfigFormTest, AReadThatCannotBeMadeIsWrittenToTheMessagePanel) {
    TConfigForm window(nullptr);
    VkSNMPRequest2Edits* request = NewRequest(&window, VarsFirmwareVersion, SVT_SV, 0);
    // An address that cannot be reached makes the window's posted read fail, and its outcome must
    // reach the message panel's memo.
    request->request.address = "no such host";
    TSNMPEditorPanel* view = window.SetEditorRequest(request);
    EXPECT_TRUE(RunUntil([&] { return view->MsgPanel->Memo->LineCount() > 0; }));
}

// The main window's openers: each opens the window modally with its table's
// name and the device address, and a view without rows or columns.
TEST_F(ConfigFormTest, TheMainWindowsOpenersShowAnEmptyViewOfTheirTable) {
    // table says whether the opener's view is a list view, whose ListView widget is then visible.
    struct Case {
        void (TMainForm::*handler)(ui::Component*);
        const char* title;
        bool table;
    };
    const Case cases[] = {
        {&TMainForm::adSecSettingKey1Click, "SecSettingKeyTable", false},
        {&TMainForm::Function1Click, "AdDynamicFunction", false},
        {&TMainForm::DynamicTable1Click, "AdDynamicTable", false},
        {&TMainForm::adStatic2Click, "StaticTable", true},
        {&TMainForm::adSecServSet1Click, "SecServSetting", false},
        {&TMainForm::dot11g1Click, "PtMPReAPMACAddress_80211g", false},
        {&TMainForm::dot11b1Click, "PtMPReAPMACAddress_80211a", false},
        {&TMainForm::N80211a3Click, "PerformanceTable-80211a", false},
        {&TMainForm::N80211g3Click, "PerformanceTable-80211g", false},
    };
    TMainForm main(nullptr);
    // One main window serves every case, and its DeviceAddress ends each expected caption.
    main.DeviceAddress = "192.168.1.1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        int shown = 0;
        std::string caption;
        bool anyRow = true;
        bool listShown = false;
        // Opening is modal, so the check is queued 30 ms ahead. It finds each visible top-level
        // ConfigForm by object name, records what it shows, and closes it to end the modal loop.
        Later(30, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() != "ConfigForm" || !widget->isVisible()) continue;
                ++shown;
                caption = widget->windowTitle().toStdString();
                // A widget named RowCheck0 marks a first row, so it must be absent when the
                // request has no variable list.
                anyRow = widget->findChild<QWidget*>("RowCheck0") != nullptr;
                QWidget* list = widget->findChild<QWidget*>("ListView");
                listShown = list != nullptr && list->isVisible();
                widget->close();
            }
        });
        (main.*c.handler)(nullptr);
        // shown counts the visible ConfigForm windows at that moment, so a result of 1 also rules
        // out a window left over from an earlier case.
        EXPECT_EQ(shown, 1) << "the window is shown modally";
        EXPECT_EQ(caption, std::string(c.title) + " : 192.168.1.1");
        EXPECT_EQ(main.TableTitle, c.title);
        EXPECT_FALSE(anyRow) << "no variable list, no rows";
        EXPECT_EQ(listShown, c.table);
    }
}

}  // namespace
