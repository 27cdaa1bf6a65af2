// Untouched stays unchanged, over every page with a write button: the device
// is put in states drawn from its own object definitions (device_states.h),
// in every operating mode and band; each page opens as the menu opens it,
// loads, and its write buttons are pressed with nothing typed (Add and Edit
// after choosing a listed row without changing it). Every SET must then carry
// the value the device held: a value the page cannot show is kept, never
// replaced by the page's own fallback. A failing state is printed with its
// seed and the objects written otherwise than held; VAP_SWEEP_SEED=<seed>
// replays it alone, VAP_SWEEP_STATES=<n> runs n states per page.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "tests/pages/object_definitions.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/sweeps/device_states.h"
#include "tests/pages/sweeps/swept_pages.h"
#include "tests/support/temp_folder.h"

namespace {

// States per page in a plain run: the sweep's share of the suite stays
// small; a large run sets VAP_SWEEP_STATES.
constexpr unsigned kStatesPerPage = 2;

class UntouchedSweep : public pagetest::PageTest, public ::testing::WithParamInterface<sweep::SweptPage> {};

TEST_P(UntouchedSweep, WritesOnlyWhatTheDeviceHeld) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    const std::vector<pagetest::ObjectDefinition> definitions =
        pagetest::ReadObjectDefinitions(VAP_SIM_OBJECT_FOLDER);
    support::TempFolder folder;
    const std::string fixture = folder.Path() + "/device-state.txt";
    const sweep::SweptPage& page = GetParam();
    for (unsigned seed : sweep::SweepSeeds(1 + page.number * kStatesPerPage, kStatesPerPage)) {
        const std::string replay = "seed " + std::to_string(seed) + " (VAP_SWEEP_SEED=" + std::to_string(seed) + ")";
        SCOPED_TRACE(replay);
        std::ofstream(fixture) << sweep::DrawDeviceState(definitions, seed).lines;
        RestartSim({"--fixture", fixture});
        ASSERT_TRUE(Started());
        const pagetest::Visit visit = pagetest::VisitPage(Sim(), page.stop);
        EXPECT_EQ(visit.problems, std::vector<std::string>{});
        for (const std::string& changed : pagetest::ChangedBindings(visit, page.stop))
            ADD_FAILURE() << page.stop.entry << ", " << replay << ": " << changed;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, UntouchedSweep, ::testing::ValuesIn(sweep::SweptPages()), [](const auto& info) {
    std::string name;
    for (char c : info.param.stop.entry) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
