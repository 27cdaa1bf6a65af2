// The DHCP Server page's controls: three tabs, each with its own status bar,
// and the hidden controls that carry device values.

#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/network/dhcp_page.h"
#include "pages/network/dhcp_page_texts.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/page_control.h"
#include "platform/ui/status_bar.h"

namespace {

// Returns the new sheet so that BuildControls can keep it in its TabSheet field. The page control
// is passed to its constructor, and the caption is the text the tab shows.
ui::TabSheet* NewTab(ui::PageControl* pages, const char* name, const char* caption) {
    auto* tab = new ui::TabSheet(pages);
    tab->SetName(name);
    tab->SetCaption(caption);
    return tab;
}

// The server switch of a tab: its frame caption and its label.
void SwitchLabels(ui::Control* tab) {
    // Both switch tabs call this. The label at y 38 lines up with the switch combo placed at x
    // 210, y 34 on each tab.
    NewLabel(tab, "", "DHCP Server Control", 16, 12);
    NewLabel(tab, "", "Function Enable/Disable", 32, 38);
}

}  // namespace

void TFM_DHCP::BuildControls() {
    // The page control covers the whole 470 by 430 form that SetupPageForm sizes in the
    // constructor.
    PageControl1 = new ui::PageControl(this);
    PageControl1->SetName("PageControl1");
    PageControl1->SetBounds(0, 0, 470, 430);
    TabSheet1 = NewTab(PageControl1, "TabSheet1", " Dynamic Pool Settings ");
    TabSheet2 = NewTab(PageControl1, "TabSheet2", "Static Pool Settings  ");
    TabSheet3 = NewTab(PageControl1, "TabSheet3", " Current IP Mapping List  ");
    BuildPoolTab();
    BuildStaticTab();
    BuildLeaseTab();
    // OnChange is attached only after every tab's controls exist, because PageControl1Change uses
    // controls on all three tabs.
    PageControl1->OnChange = [this](ui::Component* sender) { PageControl1Change(sender); };
}

void TFM_DHCP::BuildPoolTab() {
    SwitchLabels(TabSheet1);
    CB_Fuction1 = NewComboBox(TabSheet1, "CB_Fuction1", 210, 34, 100);
    CB_Fuction1->OnChange = [this](ui::Component* sender) { CB_Fuction1Change(sender); };
    NewLabel(TabSheet1, "", "Dynamic IP Address Pool", 16, 72);
    // The edits, their names and kPoolCaptions run in the same order, which is also the order of
    // the places table in PoolChecks.
    ui::Edit** const edits[] = {&Ed_IPAF, &Ed_PoolRan, &Ed_SubMask, &Ed_Gateway,
                                &Ed_Wins, &Ed_DNS,     &Ed_DomNa,   &Ed_Lease};
    const char* const names[] = {"Ed_IPAF", "Ed_PoolRan", "Ed_SubMask", "Ed_Gateway",
                                 "Ed_Wins", "Ed_DNS",     "Ed_DomNa",   "Ed_Lease"};
    // Each field takes one 30-pixel line, with the edit 4 pixels above its label. For example, i =
    // 7 (lease) puts the label at y 310 and the edit at y 306, clear of the buttons at y 352.
    for (int i = 0; i < 8; ++i) {
        NewLabel(TabSheet1, "", dhcp::kPoolCaptions[i], 32, 100 + i * 30);
        *edits[i] = NewEdit(TabSheet1, names[i], "", 250, 96 + i * 30, 170);
    }
    // Fifteen characters fit a dotted address whose four parts have three digits each.
    for (ui::Edit* edit : {Ed_IPAF, Ed_SubMask, Ed_Gateway, Ed_Wins, Ed_DNS}) edit->SetMaxLength(15);
    // The range edit holds at most three characters. It is not an address: ShowPoolRange and
    // ConvertPoolRange turn it into the pool's stored end and back.
    Ed_PoolRan->SetMaxLength(3);
    Ed_DomNa->SetMaxLength(30);
    Ed_Lease->SetMaxLength(8);
    Bt_Apply = NewButton(TabSheet1, "Bt_Apply", "Save", 130, 352, 75);
    Bt_Cancel = NewButton(TabSheet1, "Bt_Cancel", "Cancel", 260, 352, 75);
    // Save stays disabled until ReadPool has read the pool, or until the server switch is changed
    // to Enable.
    EnableControls({Bt_Apply}, false);
    StatusBar1 = NewStatusBar(TabSheet1, "StatusBar1", 0);
    Bt_Apply->OnClick = [this](ui::Component* sender) { Bt_ApplyClick(sender); };
    Bt_Cancel->OnClick = [this](ui::Component* sender) { Bt_CancelClick(sender); };
    // These combos are hidden and only carry read values. ModeLocksSwitches and
    // ApplyDhcpEnableRules use the AP mode and the domain name status through their item index.
    CB_APMode = NewComboBox(TabSheet1, "CB_APMode", 0, 0, 10);
    CB_DNStatus = NewComboBox(TabSheet1, "CB_DNStatus", 0, 0, 10);
    ShowControls({CB_APMode, CB_DNStatus}, false);
}

void TFM_DHCP::BuildStaticTab() {
    SwitchLabels(TabSheet2);
    CB_Fuction2 = NewComboBox(TabSheet2, "CB_Fuction2", 210, 34, 100);
    CB_Fuction2->OnChange = [this](ui::Component* sender) { CB_Fuction2Change(sender); };
    ui::Edit** const edits[] = {&ED_StaticHostName, &ED_StaticAssignIP, &ED_StaticAssignMAC, &ED_StaticSubMask,
                                &ED_StaticGateway,  &ED_StaticWins,     &ED_StaticDNS,       &ED_StaticDoname};
    const char* const names[] = {"ED_StaticHostName", "ED_StaticAssignIP", "ED_StaticAssignMAC", "ED_StaticSubMask",
                                 "ED_StaticGateway",  "ED_StaticWins",     "ED_StaticDNS",       "ED_StaticDoname"};
    for (int i = 0; i < 8; ++i) {
        const int column = i % 2;
        const int line = i / 2;
        NewLabel(TabSheet2, "", dhcp::kStaticCaptions[i], 16 + column * 224, 68 + line * 44);
        *edits[i] = NewEdit(TabSheet2, names[i], "", 16 + column * 224, 84 + line * 44, 200);
    }
    ED_StaticHostName->SetMaxLength(20);
    ED_StaticAssignMAC->SetMaxLength(12);
    ED_StaticDoname->SetMaxLength(30);
    for (ui::Edit* edit : {ED_StaticAssignIP, ED_StaticSubMask, ED_StaticGateway, ED_StaticWins, ED_StaticDNS})
        edit->SetMaxLength(15);
    // The visible list shows only the used rows of the hidden LV_StaticPoolSet.
    // ApplyDhcpEnableRules greys it along with the static edits.
    User_ListView = NewListView(TabSheet2, "User_ListView", 16, 248, 364, 120);
    User_ListView->AddColumn("MAC Address", 160);
    User_ListView->AddColumn("IP Address", 120);
    User_ListView->AddColumn("Host Name", 80);
    // Although captioned Save, this button writes the entry through Btn_AddClick. Del goes to
    // Bt_DelClick.
    Btn_Add = NewButton(TabSheet2, "Btn_Add", "Save", 388, 248, 60);
    Btn_Del = NewButton(TabSheet2, "Btn_Del", "Del", 388, 280, 60);
    StatusBar2 = NewStatusBar(TabSheet2, "StatusBar2", 0);
    User_ListView->OnClick = [this](ui::Component* sender) { User_ListViewClick(sender); };
    Btn_Add->OnClick = [this](ui::Component* sender) { Btn_AddClick(sender); };
    Btn_Del->OnClick = [this](ui::Component* sender) { Bt_DelClick(sender); };
    // LV_StaticPoolSet holds every walked row of the static table. FirstDuplicate and StaticChecks
    // compare the entry against it, so it must stay filled even while hidden.
    LV_StaticPoolSet = NewListView(TabSheet2, "LV_StaticPoolSet", 0, 0, 10, 10);
    Lb_Index = NewEdit(TabSheet2, "Lb_Index", "", 0, 0, 10);
    CB_StaticStatus = NewComboBox(TabSheet2, "CB_StaticStatus", 0, 0, 10);
    Ed_DeleteIndex = NewEdit(TabSheet2, "Ed_DeleteIndex", "", 0, 0, 10);
    ShowControls({LV_StaticPoolSet, Lb_Index, CB_StaticStatus, Ed_DeleteIndex}, false);
}

void TFM_DHCP::BuildLeaseTab() {
    NewLabel(TabSheet3, "", "Current DHCP Dynamic Pools", 16, 10);
    LV_DynPool = NewListView(TabSheet3, "LV_DynPool", 16, 28, 432, 140);
    LV_DynPool->AddColumn("Host Name", 100);
    LV_DynPool->AddColumn("Binding MAC Address", 130);
    LV_DynPool->AddColumn("Assigned IP Address", 120);
    LV_DynPool->AddColumn("Lease time ", 78);
    NewLabel(TabSheet3, "", "Current DHCP Static Pools", 16, 178);
    // The static lease list has no lease time column, unlike the dynamic one above it.
    LV_StaticPool = NewListView(TabSheet3, "LV_StaticPool", 16, 196, 432, 140);
    LV_StaticPool->AddColumn("Host Name", 100);
    LV_StaticPool->AddColumn("Binding MAC Address ", 130);
    LV_StaticPool->AddColumn("Assigned IP Address ", 120);
    // ApplyModeLock disables this Refresh button in Wireless Client mode.
    Bt_RefreshStaticPool = NewButton(TabSheet3, "Bt_RefreshStaticPool", "Refresh", 196, 348, 75);
    StatusBar4 = NewStatusBar(TabSheet3, "StatusBar4", 0);
    Bt_RefreshStaticPool->OnClick = [this](ui::Component* sender) { Bt_RefreshStaticPoolClick(sender); };
    LV_Dy = NewListView(TabSheet3, "LV_Dy", 0, 0, 10, 10);
    LV_Static = NewListView(TabSheet3, "LV_Static", 0, 0, 10, 10);
    CoboxDynamic = NewComboBox(TabSheet3, "CoboxDynamic", 0, 0, 10);
    CoboxStatic = NewComboBox(TabSheet3, "CoboxStatic", 0, 0, 10);
    // Like the hidden controls on the other tabs, these four are never shown, so their position
    // and size have no effect on the layout.
    ShowControls({LV_Dy, LV_Static, CoboxDynamic, CoboxStatic}, false);
}
