// The generic views in both sweeps: an editor view over each of the shell's
// setting tables, and the table view over the DHCP static pool with its add
// and delete status, each against the simulator's own data and device
// states drawn from the object definitions.
// - Untouched: every row that shows a value ticked with nothing typed,
//   then Set; a listed row's Edit with its rows ticked so; a listed row's
//   Delete. Every SET carries the value the device held (a Delete writes
//   the delete status into the chosen row's status column only), and no
//   setting of the device changes that no SET wrote. A press that never
//   wrote fails, named.
// - Refused: the device refuses every SET (genErr, notWritable) or answers
//   none; the view's message panel ends with the failure named, never with
//   success.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "shell/mib_tables.h"
#include "tests/pages/object_definitions.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/sweeps/device_changes.h"
#include "tests/pages/sweeps/device_states.h"
#include "tests/pages/sweeps/refused_visit.h"
#include "tests/pages/sweeps/swept_pages.h"
#include "tests/shell/generic_view_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace {

using generictest::GenericViewsTest;

// What the user does in a view: every row that shows a value ticked (a
// view of one writable row has it ticked already), then Set; the first
// listed row's Edit with every row of its dialog that shows a value ticked,
// then Set; the first listed row's Delete. A row that shows nothing is left
// unticked: the view refuses to write an empty row ("Some items are
// empty!").
enum class Action { SetEveryRow, EditFirstRow, DeleteFirstRow };

// A view and the action made in it.
struct ViewPress {
    std::string name;
    std::function<TSNMPPanel*(TConfigForm& window)> open;
    Action action;
};

void TickRowsShowingValues(TEditsPanel& rows) {
    for (int i = 0; i < rows.RowCount(); ++i) {
        ui::CheckBox* check = rows.Rows[static_cast<size_t>(i)].check;
        if (check != nullptr && check->Enabled() && !rows.IsReadOnlyRow(i) && !rows.IsIndexRow(i) &&
            !rows.IsRowEmpty(i))
            check->SetChecked(true);
    }
}

TSNMPPanel* OpenStaticPool(TConfigForm& window) {
    return window.SetListViewRequest(generictest::NewRequest(&window, VarsDhcpStaticTable, MVT_UMV, 1),
                                     DhcpStaticRow::Status, "Enable", DhcpStaticRow::Status, "Disable");
}

// An editor view over the table, as the window opens one.
std::function<TSNMPPanel*(TConfigForm&)> Editor(const VkSNMPVarEntry* table, VkSNMPVarListKind kind) {
    return [table, kind](TConfigForm& window) -> TSNMPPanel* {
        return window.SetEditorRequest(generictest::NewRequest(&window, table, kind, 0));
    };
}

// Every view of a setting table the shell defines, and the table view's
// writes. Command objects (apply, refresh, transfer commands) are left out:
// they have the device act.
const std::vector<ViewPress>& ViewPresses() {
    static const std::vector<ViewPress> presses = {
        {"LanAddress", Editor(VarsLanAddress, MVT_SV), Action::SetEveryRow},
        {"IfIpAddress", Editor(VarsIfIpAddress, MVT_SV), Action::SetEveryRow},
        {"DhcpServerControl", Editor(VarsDhcpServerControl, SVT_SV), Action::SetEveryRow},
        {"Dot11Band", Editor(VarsDot11Band, MVT_SV), Action::SetEveryRow},
        {"Dot11ApMode", Editor(VarsDot11ApMode, MVT_SV), Action::SetEveryRow},
        {"WirelessBasic", Editor(VarsWirelessBasic, MVT_SV), Action::SetEveryRow},
        {"WifiMode24", Editor(VarsWifiMode24, MVT_SV), Action::SetEveryRow},
        {"WifiMode5", Editor(VarsWifiMode5, MVT_SV), Action::SetEveryRow},
        {"WirelessSecurity", Editor(VarsWirelessSecurity, MVT_SV), Action::SetEveryRow},
        {"WirelessWpaPsk", Editor(VarsWirelessWpaPsk, MVT_SV), Action::SetEveryRow},
        {"MssidState", Editor(VarsMssidState, MVT_SV), Action::SetEveryRow},
        {"Dot11VlanStatus", Editor(VarsDot11VlanStatus, SVT_SV), Action::SetEveryRow},
        {"ManagerIpStatus", Editor(VarsManagerIpStatus, SVT_SV), Action::SetEveryRow},
        {"ApArrayStatus", Editor(VarsApArrayStatus, SVT_SV), Action::SetEveryRow},
        {"WebRedirectionStatus", Editor(VarsWebRedirectionStatus, SVT_SV), Action::SetEveryRow},
        {"TftpServer", Editor(VarsTftpServer, SVT_SV), Action::SetEveryRow},
        {"StaticPool Edit", OpenStaticPool, Action::EditFirstRow},
        {"StaticPool Delete", OpenStaticPool, Action::DeleteFirstRow},
    };
    return presses;
}

// States per view in a plain run: the simulator's own data and two drawn
// states; VAP_SWEEP_STATES draws more.
constexpr unsigned kDrawnStates = 2;

// One view's press per test case (its place in ViewPresses): ctest runs the
// views side by side, where all of them in one case took ten minutes on a
// busy machine.
class GenericViewsSweep : public GenericViewsTest, public ::testing::WithParamInterface<size_t> {
protected:
    // The simulator on its own data (seed 0) or on a state drawn from the seed.
    void UseDeviceState(unsigned seed) {
        if (seed == 0) return RestartSim({});
        RestartSim(sweep::DrawnStateArguments(fixture_, sweep::DrawDeviceState(definitions_, seed).lines, {}, seed));
    }

    // Opens the view, loads it, and makes the press with every box
    // answered as its first button would; the message panel's lines after
    // the load.
    struct Outcome {
        std::vector<std::string> lines;
        std::vector<std::string> boxes;
    };
    // setTimeout (hundredths of a second, on the device's clock), when not
    // 0: the press's writes wait that long for their answers, the load its
    // full time-out.
    Outcome Press(const ViewPress& press, int setTimeout = 0) {
        Outcome outcome;
        TConfigForm window(nullptr);
        TSNMPPanel* view = press.open(window);
        Load(view);
        if (setTimeout != 0) view->Request->request.timeout = setTimeout;
        view->MsgPanel->Memo->Clear();
        Control("clearlog");
        pagetest::AnsweringDialogs dialogs(outcome.boxes, "");
        Make(press.action, view);
        EXPECT_TRUE(RunUntil([&] { return !view->Request->busy; }, 30000));
        outcome.lines = PanelLines(view);
        return outcome;
    }

    // Makes the action (nothing when the list has no row to choose).
    void Make(Action action, TSNMPPanel* panel) {
        if (action == Action::SetEveryRow) {
            TickRowsShowingValues(*static_cast<TSNMPEditorPanel*>(panel)->EditsPanel);
            return panel->Buttons->SetCheckedButton->Click();
        }
        auto* view = static_cast<TSNMPListViewPanel*>(panel);
        if (view->ListViewPanel->ListView->ItemCount() == 0) return;
        SelectRow(view, 0);
        if (action == Action::DeleteFirstRow) return view->Buttons->DeleteButton->Click();
        WhileDialogOpen(view, [view](ui::Form& dialog) {
            TickRowsShowingValues(*view->EditsPanel);
            DialogButton(dialog, "SetCheckedButton")->Click();
        });
        view->Buttons->EditButton->Click();
    }

    const std::vector<pagetest::ObjectDefinition> definitions_ =
        pagetest::ReadObjectDefinitions(VAP_SIM_OBJECT_FOLDER);
    support::TempFolder folder_;
    const std::string fixture_ = folder_.Path() + "/device-state.txt";
};

std::vector<unsigned> Seeds(unsigned first) {
    std::vector<unsigned> seeds = {0};
    for (unsigned seed : sweep::SweepSeeds(first, kDrawnStates)) seeds.push_back(seed);
    // Seeds four apart put the device in the other band (device_states.h).
    if (std::getenv("VAP_SWEEP_SEED") == nullptr && std::getenv("VAP_SWEEP_STATES") == nullptr) seeds.back() += 4;
    return seeds;
}

// A Delete's SETs name the chosen row's status column only, with the
// delete status (Disable, 0).
std::vector<std::string> DeleteFaults(const std::vector<std::string>& sets) {
    std::vector<std::string> faults;
    const std::string status = pagetest::DeviceOid("E.3.1.3.2.1.2") + ".";
    for (const std::string& set : sets)
        for (const std::string& binding : pagetest::Bindings(set))
            if (binding.rfind(status, 0) != 0 || binding.substr(binding.find('=')) != "=integer:0")
                faults.push_back("a Delete wrote " + binding);
    return faults;
}

TEST_P(GenericViewsSweep, UntouchedWritesOnlyWhatTheDeviceHeld) {
    ASSERT_TRUE(Started());
    const size_t k = GetParam();
    const ViewPress& press = ViewPresses()[k];
    unsigned wrote = 0, states = 0;
    for (unsigned seed : Seeds(1 + static_cast<unsigned>(k) * 8)) {
        const std::string state = seed == 0 ? "own data" : "seed " + std::to_string(seed);
        const std::string where = press.name + ", " + state;
        SCOPED_TRACE(where);
        UseDeviceState(seed);
        ASSERT_TRUE(Started());
        const std::map<std::string, std::string> before = pagetest::DeviceValues(Sim());
        const Outcome outcome = Press(press);
        ++states;
        pagetest::Visit visit;
        visit.before = before;
        visit.beforePress = {before};
        visit.after = pagetest::DeviceValues(Sim());
        visit.sets = pagetest::SetLines(Sim());
        visit.pressOfSet.assign(visit.sets.size(), 0);
        if (!visit.sets.empty()) ++wrote;
        const pagetest::PageStop stop{press.name, {{press.name}}};
        std::vector<std::string> faults = press.action == Action::DeleteFirstRow
                                              ? DeleteFaults(visit.sets)
                                              : pagetest::ChangedBindings(visit, stop);
        for (const std::string& fault :
             sweep::UnwrittenChanges(sweep::SpanOf(visit, 0), stop.presses.front(), definitions_))
            faults.push_back(fault);
        for (const std::string& fault : faults) ADD_FAILURE() << where << ": " << fault;
        if (visit.sets.empty()) {
            std::printf("coverage: %s wrote nothing: %s%s\n", where.c_str(),
                        outcome.boxes.empty() ? "" : ("box: " + outcome.boxes.back() + "; ").c_str(),
                        outcome.lines.empty() ? "" : outcome.lines.back().c_str());
        }
    }
    std::printf("coverage: generic view %s: %u of %u states wrote\n", press.name.c_str(), wrote, states);
    const bool replaying = std::getenv("VAP_SWEEP_SEED") != nullptr;  // a replayed seed is one state
    EXPECT_TRUE(replaying || wrote > 0)
        << press.name << " wrote in none of " << states << " states: the sweep did not judge it";
}

// Every exchange keeps its full time-out on the device's clock, which a busy
// simulator that answers never reaches; only the writes of a press whose SETs
// the device loses wait a short time of their own.
TEST_P(GenericViewsSweep, ARefusedOrLostSetIsNamedInTheMessagePanel) {
    ASSERT_TRUE(Started());
    constexpr int kLostSetTimeout = 20;
    const std::string ok = "Set: " + MessageText(VK_OK);
    const size_t k = GetParam();
    const ViewPress& press = ViewPresses()[k];
    // The first of the view's states in which the press writes.
    bool writes = false;
    for (unsigned seed : Seeds(1 + static_cast<unsigned>(k) * 8)) {
        UseDeviceState(seed);
        ASSERT_TRUE(Started());
        Press(press);
        if ((writes = !Logged("SET").empty())) break;
    }
    ASSERT_TRUE(writes) << press.name << " wrote in none of its states";
    for (const sweep::DeviceAnswer& answer : {sweep::DeviceAnswers(0)[0], sweep::DeviceAnswers(1)[0],
                                              sweep::DeviceAnswers(0)[1]}) {
        const std::string where = press.name + ", " + answer.name;
        SCOPED_TRACE(where);
        Control("sets answer");
        ASSERT_TRUE(Sim().Control(answer.command).ok) << answer.command;
        const Outcome outcome = Press(press, answer.lost ? kLostSetTimeout : 0);
        Control("sets answer");
        std::vector<std::string> sets;
        for (const std::string& line : outcome.lines)
            if (line.rfind("Set: ", 0) == 0) sets.push_back(line);
        ASSERT_FALSE(sets.empty()) << where << ": the press wrote nothing";
        for (const std::string& line : sets) EXPECT_NE(line.rfind(ok, 0), 0u) << where << ": " << line;
        EXPECT_TRUE(sweep::NamesFailure(sets.back())) << where << ": " << sets.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Views, GenericViewsSweep, ::testing::Range<size_t>(0, ViewPresses().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return support::CaseName(ViewPresses()[info.param].name);
                         });

}  // namespace
