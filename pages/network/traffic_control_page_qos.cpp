// The Traffic Control page's QoS tab: QoS on or off (refused when the user
// enables it with no bandwidth set), the nine classes' priorities and
// limits, the user classes' port ranges, and the QoS Save.

#include "library/common/messages.h"
#include "pages/common/control_helpers.h"
#include "pages/common/write_action.h"
#include "pages/network/traffic_control_page.h"
#include "pages/network/traffic_control_page_checks.h"
#include "pages/network/traffic_control_page_rules.h"
#include "pages/network/traffic_control_page_texts.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

using namespace traffic;

namespace {

const char* const kQosNeedsBandwidth =
    "Qos can't enable if uplink and downlink bandwidth are empty in uplink/downlink/setting!";

std::vector<int> AllRows(int count) {
    std::vector<int> rows;
    for (int row = 0; row < count; ++row) rows.push_back(row);
    return rows;
}

}  // namespace

// Runs on every change of the box, also when a read sets it. Only the user
// is refused QoS without a bandwidth: the device's own state is shown as it is.
void TFM_TrafficCtrl::ChBox_QosClick(ui::Component*) {
    if (ChBox_Qos->Checked() && !opening_ && Ed_DownLink->Text().empty() && Ed_UpLink->Text().empty()) {
        ui::MessageBox(kQosNeedsBandwidth, "Warning", ui::Buttons::Ok);
        ChBox_Qos->SetChecked(false);
        return;
    }
    EnableQosControls(ChBox_Qos->Checked());
}

void TFM_TrafficCtrl::EnableQosControls(bool enabled) {
    for (ui::ComboBox* combo : PriorityCombos) combo->SetEnabled(enabled);
    for (ui::Edit* edit : LimitEdits) edit->SetEnabled(enabled);
    for (int k = 0; k < kFixedPortClasses; ++k) PortEdits[k]->SetEnabled(false);
    for (ui::Edit* edit : PortStartEdits) edit->SetEnabled(enabled);
    for (ui::Edit* edit : PortEndEdits) edit->SetEnabled(enabled);
}

// The user classes' "start-end" texts into their start and end edits.
void TFM_TrafficCtrl::QosPortGetDone(VkSNMPError* result) {
    if (result->code != VK_OK) {
        StatusBar2->SetSimpleText(result->text);
        return;
    }
    for (int user = 0; user < kPortClasses - kFixedPortClasses; ++user) {
        const auto [start, end] = SplitPortRange(PortEdits[kFixedPortClasses + user]->Text());
        PortStartEdits[user]->SetText(start);
        PortEndEdits[user]->SetText(end);
        AtLoad.Take({PortStartEdits[user], PortEndEdits[user]});
    }
}

// Whether the user changed the start or end of a user class's ports.
bool TFM_TrafficCtrl::RangeTyped(int user) const {
    return AtLoad.Changed({PortStartEdits[user], PortEndEdits[user]});
}

// The checks in the page's order: every limit, then every user range the
// user changed (one still as the device holds it is the device's own).
std::vector<FieldCheck> TFM_TrafficCtrl::QosChecks() {
    std::vector<FieldCheck> checks;
    for (int k = 0; k < kTrafficClasses; ++k) {
        ui::Edit* limit = LimitEdits[k];
        const CheckedField field{Groups.FieldName(*QosLimitRequest, k), limit, QosLimitRequest, k};
        Append(checks, AsFieldChecks<std::string>(LimitChecks(), [limit] { return limit->Text(); }, {field}));
    }
    for (int user = 0; user < kPortClasses - kFixedPortClasses; ++user) {
        ui::Edit* start = PortStartEdits[user];
        ui::Edit* end = PortEndEdits[user];
        const std::string label = Groups.FieldName(*QosPortRequest, kFixedPortClasses + user);
        const auto range = [start, end] { return PortRange{start->Text(), end->Text()}; };
        Append(checks, AsFieldChecks<PortRange>(PortRangeChecks(), range, {{label, start}, {label, end}},
                                                [this, user] { return RangeTyped(user); }));
    }
    return checks;
}

// Writes the five groups, each whatever the others' results. A user range
// the user changed goes into its hidden port edit as the device stores it.
void TFM_TrafficCtrl::Bt_QosApplyClick(ui::Component*) {
    constexpr int kUserClasses = kPortClasses - kFixedPortClasses;
    WriteAction save(Groups, "Save");
    save.Needs({QosStateRequest, QosBandwidthRequest, QosPriorityRequest, QosLimitRequest, QosPortRequest});
    save.Checks(QosChecks());
    for (int user = 0; user < kUserClasses; ++user)
        save.Mirror(*QosPortRequest, kFixedPortClasses + user, RangeTyped(user));
    if (save.Begin()) {
        for (int user = 0; user < kUserClasses; ++user)
            if (RangeTyped(user))
                PortEdits[kFixedPortClasses + user]->SetText(
                    JoinedPortRange({PortStartEdits[user]->Text(), PortEndEdits[user]->Text()}));
        save.Write(*QosStateRequest, {SingleRow::Value});
        save.Write(*QosBandwidthRequest, {TrafficBandwidthRow::Downlink, TrafficBandwidthRow::Uplink});
        save.Write(*QosPriorityRequest, AllRows(kTrafficClasses));
        save.Write(*QosLimitRequest, AllRows(kTrafficClasses));
        save.Write(*QosPortRequest, AllRows(kPortClasses));
    }
    save.ShowEnd(*StatusBar2, kSaveOk, kSaveFail);
}
