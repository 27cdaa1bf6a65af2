/*
 * Reads the device's address mode and its address, mask and gateway when the page is created, and
 * shows the address fields unless DHCP is chosen. DeviceIpFrom holds the mode the device was last
 * known to hold. Save compares the combo box with it: the mode is written only when it changes,
 * and the three addresses only for a fixed address, after checks of the typed values. Save does
 * nothing until both requests were read. An empty gateway goes out as kNoAddress and is cleared
 * from the field again afterwards. Closing the form removes the address request, so no Save can
 * follow.
 */
#include "pages/basic/lan_page.h"

#include "library/common/text.h"
#include "library/snmp_binding/request_to_edits.h"
#include "pages/basic/lan_page_vars.h"
#include "pages/common/page_controls.h"
#include "pages/common/same_value.h"
#include "pages/common/write_action.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/status_bar.h"
#include "shell/input_validators.h"
#include "shell/mib_tables.h"

TFM_LanCfg* FM_LanCfg = nullptr;

const char* const LanSetOkText = "Set OK!";
const char* const LanSetErrorText = "Set Error!";
const char* const LanNotReadText = "The LAN settings could not be read: Save writes nothing.";
const char* const LanModeUnknownText = "The address mode could not be read: Save writes nothing.";

namespace {

// Combo box indices; the box is filled from OptHGetIPFrom in its order, so those items must list
// the fixed address first and DHCP second.
constexpr int kStaticItem = 0;
constexpr int kDhcpItem = 1;
constexpr int kTimeout = Seconds(10);
constexpr int kAddressLength = 15;

// The number before the first "." (an empty part reads as 0).
int FirstOctet(const std::string& text) {
    int value = 0;
    TryStrToInt(text.substr(0, text.find('.')), value);
    return value;
}

}  // namespace

TFM_LanCfg::TFM_LanCfg(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_LanCfg", "Home \\ LAN", 271, 212);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
}

void TFM_LanCfg::BuildControls() {
    Panel1 = NewPanel(this, "Panel1", 0, 0, 271, 153);
    GetIPFrom = NewLabel(Panel1, "GetIPFrom", "Get IP From", 24, 29);
    CB_IPFrom = NewComboBox(Panel1, "CB_IPFrom", 116, 24, 121);
    CB_IPFrom->OnChange = [this](ui::Component* sender) { CB_IPFromChange(sender); };
    LA_IPAddress = NewLabel(Panel1, "LA_IPAddress", "IP Address", 24, 59);
    ED_IpAddr = NewEdit(Panel1, "ED_IpAddr", "   .   .   .   ", 116, 53, 121);
    LA_SubnetMask = NewLabel(Panel1, "LA_SubnetMask", "Subnet Mask", 24, 88);
    ED_SubMask = NewEdit(Panel1, "ED_SubMask", "255.255.255.0", 116, 83, 121);
    LA_DefGW = NewLabel(Panel1, "LA_DefGW", "Default Gateway", 24, 118);
    ED_DefGw = NewEdit(Panel1, "ED_DefGw", "   .   .   .   ", 116, 112, 121);
    BT_LanCfgOk = NewButton(this, "BT_LanCfgOk", "Save", 22, 163, 75);
    BT_LanCfgOk->OnClick = [this](ui::Component* sender) { BT_LanCfgOkClick(sender); };
    BT_LanCfgCancel = NewButton(this, "BT_LanCfgCancel", "Cancel", 170, 163, 75);
    BT_LanCfgCancel->OnClick = [this](ui::Component* sender) { BT_LanCfgCancelClick(sender); };
    StatusBar = NewStatusBar(this, "StatusBar", 50);
    // The items exist before FormCreate, so the bound read can select one of them.
    for (const VkOptionItem& item : OptHGetIPFrom.items()) CB_IPFrom->AddItem(item.text);
}

void TFM_LanCfg::FormCreate(ui::Component*) {
    try {
        ReadDevice();
    } catch (const os::Exception& error) {
        StatusBar->ShowMessage(error.Message());
    }
    for (ui::Edit* edit : {ED_DefGw, ED_IpAddr, ED_SubMask}) edit->SetMaxLength(kAddressLength);
    // A gateway the device holds unset (kNoAddress) shows as an empty field.
    ClearNoGateway();
}

// The mode, then the addresses, in one load: a device that does not answer
// the first read is not asked the second. Address fields the load could not
// fill are left empty rather than showing what the form was built with.
void TFM_LanCfg::ReadDevice() {
    // Both requests are made here, so they exist only once FormCreate has run.
    Groups.Make(GetIpFromRequest, {"address mode", VarsLanGetIpFrom, MVT_SV, 0, kTimeout});
    GetIpFromRequest->BindComboBox(SingleRow::Value, CB_IPFrom);
    Groups.Make(AddressRequest, {"LAN settings", VarsLanAddress, MVT_SV, 0, kTimeout});
    AddressRequest->BindEdits(LanAddressRow::Address, "%s", ED_IpAddr);
    AddressRequest->BindEdits(LanAddressRow::Mask, "%s", ED_SubMask);
    AddressRequest->BindEdits(LanAddressRow::Gateway, "%s", ED_DefGw);
    AddressRequest->SetStatusMemo(StatusBar, 0);

    Groups.BeginLoad();
    Groups.Read(*GetIpFromRequest);
    if (Groups.Read(*AddressRequest)) {
        // The mode is taken from the combo box as the read left it; a negative index means no item
        // matched and later counts as the mode unknown.
        DeviceIpFrom = CB_IPFrom->ItemIndex();
        ShowAddressFields();
    } else {
        for (ui::Edit* edit : {ED_IpAddr, ED_SubMask, ED_DefGw}) edit->SetText("");
    }
    // Only one message shows, in this order: silence, then addresses not read, then mode unknown.
    if (Groups.Silent())
        StatusBar->ShowMessage(Groups.FailureText(DeviceSilentText));
    else if (!Groups.WasRead(*AddressRequest))
        StatusBar->ShowMessage(Groups.FailureText(LanNotReadText));
    else if (!Groups.WasRead(*GetIpFromRequest) || DeviceIpFrom < 0)
        StatusBar->ShowMessage(LanModeUnknownText);
}

void TFM_LanCfg::FormClose(ui::Component*, ui::CloseAction&) {
    // With AddressRequest null, DeviceSettingsKnown refuses any later Save.
    Groups.Remove(AddressRequest);
    AddressRequest = nullptr;
}

void TFM_LanCfg::BT_LanCfgCancelClick(ui::Component*) { Close(); }

void TFM_LanCfg::CB_IPFromChange(ui::Component*) { ShowAddressFields(); }

void TFM_LanCfg::ShowAddressFields() {
    // Any index but DHCP shows the fields, including no selection.
    const bool shown = CB_IPFrom->ItemIndex() != kDhcpItem;
    ui::Control* const fields[] = {LA_IPAddress, ED_IpAddr, LA_SubnetMask, ED_SubMask, LA_DefGW, ED_DefGw};
    for (ui::Control* control : fields)
        control->SetVisible(shown);
}

// Writes what differs from what the device holds (see the header's table):
// the mode first when it changes, then, for a fixed address, the addresses.
// An empty gateway is written unset.
void TFM_LanCfg::BT_LanCfgOkClick(ui::Component*) {
    const int selected = CB_IPFrom->ItemIndex();
    // With no valid item chosen, Save returns with no message; with settings unknown,
    // DeviceSettingsKnown has already shown why.
    if ((selected != kStaticItem && selected != kDhcpItem) || !DeviceSettingsKnown()) return;
    const bool fixed = selected == kStaticItem;
    // DHCP chosen while the device already uses DHCP: nothing differs, so nothing is written and
    // no status is shown.
    if (!fixed && DeviceIpFrom == kDhcpItem) return;
    WriteAction save(Groups, "Save");
    save.Needs({GetIpFromRequest, AddressRequest});
    if (fixed) save.Checks(StaticChecks());
    // The reason is given only for a fixed address with an empty gateway, the one case where the
    // written value is not what the field shows.
    save.Derive(*AddressRequest, LanAddressRow::Gateway, "an empty gateway is written unset",
                fixed && ED_DefGw->Text().empty());
    if (save.Begin()) {
        // The bound edit supplies the written value, so kNoAddress is put into the field first;
        // ClearNoGateway below empties it again.
        if (fixed && ED_DefGw->Text().empty()) ED_DefGw->SetText(kNoAddress);
        // The mode is written before the addresses.
        if (DeviceIpFrom != selected) save.Write(*GetIpFromRequest, {SingleRow::Value});
        if (fixed) save.Write(*AddressRequest, {LanAddressRow::Address, LanAddressRow::Mask, LanAddressRow::Gateway});
    }
    // After a failed write the old mode stays, so the next Save compares against what the device
    // still holds.
    if (save.AllWritten()) DeviceIpFrom = selected;
    save.ShowEnd(*StatusBar, LanSetOkText, LanSetErrorText);
    // Runs whatever the outcome, so kNoAddress never stays in the field.
    ClearNoGateway();
}

// Values the device was never read for are not written back over it.
bool TFM_LanCfg::DeviceSettingsKnown() {
    if (AddressRequest == nullptr || !Groups.WasRead(*AddressRequest)) {
        StatusBar->ShowMessage(LanNotReadText);
        return false;
    }
    // Only a read mode of 0 or 1 lets values be written back.
    if (!Groups.WasRead(*GetIpFromRequest) || (DeviceIpFrom != kStaticItem && DeviceIpFrom != kDhcpItem)) {
        StatusBar->ShowMessage(LanModeUnknownText);
        return false;
    }
    return true;
}

std::vector<FieldCheck> TFM_LanCfg::StaticChecks() {
    const VkSNMPRequest2Edits* group = AddressRequest;
    // The lambdas read the fields when the check runs, so they see the values typed at Save time.
    return {
        {"IP Address", [this] { return IsValidLanAddress(ED_IpAddr->Text()); },
         "Please input valid IP Address.", "Warning", ED_IpAddr, group, LanAddressRow::Address, true},
        {"Subnet Mask", [this] { return IsValidSubnetMask(ED_SubMask->Text()); },
         "Please input valid Subnet Mask.", "Warning", ED_SubMask, group, LanAddressRow::Mask, true},
        // Address and mask together: checked whichever of them changed.
        {"IP Address", [this] { return AddressFitsMask(); }, "Please input valid IP Address.", "Warning", ED_IpAddr,
         nullptr, -1, true},
        {"Default Gateway",
         [this] { return ED_DefGw->Text().empty() || IsValidLanAddress(ED_DefGw->Text()); },
         "Invalid gateway address !", "Warning", ED_DefGw, group, LanAddressRow::Gateway, true},
    };
}

// The address's first number lies below the mask's, and the address is a
// host of the mask's network.
bool TFM_LanCfg::AddressFitsMask() const {
    const std::string address = ED_IpAddr->Text();
    const std::string mask = ED_SubMask->Text();
    return FirstOctet(address) < FirstOctet(mask) && IsValidHostInSubnet(address, mask);
}

void TFM_LanCfg::ClearNoGateway() {
    // Only the exact kNoAddress text is cleared; any other gateway text stays.
    if (ED_DefGw->Text() == kNoAddress) ED_DefGw->SetText("");
}

