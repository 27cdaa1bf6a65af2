#pragma once
// What the tests of the generic views share: the page fixture (a simulator
// per test, the process's session pointed at it), a request over one of the
// shell's variable tables as a host window would make it, and the fixture of
// the views hosted by a configuration window.

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "library/snmp/netsnmp_engine.h"
#include "library/snmp_binding/request_to_edits.h"
#include "platform/os/clock.h"
#include "platform/ui/bitmap_button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/memo.h"
#include "shell/generic/ctrl_btn_panel.h"
#include "shell/generic/config_form.h"
#include "shell/generic/edits_panel.h"
#include "shell/generic/list_view_panel.h"
#include "shell/generic/msg_panel.h"
#include "shell/generic/snmp_list_view_panel.h"
#include "shell/mib_tables.h"
#include "tests/pages/page_test_support.h"

namespace generictest {

// owner deletes nothing: the caller (or the window the request is given to)
// frees the request.
inline VkSNMPRequest2Edits* NewRequest(ui::Control* owner, const VkSNMPVarEntry* table, VkSNMPVarListKind kind,
                                       int keyCount) {
    auto* request = new VkSNMPRequest2Edits(owner);
    request->request.vars = VkSNMPVarList(table, kind, keyCount);
    return request;
}

// Which of the column's commands are shown, in column order, by caption.
inline std::vector<std::string> ShownCommands(const TCtrlBtnPanel& buttons) {
    std::vector<std::string> shown;
    for (ui::BitmapButton* button : {buttons.RefreshButton, buttons.EditButton, buttons.SetCheckedButton,
                                     buttons.AddButton, buttons.DeleteButton, buttons.CheckAllButton,
                                     buttons.ClearChecksButton, buttons.CloseButton}) {
        if (button->Visible()) shown.push_back(button->Caption());
    }
    return shown;
}

inline ui::Edit* RowEdit(const TEditsPanel& rows, int i) {
    return dynamic_cast<ui::Edit*>(rows.Rows.at(static_cast<size_t>(i)).control);
}
inline ui::ComboBox* RowCombo(const TEditsPanel& rows, int i) {
    return dynamic_cast<ui::ComboBox*>(rows.Rows.at(static_cast<size_t>(i)).control);
}
inline ui::CheckBox* RowCheck(const TEditsPanel& rows, int i) { return rows.Rows.at(static_cast<size_t>(i)).check; }

// The lines of a message panel, in order.
inline std::vector<std::string> Lines(const ui::Memo& memo) {
    std::vector<std::string> lines;
    for (int k = 0; k < memo.LineCount(); ++k) lines.push_back(memo.Line(k));
    return lines;
}

// A cell of the DHCP static pool (column, row index) as the simulator names it.
inline std::string StaticColumn(int column, int index) {
    return "E.3.1.3.2.1." + std::to_string(column) + "." + std::to_string(index);
}

// When the device's answers came (their arrival, os::TickCount()), for as
// long as it lives: it is the engine's one follower of answers meanwhile
// (the views' tests have no main window that follows the device).
class AnswerArrivals {
public:
    AnswerArrivals() {
        snmpengine::SetAnsweredHandler([this](uint64_t answeredAt) { ticks_.push_back(answeredAt); });
    }
    ~AnswerArrivals() { snmpengine::SetAnsweredHandler(nullptr); }
    AnswerArrivals(const AnswerArrivals&) = delete;
    AnswerArrivals& operator=(const AnswerArrivals&) = delete;
    // The first answer that came at or after `tick`, if any.
    std::optional<uint64_t> FirstFrom(uint64_t tick) const {
        for (uint64_t answered : ticks_)
            if (answered >= tick) return answered;
        return std::nullopt;
    }

private:
    std::vector<uint64_t> ticks_;
};

class GenericViewsTest : public pagetest::PageTest {
protected:
    // The SETs the device got since its log was cleared are the one write of
    // a press made at `pressed` (os::TickCount()), the one exchange in flight
    // since: each writes `varbinds`, and a copy is the request's own retry
    // (its request id), which the engine sends only while the request's
    // sends allow, and only once its share of the time-out passed with no
    // answer: a device that answered within it got the write once. A busy
    // simulator answers late, and its copy is no fault.
    void ExpectOneWrite(const std::string& varbinds, const VkSNMPRequest& request, uint64_t pressed,
                        const AnswerArrivals& answers) {
        const std::vector<LoggedPdu> sets = LoggedPdus("SET");
        ASSERT_FALSE(sets.empty()) << "nothing written";
        for (const LoggedPdu& set : sets) {
            EXPECT_EQ(set.varbinds, varbinds);
            EXPECT_EQ(set.requestId, sets.front().requestId) << "a second write, not a retry of the first";
        }
        const int sends = request.retries + 1;
        EXPECT_LE(sets.size(), static_cast<size_t>(sends));
        const uint64_t shareMs = static_cast<uint64_t>(os::DeviceTimeout(request.timeout * 10) / sends);
        const std::optional<uint64_t> answered = answers.FirstFrom(pressed);
        if (answered && *answered < pressed + shareMs) {
            EXPECT_EQ(sets.size(), 1u) << "sent again though its answer had come";
        }
    }

    GenericViewsTest() : window_(std::make_unique<TConfigForm>(nullptr)) {}

    TConfigForm& Window() { return *window_; }
    TSNMPEditorPanel* Editor(const VkSNMPVarEntry* table, VkSNMPVarListKind kind, int keyCount) {
        return window_->SetEditorRequest(NewRequest(window_.get(), table, kind, keyCount));
    }
    // The DHCP static pool, with the status column as add and delete status
    // where a text is given.
    TSNMPListViewPanel* StaticTable(const std::string& addText = "", const std::string& deleteText = "") {
        return Table(VarsDhcpStaticTable, addText, deleteText);
    }
    // The same over another list of the pool's columns.
    TSNMPListViewPanel* Table(const VkSNMPVarEntry* table, const std::string& addText, const std::string& deleteText) {
        return window_->SetListViewRequest(NewRequest(window_.get(), table, MVT_UMV, 1), DhcpStaticRow::Status,
                                           addText, DhcpStaticRow::Status, deleteText);
    }
    // The lines of the view's message panel (a table view's for its dialogs).
    static std::vector<std::string> PanelLines(const TSNMPPanel* view) { return Lines(*view->MsgPanel->Memo); }
    // Runs the window's own first read and waits for it to end: its outcome
    // is in the message panel (a busy machine may start it late).
    void Load(TSNMPPanel* view) {
        ASSERT_TRUE(RunUntil([&] { return !PanelLines(view).empty() && !view->Request->busy; }, 30000));
    }
    // Waits for a read under way (the one after a dialog) to end.
    void ListRead(TSNMPListViewPanel* view) {
        ASSERT_TRUE(RunUntil([&] { return !view->Request->busy; }, 30000));
    }
    // Selects a row of the list once a read under way (the one after a
    // dialog) has ended and the list holds the row.
    void SelectRow(TSNMPListViewPanel* view, int item) {
        ui::ListView* list = view->ListViewPanel->ListView;
        ASSERT_TRUE(RunUntil([&] { return !view->Request->busy && list->ItemCount() > item; }, 30000))
            << "the list holds " << list->ItemCount() << " rows";
        list->SetSelected(list->Item(item));
        view->OnListClick(list);
    }
    // Runs `inDialog` with the Add or Edit dialog once it is open (looking
    // every 20 ms, for a minute at most: the dialog opens after its row is
    // read, which a busy machine may delay), then closes it unless the
    // action did.
    void WhileDialogOpen(TSNMPListViewPanel* view, std::function<void(ui::Form&)> inDialog, int looks = 3000) {
        Later(20, [this, view, inDialog, looks] {
            if (view->ActiveDialog == nullptr && looks > 0) return WhileDialogOpen(view, inDialog, looks - 1);
            ASSERT_NE(view->ActiveDialog, nullptr);
            ui::Form& dialog = *view->ActiveDialog;
            inDialog(dialog);
            if (view->ActiveDialog != nullptr) view->ActiveDialog->Close();
        });
    }
    static ui::BitmapButton* DialogButton(ui::Form& dialog, const std::string& name) {
        return dynamic_cast<ui::BitmapButton*>(dialog.FindComponent(name));
    }

private:
    std::unique_ptr<TConfigForm> window_;
};

}  // namespace generictest
