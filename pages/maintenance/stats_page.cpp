/*
 * Builds and runs a statistics page from a StatsPageSpec: the constructor lays out two counter
 * boxes whose heights follow the spec's split of rows, and FormCreate makes a counters group bound
 * to the edits and a clear group bound to a hidden combo. Counters holds the edits in spec row
 * order, transmitted rows first, and an edit's position there is the row it is bound to. Refresh
 * and Clear both read through ReadCounters. Clear zeros and rereads only after the device took the
 * clear command. Both handlers do nothing when FormCreate failed before making their groups.
 */
#include "pages/maintenance/stats_page.h"

#include <memory>

#include "pages/common/disabled_while.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"

namespace {

constexpr int32_t kCountersTimeout = Seconds(100);
constexpr int kClearPosition = 1;  // "clear" in the clear combo
constexpr int kRowHeight = 26;
constexpr int kBoxLeft = 8;
constexpr int kBoxWidth = 344;
constexpr int kBoxGap = 8;
constexpr int kLabelLeft = 14;
constexpr int kEditLeft = 214;
constexpr int kEditWidth = 116;
constexpr int kFormWidth = 360;

// A 22-pixel frame plus one 26-pixel row per counter, so 4 rows give 22 + 104 = 126.
int BoxHeight(size_t rows) { return 22 + static_cast<int>(rows) * kRowHeight; }

}  // namespace

TStatsPage::TStatsPage(ui::Component* owner, const StatsPageSpec& spec) : ui::Form(owner), spec_(spec) {
    // The subtraction is unsigned, so sentCount must not exceed rows.size(). With 10 rows and
    // sentCount 4, received is 6, and the height is 8 + 126 + 8 + 178 + 64 = 384.
    const size_t received = spec.rows.size() - spec.sentCount;
    const int height = kBoxGap + BoxHeight(spec.sentCount) + kBoxGap + BoxHeight(received) + 64;
    SetupPageForm(*this, spec.formName, spec.caption, kFormWidth, height);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TStatsPage::BuildControls() {
    const size_t sent = static_cast<size_t>(spec_.sentCount);
    BuildCounterBox(GroupBox1, "GroupBox1", spec_.sentBox, kBoxGap, 0, sent);
    // The received box starts below the first gap, the transmitted box and a second gap. With 4
    // sent rows that is 16 + 126 = 142, and the buttons then sit at 142 + 178 + 8 = 328.
    const int receivedTop = 2 * kBoxGap + BoxHeight(sent);
    BuildCounterBox(GroupBox2, "GroupBox2", spec_.receivedBox, receivedTop, sent, spec_.rows.size());
    const int buttonsTop = receivedTop + BoxHeight(spec_.rows.size() - sent) + kBoxGap;
    PlaceControls(this, {
        {Btn_Refresh, "Btn_Refresh", "Refresh", 90, buttonsTop, 75},
        {Btn_Clear, "Btn_Clear", "Clear", 195, buttonsTop, 75},
    });
    Btn_Refresh->OnClick = [this](ui::Component* sender) { Btn_RefreshClick(sender); };
    Btn_Clear->OnClick = [this](ui::Component* sender) { Btn_ClearClick(sender); };
    StatusBar1 = NewStatusBar(this, "StatusBar1", 0);
    CB_Clear = NewHiddenComboBox(this, "CB_Clear", *spec_.clearOptions);
}

void TStatsPage::BuildCounterBox(ui::GroupBox*& box, const char* name, const char* caption, int top, size_t first,
                                 size_t end) {
    box = NewGroupBox(this, name, caption, kBoxLeft, top, kBoxWidth, BoxHeight(end - first));
    // first..end index spec_.rows. Pushing in this order keeps Counters aligned with the counter
    // table, which FormCreate relies on when it binds row i to Counters[i].
    for (size_t row = first; row < end; ++row) {
        // Rows start 18 pixels into the box. Each label sits 4 pixels lower so that it lines up
        // with its edit.
        const int rowTop = 18 + static_cast<int>(row - first) * kRowHeight;
        CounterLabels.push_back(NewLabel(box, "", spec_.rows[row].label, kLabelLeft, rowTop + 4));
        Counters.push_back(NewEdit(box, spec_.rows[row].edit, "", kEditLeft, rowTop, kEditWidth));
        MakeDisplayOnly(*Counters.back());
    }
}

void TStatsPage::FormCreate(ui::Component*) {
    try {
        // The counters group is made and read before the clear group. If a Make throws, the catch
        // shows the message and the later group stays null, so the matching button does nothing.
        Groups.Make(CountersRequest, {"counters", spec_.counters, MVT_SV, 0, kCountersTimeout});
        for (size_t row = 0; row < Counters.size(); ++row)
            CountersRequest->BindEdits(static_cast<int>(row), "%s", Counters[row]);
        StatusBar1->SetSimpleText(ReadCounters() ? spec_.openOk : Groups.FailureText(spec_.openError));
        Groups.Make(ClearRequest, {"clear", spec_.clear, MVT_SV, 0, spec_.clearTimeout});
        ClearRequest->BindComboBox(SingleRow::Value, CB_Clear);
        ClearRequest->SetStatusBar(StatusBar1);
    } catch (const os::Exception& error) {
        StatusBar1->SetSimpleText(error.Message());
    }
}

bool TStatsPage::ReadCounters() {
    Groups.BeginLoad();
    return Groups.Read(*CountersRequest);
}

void TStatsPage::Btn_RefreshClick(ui::Component*) {
    if (CountersRequest == nullptr) return;
    // The holders live until the handler returns, so both buttons stay disabled through the read.
    // With refreshing null, no holder is made and the buttons stay usable.
    std::unique_ptr<DisabledWhile> refreshHeld, clearHeld;
    if (spec_.refreshing != nullptr) {
        StatusBar1->SetSimpleText(spec_.refreshing);
        refreshHeld = std::make_unique<DisabledWhile>(Btn_Refresh);
        clearHeld = std::make_unique<DisabledWhile>(Btn_Clear);
    }
    // This replaces the refreshing text, when there is one, with the outcome of the read.
    StatusBar1->SetSimpleText(ReadCounters() ? spec_.refreshOk : Groups.FailureText(spec_.refreshError));
}

// Zeros only for a clear the device took; then the counters as the device
// counts them from the clear on. A clear not taken says why.
void TStatsPage::Btn_ClearClick(ui::Component*) {
    if (ClearRequest == nullptr || CountersRequest == nullptr) return;
    WriteAction clear(Groups, "Clear");
    if (spec_.clearing != nullptr) StatusBar1->SetSimpleText(spec_.clearing);
    // Position 1 of the hidden combo is the value the clear group writes. It must be selected
    // before Command sends the row.
    CB_Clear->SetItemIndex(kClearPosition);
    // A clear that was refused or not sent leaves the counters as they were and hands the outcome
    // to ShowEnd with no success text of its own.
    if (!clear.Command(*ClearRequest)) return clear.ShowEnd(*StatusBar1, "", "");
    for (ui::Edit* counter : Counters) counter->SetText("0");
    // Zeros first, then the device's counts since the clear. If that read fails, the status shows
    // refreshError instead of clearOk, and ShowEnd is not reached.
    if (ReadCounters()) return clear.ShowEnd(*StatusBar1, spec_.clearOk, "");
    StatusBar1->SetSimpleText(spec_.refreshError);
}
