// Every menu entry that opens a page (and the Grouping page's opener, which
// no entry shows) opens its own page the way the menu does, modally: the
// page's caption proves which page opened, what it shows once it has loaded
// proves it read the device, and closing it (by its own button where the
// page has one for that) ends its modal loop and clears its pointer. Each
// page's picture is saved here (VAP_PAGE_PICTURE_DIR).

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/snmp/netsnmp_engine.h"
#include "pages/all_pages.h"
#include "pages/basic/information_page.h"
#include "pages/basic/lan_page.h"
#include "pages/basic/wireless_page.h"
#include "pages/common/page_groups.h"
#include "pages/maintenance/admin_page.h"
#include "pages/maintenance/client_info_page.h"
#include "pages/maintenance/config_file_page.h"
#include "pages/maintenance/device_info_page.h"
#include "pages/maintenance/ethernet_stats_page.h"
#include "pages/maintenance/firmware_page.h"
#include "pages/maintenance/log_settings_page.h"
#include "pages/maintenance/system_page.h"
#include "pages/maintenance/time_page.h"
#include "pages/maintenance/view_log_page.h"
#include "pages/maintenance/wds_info_page.h"
#include "pages/maintenance/wlan_stats_page.h"
#include "pages/network/arp_spoofing_page.h"
#include "pages/network/dhcp_page.h"
#include "pages/network/qos_page.h"
#include "pages/network/traffic_control_page.h"
#include "pages/network/vlan_page.h"
#include "pages/network/web_redirection_page.h"
#include "pages/wireless/ap_array_page.h"
#include "pages/wireless/grouping_page.h"
#include "pages/wireless/mac_acl_page.h"
#include "pages/wireless/multissid_page.h"
#include "pages/wireless/performance_page.h"
#include "pages/wireless/radius_server_page.h"
#include "pages/wireless/rogue_ap_page.h"
#include "pages/wireless/schedule_page.h"
#include "pages/wireless/wlan_partition_page.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/status_bar.h"
#include "shell/page_openers.h"
#include "tests/pages/file_page_test_support.h"
#include "tests/pages/menu_visit.h"

namespace {


// A page as its opener leaves it: the form, and whether it is idle
// (pagetest::Idle) while it is open.
struct PageRef {
    ui::Form* (*form)();
    bool (*idle)();
};
template <class Page, Page*& pointer>
ui::Form* FormOf() {
    return pointer;
}
template <class Page, Page*& pointer>
bool IdleOf() {
    return pagetest::Idle(*pointer);
}
template <class Page, Page*& pointer>
constexpr PageRef kPage{&FormOf<Page, pointer>, &IdleOf<Page, pointer>};

// Objects of the device ("E" stands for the device root) and their values.
using Values = std::vector<std::pair<std::string, std::string>>;

struct MenuEntry {
    const char* entry;
    const char* caption;  // the page's caption: the right page opened
    PageRef page;
    // What the loaded page shows of the device; null: its caption is the proof.
    bool (*shows)() = nullptr;
    // The page's own button that closes it; null: it is closed as by its close box.
    ui::Button* (*closer)() = nullptr;
    const char* picture = nullptr;  // the name its picture is saved under
    Values device = {};             // what the device holds for the picture
    const char* fixture = nullptr;  // the simulator's fixture, of the Home \ Wireless fixtures
};

void PrintTo(const MenuEntry& c, std::ostream* out) { *out << c.entry; }

const MenuEntry kEntries[] = {
    {"Information1", "Home \\ Information", kPage<TFM_Information, FM_Information>},
    {"hWirelessBand1", "Home \\ Wireless", kPage<TFM_Wirless, FM_Wirless>, nullptr,
     [] { return FM_Wirless->Bt_Close; }, "wireless-ap-wpa2-personal", {}, "ap-wpa2-personal"},
    {"hLan1", "Home \\ LAN", kPage<TFM_LanCfg, FM_LanCfg>,
     [] { return FM_LanCfg->ED_IpAddr->Text() == "192.168.0.50"; }, [] { return FM_LanCfg->BT_LanCfgCancel; }},
    {"adPerformance1", "Advanced \\ Performance", kPage<TFM_Performace, FM_Performace>,
     [] { return FM_Performace->Ed_BeInta->Text() == "100"; }},
    {"Mac1", "Advanced \\ Wireless MAC ACL", kPage<TFM_FilterMACACL, FM_FilterMACACL>,
     [] { return FM_FilterMACACL->LV_ClientUser->ItemCount() > 0; }, nullptr, "wireless-mac-acl-page"},
    {"WLANPartition1", "Advanced \\WLAN Partition", kPage<TFM_WLANPart, FM_WLANPart>,
     [] { return FM_WLANPart->RadioGroup[0]->ItemIndex() == 1; }},
    {"Ad_MultiSSID", "Advanced \\ Multi-SSID", kPage<TFM_MultiSSIDNewForm, FM_MultiSSIDNewForm>, nullptr,
     [] { return FM_MultiSSIDNewForm->CancelBtn; }},
    {"DHCPServer1", "Advanced \\ DHCP Server", kPage<TFM_DHCP, FM_DHCP>},
    {"Intrusion1", "Advanced \\ Intrusion", kPage<TFM_RogueAP, FM_RogueAP>,
     [] { return FM_RogueAP->AP_UserListView->ItemCount() == 5; }},
    {"Scheduling1", "Advanced \\ Schedule", kPage<TFM_Scheduling, FM_Scheduling>},
    {"QosSetting1", "Advanced \\ QoS Setting", kPage<TFM_QosSetting, FM_QosSetting>},
    {"VlanSetting1", "Advanced \\ VLAN", kPage<TFM_VlanSetting, FM_VlanSetting>},
    {"mniAPArray1", "Advanced \\  AP Array", kPage<TFM_APArray, FM_APArray>},
    {"WebRedirection1", "Advanced \\ Web Redirection", kPage<TFM_WebRedirection, FM_WebRedirection>},
    {"ARPSpoofingPreventionSettings1", "Advanced \\ARP Spoofing Prevention", kPage<TFM_ARPSpoofing, FM_ARPSpoofing>},
    {"mniLocalRADIUSServer1", "Advanced \\ Internal RADIUS Server", kPage<TFM_LRADIUSSer, FM_LRADIUSSer>},
    {"mniTrafficControl1", "Advanced \\ Traffic Control", kPage<TFM_TrafficCtrl, FM_TrafficCtrl>},
    {"UserLimit", "Advanced \\ Grouping", kPage<TFM_Group, FM_Group>, [] { return FM_Group->Ed_UsrL->Text() == "20"; },
     [] { return FM_Group->Bt_Cancel; }},
    // A limit range in the first row.
    {"tAdmin2", "Tools \\ Administration", kPage<TFM_Admin2, FM_Admin2>, nullptr, nullptr, "administration-page",
     {{"E.4.10.1.4.1.3.1", "192.168.0.10"}, {"E.4.10.1.4.1.4.1", "192.168.0.20"}}},
    {"tSystem2", "Tools \\ System Settings", kPage<TFM_Sytem, FM_Sytem>, nullptr, nullptr, "system-settings-page"},
    {"Firmware1", "Tools \\ Firmware & SSL", kPage<TFM_Firmware, FM_Firmware>, nullptr, nullptr, "firmware-ssl-page"},
    // SNTP on, with daylight saving.
    {"Time", "Tools \\ Time and Date", kPage<TFM_Time, FM_Time>, nullptr, nullptr, "time-page",
     {{"E.4.8.5.0", "1"}, {"E.4.8.3.0", "1"}}},
    {"tUpdate2", "Tools \\ Configuration File", kPage<TFM_CfgFile, FM_CfgFile>,
     [] { return FM_CfgFile->Ed_SaveFile->ReadOnly(); }, nullptr, "configuration-file-page"},
    {"stDeviceInfo2", "Status \\ Device Information", kPage<TFM_DevInfo, FM_DevInfo>, nullptr, nullptr,
     "device-information-page"},
    {"Client1", "Status \\ Client Information", kPage<TClientInformation, ClientInformation>, nullptr, nullptr,
     "client-information-page"},
    {"WDSInformation1", "Status \\ WDS Information", kPage<TFM_WDSInfo, FM_WDSInfo>, nullptr, nullptr,
     "wds-information-page"},
    {"Ethernet1", "Status \\ Stats \\ Ethernet", kPage<TFM_Static, FM_Static>, nullptr, nullptr,
     "ethernet-statistics-page"},
    {"WLAN1", "Status \\ Stats \\ WLAN ", kPage<TFM_StatWLAN, FM_StatWLAN>, nullptr, nullptr, "wlan-statistics-page"},
    // The opening fetches the device's log (three lines) through the page's server.
    {"ViewLog1", "Status \\ View Log", kPage<TLogForm, LogForm>,
     [] {
         return !LogForm->SetBtn->Visible() && LogForm->StatusBar1->PanelText(0) == LogGetOkText &&
                LogForm->ViewListView->ItemCount() == 3;
     },
     nullptr, "view-log-page"},
    // A device that mails its log through its own server.
    {"LogSettings1", "Status \\ Log \\  Log Settings", kPage<TLogSetForm, LogSetForm>, nullptr, nullptr,
     "log-settings-page",
     {{"E.5.4.11.1.1.2.1", "1"},
      {"E.5.4.11.1.1.3.1", "ap@example.com"},
      {"E.5.4.11.1.1.4.1", "admin@example.com"},
      {"E.5.4.11.1.1.5.1", "192.168.0.25"},
      {"E.5.4.11.1.1.7.1", "secret"},
      {"E.5.4.11.1.1.13.1", "mailer"},
      {"E.5.4.11.1.1.9.1", "2.5"}}},
};

class MenuEntryTest : public filepagetest::FilePageTest, public ::testing::WithParamInterface<MenuEntry> {
protected:
    // The View Log page's fetch: the device gives its whole transfer thirty
    // seconds (600 s scaled), which an answering server never needs, however
    // busy the machine (the page opens and paints while the device sends);
    // no entry here waits for the device to give up.
    MenuEntryTest() : FilePageTest("600000") {
        RegisterAllPages();
        // The View Log page keeps the fetched log in the user's data folder.
        setenv("APPDATA", files.Path().c_str(), 1);
        mkdir(files.File("VAP-7720").c_str(), 0700);
    }
    ~MenuEntryTest() override { unsetenv("APPDATA"); }

    struct Seen {
        bool opened = false;  // looked at while modal
        std::string caption;
        bool settled = false;
        bool shows = false;
        bool ended = false;  // the opener returned: nothing more to look at
    };

    // Looks at the entry's page from its modal loop once it is idle on two
    // looks in a row (what it posted to itself has run in between), and closes
    // it. It never waits inside a look: the page's own exchanges may be what
    // called it (a walk shows its rows from the loop). A page still busy once the
    // module stalls (pagetest::StallGuard) is hidden so that its loop ends.
    void LookWhenIdle(std::shared_ptr<Seen> seen, std::shared_ptr<pagetest::StallGuard> guard, bool idleBefore = false) {
        Later(20, [this, seen, guard, idleBefore] {
            if (seen->ended) return;
            ui::Form* page = GetParam().page.form();
            // Looked at from the page's own loop, never inside a wait of its.
            if (page == nullptr || !page->Modal() || snmpengine::ExchangeWaiting()) return LookWhenIdle(seen, guard);
            const bool idle = GetParam().page.idle();
            if (!(idle && idleBefore) && !guard->Stalled()) return LookWhenIdle(seen, guard, idle);
            seen->settled = idle && idleBefore;
            Look(*page, *seen);
        });
    }

    // What the page shows, its picture, then its closing.
    void Look(ui::Form& page, Seen& seen) {
        const MenuEntry& c = GetParam();
        seen.opened = true;
        seen.caption = page.Caption();
        seen.shows = c.shows == nullptr || c.shows();
        if (c.picture != nullptr) SavePicture(page, c.picture);
        if (!seen.settled) return page.Widget()->hide();  // ends its loop: the test goes on
        if (c.closer != nullptr)
            c.closer()->Click();
        else
            page.Close();
    }
};

TEST_P(MenuEntryTest, OpensItsPageModallyWhichClosesOnceLoaded) {
    ASSERT_TRUE(Started());
    const MenuEntry& c = GetParam();
    if (c.fixture != nullptr) RestartSim({"--fixture", std::string(VAP_WIRELESS_FIXTURES) + "/" + c.fixture + ".txt"});
    for (const auto& [oid, value] : c.device) SetValue(oid, value);
    auto seen = std::make_shared<Seen>();
    LookWhenIdle(seen, std::make_shared<pagetest::StallGuard>());
    EXPECT_TRUE(OpenRegisteredPage(c.entry));
    seen->ended = true;
    ASSERT_TRUE(seen->opened) << "no page of this entry was modal";
    EXPECT_EQ(seen->caption, c.caption);
    EXPECT_TRUE(seen->settled) << "the page stayed busy";
    EXPECT_TRUE(seen->shows) << "the page does not show the device's values";
    EXPECT_EQ(c.page.form(), nullptr) << "the page is gone after its modal loop";
}

INSTANTIATE_TEST_SUITE_P(Entries, MenuEntryTest, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<MenuEntry>& info) { return info.param.entry; });

}  // namespace
