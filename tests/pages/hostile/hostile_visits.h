#pragma once
// A test over the hostile fixtures: every page with a Save visited against
// the device started with the fixture (pagetest::VisitPage), each visit then
// judged by the test, with what the page showed once loaded. The pages of a
// fixture are visited in shards, each a test case of its own (ctest runs
// them side by side): each page gets a simulator started for it, and every
// page in one case took more than its limit on a busy machine.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/pages/hostile/hostile_fixtures.h"
#include "tests/pages/hostile/hostile_text_faults.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"

namespace hostile {

constexpr int kVisitShards = 4;

// A fixture and the shard of the saving pages visited against it.
using FixtureShard = std::tuple<Fixture, int>;

class HostileVisitTest : public pagetest::PageTest, public ::testing::WithParamInterface<FixtureShard> {
protected:
    using Judge =
        std::function<void(const pagetest::PageStop& stop, const pagetest::Visit& visit, const LoadedPage& loaded)>;

    const Fixture& TheFixture() const { return std::get<0>(GetParam()); }
    // Visits each saving page of the shard against a device newly started
    // with the fixture; a visit's own problems fail the test before judge
    // runs.
    void VisitEachSavingPage(const Judge& judge);
};

// Every fixture with every shard of the saving pages.
std::vector<FixtureShard> FixtureShards(const std::string& objectFolder);

// A fixture's name and shard as a test's name (letters and digits, '_' for
// the rest).
std::string TestNameOf(const ::testing::TestParamInfo<FixtureShard>& info);

}  // namespace hostile
