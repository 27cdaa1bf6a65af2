#include "tests/pages/sweeps/swept_pages.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTableWidget>

#include <map>
#include <string>

namespace sweep {

namespace {

// What the user does before rewriting a listed row: selects the list's
// first row and clicks it (pages act on either).
std::function<void(QWidget&)> ChooseFirstRow(const std::string& list) {
    return [list](QWidget& page) {
        auto* table = page.findChild<QTableWidget*>(QString::fromStdString(list));
        if (table == nullptr || table->rowCount() == 0) return;
        table->selectRow(0);
        emit table->cellClicked(0, 0);
    };
}

// What the user does first: brings the tab that holds the named control to
// the front (a tab that reads its list when it is shown).
std::function<void(QWidget&)> ShowTabOf(const std::string& name) {
    return [name](QWidget& page) {
        // A tab's page lies in the tab widget's stack of pages.
        for (QWidget* tab = page.findChild<QWidget*>(QString::fromStdString(name)); tab != nullptr;
             tab = tab->parentWidget()) {
            QWidget* stack = tab->parentWidget();
            auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
            if (tabs != nullptr && tabs->indexOf(tab) >= 0) return tabs->setCurrentIndex(tabs->indexOf(tab));
        }
    };
}

// What the user does before a press: clicks a button of the page (a radio
// button that ticks rows).
std::function<void(QWidget&)> ClickButton(const std::string& name) {
    return [name](QWidget& page) {
        if (auto* button = page.findChild<QAbstractButton*>(QString::fromStdString(name))) button->click();
    };
}

// The presses that rewrite a row the user chose without changing it, after
// a page's Save presses: the list the user chooses from, then the buttons.
// What a press writes by a rule of its own, the page's action declares (the
// write journal tells the sweeps).
struct RowChoice {
    std::vector<pagetest::Press> presses;
    std::vector<std::string> fixtures = {};  // rows to choose from (page_visit.h)
};

const std::map<std::string, RowChoice>& RowPresses() {
    static const std::map<std::string, RowChoice> presses = {
        // Add refuses an SSID written back unchanged ("Settings is not
        // changed."): pressed untouched, it never writes.
        {"Ad_MultiSSID",
         {{{"AddButton", ChooseFirstRow("LV_MultiSSID_User"), true, true}}, {"wireless/fixtures/multissid.txt"}}},
        {"QosSetting1",
         {{{"Btn_Add", ChooseFirstRow("LV_QosRulesUser")}},
          {"network/fixtures/qos_gap.txt", "sweeps/states/qos_on.txt"}}},
        {"VlanSetting1",
         {{{"Btn_VlanEdit", ChooseFirstRow("LV_VlanListUser"), false}, {"AddButton"}},
          {"network/fixtures/vlan_gap.txt"}}},
        // The static entries are read once their tab is shown.
        {"DHCPServer1",
         {{{"", ShowTabOf("User_ListView"), false}, {"Btn_Add", ChooseFirstRow("User_ListView")}},
          {"network/fixtures/dhcp_gap.txt", "sweeps/states/dhcp_static_on.txt"}}},
        {"WebRedirection1",
         {{{"Btn_Edit", ChooseFirstRow("LV_AccountToUser"), false}, {"Btn_Add"}, {"Btn_Save"}},
          {"network/fixtures/web_gap.txt"}}},
        {"Scheduling1",
         {{{"Btn_Add", ChooseFirstRow("User_ListView")}, {"Btn_Apply"}}, {"wireless/fixtures/schedule-rules.txt"}}},
        // Add adds the range typed in the edits: untouched, it has none.
        {"tAdmin2",
         {{{"Btn_Add", ChooseFirstRow("ListView_User"), true, true}, {"OK"}},
          {"maintenance/fixtures/ranges_apart.txt", "sweeps/states/admin_limit_on.txt"}}},
        {"ARPSpoofingPreventionSettings1",
         {{{"Btn_Add", ChooseFirstRow("LV_ListViewUser")}}, {"network/fixtures/arp_gap.txt", "sweeps/states/arp_on.txt"}}},
        {"mniTrafficControl1",
         {{{"Bt_TrafficAdd", ChooseFirstRow("LV_TrafficManRuleUser")}}, {"network/fixtures/traffic_control.txt"}}},
    };
    return presses;
}

// Pages whose only write buttons rewrite a listed row or save a setting the
// hostile-answers test leaves out: the Grouping page's user limit and the
// internal RADIUS server's accounts.
std::vector<pagetest::PageStop> RowPages() {
    return {
        {"UserLimit", {{"Bt_Apply"}}},
        // An account is rewritten through the account scalars with their
        // action (delete, then add).
        {"mniLocalRADIUSServer1",
         {{"Bt_RadiusAdd", ChooseFirstRow("LV_RadiusAccountListUser")}},
         true,
         "",
         {"sweeps/states/radius_accounts.txt"}},
    };
}

}  // namespace

std::vector<std::string> StateArguments(const pagetest::PageStop& stop) {
    std::vector<std::string> arguments;
    for (const std::string& fixture : stop.fixtures) {
        arguments.push_back("--fixture");
        arguments.push_back(std::string(VAP_PAGE_TESTS) + "/" + fixture);
    }
    return arguments;
}

std::vector<SweptPage> SweptPages() {
    std::vector<pagetest::PageStop> stops = pagetest::SavingPages();
    for (const pagetest::PageStop& stop : RowPages()) stops.push_back(stop);
    std::vector<SweptPage> pages;
    for (pagetest::PageStop stop : stops) {
        if (stop.entry == "LogSettings1") stop.fixtures = {"sweeps/states/log_server.txt"};
        // Apply sends what the "Mark All New" choice ticks (as rogue: the
        // valid choice is already picked, and picking it again ticks nothing).
        if (stop.entry == "Intrusion1") {
            stop.presses.front().before = ClickButton("RB_MarkAllRogue");
            stop.fixtures = {"sweeps/states/intrusion_new.txt"};
        }
        auto rows = RowPresses().find(stop.entry);
        if (rows != RowPresses().end()) {
            const RowChoice& choice = rows->second;
            stop.presses.insert(stop.presses.end(), choice.presses.begin(), choice.presses.end());
            stop.fixtures = choice.fixtures;
        }
        pages.push_back({stop, static_cast<unsigned>(pages.size())});
    }
    return pages;
}

std::vector<SweptPage> CommandPages() {
    return {{{"tSystem2", {{"Bt_LanguageClear"}, {"Button2"}, {"Button1"}}, false}, 0, true}};
}

}  // namespace sweep
