// The whole module as its users meet it: the program's entry runs against
// the simulated access point with a command line as the suite gives it, the
// main window comes up and reads the device, and then every page the menu
// opens (hidden entries, and the Grouping page that only a handler opens,
// included) is opened in menu order, left to load and closed, and the main
// window is closed. Nothing of the device's settings may have been written:
// the only SETs the device may see are the commands a page sends at opening
// to have the device act (scan, refresh a list, send its log). Once over
// SNMPv1 and once over SNMPv3 with authentication and privacy; the test
// build's sanitizers watch the whole run for leaks and memory faults.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/scripted_dialogs.h"
#include "shell/main_form.h"
#include "shell/mib_root.h"
#include "tests/tour/menu_tour.h"
#include "tests/tour/module_run.h"

namespace {

// The commands pages send at opening to have the device act; none changes a
// setting ("E" stands for the device root).
const char* const kActingCommands[] = {
    "E.2.1.3.3.4.1.1.1.1",  // dot11ClientInformationRefresh: list the stations again
    "E.2.1.3.3.5.1.1.1.1",  // dot11WdsRefresh: list the WDS peers again
    "E.3.1.4.1.0",          // refreshCurrentDynamicList: the DHCP leases
    "E.3.1.4.3.0",          // refreshCurrentStaticList: the static DHCP leases
    "E.3.6.3.1.0",          // dot11PortListRefresh: the VLAN port list
    "E.5.4.4.0",            // systemLogTFTPServerIPAddress, systemLogFileName and
    "E.5.4.5.0",            // systemLogGetLog: the device sends its log to the
    "E.5.4.6.0",            // module's TFTP server (the View Log page)
};

bool ActingCommand(const std::string& oid) {
    for (const char* command : kActingCommands)
        if (oid == MibDeviceRoot + std::string(command + 1)) return true;
    return false;
}

class ModuleTourTest : public ::testing::TestWithParam<tour::Access> {
protected:
    tour::ModuleRun run_;
};

TEST_P(ModuleTourTest, OpensEveryPageInMenuOrderLetsItLoadClosesItAndWritesNothing) {
    const tour::Access& access = GetParam();
    ASSERT_TRUE(run_.StartSim(access));
    ui::ScriptedDialogs dialogs([](const std::string& failure) { ADD_FAILURE() << failure; });
    std::unique_ptr<tour::Tour> tour;
    EXPECT_EQ(run_.Run(access, [&tour](TMainForm& window) {
        tour = std::make_unique<tour::Tour>(window);
        tour->Begin();
    }), 0);
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(tour->problems, std::vector<std::string>{});

    // The menu's page entries are the tour's stops, in its order.
    std::vector<std::string> expectedEntries;
    for (const tour::MenuPage& stop : tour::kMenuPages)
        if (std::string(stop.entry) != tour::kHandlerOnly) expectedEntries.push_back(stop.entry);
    EXPECT_EQ(tour->menuEntries, expectedEntries);

    ASSERT_EQ(tour->visits.size(), std::size(tour::kMenuPages));
    for (size_t i = 0; i < tour->visits.size(); ++i) {
        const tour::Visit& visit = tour->visits[i];
        SCOPED_TRACE(visit.entry);
        EXPECT_EQ(visit.entry, tour::kMenuPages[i].entry);
        EXPECT_EQ(visit.page, tour::kMenuPages[i].page);
        EXPECT_TRUE(visit.loaded);
        EXPECT_TRUE(visit.closed);
    }
    for (const std::string& binding : run_.SetBindings()) {
        const std::string object = binding.substr(0, binding.find('='));
        EXPECT_TRUE(ActingCommand(object)) << object;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, ModuleTourTest, ::testing::Values(tour::kV1, tour::kV3),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
