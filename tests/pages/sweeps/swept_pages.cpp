#include "tests/pages/sweeps/swept_pages.h"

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

// The presses that rewrite a row the user chose without changing it, after
// a page's Save presses: the list the user chooses from, then the buttons;
// and what those presses write by design.
struct RowChoice {
    std::vector<pagetest::Press> presses;
    std::vector<std::string> writtenByDesign = {};
};

const std::map<std::string, RowChoice>& RowPresses() {
    static const std::map<std::string, RowChoice> presses = {
        {"Ad_MultiSSID", {{{"AddButton", ChooseFirstRow("LV_MultiSSID_User")}}}},
        // Add writes the rule it rewrites enabled, whatever its state was.
        {"QosSetting1", {{{"Btn_Add", ChooseFirstRow("LV_QosRulesUser")}}, {"E.3.7.2.5.1.2.*"}}},
        // Edit turns VLAN on, as its warning says, and Add writes that.
        {"VlanSetting1",
         {{{"Btn_VlanEdit", ChooseFirstRow("LV_VlanListUser")}, {"AddButton"}}, {"E.3.6.1.1.0"}}},
        {"DHCPServer1", {{{"Btn_Add", ChooseFirstRow("User_ListView")}}}},
        {"WebRedirection1", {{{"Btn_Edit", ChooseFirstRow("LV_AccountToUser")}, {"Btn_Add"}, {"Btn_Save"}}}},
        {"Scheduling1", {{{"Btn_Add", ChooseFirstRow("User_ListView")}, {"Btn_Apply"}}}},
        {"tAdmin2", {{{"Btn_Add", ChooseFirstRow("ListView_User")}, {"OK"}}}},
        {"ARPSpoofingPreventionSettings1", {{{"Btn_Add", ChooseFirstRow("LV_ListViewUser")}}}},
        {"mniTrafficControl1", {{{"Bt_TrafficAdd", ChooseFirstRow("LV_TrafficManRuleUser")}}}},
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
        // action (delete, then add): they carry the chosen account, not a
        // setting of their own.
        {"mniLocalRADIUSServer1",
         {{"Bt_RadiusAdd", ChooseFirstRow("LV_RadiusAccountListUser")}},
         {"E.3.12.1.1.0", "E.3.12.1.2.0", "E.3.12.1.3.0", "E.3.12.1.4.0"}},
    };
}

}  // namespace

std::vector<SweptPage> SweptPages() {
    std::vector<pagetest::PageStop> stops = pagetest::SavingPages();
    for (const pagetest::PageStop& stop : RowPages()) stops.push_back(stop);
    std::vector<SweptPage> pages;
    for (pagetest::PageStop stop : stops) {
        auto rows = RowPresses().find(stop.entry);
        if (rows != RowPresses().end()) {
            const RowChoice& choice = rows->second;
            stop.presses.insert(stop.presses.end(), choice.presses.begin(), choice.presses.end());
            stop.writtenByDesign.insert(stop.writtenByDesign.end(), choice.writtenByDesign.begin(),
                                        choice.writtenByDesign.end());
        }
        pages.push_back({stop, static_cast<unsigned>(pages.size())});
    }
    return pages;
}

std::vector<SweptPage> CommandPages() {
    return {{{"tSystem2", {{"Bt_LanguageClear"}, {"Button2"}, {"Button1"}}, {}, false}, 0, true}};
}

}  // namespace sweep
