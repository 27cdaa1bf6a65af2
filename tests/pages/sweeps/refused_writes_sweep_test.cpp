// A failure never reads as success, over every page with a write button:
// the device refuses every SET (genErr, or notWritable as a device without
// the object answers, by turns over the pages), leaves every SET
// unanswered, or takes the first SET request and refuses the rest. Each page opens as the menu opens it,
// loads, and its write buttons are pressed with nothing typed (Add and Edit
// after choosing a listed row). After each press that met a refused or lost
// SET, no status line the press wrote and no box says success, and the
// press's last word names the failure; the page stays usable and closes.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/sweeps/refused_visit.h"
#include "tests/pages/sweeps/swept_pages.h"

namespace {

class RefusedWrites : public pagetest::PageTest, public ::testing::WithParamInterface<sweep::SweptPage> {};

TEST_P(RefusedWrites, AFailureNeverReadsAsSuccess) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    ShortenTimeouts();
    const sweep::SweptPage& page = GetParam();
    for (const sweep::DeviceAnswer& answer : sweep::DeviceAnswers(page.number)) {
        // A command the device did not answer may have been carried out:
        // waiting for the device then is right, and not judged here.
        if (page.commands && answer.lost) continue;
        for (const std::string& fault : sweep::RefusalFaults(Sim(), page.stop, answer, false))
            ADD_FAILURE() << page.stop.entry << ", " << answer.name << ": " << fault;
    }
}

std::vector<sweep::SweptPage> PagesThatWrite() {
    std::vector<sweep::SweptPage> pages = sweep::SweptPages();
    for (const sweep::SweptPage& page : sweep::CommandPages()) pages.push_back(page);
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Pages, RefusedWrites, ::testing::ValuesIn(PagesThatWrite()), [](const auto& info) {
    std::string name;
    for (char c : info.param.stop.entry) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
