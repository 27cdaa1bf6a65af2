#include "tests/pages/sweeps/refused_visit.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QWidget>

#include <set>

#include "tests/pages/menu_visit.h"
#include "tests/pages/sweeps/success_text.h"
#include "tests/support/sim_process.h"

namespace sweep {

namespace {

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

// Empties every status panel, so that what a press leaves there is its own.
void BlankStatus(QWidget& page) {
    for (QStatusBar* bar : page.findChildren<QStatusBar*>())
        for (QLabel* label : bar->findChildren<QLabel*>()) label->setText(QString());
}

// Whether a waiting dialog (a restart's count) is showing.
bool Waiting() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == "Please wait") return true;
    return false;
}

// What one press left: the SET requests received by its end, the status
// texts it wrote, the boxes it showed, whether a restart wait was showing.
struct PressEnd {
    size_t setRequests = 0;
    std::vector<std::string> status;
    std::vector<std::string> boxes;
    bool waiting = false;
};

std::vector<PressEnd> VisitPressing(support::SimProcess& sim, const pagetest::PageStop& stop,
                                    const DeviceAnswer& answer, size_t firstRefused, pagetest::Visit& visit) {
    std::vector<PressEnd> ends;
    pagetest::VisitHooks hooks;
    hooks.beforePress = [&](size_t press, QWidget& page) {
        if (press == firstRefused) sim.Control(answer.command);
        BlankStatus(page);
    };
    hooks.afterPress = [&](size_t, QWidget& page) {
        PressEnd end;
        end.setRequests = SetRequests(sim);
        for (const std::string& text : pagetest::StatusTexts(page))
            if (!text.empty()) end.status.push_back(text);
        end.waiting = Waiting();
        ends.push_back(end);
    };
    visit = pagetest::VisitPage(sim, stop, hooks);
    for (size_t press = 0; press < ends.size(); ++press) {
        const size_t first = press == 0 ? 0 : visit.boxCountAfterPress[press - 1];
        ends[press].boxes.assign(visit.boxes.begin() + static_cast<long>(first),
                                 visit.boxes.begin() + static_cast<long>(visit.boxCountAfterPress[press]));
    }
    return ends;
}

}  // namespace

std::vector<DeviceAnswer> DeviceAnswers(unsigned number) {
    if (number % 2 == 0)
        return {{"every SET refused (genErr)", "sets genErr", 0, false},
                {"every SET unanswered", "sets lose", 0, true},
                {"the first SET taken, the rest refused (genErr)", "sets genErr after 1", 1, false}};
    return {{"every SET refused (notWritable)", "sets notWritable", 0, false},
            {"every SET unanswered", "sets lose", 0, true},
            {"the first SET taken, the rest refused (notWritable)", "sets notWritable after 1", 1, false}};
}

std::vector<std::string> RefusalFaults(support::SimProcess& sim, const pagetest::PageStop& stop,
                                       const DeviceAnswer& answer, bool chain, size_t firstRefused) {
    sim.Control("sets answer");
    pagetest::Visit visit;
    const std::vector<PressEnd> ends = VisitPressing(sim, stop, answer, firstRefused, visit);
    std::vector<std::string> faults = visit.problems;
    if (visit.closeRefused) faults.push_back("the page would not close");
    size_t before = 0;
    size_t answeredSo = 0;  // SET requests sent before the device answered so
    for (size_t press = 0; press < ends.size(); ++press) {
        const PressEnd& end = ends[press];
        const size_t sent = end.setRequests - before;
        before = end.setRequests;
        if (press < firstRefused) {
            answeredSo = end.setRequests;
            continue;
        }
        const bool failed = sent > 0 && end.setRequests - answeredSo > answer.takenFirst;
        if (!failed) continue;
        const std::string where = "press of " + stop.presses[press].button + ": ";
        for (const std::string& text : end.status)
            if (SaysSuccess(text)) faults.push_back(where + "status \"" + text + "\"");
        for (const std::string& box : end.boxes)
            if (SaysSuccess(box)) faults.push_back(where + "box \"" + box + "\"");
        if (end.status.empty() && end.boxes.empty()) faults.push_back(where + "the failure is named nowhere");
        if (end.waiting) faults.push_back(where + "a restart wait after a refused command");
        if (chain && sent > answer.takenFirst + 1)
            faults.push_back(where + std::to_string(sent) + " SET requests: the chain went on after its refused step");
    }
    if (chain && before == answeredSo) faults.push_back("no chain started: the sweep saw nothing sent");
    return faults;
}

}  // namespace sweep
