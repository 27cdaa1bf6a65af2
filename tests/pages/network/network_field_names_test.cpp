// The ARP Spoofing Prevention, Traffic Control and Web Redirection pages
// name their fields in status lines as the page labels them (a hidden value
// by what it stands for), never by the object's name; a value the page does
// not understand is named so, with the device's value.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/common/page_groups.h"
#include "pages/network/arp_spoofing_page.h"
#include "pages/network/arp_spoofing_page_vars.h"
#include "pages/network/traffic_control_page.h"
#include "pages/network/web_redirection_page.h"
#include "pages/network/web_redirection_page_vars.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"
#include "tests/pages/page_test_support.h"

namespace {

using pagetest::OpenedPage;
using Groups = std::vector<const VkSNMPRequest2Edits*>;

// A field and the name status lines give it.
struct Named {
    const VkSNMPRequest2Edits* group;
    int row;
    const char* name;
};

class NetworkFieldNamesTest : public pagetest::PageTest {
protected:
    // Opens the page and, once it is idle, checks every value field of
    // its groups and the names given.
    template <class Page>
    void ExpectNames(Page*& pointer, const std::function<Groups(const Page&)>& groups,
                     const std::function<std::vector<Named>(const Page&)>& names) {
        OpenedPage<Page> page(pointer);
        ASSERT_TRUE(Settle(*page));
        const PageGroups& made = page->Groups;
        for (const VkSNMPRequest2Edits* group : groups(*page)) {
            const VkSNMPVarList& vars = group->request.vars;
            for (int row = 0; row < vars.Count(); ++row) {
                if (vars.Item(row)->access == VkSNMPAccess::notaccess) continue;  // an index, no value
                EXPECT_NE(made.FieldName(*group, row), vars.Item(row)->name) << made.NameOf(*group) << ", row " << row;
            }
        }
        for (const Named& named : names(*page)) EXPECT_EQ(made.FieldName(*named.group, named.row), named.name);
    }
};

TEST_F(NetworkFieldNamesTest, EveryFieldIsNamedAsThePageShowsItNeverByItsObject) {
    ASSERT_TRUE(Started());
    {
        SCOPED_TRACE("ARP Spoofing Prevention");
        using P = TFM_ARPSpoofing;
        ExpectNames<P>(
            FM_ARPSpoofing,
            [](const P& p) { return Groups{p.ArpModeRequest, p.ArpStatusRequest, p.ArpEntryRequest, p.ArpListRequest}; },
            [](const P& p) {
                return std::vector<Named>{{p.ArpModeRequest, SingleRow::Value, "AP mode"},
                                          {p.ArpStatusRequest, SingleRow::Value, "ARP Spoofing Prevention"},
                                          {p.ArpListRequest, ArpListRow::IpAddress, "Gateway IP Address"},
                                          {p.ArpListRequest, ArpListRow::MacAddress, "Gateway MAC Address"}};
            });
    }
    {
        SCOPED_TRACE("Traffic Control");
        using P = TFM_TrafficCtrl;
        ExpectNames<P>(
            FM_TrafficCtrl,
            [](const P& p) {
                return Groups{p.SsidStateWalkRequest,    p.RemoteApWalkRequest, p.MssidStateRequest,
                              p.InterfaceModeRequest,    p.LinkBandwidthRequest, p.QosStateRequest,
                              p.QosBandwidthRequest,     p.QosPriorityRequest,  p.QosLimitRequest,
                              p.QosPortRequest,          p.ManagerBandwidthRequest, p.ManagerStateRequest,
                              p.TrafficRuleRequest,      p.TrafficRuleListRequest};
            },
            [](const P& p) {
                return std::vector<Named>{
                    {p.InterfaceModeRequest, TrafficInterface::Ethernet, "Ethernet"},
                    {p.InterfaceModeRequest, TrafficInterface::PrimarySsid, "Primary-ssid"},
                    {p.InterfaceModeRequest, TrafficInterface::FirstWds + 7, "WDS8"},
                    {p.MssidStateRequest, SingleRow::Value, "Multi-SSID"},
                    {p.LinkBandwidthRequest, TrafficBandwidthRow::Downlink, "Downlink Bandwidth(1~150)"},
                    {p.QosPriorityRequest, 1, "Web Traffic Priority"},
                    {p.QosLimitRequest, 1, "Web Traffic Limit"},
                    {p.QosPortRequest, kFixedPortClasses, "User Defined-1 Port"},
                    {p.ManagerStateRequest, TrafficManagerRow::UnlistedClients, "Unlisted Clients Traffic"},
                    {p.TrafficRuleRequest, TrafficRuleRow::ClientIp, "Client IP(optional)"},
                    {p.TrafficRuleListRequest, TrafficRuleListRow::ClientMac, "Client Mac"}};
            });
    }
    {
        SCOPED_TRACE("Web Redirection");
        using P = TFM_WebRedirection;
        ExpectNames<P>(
            FM_WebRedirection,
            [](const P& p) { return Groups{p.WebModeRequest, p.WebStatusRequest, p.WebAccountRequest, p.WebListRequest}; },
            [](const P& p) {
                return std::vector<Named>{{p.WebModeRequest, SingleRow::Value, "AP mode"},
                                          {p.WebStatusRequest, SingleRow::Value, "Enable Web Redirection"},
                                          {p.WebListRequest, WebListRow::Name, "User Name"},
                                          {p.WebListRequest, WebListRow::Status, "Status"}};
            });
    }
}

// A device whose AP mode the pages do not know: the opening's status line
// names it by what it stands for, with the device's value, as kept as the
// device holds it: neither page lets the user change the mode.
TEST_F(NetworkFieldNamesTest, AnApModeNotUnderstoodIsNamedWithItsValue) {
    ASSERT_TRUE(Started());
    SetValue("E.2.1.3.3.1.1.1.28.1", "9");
    const std::string expected = std::string(NotUnderstoodHeldPrefix) + "AP mode: 9";
    {
        OpenedPage<TFM_ARPSpoofing> page(FM_ARPSpoofing);
        ASSERT_TRUE(Settle(*page));
        EXPECT_EQ(page->StatusBar1->SimpleText(), expected);
    }
    OpenedPage<TFM_WebRedirection> page(FM_WebRedirection);
    ASSERT_TRUE(Settle(*page));
    EXPECT_EQ(page->StatusBar1->SimpleText(), expected);
}

}  // namespace
