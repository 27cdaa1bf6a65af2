// A failure never reads as success, over every page with a write button:
// the device refuses every SET (genErr; notWritable, as a device without
// the object answers), leaves every SET unanswered, or takes the first SET
// request and refuses the rest. Each page opens as the menu opens it,
// loads, and its write buttons are pressed with nothing typed (Add and Edit
// after choosing a listed row). After each press that met a refused or lost
// SET, no status line the press wrote and no box says success, and the
// press's last word names the failure; the page stays usable and closes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "tests/pages/menu_visit.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/sweeps/success_text.h"
#include "tests/pages/sweeps/swept_pages.h"

namespace {

// How the device answers SETs: the simulator's command, and how many SET
// requests it takes before it refuses or loses the rest.
struct DeviceAnswer {
    const char* name;
    const char* command;
    size_t takenFirst;
    bool lost = false;
};

const DeviceAnswer kAnswers[] = {
    {"every SET refused (genErr)", "sets genErr", 0},
    {"every SET refused (notWritable)", "sets notWritable", 0},
    {"every SET unanswered", "sets lose", 0, true},
    {"the first SET taken, the rest refused", "sets genErr after 1", 1},
};

// The SET requests the device has received, by request id (a retry of a
// lost request counts once).
size_t SetRequests(support::SimProcess& sim) {
    std::set<std::string> ids;
    for (const std::string& line : sim.Control("log").lines) {
        if (line.rfind("SET ", 0) != 0) continue;
        const size_t id = line.find(' ', 4) + 1;
        ids.insert(line.substr(id, line.find(' ', id) - id));
    }
    return ids.size();
}

// Whether a waiting dialog (a restart's count) is showing.
bool Waiting() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == "Please wait") return true;
    return false;
}

// Empties every status panel, so that what a press leaves there is its own.
void BlankStatus(QWidget& page) {
    for (QStatusBar* bar : page.findChildren<QStatusBar*>())
        for (QLabel* label : bar->findChildren<QLabel*>()) label->setText(QString());
}

// What one press left: the SET requests received by its end, the boxes it
// showed, the status texts it wrote.
struct PressEnd {
    size_t setRequests = 0;
    std::vector<std::string> boxes;
    std::vector<std::string> status;
    bool waiting = false;
};

class RefusedWrites : public pagetest::PageTest, public ::testing::WithParamInterface<sweep::SweptPage> {};

TEST_P(RefusedWrites, AFailureNeverReadsAsSuccess) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    ShortenTimeouts();
    const pagetest::PageStop& stop = GetParam().stop;
    for (const DeviceAnswer& answer : kAnswers) {
        // A command the device did not answer may have been carried out:
        // waiting for the device then is right, and not judged here.
        if (GetParam().commands && answer.lost) continue;
        SCOPED_TRACE(answer.name);
        Sim().Control("sets answer");
        std::vector<PressEnd> ends;
        pagetest::VisitHooks hooks;
        hooks.beforePress = [&](size_t press, QWidget& page) {
            if (press == 0) Sim().Control(answer.command);
            BlankStatus(page);
        };
        hooks.afterPress = [&](size_t, QWidget& page) {
            PressEnd end;
            end.setRequests = SetRequests(Sim());
            for (const std::string& text : pagetest::StatusTexts(page))
                if (!text.empty()) end.status.push_back(text);
            end.waiting = Waiting();
            ends.push_back(end);
        };
        const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop, hooks);
        for (size_t press = 0; press < ends.size(); ++press) {
            const size_t first = press == 0 ? 0 : visit.boxCountAfterPress[press - 1];
            ends[press].boxes.assign(visit.boxes.begin() + static_cast<long>(first),
                                     visit.boxes.begin() + static_cast<long>(visit.boxCountAfterPress[press]));
        }
        EXPECT_EQ(visit.problems, std::vector<std::string>{});
        EXPECT_FALSE(visit.closeRefused) << "the page would not close";
        size_t before = 0;
        for (size_t press = 0; press < ends.size(); ++press) {
            const PressEnd& end = ends[press];
            const bool failed = end.setRequests > before && end.setRequests > answer.takenFirst;
            before = end.setRequests;
            if (!failed) continue;
            const std::string where = stop.entry + ", press of " + stop.presses[press].button;
            for (const std::string& text : end.status)
                EXPECT_FALSE(sweep::SaysSuccess(text)) << where << ": status \"" << text << "\"";
            for (const std::string& box : end.boxes)
                EXPECT_FALSE(sweep::SaysSuccess(box)) << where << ": box \"" << box << "\"";
            EXPECT_FALSE(end.status.empty() && end.boxes.empty()) << where << ": the failure is named nowhere";
            EXPECT_FALSE(end.waiting) << where << ": a restart wait after a refused command";
        }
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
