#pragma once
// A test over the hostile fixtures: every page with a Save visited against
// the device started with the test's fixture (pagetest::VisitPage), each
// visit then judged by the test, with what the page showed once loaded.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/pages/hostile/hostile_fixtures.h"
#include "tests/pages/hostile/hostile_text_faults.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"

namespace hostile {

class HostileVisitTest : public pagetest::PageTest, public ::testing::WithParamInterface<Fixture> {
protected:
    using Judge =
        std::function<void(const pagetest::PageStop& stop, const pagetest::Visit& visit, const LoadedPage& loaded)>;

    // Visits every saving page against a device newly started with the
    // fixture; a visit's own problems fail the test before judge runs.
    void VisitEachSavingPage(const Judge& judge);
};

// A fixture's name as a test's name (letters and digits, '_' for the rest).
std::string TestNameOf(const ::testing::TestParamInfo<Fixture>& info);

}  // namespace hostile
