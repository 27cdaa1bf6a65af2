#include "tests/pages/sweeps/swept_pages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/case_name.h"

namespace sweep {

namespace {

// What the user does before rewriting a listed row: selects the list's
// row at `row` (the first unless said) and clicks it (pages act on either).
std::function<void(QWidget&)> ChooseFirstRow(const std::string& list, int row = 0) {
    return [list, row](QWidget& page) {
        auto* table = page.findChild<QTableWidget*>(QString::fromStdString(list));
        if (table == nullptr || table->rowCount() <= row) return;
        table->selectRow(row);
        emit table->cellClicked(row, 0);
    };
}

// The row of the list that shows `text` in a cell; -1 when none does.
int RowShowing(const QTableWidget& table, const std::string& text) {
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            if (table.item(row, column) != nullptr &&
                table.item(row, column)->text().trimmed() == QString::fromStdString(text))
                return row;
    return -1;
}

// The same for the listed row that shows `text` in a cell: the row the
// fixtures put past free rows and after another row in use, so that its
// place in the list is not its index.
std::function<void(QWidget&)> ChooseRowShowing(const std::string& list, const std::string& text) {
    return [list, text](QWidget& page) {
        auto* table = page.findChild<QTableWidget*>(QString::fromStdString(list));
        const int row = table != nullptr ? RowShowing(*table, text) : -1;
        if (row >= 0) ChooseFirstRow(list, row)(page);
    };
}

// What the user does before adding a new entry or changing a chosen one:
// first `first` (choosing the row), then types each text into its edit.
std::function<void(QWidget&)> Typing(std::vector<std::pair<std::string, std::string>> texts,
                                     std::function<void(QWidget&)> first = nullptr) {
    return [texts, first](QWidget& page) {
        if (first) first(page);
        for (const auto& [name, text] : texts)
            if (auto* edit = page.findChild<QLineEdit*>(QString::fromStdString(name)))
                edit->setText(QString::fromStdString(text));
    };
}

// What the user does first in turn: each step in order.
std::function<void(QWidget&)> Steps(std::vector<std::function<void(QWidget&)>> steps) {
    return [steps](QWidget& page) {
        for (const auto& step : steps) step(page);
    };
}

// The user picks the item showing `text` in a combo box, as a click on it
// does (the page hears the choice).
std::function<void(QWidget&)> ChooseItem(const std::string& combo, const std::string& text) {
    return [combo, text](QWidget& page) {
        auto* box = page.findChild<QComboBox*>(QString::fromStdString(combo));
        const int item = box != nullptr ? box->findText(QString::fromStdString(text)) : -1;
        if (item < 0) return;
        box->setCurrentIndex(item);
        emit box->activated(item);
    };
}

// The user ticks a check box or picks a radio button, unless it already is.
std::function<void(QWidget&)> Tick(const std::string& name) {
    return [name](QWidget& page) {
        auto* button = page.findChild<QAbstractButton*>(QString::fromStdString(name));
        if (button != nullptr && !button->isChecked()) button->click();
    };
}

// A press after typing the texts into their edits (after `first`: choosing
// the row to change, then picking each list's entry of `picks` by its
// text): it writes what was typed and picked, and adds `adds` rows. The
// device holds what was typed as typed (a picked entry as its number).
pagetest::Press TypedPress(const std::string& button, std::vector<std::pair<std::string, std::string>> texts,
                           int adds = 0, std::function<void(QWidget&)> first = nullptr,
                           std::vector<std::pair<std::string, std::string>> picks = {}) {
    std::vector<std::function<void(QWidget&)>> before;
    if (first) before.push_back(std::move(first));
    for (const auto& [list, text] : picks) before.push_back(ChooseItem(list, text));
    pagetest::Press press{button, Typing(texts, Steps(before)), true, false, 0, adds};
    for (const auto& text : texts) press.typed.push_back(text.second);
    press.reaches = press.typed;
    for (const auto& pick : picks) press.typed.push_back(pick.second);
    return press;
}

// A press that rewrites the chosen row: its stored version deleted, then
// the row added again.
pagetest::Press Rewriting(pagetest::Press press) {
    press.rewrites = true;
    return press;
}

// What the user does before marking a listed row: ticks the first row's
// check box.
std::function<void(QWidget&)> TickFirstRow(const std::string& list) {
    return [list](QWidget& page) {
        auto* table = page.findChild<QTableWidget*>(QString::fromStdString(list));
        if (table == nullptr || table->rowCount() == 0 || table->item(0, 0) == nullptr) return;
        table->item(0, 0)->setCheckState(Qt::Checked);
    };
}

// What the user does before saving a listed row's state: ticks the check
// box of the list's row that shows `text` in a cell.
std::function<void(QWidget&)> TickRowShowing(const std::string& list, const std::string& text) {
    return [list, text](QWidget& page) {
        auto* table = page.findChild<QTableWidget*>(QString::fromStdString(list));
        const int row = table != nullptr ? RowShowing(*table, text) : -1;
        if (row >= 0 && table->item(row, 0) != nullptr) table->item(row, 0)->setCheckState(Qt::Checked);
    };
}

// A press that writes the device's row holding `text` (of the table
// `entry`) after the user changed it on the page (`change`), which shows the
// change as `shown`: the row must then hold `held`, and no other row of the
// table may be written.
pagetest::Press ChangingChosen(const std::string& button, std::function<void(QWidget&)> change,
                               const std::string& shown, const std::string& held, const std::string& entry,
                               const std::string& text) {
    pagetest::Press press{button, std::move(change)};
    press.typed = {shown};
    press.reaches = {held};
    press.chosen = pagetest::ChosenRow{entry, "", text};
    return press;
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

// A press that has the device act on what it lists (its lists may change).
pagetest::Press Acting(pagetest::Press press) {
    press.acts = true;
    return press;
}

// A press that changes the page's controls as the user's choice and writes
// nothing itself (Clear all).
pagetest::Press Picking(const std::string& button) {
    pagetest::Press press{button};
    press.writes = false;
    press.picks = true;
    return press;
}

// A Delete of the listed row that shows `text`, the device's row `chosen`:
// it takes that row out, and no other.
pagetest::Press DeleteChosenAt(const std::string& button, const std::string& list, const std::string& text,
                               pagetest::ChosenRow chosen) {
    pagetest::Press press{button, ChooseRowShowing(list, text), true, false, 1};
    press.chosen = std::move(chosen);
    return press;
}

// The same, for a row the device holds `text` in (found where it stands
// when the press begins: an earlier rewrite may have moved it).
pagetest::Press DeleteChosen(const std::string& button, const std::string& list, const std::string& text,
                             const std::string& entry) {
    return DeleteChosenAt(button, list, text, pagetest::ChosenRow{entry, "", text});
}

const std::map<std::string, RowChoice>& RowPresses() {
    static const std::map<std::string, RowChoice> presses = {
        // Add refuses an SSID written back unchanged ("Settings is not
        // changed."): the chosen SSID gets a new name typed. The Delete
        // goes first: a rewrite leaves the rows where they stand.
        {"Ad_MultiSSID",
         {{DeleteChosenAt("DelButton", "LV_MultiSSID_User", "shared", {"E.3.3.3.1.2", "4"}),  // the primary SSID stays
           TypedPress("AddButton", {{"Ed_SSID", "sweptssid"}}, 0, ChooseRowShowing("LV_MultiSSID_User", "guest"))},
          {"wireless/fixtures/multissid.txt"}}},
        // Clear chooses the first free row for a new rule, its protocol and
        // priority picked.
        {"QosSetting1",
         {{{"Btn_Add", ChooseRowShowing("LV_QosRulesUser", "sweptqos")},
           DeleteChosen("Btn_Del", "LV_QosRulesUser", "sweptqos", "E.3.7.2.5.1"),
           TypedPress("Btn_Add",
                      {{"Ed_QosName", "sweptnew"}, {"Ed_IpFrom1", "192.168.0.80"}, {"Ed_IpTo1", "192.168.0.81"}},
                      1, ClickButton("Btn_Clear"), {{"CB_Protocol", "Any"}, {"CB_Priority", "Video(VI)"}})},
          {"network/fixtures/qos_gap.txt", "sweeps/states/qos_apart.txt", "sweeps/states/qos_on.txt"}}},
        // A new VLAN is typed on the add tab, which chooses the first free
        // row for it.
        {"VlanSetting1",
         {{{"Btn_VlanEdit", ChooseRowShowing("LV_VlanListUser", "30"), false},
           {"AddButton"},
           {"", ShowTabOf("LV_VlanListUser"), false},
           DeleteChosenAt("Btn_VlanDelete", "LV_VlanListUser", "30", {"E.3.6.1.3.1", "3"}),
           TypedPress("AddButton", {{"Ed_VlanID", "3977"}, {"Ed_VlanName", "sweptvlan"}}, 1, ShowTabOf("Ed_VlanID"))},
          {"network/fixtures/vlan_gap.txt"}}},
        // The static entries are read once their tab is shown; with no
        // entry chosen, Save adds a new one into the first free row.
        {"DHCPServer1",
         {{{"", ShowTabOf("User_ListView"), false},
           {"Btn_Add", ChooseRowShowing("User_ListView", "scanner")},
           DeleteChosen("Btn_Del", "User_ListView", "scanner", "E.3.1.3.2.1"),
           TypedPress("Btn_Add",
                      {{"ED_StaticHostName", "sweptpc"},
                       {"ED_StaticAssignIP", "192.168.0.77"},
                       {"ED_StaticAssignMAC", "00907A000077"},
                       {"ED_StaticSubMask", "255.255.255.0"}},
                      1)},
          {"network/fixtures/dhcp_gap.txt", "sweeps/states/dhcp_static_apart.txt",
           "sweeps/states/dhcp_static_on.txt"}}},
        // Save writes only what the user changed: the account "staff"
        // (off) ticked on, its state alone goes, into its own row.
        {"WebRedirection1",
         {{{"Btn_Edit", ChooseRowShowing("LV_AccountToUser", "ops"), false},
           {"Btn_Add"},
           ChangingChosen("Btn_Save", TickRowShowing("LV_AccountToUser", "staff"), "Enable", "1", "E.3.14.2.5.1",
                          "staff"),
           DeleteChosen("Btn_Del", "LV_AccountToUser", "ops", "E.3.14.2.5.1"),
           TypedPress("Btn_Add", {{"Ed_Username", "sweptuser"}, {"Ed_Password", "swept99"}}, 1)},
          {"network/fixtures/web_gap.txt", "sweeps/states/web_apart.txt"}}},
        {"Scheduling1",
         {{Rewriting({"Btn_Add", ChooseRowShowing("User_ListView", "evening")}),
           {"Btn_Apply"},
           DeleteChosen("Btn_Del", "User_ListView", "evening", "E.3.10.2.1.1"),
           // A new rule typed: all week, all day, for an SSID the fixtures
           // leave without a rule (a drawn rule on it refuses the add, named).
           TypedPress("Btn_Add", {{"Ed_ScheduleName", "sweptrule"}}, 1,
                      Steps({ChooseItem("Cbox_SchIndex", "SSID7"), Tick("RB_Week"), Tick("CheckBox_AllDay")}))},
          {"wireless/fixtures/schedule-rules.txt", "sweeps/states/schedule_apart.txt"}}},
        // Add adds the range typed in the edits.
        {"tAdmin2",
         {{TypedPress("Btn_Add", {{"Ed_FromIP", "192.168.0.90"}, {"Ed_ToIP", "192.168.0.95"}}, 1),
           {"OK"},
           DeleteChosen("Btn_Del", "ListView_User", "192.168.0.50", "E.4.10.1.4.1")},
          {"maintenance/fixtures/ranges_apart.txt", "sweeps/states/admin_limit_on.txt"}}},
        {"ARPSpoofingPreventionSettings1",
         {{TypedPress("Btn_Add", {{"Ed_IpAddress", "10.0.0.7"}, {"Ed_MacAddress", "00907A000007"}}, 1),
           {"Btn_Add", ChooseRowShowing("LV_ListViewUser", "10.0.0.5")},
           DeleteChosen("Btn_Del", "LV_ListViewUser", "10.0.0.5", "E.3.15.2.4.1"),
           {"Btn_Delall", nullptr, true, false, pagetest::kEveryRow}},
          {"network/fixtures/arp_gap.txt", "sweeps/states/arp_apart.txt", "sweeps/states/arp_on.txt"}}},
        {"mniTrafficControl1",
         {{Rewriting({"Bt_TrafficAdd", ChooseRowShowing("LV_TrafficManRuleUser", "gamma")}),
           DeleteChosen("Bt_TrafficDel", "LV_TrafficManRuleUser", "gamma", "E.3.9.3.3.1"),
           // A new rule typed, its speeds within the fixtures' bandwidths.
           TypedPress("Bt_TrafficAdd",
                      {{"Ed_Name", "sweptrule"},
                       {"Ed_ClientIP", "192.168.0.77"},
                       {"Ed_ClientMAC", "00907A0000C7"},
                       {"Ed_DLinkSp", "37"},
                       {"Ed_ULinkSp", "23"}},
                      1)},
          {"network/fixtures/traffic_control.txt", "sweeps/states/traffic_rules_apart.txt"}}},
        // An address typed is added to the list, a station of the client
        // list too (blocked), and the listed address chosen deleted.
        {"Mac1",
         {{TypedPress("Btn_Add", {{"Ed_MacAdd", "00907A5EED01"}}, 1),
           {"Bt_Add", ChooseFirstRow("LV_ClientUser"), true, false, 0, 1},
           DeleteChosen("Bt_Del", "LV_UerMACAddress", "00907A00C0DE", "E.2.1.3.3.2.3.3.1")},
          {"wireless/fixtures/mac_acl_gap.txt"}}},
        // Detect scans again; each mark gives the ticked access point its
        // class.
        {"Intrusion1",
         {{Acting({"Btn_Detect"}),
           Acting({"Btn_SetValid", TickFirstRow("AP_UserListView")}),
           Acting({"Btn_SetNeigh", TickFirstRow("AP_UserListView")}),
           Acting({"Btn_SetRogue", TickFirstRow("AP_UserListView")}),
           Acting({"Btn_SetNew", TickFirstRow("AP_UserListView")})},
          {"sweeps/states/intrusion_new.txt"}}},
        // Scan has the device scan; Clear all clears every switch, written
        // by the Save after it.
        {"mniAPArray1",
         {{Acting({"Bt_Scan"}), Picking("Btn_Clearall"), {"Bt_ArraySave"}}, {"sweeps/states/ap_array_on.txt"}}},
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
         {Rewriting({"Bt_RadiusAdd", ChooseRowShowing("LV_RadiusAccountListUser", "dave")}),
          DeleteChosen("Bt_RadiusDel", "LV_RadiusAccountListUser", "dave", "E.3.12.2.1.1"),
          // A new account typed.
          TypedPress("Bt_RadiusAdd", {{"Ed_Name", "sweptacct"}, {"Ed_PWD", "sweptpass9"}}, 1)},
         true,
         "",
         {"sweeps/states/radius_accounts.txt"}},
        // The statistics pages and the device's log: Clear has the device
        // clear its counters or its log.
        {"WLAN1", {{"Btn_Clear"}}},
        {"Ethernet1", {{"Btn_Clear"}}},
        {"ViewLog1", {{"Clear_Btn"}}},
    };
}

// The states the known faults of a page need, one set of fixtures each
// (below tests/pages). The Wireless page: WPA2-PSK with a valid pass phrase
// and a periodic re-key whose start hour has one digit ("9:30", which the
// hour list shows as "09"); WDS with unicast partners; WPA2-PSK with TKIP in
// 802.11n Only (a cipher the mode does not offer). Multi-SSID: on, an SSID
// with TKIP in 802.11n Only; off in WDS mode (no switch to Access
// Point is due).
const std::map<std::string, std::vector<std::vector<std::string>>>& Combinations() {
    static const std::map<std::string, std::vector<std::vector<std::string>>> combinations = {
        {"hWirelessBand1",
         {{"sweeps/states/wpa_psk_periodic_odd_time.txt"},
          {"sweeps/states/wds_unicast_partners.txt"},
          {"wireless/fixtures/tkip-n-only.txt"}}},
        {"Ad_MultiSSID", {{"sweeps/states/multissid_tkip_n_only.txt"}, {"sweeps/states/multissid_off_wds.txt"}}},
    };
    return combinations;
}

// States in which a Save has nothing to send and must say so: Wireless
// Client mode locks the QoS, DHCP server and ARP spoofing prevention
// switches off (the page's own Disable, never written), and a switch at a
// value no position shows is kept as the device has it (the road has then
// nothing to send of what the page wrote). Each is a combination of its
// own, beside the drawn state alone, with the buttons whose presses must
// reach the write road there and send nothing.
struct NothingState {
    std::vector<std::string> fixtures;
    std::vector<std::string> buttons;
};

const std::map<std::string, std::vector<NothingState>>& NothingStates() {
    static const char* const kClient = "sweeps/states/wireless_client.txt";
    static const std::map<std::string, std::vector<NothingState>> states = {
        {"QosSetting1", {{{kClient}, {"Btn_Apply"}}, {{"sweeps/states/qos_not_understood.txt"}, {"Btn_Apply"}}}},
        // Btn_Add saves the static switch alone while it is not on. (A
        // state of its own for switches not understood would leave too few
        // drawn states for its pool's Save to pass its checks in.)
        {"DHCPServer1", {{{kClient}, {"Bt_Apply", "Btn_Add"}}}},
        {"ARPSpoofingPreventionSettings1",
         {{{kClient}, {"Btn_Save"}}, {{"sweeps/states/arp_not_understood.txt"}, {"Btn_Save"}}}},
    };
    return states;
}

// Adds the page's states with nothing to send to its combinations, then the
// drawn state alone when it had none (its presses that write need it). The
// drawn state alone comes last: with one state with nothing to send it
// falls on the odd seeds, whose modes are Access Point and WDS
// (device_states.h), never Wireless Client again.
void AddNothingStates(SweptPage& page) {
    auto states = NothingStates().find(page.stop.entry);
    if (states == NothingStates().end()) return;
    std::vector<std::vector<std::string>>& combinations = page.stop.combinations;
    const bool drawnAlone = combinations.empty();
    page.sendsNothing.resize(combinations.size());
    for (const NothingState& state : states->second) {
        combinations.push_back(state.fixtures);
        page.sendsNothing.push_back(state.buttons);
    }
    if (drawnAlone) {
        combinations.push_back({});
        page.sendsNothing.push_back({});
    }
}

}  // namespace

std::vector<std::string> SendsNothingIn(const SweptPage& page, unsigned seed) {
    const size_t combinations = page.stop.combinations.size();
    if (combinations == 0 || page.sendsNothing.size() != combinations) return {};
    return page.sendsNothing[seed % combinations];
}

std::vector<std::string> StateArguments(const pagetest::PageStop& stop) {
    std::vector<std::string> arguments;
    for (const std::string& fixture : stop.fixtures) {
        arguments.push_back("--fixture");
        arguments.push_back(std::string(VAP_PAGE_TESTS) + "/" + fixture);
    }
    return arguments;
}

std::vector<std::string> DrawnStateArguments(const std::string& path, const std::string& lines,
                                             const pagetest::PageStop& stop, unsigned seed) {
    std::ofstream(path) << lines;
    std::vector<std::string> arguments = {"--fixture", path};
    const std::vector<std::string> fixtures = StateArguments(stop);
    arguments.insert(arguments.end(), fixtures.begin(), fixtures.end());
    if (stop.combinations.empty()) return arguments;
    for (const std::string& fixture : stop.combinations[seed % stop.combinations.size()]) {
        arguments.push_back("--fixture");
        arguments.push_back(std::string(VAP_PAGE_TESTS) + "/" + fixture);
    }
    return arguments;
}

unsigned LeastStates(const pagetest::PageStop& stop, unsigned least) {
    return std::max(least, static_cast<unsigned>(stop.combinations.size()));
}

std::string TestName(const SweptPage& page) { return support::CaseName(page.stop.entry); }

std::vector<SweptPage> SweptPages() {
    std::vector<pagetest::PageStop> stops = pagetest::SavingPages();
    for (const pagetest::PageStop& stop : RowPages()) stops.push_back(stop);
    std::vector<SweptPage> pages;
    for (pagetest::PageStop stop : stops) {
        if (stop.entry == "LogSettings1") stop.fixtures = {"sweeps/states/log_server.txt"};
        auto combinations = Combinations().find(stop.entry);
        if (combinations != Combinations().end()) stop.combinations = combinations->second;
        // Apply sends what the "Mark All New" choice ticks (as rogue: the
        // valid choice is already picked, and picking it again ticks nothing).
        if (stop.entry == "Intrusion1") stop.presses.front() = Acting({"Btn_Apply", ClickButton("RB_MarkAllRogue")});
        auto rows = RowPresses().find(stop.entry);
        if (rows != RowPresses().end()) {
            const RowChoice& choice = rows->second;
            stop.presses.insert(stop.presses.end(), choice.presses.begin(), choice.presses.end());
            stop.fixtures = choice.fixtures;
        }
        pages.push_back({stop, static_cast<unsigned>(pages.size())});
        AddNothingStates(pages.back());
    }
    return pages;
}

std::vector<SweptPage> CommandPages() {
    return {{{"tSystem2", {{"Bt_LanguageClear"}, {"Button2"}, {"Button1"}}, false}, 0, true}};
}

}  // namespace sweep
