/*
 * Builds and drives the QoS page: the constructor lays out the controls, and FormCreate makes the
 * request groups, reads the AP mode, the QoS switch and the classifiers, and then starts the walk
 * of the rule table. When the walk ends, QosRulesGetDone fills the visible rule list, resets the
 * editor and applies the Wireless Client lock. The lock and the QoS switch then decide which
 * editor controls are open. FirstReadDone is shared by these steps, and FormCloseQuery refuses to
 * close the page while a walk it started is still pending.
 */
#include "pages/network/qos_page.h"

#include "library/common/messages.h"
#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/waiting_steps.h"
#include "pages/network/qos_page_rules.h"
#include "pages/network/qos_page_texts.h"
#include "pages/network/qos_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

using namespace qos;

TFM_QosSetting* FM_QosSetting = nullptr;

TFM_QosSetting::TFM_QosSetting(ui::Component* owner)
    : ui::Form(owner), RuleRows(FreeWhenEmpty(QosRuleRow::Name)) {
    SetupPageForm(*this, "FM_QosSetting", "Advanced \\ QoS Setting", 560, 520);
    BuildControls();
    // The request groups are only made in FormCreate, so until then every request pointer stays
    // nullptr.
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnCloseQuery = [this](ui::Component* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

TFM_QosSetting::~TFM_QosSetting() = default;

void TFM_QosSetting::MakeGroups() {
    Groups.Make(ApModeRequest, {"AP mode", VarsDot11ApMode, MVT_SV, 0, kApModeTimeout})
        .BindComboBox(SingleRow::Value, CB_ApMode);
    Groups.Make(QosStatusRequest, {"QoS status", VarsQosStatus, SVT_SV, 0, kTimeout})
        .BindComboBox(SingleRow::Value, CB_EnableQos);
    VkSNMPRequest2Edits& classifiers =
        Groups.Make(ClassifierRequest, {"priority classifiers", VarsQosClassifiers, SVT_SV, 0, kTimeout});
    classifiers.BindCheckBox(QosClassifierRow::Http, CheckBox_Http);
    classifiers.BindCheckBox(QosClassifierRow::Automatic, CheckBox_Automatic);
    Groups.Make(RuleDeleteRequest, {"rule delete", VarsQosRulesDelete, SVT_SV, 0, kTimeout})
        .BindEdits(SingleRow::Value, "%s", Ed_QosRuleDel);
    Groups.Serves(*ApModeRequest, *CB_EnableQos);  // the mode locks QoS off
    Groups.Serves(*RuleDeleteRequest, *GroupBox4);
    MakeRuleGroup();
}

void TFM_QosSetting::MakeRuleGroup() {
    // The walk fills the hidden LV_QosRules list, and RuleRows maps each visible row back to its
    // walked row. Each column below is bound to an editor control, so choosing a rule loads its
    // cells into these controls.
    VkSNMPRequest2Edits& rules =
        Groups.Make(QosRulesRequest, {kRulesGroupName, VarsQosRules, MVT_UMV, 1, kTimeout, true});
    rules.BindListView(LV_QosRules, true);
    RuleRows.Use(rules);
    rules.BindLabel(QosRuleRow::Index, LB_Index);
    rules.BindComboBox(QosRuleRow::State, CB_QosRulesState);
    rules.BindEdits(QosRuleRow::Name, "%s", Ed_QosName);
    rules.BindComboBox(QosRuleRow::Priority, CB_Priority);
    rules.BindEdits(QosRuleRow::Protocol, "%u", Ed_ProtocolName);
    rules.BindComboBox(QosRuleRow::ProtocolType, CB_Protocol);
    rules.BindEdits(QosRuleRow::HostOneIpStart, "%s", Ed_IpFrom1);
    rules.BindEdits(QosRuleRow::HostOneIpEnd, "%s", Ed_IpTo1);
    rules.BindEdits(QosRuleRow::HostOneIpRange, "%s", Ed_HostOneIpRange);
    rules.BindEdits(QosRuleRow::HostOnePortStart, "%u", Ed_PortFrom1);
    rules.BindEdits(QosRuleRow::HostOnePortEnd, "%u", Ed_PortTo1);
    rules.BindEdits(QosRuleRow::HostOnePortRange, "%s", Ed_HostOnePortRange);
    rules.BindEdits(QosRuleRow::HostTwoIpStart, "%s", Ed_IpFrom2);
    rules.BindEdits(QosRuleRow::HostTwoIpEnd, "%s", Ed_IpTo2);
    rules.BindEdits(QosRuleRow::HostTwoIpRange, "%s", Ed_HostTowIpRange);
    rules.BindEdits(QosRuleRow::HostTwoPortStart, "%u", Ed_PortFrom2);
    rules.BindEdits(QosRuleRow::HostTwoPortEnd, "%u", Ed_PortTo2);
    rules.BindEdits(QosRuleRow::HostTwoPortRange, "%s", Ed_HostTowPortRange);
    // Reports from this group go to the status bar's panel 0.
    rules.SetStatusMemo(StatusBar, 0);
    // Every walk ends here, the first one and the ones after Add or Delete.
    rules.OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { QosRulesGetDone(result); };
}

// Status texts name the fields the page shows without a label of their own
// beside them (an end after "---", the hidden values) by what they are.
void TFM_QosSetting::NameFields() {
    const std::pair<int, const char*> rules[] = {
        {QosRuleRow::State, "Rule state"},
        {QosRuleRow::Protocol, "Protocol number"},
        {QosRuleRow::HostOneIpEnd, "Host 1 IP Range end"},
        {QosRuleRow::HostOneIpRange, "Host 1 IP Range size"},
        {QosRuleRow::HostOnePortEnd, "Host 1 Port Range end"},
        {QosRuleRow::HostOnePortRange, "Host 1 Port Range size"},
        {QosRuleRow::HostTwoIpEnd, "Host 2 IP Range end"},
        {QosRuleRow::HostTwoIpRange, "Host 2 IP Range size"},
        {QosRuleRow::HostTwoPortEnd, "Host 2 Port Range end"},
        {QosRuleRow::HostTwoPortRange, "Host 2 Port Range size"},
    };
    // Each pair names the QosRuleRow column in the status texts of the rules group.
    for (const auto& [row, name] : rules) Groups.NameField(*QosRulesRequest, row, name);
    Groups.NameField(*ApModeRequest, SingleRow::Value, "AP Mode");
}

void TFM_QosSetting::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        NameFields();
        Groups.BeginLoad();
        // The AP mode must be read before ModeLocksQos, because that check reads the CB_ApMode
        // this request fills.
        Groups.Read(*ApModeRequest);
        Groups.Read(*QosStatusRequest);
        const bool client = ModeLocksQos();
        // In Wireless Client mode the switch is forced to Disable and greyed out; in any other
        // mode it stays open.
        if (client) CB_EnableQos->SetItemIndex(kDisableItem);
        CB_EnableQos->SetEnabled(!client);
        Groups.Read(*ClassifierRequest);
        // Until the walk ends the page cannot close; a walk that never
        // started leaves nothing to wait for.
        FirstReadDone = !Groups.StartRead(*QosRulesRequest);
        StatusBar->ShowMessage(Groups.LoadText());
    } catch (const os::Exception& error) {
        // Any exception leaves no walk pending, so the page is allowed to close. The length limits
        // after the try block are set in either case.
        FirstReadDone = true;
        StatusBar->ShowMessage(error.Message());
    }
    Ed_ProtocolName->SetMaxLength(3);
    for (ui::Edit* port : {Ed_PortFrom1, Ed_PortTo1, Ed_PortFrom2, Ed_PortTo2}) port->SetMaxLength(5);
    for (ui::Edit* address : {Ed_IpFrom1, Ed_IpTo1, Ed_IpFrom2, Ed_IpTo2}) address->SetMaxLength(15);
    Ed_QosName->SetMaxLength(32);
}

// While a walk started by FormCreate is running, FirstReadDone is false and the close is refused.
void TFM_QosSetting::FormCloseQuery(ui::Component*, bool& canClose) { canClose = FirstReadDone; }

// Starts a walk of the rule table; the page stays disabled until its answer.
// A write action's failure before it stays in front of what it says.
bool TFM_QosSetting::StartRuleRead() {
    Groups.BeginLoad();
    if (!Groups.StartRead(*QosRulesRequest)) {
        StatusBar->ShowMessage(Groups.LoadText());
        // The walk did not start, so the form is left enabled and QosRulesGetDone will not run for
        // it.
        return false;
    }
    // QosRulesGetDone turns the form back on.
    SetEnabled(false);
    return true;
}

void TFM_QosSetting::QosRulesGetDone(VkSNMPError* result) {
    // This is set even when the walk failed, so a failed walk never keeps the page from closing.
    FirstReadDone = true;
    SetEnabled(true);
    // Apply is turned back on here. On success, ApplyApModeLimit may set it again from the edit
    // mode's buttons when QoS is on.
    Btn_Apply->SetEnabled(true);
    if (result->code != VK_OK) {
        StatusBar->ShowMessage(Groups.FailureText(result->text));
        return;
    }
    EditMode = QosEditMode::NewRule;
    // Order matters here: Clear needs the filled list for RuleCount and the free row, and the mode
    // limit comes last so the enable pass sees the final mode.
    FillQosRuleList();
    Btn_ClearClick(this);
    ApplyApModeLimit();
    StatusBar->ShowMessage(Groups.EndText(kGetOk));
}

// The named rows of the hidden list, each with its check box and its cells;
// the index of each row is kept for the rule's writes, the check box as
// shown for Save, and a state the check box cannot show is named.
void TFM_QosSetting::FillQosRuleList() {
    // The callback runs for each named row the list shows; `walked` is that row's hidden row and
    // `row` is its new visible item.
    RuleRows.Show(*LV_QosRulesUser, [](const ui::ListItem& walked, ui::ListItem& row) {
        auto cell = [&walked](int column) { return CellText(walked, column); };
        const QosRuleCellsOut cells = QosRuleCells(
            {cell(QosRuleRow::State), cell(QosRuleRow::Name), cell(QosRuleRow::Priority),
             cell(QosRuleRow::ProtocolType), cell(QosRuleRow::HostOneIpStart), cell(QosRuleRow::HostOneIpEnd),
             cell(QosRuleRow::HostOnePortStart), cell(QosRuleRow::HostOnePortEnd), cell(QosRuleRow::HostTwoIpStart),
             cell(QosRuleRow::HostTwoIpEnd), cell(QosRuleRow::HostTwoPortStart), cell(QosRuleRow::HostTwoPortEnd)});
        row.SetCaption(cells.name);
        // The subitems are added in the column order priority, host 1, host 2, protocol and ports.
        for (const std::string& text : {cells.priority, cells.hostOne, cells.hostTwo, cells.protocolPorts})
            row.AddSubItem(text);
        row.SetChecked(cells.checked);
    });
    RuleCount = LV_QosRulesUser->ItemCount();
    ListedStates.clear();
    // ListedStates[i] holds the check box of visible row i as the walk set it.
    for (int i = 0; i < RuleCount; ++i) ListedStates.push_back(LV_QosRulesUser->Item(i)->Checked());
    NoteUnshownStates();
}

// A listed rule's state that is neither "Enable" nor "Disable" (its check
// box shows it unchecked): named until the next walk.
void TFM_QosSetting::NoteUnshownStates() {
    std::vector<PageGroups::UnshownCell> unshown;
    for (int i = 0; i < RuleCount; ++i) {
        // Visible row i is mapped to its walked index and then to the hidden row. If there is no
        // such row, the state text is empty.
        const ui::ListItem* rule = RuleRows.RowOfIndex(RuleRows.IndexAt(i));
        const std::string state = rule != nullptr ? CellText(*rule, QosRuleRow::State) : std::string();
        if (!IsQosRuleStateText(state)) unshown.push_back({RuleFieldName(i), state});
    }
    Groups.NoteCellsNotUnderstood(*QosRulesRequest, unshown);
}

// How texts name a listed rule's state: by the rule's name, as listed.
std::string TFM_QosSetting::RuleFieldName(int rule) const {
    // `rule` must be a valid position in the visible list.
    return "QoS rule " + LV_QosRulesUser->Item(rule)->Caption();
}

bool TFM_QosSetting::QosEnabled() const { return CB_EnableQos->ItemIndex() == kEnableItem; }

void TFM_QosSetting::CB_EnableQosChange(ui::Component*) {
    const bool enabled = QosEnabled();
    // Btn_Apply is not in this list, so switching QoS off leaves Save available.
    EnableControls({CheckBox_Http, CheckBox_Automatic, Ed_QosName, CB_Priority, CB_Protocol, Ed_IpFrom1, Ed_IpTo1,
                    Ed_PortFrom1, Ed_PortTo1, Ed_IpFrom2, Ed_IpTo2, Ed_PortFrom2, Ed_PortTo2, LV_QosRulesUser, Btn_Add,
                    Btn_Clear, Btn_Del, Ed_ProtocolName},
                   enabled);
    if (enabled) {
        // The protocol number edit is closed first; CB_ProtocolChange below opens it again only
        // when the chosen protocol allows it.
        Ed_ProtocolName->SetEnabled(false);
        SetRuleEditMode(EditMode);
    }
    // This runs with QoS on or off, so the number and port edits always follow both the switch and
    // the protocol.
    CB_ProtocolChange(this);
}

// The protocol number and the edits a protocol opens; nothing of the rule
// editor opens while QoS is off.
void TFM_QosSetting::CB_ProtocolChange(ui::Component*) {
    const QosProtocolControls controls = QosProtocolRule(CB_Protocol->ItemIndex());
    // The number is overwritten only when the protocol supplies one; otherwise the typed number
    // stays.
    if (controls.number) Ed_ProtocolName->SetText(*controls.number);
    const bool enabled = QosEnabled();
    Ed_ProtocolName->SetEnabled(enabled && controls.numberEnabled);
    EnableControls({Ed_PortFrom1, Ed_PortTo1, Ed_PortFrom2, Ed_PortTo2}, enabled && controls.portsEnabled);
}

bool TFM_QosSetting::ModeLocksQos() const { return CB_ApMode->ItemIndex() == kWirelessClientItem; }

void TFM_QosSetting::ApplyApModeLimit() {
    // This only locks the switch. It never unlocks a switch that an earlier call locked.
    if (ModeLocksQos()) {
        CB_EnableQos->SetItemIndex(kDisableItem);
        CB_EnableQos->SetEnabled(false);
    }
    CB_EnableQosChange(this);
}

void TFM_QosSetting::SetRuleEditMode(int mode) {
    const std::optional<QosEditButtons> buttons = QosEditModeButtons(mode);
    // An unknown mode leaves EditMode and the four buttons unchanged.
    if (!buttons) return;
    EditMode = mode;
    Btn_Add->SetEnabled(buttons->add);
    Btn_Clear->SetEnabled(buttons->clear);
    Btn_Apply->SetEnabled(buttons->apply);
    Btn_Del->SetEnabled(buttons->del);
}

