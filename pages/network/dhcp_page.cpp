#include "pages/network/dhcp_page.h"

#include <iterator>

#include "library/common/edit_constraint_rule.h"
#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "pages/network/dhcp_page_rules.h"
#include "pages/network/dhcp_page_texts.h"
#include "pages/network/dhcp_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"
#include "shell/new_req2edit.h"

using namespace dhcp;

TFM_DHCP* FM_DHCP = nullptr;

namespace {

void Enable(std::initializer_list<ui::Control*> controls, const std::optional<bool>& enabled) {
    if (enabled) EnableControls(controls, *enabled);
}

}  // namespace

TFM_DHCP::TFM_DHCP(ui::Component* owner)
    : ui::Form(owner), StaticRows(FreeWhenNoAddress(DhcpStaticRow::IpAddress)) {
    SetupPageForm(*this, "FM_DHCP", "Advanced \\ DHCP Server", 470, 430);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
}

void TFM_DHCP::MakePoolRequest(int32_t timeout) {
    VkSNMPRequest2Edits& pool =
        Groups.Make(DynamicPoolRequest, {"dynamic pool", VarsDhcpDynamicPool, MVT_SV, 0, timeout});
    pool.BindEdits(DhcpPoolRow::Start, "%s", Ed_IPAF);
    pool.BindEdits(DhcpPoolRow::End, "%s", Ed_PoolRan);
    pool.BindEdits(DhcpPoolRow::Mask, "%s", Ed_SubMask);
    pool.BindEdits(DhcpPoolRow::Gateway, "%s", Ed_Gateway);
    pool.BindEdits(DhcpPoolRow::Wins, "%s", Ed_Wins);
    pool.BindEdits(DhcpPoolRow::Dns, "%s", Ed_DNS);
    pool.BindEdits(DhcpPoolRow::DomainName, "%s", Ed_DomNa);
    pool.BindEdits(DhcpPoolRow::LeaseTime, "%u", Ed_Lease);
}

void TFM_DHCP::MakeServerControlRequest(int32_t timeout) {
    Groups.Make(ServerControlRequest, {"DHCP server control", VarsDhcpServerControl, SVT_SV, 0, timeout})
        .BindComboBox(SingleRow::Value, CB_Fuction1);
}

void TFM_DHCP::MakeStaticControlRequest(int32_t timeout) {
    Groups.Make(StaticControlRequest, {"static pool control", VarsDhcpStaticControl, SVT_SV, 0, timeout})
        .BindComboBox(SingleRow::Value, CB_Fuction2);
}

void TFM_DHCP::MakeDomainNameStatusRequest(int32_t timeout) {
    Groups.Make(DomainNameStatusRequest, {"domain name status", VarsDhcpDomainNameStatus, SVT_SV, 0, timeout})
        .BindComboBox(SingleRow::Value, CB_DNStatus);
}

void TFM_DHCP::FormCreate(ui::Component*) {
    try {
        // The AP mode with the library's own time-out: a silent device
        // stops the load after one short read.
        Groups.Make(DhcpApModeRequest, {"AP mode", VarsDot11ApMode3, MVT_SV, 0, kLibraryTimeout})
            .BindComboBox(SingleRow::Value, CB_APMode);
        MakePoolRequest(kTimeout);
        MakeServerControlRequest(kTimeout);
        MakeStaticControlRequest(kTimeout);
        MakeDomainNameStatusRequest(kTimeout);
        MakeStaticRequests();
        MakeLeaseRequests();
        NameFields();
        Groups.BeginLoad();
        Groups.Read(*DhcpApModeRequest);
        StatusBar1->SetSimpleText(kListing);
        ReadPool();
        Groups.Read(*ServerControlRequest);
        Groups.Read(*StaticControlRequest);
        Groups.Read(*DomainNameStatusRequest);
        StatusBar2->SetSimpleText(kListing);
        ShowLoadEnd();
        if (!Groups.Silent()) Bt_RefreshStaticPoolClick(this);
    } catch (const os::Exception& error) {
        for (ui::StatusBar* bar : {StatusBar1, StatusBar2}) bar->SetSimpleText(error.Message());
    }
    ShowSwitches();
    EnableControls({Btn_Del}, false);
    EnableStaticEntry(false);
    PageControl1->SetActivePageIndex(0);
}

// Status texts name a static entry's fields by the captions above them, and
// the hidden values by what they are.
void TFM_DHCP::NameFields() {
    const int staticRows[] = {DhcpStaticRow::HostName, DhcpStaticRow::IpAddress, DhcpStaticRow::MacAddress,
                              DhcpStaticRow::Mask,     DhcpStaticRow::Gateway,   DhcpStaticRow::Wins,
                              DhcpStaticRow::Dns,      DhcpStaticRow::DomainName};
    for (size_t i = 0; i < std::size(staticRows); ++i)
        Groups.NameField(*StaticPoolRequest, staticRows[i], kStaticCaptions[i]);
    Groups.NameField(*StaticPoolRequest, DhcpStaticRow::Status, "Static entry status");
    Groups.NameField(*DhcpApModeRequest, SingleRow::Value, "AP Mode");
}

// Reads the pool and shows it as start and range; gateway, WINS and DNS of
// 0.0.0.0 as empty edits.
void TFM_DHCP::ReadPool() {
    if (!Groups.Read(*DynamicPoolRequest)) return;
    ShowPoolRange();
    Bt_Apply->SetEnabled(true);
}

void TFM_DHCP::ShowPoolRange() {
    EmptyNoAddress({Ed_Gateway, Ed_Wins, Ed_DNS});
    const std::string end = Ed_PoolRan->Text();
    if (!PoolShowableAsRange(Ed_IPAF->Text(), end)) {
        // Shown as a range it would be another pool; the user enters one.
        Ed_PoolRan->SetText("");
        StatusBar1->ShowMessage(end.empty() || IsPlaceholderText(end) ? std::string(kPoolEndUnread)
                                                       : "The pool ends at " + end +
                                                             ", which is no range of its start: enter the range.");
        return;
    }
    if (auto range = ConvertPoolRange(Ed_IPAF->Text(), end, false)) Ed_PoolRan->SetText(*range);
}

void TFM_DHCP::FormClose(ui::Component*, ui::CloseAction&) {
    // Answers still on their way reach nothing of the page.
    for (VkSNMPRequest2Edits** group : {&StaticPoolRequest, &StaticDeleteRequest, &DynamicRefreshRequest,
                                        &StaticRefreshRequest}) {
        Groups.Remove(*group);
        *group = nullptr;
    }
    for (New_req2Edit** walk : {&CurrentDynamicRequest, &CurrentStaticRequest}) {
        Groups.Remove(*walk);
        *walk = nullptr;
    }
}

void TFM_DHCP::PageControl1Change(ui::Component*) {
    switch (PageControl1->ActivePageIndex()) {
    case 0: {
        MakePoolRequest(kTabTimeout);
        MakeServerControlRequest(kTabTimeout);
        MakeDomainNameStatusRequest(kTabTimeout);
        Groups.BeginLoad();
        StatusBar1->SetSimpleText(kListing);
        ReadPool();
        Groups.Read(*ServerControlRequest);
        Groups.Read(*DomainNameStatusRequest);
        ShowSwitches();
        ShowLoadEnd();
        Bt_RefreshStaticPoolClick(this);
        break;
    }
    case 1:
        ReadStaticTab();
        break;
    default:
        Bt_RefreshStaticPoolClick(this);
    }
}

void TFM_DHCP::CB_Fuction1Change(ui::Component*) {
    ApplyDhcpEnableRules();
    if (CB_Fuction1->ItemIndex() == kEnableItem) Bt_Apply->SetEnabled(true);
}

void TFM_DHCP::CB_Fuction2Change(ui::Component*) { ApplyDhcpEnableRules(); }

void TFM_DHCP::Bt_CancelClick(ui::Component*) { Close(); }

void TFM_DHCP::ApplyDhcpEnableRules() {
    const DhcpEnableState s = DhcpEnableRules(CB_Fuction1->ItemIndex(), CB_Fuction2->ItemIndex(),
                                              CB_APMode->ItemIndex() == kWirelessClientItem, CB_DNStatus->ItemIndex());
    Enable({Ed_IPAF, Ed_PoolRan, Ed_SubMask, Ed_Gateway, Ed_Lease}, s.poolEdits);
    Enable({Ed_Wins, Ed_DNS}, s.poolWinsDns);
    Enable({Ed_DomNa}, s.poolDomainName);
    Enable({ED_StaticAssignIP, ED_StaticAssignMAC, ED_StaticSubMask, ED_StaticGateway, ED_StaticHostName},
           s.staticEdits);
    Enable({User_ListView, LV_StaticPoolSet}, s.staticEdits);
    // The visible list looks disabled too: window colour when on, button face when off.
    if (s.staticEdits) User_ListView->SetBackgroundColor(*s.staticEdits ? ui::kColorWindow : ui::kColorButtonFace);
    Enable({ED_StaticWins, ED_StaticDNS}, s.staticWinsDns);
    Enable({ED_StaticDoname}, s.staticDomainName);
}

// The switches as read, then the mode's lock, then what they enable: after
// every read of a switch.
void TFM_DHCP::ShowSwitches() {
    ApplyModeLock();
    ApplyDhcpEnableRules();
}

// In Wireless Client mode the page shows both switches off and locked, and
// the lease refresh off: what the switches show there is the page's own, not
// the device's, and is not written.
void TFM_DHCP::ApplyModeLock() {
    const bool locked = ModeLocksSwitches();
    if (locked) {
        CB_Fuction1->SetItemIndex(kDisableItem);
        CB_Fuction2->SetItemIndex(kDisableItem);
    }
    EnableControls({CB_Fuction1, CB_Fuction2, Bt_RefreshStaticPool}, !locked);
}

bool TFM_DHCP::ModeLocksSwitches() const { return CB_APMode->ItemIndex() == kWirelessClientItem; }

// The server switch alone when it is off (unless the mode locks it), the
// switch and the pool when it is on: the pool's end from its start and
// range, an empty gateway, WINS or DNS as unset. Each group is checked read
// and every check runs before the first write. A Save that wrote the pool
// shows it read again.
void TFM_DHCP::Bt_ApplyClick(ui::Component*) {
    const bool serverOn = CB_Fuction1->ItemIndex() == kEnableItem;
    WriteAction save(Groups, "Save");
    save.Needs({ServerControlRequest});
    if (ModeLocksSwitches()) save.NothingToWriteText(kModeLocksText);
    if (serverOn) {
        save.Needs({DynamicPoolRequest}).Checks(PoolChecks());
        save.Derive(*DynamicPoolRequest, DhcpPoolRow::End, "the pool's end follows from its start and range");
        const std::pair<ui::Edit*, int> unsetWhenEmpty[] = {
            {Ed_Gateway, DhcpPoolRow::Gateway}, {Ed_Wins, DhcpPoolRow::Wins}, {Ed_DNS, DhcpPoolRow::Dns}};
        for (const auto& [edit, row] : unsetWhenEmpty)
            save.Derive(*DynamicPoolRequest, row, "an empty address is written unset", edit->Text().empty());
    }
    if (!serverOn || !save.Begin()) {
        if (!serverOn && save.Begin() && !ModeLocksSwitches()) save.Write(*ServerControlRequest, {SingleRow::Value});
        return save.ShowEnd(*StatusBar1, kSetSuccess, kSetError);
    }
    const std::string range = Ed_PoolRan->Text();
    FillNoAddress({Ed_Gateway, Ed_Wins, Ed_DNS});
    if (auto end = ConvertPoolRange(Ed_IPAF->Text(), range, true)) Ed_PoolRan->SetText(*end);
    save.Write(*ServerControlRequest, {SingleRow::Value});
    std::vector<int> rows = {DhcpPoolRow::Start,   DhcpPoolRow::End, DhcpPoolRow::Mask, DhcpPoolRow::Gateway,
                             DhcpPoolRow::Wins,    DhcpPoolRow::Dns, DhcpPoolRow::LeaseTime};
    if (CB_DNStatus->ItemIndex() != kStaticNameItem) rows.push_back(DhcpPoolRow::DomainName);
    save.Write(*DynamicPoolRequest, rows);
    save.ShowEnd(*StatusBar1, kSetSuccess, kSetError);
    if (save.AllWritten()) {
        Groups.BeginLoad();
        if (Groups.Read(*DynamicPoolRequest)) return ShowPoolRange();
    }
    Ed_PoolRan->SetText(range);
    EmptyNoAddress({Ed_Gateway, Ed_Wins, Ed_DNS});
}

// The end of a load of the first tab: "Get OK!" when every read answered
// (and the pool needed no note of its own), else what was not read.
void TFM_DHCP::ShowLoadEnd() {
    const std::string loadText = Groups.LoadText();
    if (!loadText.empty())
        StatusBar1->ShowMessage(loadText);
    else if (StatusBar1->SimpleText() == kListing)
        StatusBar1->ShowMessage(kGetOk);
}

