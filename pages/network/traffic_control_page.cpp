/*
 * Builds the Traffic Control page. The constructor lays out the controls and hooks FormCreate,
 * which makes every SNMP request group, reads the device and then sets the controls' starting
 * states. Groups are made in three sets (link, QoS and traffic manager); each binds its request
 * rows to edits, combos, check boxes or list views and names its fields for status lines.
 * ReadDevice reads the groups in a fixed order, starting the QoS ports and the rule list with
 * StartRead so that their own done handlers run. ReadMirrors rereads only the display-only
 * bandwidth copies.
 */
#include "pages/network/traffic_control_page.h"

#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/network/traffic_control_page_rules.h"
#include "pages/network/traffic_control_page_texts.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

using namespace traffic;

TFM_TrafficCtrl* FM_TrafficCtrl = nullptr;

namespace {

// A bandwidth of 0 is one that is not set: shown as an empty edit.
void EmptyZero(std::initializer_list<ui::Edit*> edits) {
    // Only the exact text "0" is emptied; other text, including "00", is left as it is.
    for (ui::Edit* edit : edits)
        if (edit->Text() == "0") edit->SetText("");
}

}  // namespace

TFM_TrafficCtrl::TFM_TrafficCtrl(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_TrafficCtrl", "Advanced \\ Traffic Control", 600, 480);
    // Controls are built before OnCreate is hooked, so FormCreate finds every control it binds.
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TFM_TrafficCtrl::MakeGroups() {
    // All three sets must be made before ReadDevice, which reads through every request they
    // create.
    MakeLinkGroups();
    MakeQosGroups();
    MakeManagerGroups();
}

void TFM_TrafficCtrl::MakeLinkGroups() {
    Groups.Make(SsidStateWalkRequest, {"SSID states", VarsTrafficCtrlMssidState, MVT_UMV, 1, kTimeout})
        .BindListView(Lv_MultiIndex, true);
    Groups.Make(RemoteApWalkRequest, {"WDS peers", VarsTrafficCtrlRemoteAp, MVT_UMV, 1, kTimeout})
        .BindListView(Lv_wdsMAC, true);
    Groups.Make(MssidStateRequest, {"multi-SSID state", VarsMssidState, MVT_SV, 0, kTimeout})
        .BindComboBox(SingleRow::Value, Cbox_Multissid);
    VkSNMPRequest2Edits& modes =
        Groups.Make(InterfaceModeRequest, {"interface modes", VarsTrafficCtrlInterfaceMode, MVT_SV, 0, kTimeout});
    // One combo per interface, bound to the row at that interface's position.
    for (int row = 0; row < TrafficInterface::Count; ++row) modes.BindComboBox(row, ModeCombos[row]);
    // The same bandwidth table is also made as the QoS and manager mirrors. Each copy is bound to
    // its own edits, so each tab shows the bandwidths.
    VkSNMPRequest2Edits& bandwidths =
        Groups.Make(LinkBandwidthRequest, {"bandwidths", VarsTrafficCtrlBandwidth, SVT_SV, 0, kTimeout});
    bandwidths.BindEdits(TrafficBandwidthRow::Downlink, "%s", Ed_DownLink);
    bandwidths.BindEdits(TrafficBandwidthRow::Uplink, "%s", Ed_UpLink);
    // Fields are named after binding, once every request exists.
    NameLinkFields();
}

// Status lines name an interface's mode by its box (the user picks it with
// the interface's boxes), the modes together by the frame of the boxes, and
// the hidden values by what they stand for.
void TFM_TrafficCtrl::NameLinkFields() {
    for (int row = 0; row < TrafficInterface::Count; ++row)
        Groups.NameFieldFedBy(*InterfaceModeRequest, row, *DownlinkBoxes[row]);
    Groups.Serves(*InterfaceModeRequest, *GroupBox1);
    Groups.NameField(*MssidStateRequest, SingleRow::Value, "Multi-SSID");
    Groups.NameField(*SsidStateWalkRequest, TrafficWalkRow::Value, "SSID state");
    Groups.NameField(*RemoteApWalkRequest, TrafficWalkRow::Value, "WDS peer");
}

void TFM_TrafficCtrl::MakeQosGroups() {
    Groups.Make(QosStateRequest, {"QoS state", VarsTrafficCtrlQosState, SVT_SV, 0, kTimeout})
        .BindCheckBox(SingleRow::Value, ChBox_Qos);
    VkSNMPRequest2Edits& mirrors =
        Groups.Make(QosBandwidthRequest, {"QoS bandwidths", VarsTrafficCtrlBandwidth, SVT_SV, 0, kTimeout});
    mirrors.BindEdits(TrafficBandwidthRow::Downlink, "%s", Ed_DownLBWidth);
    mirrors.BindEdits(TrafficBandwidthRow::Uplink, "%s", Ed_UpLBWidth);
    VkSNMPRequest2Edits& priorities =
        Groups.Make(QosPriorityRequest, {"QoS priorities", VarsTrafficCtrlPriority, MVT_SV, 0, kTimeout});
    VkSNMPRequest2Edits& limits =
        Groups.Make(QosLimitRequest, {"QoS limits", VarsTrafficCtrlPriorityLimit, MVT_SV, 0, kTimeout});
    for (int k = 0; k < kTrafficClasses; ++k) {
        priorities.BindComboBox(k, PriorityCombos[k]);
        limits.BindEdits(k, "%s", LimitEdits[k]);
    }
    VkSNMPRequest2Edits& ports =
        Groups.Make(QosPortRequest, {"QoS ports", VarsTrafficCtrlPriorityPort, MVT_SV, 0, kTimeout, true});
    for (int k = 0; k < kPortClasses; ++k) ports.BindEdits(k, "%s", PortEdits[k]);
    ports.SetStatusBar(StatusBar2);
    // The port read is started with StartRead rather than Read, so its results are handled here
    // when it finishes.
    ports.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { QosPortGetDone(result); };
    NameQosFields();
}

// Every class's limit and port stand beside the same captions: status lines
// name them by their class.
void TFM_TrafficCtrl::NameQosFields() {
    for (int k = 0; k < kTrafficClasses; ++k)
        Groups.NameField(*QosLimitRequest, k, std::string(kTrafficClassNames[k]) + " Limit");
    for (int k = 0; k < kPortClasses; ++k)
        Groups.NameField(*QosPortRequest, k, std::string(kTrafficClassNames[k]) + " Port");
}

void TFM_TrafficCtrl::MakeManagerGroups() {
    VkSNMPRequest2Edits& mirrors = Groups.Make(
        ManagerBandwidthRequest, {"traffic manager bandwidths", VarsTrafficCtrlBandwidth, SVT_SV, 0, kTimeout});
    mirrors.BindEdits(TrafficBandwidthRow::Downlink, "%s", Ed_DownLBand);
    mirrors.BindEdits(TrafficBandwidthRow::Uplink, "%s", Ed_UpLBand);
    VkSNMPRequest2Edits& manager =
        Groups.Make(ManagerStateRequest, {"traffic manager", VarsTrafficManager, SVT_SV, 0, kTimeout});
    manager.BindComboBox(TrafficManagerRow::Status, Cbox_TrafficMan);
    manager.BindComboBox(TrafficManagerRow::UnlistedClients, Cbox_ClientTraffic);

    VkSNMPRequest2Edits& rule =
        Groups.Make(TrafficRuleRequest, {"traffic manager rule", VarsTrafficManagerRule, SVT_SV, 0, kTimeout, true});
    rule.BindEdits(TrafficRuleRow::Name, "%s", Ed_Name);
    rule.BindEdits(TrafficRuleRow::ClientIp, "%s", Ed_ClientIP);
    rule.BindEdits(TrafficRuleRow::ClientMac, "%h", Ed_ClientMAC);
    rule.BindEdits(TrafficRuleRow::DownSpeed, "%s", Ed_DLinkSp);
    rule.BindEdits(TrafficRuleRow::UpSpeed, "%s", Ed_ULinkSp);
    rule.BindComboBox(TrafficRuleRow::Action, Cbox_RuleAction);
    rule.SetStatusBar(StatusBar3);

    VkSNMPRequest2Edits& list = Groups.Make(
        TrafficRuleListRequest, {"traffic manager rules", VarsTrafficManagerRuleList, MVT_UMV, 1, kTimeout, true});
    list.BindListView(LV_TrafficManRule, true);
    list.SetStatusBar(StatusBar3);
    // The rule list is also started with StartRead, and TrafficRuleListGetDone handles its result.
    list.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { TrafficRuleListGetDone(result); };
    NameManagerFields();
}

// The rule list's values by the visible list's columns, the hidden action by
// what it is.
void TFM_TrafficCtrl::NameManagerFields() {
    Groups.NameField(*TrafficRuleRequest, TrafficRuleRow::Action, "Action");
    const int rows[] = {TrafficRuleListRow::Name, TrafficRuleListRow::ClientIp, TrafficRuleListRow::ClientMac,
                        TrafficRuleListRow::DownSpeed, TrafficRuleListRow::UpSpeed};
    // The five rows are matched by position to the first five columns of the visible list, so the
    // rows array must follow the column order.
    for (int column = 0; column < 5; ++column)
        Groups.NameField(*TrafficRuleListRequest, rows[column], LV_TrafficManRuleUser->ColumnCaption(column));
}

void TFM_TrafficCtrl::FormCreate(ui::Component*) {
    ChBox_QosClick(this);
    // This flag stays set only while the groups are made and read, and it is cleared even when an
    // exception was caught.
    opening_ = true;
    try {
        MakeGroups();
        ReadDevice();
        const std::string loadText = Groups.LoadText();
        // All three status bars show the same load summary.
        for (ui::StatusBar* bar : {StatusBar1, StatusBar2, StatusBar3}) bar->SetSimpleText(loadText);
    } catch (const os::Exception& error) {
        // An os::Exception stops the remaining reads. Its message goes to all three bars, and the
        // setup below still runs.
        for (ui::StatusBar* bar : {StatusBar1, StatusBar2, StatusBar3}) bar->SetSimpleText(error.Message());
    }
    opening_ = false;
    // Runs after the reads, so it works with the boxes as loaded.
    for (int row = 0; row < TrafficInterface::Count; ++row) AtLoad.Take({DownlinkBoxes[row], UplinkBoxes[row]});
    // Brings the manager's dependent controls into line with the value just read.
    Cbox_TrafficManChange(this);
    for (ui::Edit* mirror : {Ed_DownLBWidth, Ed_UpLBWidth, Ed_DownLBand, Ed_UpLBand}) MakeDisplayOnly(*mirror);
    Ed_ClientMAC->SetMaxLength(kMacDigits);
    // Add and Delete start disabled.
    EnableControls({Bt_TrafficAdd, Bt_TrafficDel}, false);
    pgc1->SetActivePageIndex(0);
}

// The opening's reads, in the device's order; a silent device stops them.
void TFM_TrafficCtrl::ReadDevice() {
    Groups.BeginLoad();
    Groups.Read(*SsidStateWalkRequest);
    Groups.Read(*RemoteApWalkRequest);
    Groups.Read(*MssidStateRequest);
    // Runs after the SSID, WDS and multi-SSID reads and before the modes are read.
    ApplyInterfaceAvailability();
    Groups.Read(*InterfaceModeRequest);
    // Each pair of boxes shows its interface's mode, or no value when the
    // mode was not read.
    for (int row = 0; row < TrafficInterface::Count; ++row) ComboBoxChange(row);
    // Zeros are emptied only after a successful read, so a failed read leaves the edits untouched.
    if (Groups.Read(*LinkBandwidthRequest)) EmptyZero({Ed_DownLink, Ed_UpLink});
    Groups.Read(*QosStateRequest);
    if (Groups.Read(*QosBandwidthRequest)) EmptyZero({Ed_DownLBWidth, Ed_UpLBWidth});
    Groups.Read(*QosPriorityRequest);
    Groups.Read(*QosLimitRequest);
    Groups.StartRead(*QosPortRequest);
    if (Groups.Read(*ManagerBandwidthRequest)) EmptyZero({Ed_DownLBand, Ed_UpLBand});
    Groups.Read(*ManagerStateRequest);
    Groups.StartRead(*TrafficRuleListRequest);
}

// The mirrors of the bandwidths on the QoS and Traffic Manager tabs, as the
// device holds them now.
void TFM_TrafficCtrl::ReadMirrors() {
    // Starts a new load before rereading, as ReadDevice does.
    Groups.BeginLoad();
    if (Groups.Read(*QosBandwidthRequest)) EmptyZero({Ed_DownLBWidth, Ed_UpLBWidth});
    if (Groups.Read(*ManagerBandwidthRequest)) EmptyZero({Ed_DownLBand, Ed_UpLBand});
}
