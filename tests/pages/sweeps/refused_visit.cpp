#include "tests/pages/sweeps/refused_visit.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <cctype>

#include "platform/os/clock.h"
#include "tests/pages/menu_visit.h"
#include "tests/pages/sweeps/success_text.h"
#include "tests/support/sim_process.h"

namespace sweep {

namespace {

// Whether a waiting dialog (a restart's count) is showing.
bool Waiting() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == "Please wait") return true;
    return false;
}

// What one press left: the status texts it wrote (every text shown while
// it ran, read whenever the event loop woke, and what stood at its end),
// the boxes it showed, whether a restart wait was showing.
struct PressEnd {
    std::vector<std::string> shown;   // every status text while it ran and at its end
    std::vector<std::string> status;  // the status texts at its end
    std::vector<std::string> boxes;
    bool waiting = false;
};

// The device's clock of a visit: full while the device answers, so that a
// busy machine's simulator never meets a time-out; from the press that
// leaves SETs unanswered on, the device's time-outs pass at the module's
// scale, so that the lost ones end soon. The clock of the visit's start
// comes back at its end.
class VisitDeviceClock {
public:
    ~VisitDeviceClock() { os::SetDeviceTimeScale(scale_); }
    void DeviceGoesSilent() { os::SetDeviceTimeScale(std::min(scale_, os::TimeScale())); }

private:
    const double scale_ = os::DeviceTimeScale();
};

void NoteText(std::vector<std::string>& texts, const std::string& text) {
    if (!text.empty() && std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

std::vector<PressEnd> VisitPressing(support::SimProcess& sim, const pagetest::PageStop& stop,
                                    const std::string& command, size_t firstRefused, pagetest::Visit& visit) {
    std::vector<PressEnd> ends;
    // The press under way and its page: a text the page shows while a write
    // still waits (the loop runs then) is read as it stands.
    PressEnd during;
    QPointer<QWidget> pressed;
    const QMetaObject::Connection reading =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
            if (pressed == nullptr) return;
            for (const std::string& text : pagetest::StatusTexts(*pressed)) NoteText(during.shown, text);
        });
    VisitDeviceClock deviceClock;
    pagetest::VisitHooks hooks;
    hooks.beforePress = [&](size_t press, QWidget& page) {
        if (press == firstRefused && support::SilencesDevice(command)) deviceClock.DeviceGoesSilent();
        if (press == firstRefused) sim.Control(command);
        BlankStatus(page);
        during = PressEnd();
        pressed = &page;
    };
    hooks.afterPress = [&](size_t, QWidget& page) {
        PressEnd end = during;
        pressed = nullptr;
        for (const std::string& text : pagetest::StatusTexts(page)) {
            NoteText(end.status, text);
            NoteText(end.shown, text);
        }
        end.waiting = Waiting();
        ends.push_back(end);
    };
    visit = pagetest::VisitPage(sim, stop, hooks);
    QObject::disconnect(reading);
    for (size_t press = 0; press < ends.size() && press < visit.boxCountAfterPress.size(); ++press) {
        const size_t first = press == 0 ? 0 : visit.boxCountAfterPress[press - 1];
        ends[press].boxes.assign(visit.boxes.begin() + static_cast<long>(first),
                                 visit.boxes.begin() + static_cast<long>(visit.boxCountAfterPress[press]));
    }
    return ends;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// How the presses before the refused one ended (a chain that never started
// may have been kept from it by an earlier one that failed).
std::string EarlierEnds(const std::vector<PressEnd>& ends, size_t firstRefused) {
    std::string said;
    for (size_t press = 0; press < firstRefused && press < ends.size(); ++press) {
        said += "; press " + std::to_string(press + 1) + " ended with";
        for (const std::string& text : ends[press].status) said += " status \"" + text + "\"";
        for (const std::string& box : ends[press].boxes) said += " box \"" + box + "\"";
    }
    return said;
}

std::string Refusal(unsigned number) { return number % 2 == 0 ? "genErr" : "notWritable"; }

}  // namespace

void BlankStatus(QWidget& page) {
    for (QStatusBar* bar : page.findChildren<QStatusBar*>())
        for (QLabel* label : bar->findChildren<QLabel*>()) label->setText(QString());
}

std::vector<DeviceAnswer> DeviceAnswers(unsigned number) {
    const std::string status = Refusal(number);
    return {{"every SET refused (" + status + ")", "sets " + status, 0, 0, false},
            {"every SET unanswered", "sets lose", 0, 0, true},
            {"the first SET taken, the rest refused (" + status + ")", "sets " + status + " after 1", 1, 0, false},
            {"the first SET taken, the rest unanswered", "sets lose after 1", 1, 0, true},
            {"the first SET refused (" + status + "), the rest taken", "sets " + status + " for 1", 0, 1, false}};
}

DeviceAnswer OneRefused(unsigned number, size_t request) {
    const std::string status = Refusal(number);
    return {"SET request " + std::to_string(request + 1) + " alone refused (" + status + ")",
            "sets " + status + " after " + std::to_string(request) + " for 1", request, 1, false};
}

bool NamesFailure(const std::string& text) {
    const std::string lower = Lower(text);
    for (const char* word : {"error", "fail", "not written", "not sent", "does not answer", "timed out", "cannot",
                             "refuse", "not deleted", "not added", "missing"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

std::vector<size_t> RequestsPerPress(support::SimProcess& sim, const pagetest::PageStop& stop) {
    sim.Control("sets answer");
    const pagetest::Visit visit = pagetest::VisitPage(sim, stop);
    std::vector<size_t> requests;
    size_t before = 0;
    for (size_t count : visit.setRequestsAfterPress) {
        requests.push_back(count - before);
        before = count;
    }
    return requests;
}

std::vector<std::string> RefusalFaults(support::SimProcess& sim, const pagetest::PageStop& stop,
                                       const DeviceAnswer& answer, bool chain, size_t firstRefused,
                                       std::vector<size_t>* met) {
    sim.Control("sets answer");
    pagetest::Visit visit;
    const std::vector<PressEnd> ends = VisitPressing(sim, stop, answer.command, firstRefused, visit);
    std::vector<std::string> faults = visit.problems;
    for (const std::string& fault : pagetest::ValuesSetByThePage(visit)) faults.push_back(fault);
    if (visit.closeRefused) faults.push_back("the page would not close");
    size_t before = 0;
    size_t answerStart = 0;  // SET requests sent before the device answered so
    for (size_t press = 0; press < ends.size() && press < visit.setRequestsAfterPress.size(); ++press) {
        const PressEnd& end = ends[press];
        const size_t total = visit.setRequestsAfterPress[press];
        const size_t first = before;  // this press's requests: [first, total)
        before = total;
        if (press < firstRefused) {
            answerStart = total;
            continue;
        }
        // The first of this press's requests the device refused or lost,
        // counted from the answer's start.
        size_t refusedAt = SIZE_MAX;
        for (size_t request = first; request < total; ++request)
            if (answer.Refuses(request - answerStart)) {
                refusedAt = request - first;
                break;
            }
        if (refusedAt == SIZE_MAX) continue;
        if (met != nullptr) met->push_back(press);
        const std::string where = "press of " + stop.presses[press].button + ": ";
        for (const std::string& text : end.shown)
            if (SaysSuccess(text)) faults.push_back(where + "status \"" + text + "\"");
        for (const std::string& box : end.boxes)
            if (SaysSuccess(box)) faults.push_back(where + "box \"" + box + "\"");
        const bool named = std::any_of(end.status.begin(), end.status.end(), NamesFailure) ||
                           std::any_of(end.boxes.begin(), end.boxes.end(), NamesFailure);
        if (!named) {
            const std::string last = end.status.empty() ? std::string() : end.status.back();
            faults.push_back(where + "the failure is not named (last word: \"" + last + "\")");
        }
        if (end.waiting) faults.push_back(where + "a restart wait after a refused command");
        if ((chain || stop.presses[press].rewrites) && total - first > refusedAt + 1)
            faults.push_back(where + std::to_string(total - first) + " SET requests: the " +
                             (chain ? "chain" : "rewrite") + " went on after its refused request " +
                             std::to_string(refusedAt + 1));
    }
    if (chain && before == answerStart)
        faults.push_back("no chain started: the sweep saw nothing sent" + EarlierEnds(ends, firstRefused));
    return faults;
}

}  // namespace sweep
