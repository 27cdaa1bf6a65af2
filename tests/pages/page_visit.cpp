#include "tests/pages/page_visit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <utility>

#include "library/snmp/netsnmp_engine.h"
#include "platform/ui/dialog_service.h"
#include "shell/page_openers.h"
#include "tests/pages/menu_visit.h"
#include "tests/pages/page_test_support.h"
#include "tests/support/sim_process.h"

namespace pagetest {

namespace {

// The commands pages send at opening to have the device act ("E" stands for
// the device root).
const char* const kActingCommands[] = {
    "E.2.1.3.3.4.1.1.1.1",  // dot11ClientInformationRefresh
    "E.2.1.3.3.5.1.1.1.1",  // dot11WdsRefresh
    "E.3.1.4.1.0",          // refreshCurrentDynamicList
    "E.3.1.4.3.0",          // refreshCurrentStaticList
    "E.3.6.3.1.0",          // dot11PortListRefresh
};

// The press during which the item at `place` of a log came: `starts` holds
// the log's length when each press began.
size_t PressAt(const std::vector<size_t>& starts, size_t place) {
    size_t press = 0;
    while (press + 1 < starts.size() && starts[press + 1] <= place) ++press;
    return press;
}

// One visit under way: its steps run from the page's own loop, through
// timers, and stop once the visit is over (its page closed).
class Visitor : public std::enable_shared_from_this<Visitor> {
public:
    Visitor(support::SimProcess& sim, const PageStop& stop, const VisitHooks& hooks)
        : sim_(sim), stop_(stop), hooks_(hooks) {}

    Visit Run() {
        AnsweringDialogs dialogs(visit_.boxes, stop_.chosenFile);
        auto self = shared_from_this();
        When([] { return QApplication::activeModalWidget() != nullptr; },
             [self] {
                 self->page_ = QApplication::activeModalWidget();
                 self->WhenIdle([self] { self->Loaded(); }, "the page kept reading");
             },
             "the page did not open");
        if (!OpenRegisteredPage(stop_.entry)) visit_.problems.push_back("no page registered");
        over_ = true;
        return visit_;
    }

private:
    // Runs `then` once `ready` has held, checked every 20 ms; once the
    // module stalls without it (pagetest::StallGuard: a page that opens reads
    // for as long as its reads take), notes `what` and runs `then`.
    void When(std::function<bool()> ready, std::function<void()> then, std::string what,
              std::shared_ptr<pagetest::StallGuard> guard = std::make_shared<pagetest::StallGuard>()) {
        auto self = shared_from_this();
        QTimer::singleShot(20, [=] {
            if (self->over_) return;
            if (ready()) return then();
            if (guard->Stalled()) {
                self->visit_.problems.push_back(what);
                return then();
            }
            self->When(ready, then, what, guard);
        });
    }

    // Runs `then` once the module is idle: the page's reads (or writes) and
    // everything they led to are over.
    void WhenIdle(std::function<void()> then, std::string what) {
        auto self = shared_from_this();
        pagetest::WhenIdle([self, then, what](bool idle) {
            if (self->over_) return;
            if (!idle) self->visit_.problems.push_back(what);
            then();
        });
    }

    void Loaded() {
        if (page_ != nullptr) visit_.loadStatus = JoinedStatus(*page_);
        visit_.before = DeviceValues(sim_);
        sim_.Control("clearlog");
        journalFrom_ = SentValuesTotal();
        endsFrom_ = ActionEndsTotal();
        PressNext(0);
    }

    void PressNext(size_t next) {
        if (snmpengine::ExchangeWaiting()) {  // a user's click waits while the module waits
            auto self = shared_from_this();
            return (void)QTimer::singleShot(20, [self, next] { self->PressNext(next); });
        }
        if (page_ == nullptr || next == stop_.presses.size()) return Finish();
        const Press& press = stop_.presses[next];
        visit_.beforePress.push_back(next == 0 ? visit_.before : DeviceValues(sim_));
        setLinesBeforePress_.push_back(SetLines(sim_).size());
        sentBeforePress_.push_back(SentValuesTotal());
        endsBeforePress_.push_back(ActionEndsTotal());
        if (press.before) press.before(*page_);
        if (hooks_.beforePress) hooks_.beforePress(next, *page_);
        auto* button = page_->findChild<QAbstractButton*>(QString::fromStdString(press.button));
        if (button == nullptr && !press.button.empty()) visit_.problems.push_back("no button " + press.button);
        if (button != nullptr && button->isEnabled()) button->click();
        auto self = shared_from_this();
        WhenIdle(
            [self, next] {
                if (self->page_ != nullptr) {
                    self->visit_.statusAfterPress.push_back(JoinedStatus(*self->page_));
                    self->visit_.boxCountAfterPress.push_back(self->visit_.boxes.size());
                    self->visit_.setRequestsAfterPress.push_back(SetRequestCount(self->sim_));
                    if (self->hooks_.afterPress) self->hooks_.afterPress(next, *self->page_);
                }
                self->PressNext(next + 1);
            },
            "a press kept the page busy");
    }

    void Finish() {
        visit_.sets = SetLines(sim_);
        for (size_t line = 0; line < visit_.sets.size(); ++line)
            visit_.pressOfSet.push_back(PressAt(setLinesBeforePress_, line));
        visit_.after = DeviceValues(sim_);
        // The values sent since the load, the last ones the journal keeps.
        const std::vector<SentValue>& sent = SentValues();
        const size_t since = std::min(SentValuesTotal() - journalFrom_, sent.size());
        visit_.sent.assign(sent.end() - static_cast<long>(since), sent.end());
        for (size_t value = SentValuesTotal() - since; value < SentValuesTotal(); ++value)
            visit_.pressOfSent.push_back(PressAt(sentBeforePress_, value));
        const std::vector<ActionEnd>& ends = ActionEnds();
        const size_t endsSince = std::min(ActionEndsTotal() - endsFrom_, ends.size());
        visit_.ends.assign(ends.end() - static_cast<long>(endsSince), ends.end());
        for (size_t end = ActionEndsTotal() - endsSince; end < ActionEndsTotal(); ++end)
            visit_.pressOfEnd.push_back(PressAt(endsBeforePress_, end));
        Close(100);
    }

    // Asks the page to close as its close box does, again while it refuses;
    // a page refuses while an exchange of its own ends, so it is asked only
    // while the module is idle. One that refuses so triesLeft times, or
    // whose module stalls, is hidden.
    void Close(int triesLeft,
               std::shared_ptr<pagetest::StallGuard> guard = std::make_shared<pagetest::StallGuard>()) {
        if (over_ || page_ == nullptr || !page_->isVisible()) return;
        if (triesLeft == 0 || guard->Stalled()) {
            visit_.closeRefused = true;
            return page_->hide();
        }
        const bool idle = ModuleIdle();
        if (idle) page_->close();
        auto self = shared_from_this();
        QTimer::singleShot(20, [self, triesLeft, idle, guard] { self->Close(idle ? triesLeft - 1 : triesLeft, guard); });
    }

    support::SimProcess& sim_;
    const PageStop& stop_;
    VisitHooks hooks_;
    std::vector<size_t> sentBeforePress_;  // the journal's total when each press began
    std::vector<size_t> endsBeforePress_;  // the record of ends' total when each press began
    Visit visit_;
    QPointer<QWidget> page_;
    size_t journalFrom_ = 0;  // the values journaled before the first press
    size_t endsFrom_ = 0;     // the ends recorded before the first press
    std::vector<size_t> setLinesBeforePress_;  // SET lines logged before each press
    bool over_ = false;
};

}  // namespace

const std::vector<PageStop>& SavingPages() {
    static const std::vector<PageStop> pages = {
        {"Information1", {{"Btn_Sa"}}, false},
        {"hWirelessBand1", {{"Bt_Apply"}}},
        {"hLan1", {{"BT_LanCfgOk"}}, false},  // its own rule: an unknown address mode stops Save
        {"adPerformance1", {{"Bt_Apply_a"}}},
        {"Mac1", {{"Bt_Apply"}}},
        {"WLANPartition1", {{"Btn_Apply"}}},
        {"Ad_MultiSSID", {{"ApplyBtn"}}},
        {"DHCPServer1", {{"Bt_Apply"}}},
        {"Intrusion1", {{"Btn_Apply"}}, false},
        {"Scheduling1", {{"Btn_Apply"}}},
        {"QosSetting1", {{"Btn_Apply"}}},
        {"VlanSetting1", {{"Btn_Save"}, {"Btn_PvidApply"}}},
        {"mniAPArray1", {{"Bt_ArraySave"}}},
        // Save writes only what the user changed: untouched, it never writes.
        {"WebRedirection1", {{"Btn_Save", nullptr, true, true}}},
        {"ARPSpoofingPreventionSettings1", {{"Btn_Save"}}},
        {"mniTrafficControl1", {{"Bt_LinkApply"}, {"Bt_QosApply"}, {"Bt_TrafficApply"}}},
        {"tAdmin2", {{"OK"}}},
        {"Time", {{"Btn_Apply"}}},
        {"LogSettings1", {{"Bt_Apply"}}},
    };
    return pages;
}

std::map<std::string, std::string> DeviceValues(support::SimProcess& sim) {
    std::map<std::string, std::string> values;
    for (const std::string& line : sim.Control("values").lines) values[line.substr(0, line.find('='))] = line;
    return values;
}

std::vector<std::string> SetLines(support::SimProcess& sim) {
    std::vector<std::string> sets;
    for (const std::string& line : sim.Control("log").lines)
        if (line.rfind("SET ", 0) == 0) sets.push_back(line);
    return sets;
}

size_t SetRequestCount(support::SimProcess& sim) {
    std::set<std::string> ids;
    for (const std::string& line : sim.Control("log").lines) {
        if (line.rfind("SET ", 0) != 0) continue;
        const size_t id = line.find(' ', 4) + 1;
        ids.insert(line.substr(id, line.find(' ', id) - id));
    }
    return ids.size();
}

Visit VisitPage(support::SimProcess& sim, const PageStop& stop, const VisitHooks& hooks) {
    return std::make_shared<Visitor>(sim, stop, hooks)->Run();
}

std::vector<std::string> Bindings(const std::string& line) {
    std::vector<std::string> bindings;
    const std::string start = " 1.3.6.1.";
    for (size_t at = line.find(start); at != std::string::npos;) {
        const size_t next = line.find(start, at + 1);
        bindings.push_back(line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    return bindings;
}

bool ActingCommand(const std::string& oid) {
    for (const char* command : kActingCommands)
        if (oid == DeviceOid(command)) return true;
    return false;
}

namespace {

// The octets of a logged string value: plain, or quoted with \xHH, \\ and
// \" escapes.
std::string LoggedOctets(const std::string& token) {
    if (token.size() < 2 || token.front() != '"' || token.back() != '"') return token;
    std::string octets;
    for (size_t i = 1; i + 1 < token.size(); ++i) {
        if (token[i] != '\\') {
            octets += token[i];
        } else if (token[i + 1] == 'x' && i + 3 < token.size()) {
            octets += static_cast<char>(std::stoi(token.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            octets += token[++i];
        }
    }
    return octets;
}

// A MAC address object is written as an octet string and held as "mac:HEX":
// the same value when the octets are the held address.
bool SameMacValue(const std::string& binding, const std::string& before) {
    const size_t equals = binding.find('=');
    if (equals == std::string::npos) return false;  // not a binding of its own
    const std::string oid = binding.substr(0, equals);
    const std::string stringPrefix = "=string:", macPrefix = oid + "=mac:";
    if (binding.compare(equals, stringPrefix.size(), stringPrefix) != 0 || before.rfind(macPrefix, 0) != 0) return false;
    static const char hex[] = "0123456789ABCDEF";
    std::string written;
    for (unsigned char c : LoggedOctets(binding.substr(equals + stringPrefix.size()))) {
        written += hex[c >> 4];
        written += hex[c & 15];
    }
    std::string held = before.substr(macPrefix.size());
    for (char& c : held) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return written == held;
}

// Whether a press before `press` changed the page's controls as the
// user's choice.
bool AfterAChoice(const PageStop& stop, size_t press) {
    for (size_t earlier = 0; earlier < press && earlier < stop.presses.size(); ++earlier)
        if (stop.presses[earlier].picks) return true;
    return false;
}

// Whether the press typed the value into an edit first.
bool Typed(const PageStop& stop, size_t press, const std::string& value) {
    if (press >= stop.presses.size()) return false;
    for (const std::string& typed : stop.presses[press].typed)
        if (PlainValue(typed) == PlainValue(value)) return true;
    return false;
}

// Whether the user had chosen anything by the time of the press: done what
// the press or an earlier one does first (chosen a listed row, clicked a
// radio button), or pressed a button that changes controls as a choice.
bool UserChose(const PageStop& stop, size_t press) {
    for (size_t earlier = 0; earlier <= press && earlier < stop.presses.size(); ++earlier)
        if (stop.presses[earlier].before) return true;
    return AfterAChoice(stop, press);
}

// Whether the write road sent the object as a command, derived it by a rule
// the page's action declared, or filled it from a choice of the user's (a
// listed row chosen, controls a press changed as the user's choice, values
// the press typed). A value
// the road calls mirrored or picked when the user chose nothing is the
// page's own doing: it is not excused. Nor is a table cell mirrored after a
// row was chosen: a chosen row written back untouched keeps its cells as
// the device holds them; only scalars (the fields an action object adds a
// row from) take the chosen row's values; a cell takes what the press typed.
bool SentByRule(const Visit& visit, const PageStop& stop, const std::string& oid) {
    const bool scalar = oid.size() > 2 && oid.compare(oid.size() - 2, 2, ".0") == 0;
    for (size_t k = 0; k < visit.sent.size(); ++k) {
        const SentValue& value = visit.sent[k];
        const size_t press = k < visit.pressOfSent.size() ? visit.pressOfSent[k] : 0;
        const bool excused = value.kind == SentKind::Derived || value.kind == SentKind::Command ||
                             (value.kind == SentKind::Mirrored && UserChose(stop, press) && scalar) ||
                             (value.kind == SentKind::Picked && AfterAChoice(stop, press)) ||
                             ((value.kind == SentKind::Picked || value.kind == SentKind::Mirrored) &&
                              Typed(stop, press, value.value));
        if (!excused) continue;
        const std::string column = value.oid.rfind('.', 0) == 0 ? value.oid.substr(1) : value.oid;
        // The object as the road names it: a column or scalar (its instance
        // follows), or already the instance (a list of single instances).
        if (oid.compare(0, column.size(), column) == 0 && (oid.size() == column.size() || oid[column.size()] == '.'))
            return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> ChangedBindings(const Visit& visit, const PageStop& stop) {
    std::vector<std::string> changed;
    for (size_t k = 0; k < visit.sets.size(); ++k) {
        const std::string& set = visit.sets[k];
        // What the device held when the press that sent it began: an earlier
        // press may have moved rows.
        const size_t press = k < visit.pressOfSet.size() ? visit.pressOfSet[k] : 0;
        const std::map<std::string, std::string>& held =
            press < visit.beforePress.size() ? visit.beforePress[press] : visit.before;
        for (const std::string& binding : Bindings(set)) {
            const std::string oid = binding.substr(0, binding.find('='));
            if (ActingCommand(oid) || SentByRule(visit, stop, oid)) continue;
            auto found = held.find(oid);
            const std::string before = found == held.end() ? "<no such object>" : found->second;
            if (binding != before && !SameMacValue(binding, before))
                changed.push_back("written " + binding + ", held " + before + ", in: " + set);
        }
    }
    return changed;
}

std::vector<std::string> ValuesSetByThePage(const Visit& visit) {
    std::vector<std::string> faults;
    for (const SentValue& value : visit.sent)
        if (value.kind == SentKind::SetByPage)
            faults.push_back(value.page + " (" + value.action + ") put " + value.object + " = \"" + value.rule +
                             "\" on its own, by no rule of its action");
    return faults;
}

std::vector<std::string> TypedNotSent(const Visit& visit, const PageStop& stop) {
    std::vector<std::string> faults;
    for (size_t press = 0; press < stop.presses.size(); ++press) {
        if (std::find(visit.pressOfSet.begin(), visit.pressOfSet.end(), press) == visit.pressOfSet.end()) continue;
        for (const std::string& typed : stop.presses[press].typed) {
            bool sent = false;
            for (size_t k = 0; k < visit.sent.size() && k < visit.pressOfSent.size() && !sent; ++k)
                sent = visit.pressOfSent[k] == press && visit.sent[k].kind != SentKind::SetByPage &&
                       PlainValue(visit.sent[k].value) == PlainValue(typed);
            if (!sent)
                faults.push_back("the press of " + stop.presses[press].button + " wrote, but not \"" + typed +
                                 "\", typed for it");
        }
    }
    return faults;
}

std::string JoinedStatus(const QWidget& page) {
    std::string joined;
    for (const std::string& text : StatusTexts(page)) joined += (joined.empty() ? "" : " | ") + text;
    return joined;
}

std::string PlainValue(const std::string& value) {
    std::string plain;
    for (char c : value)
        if (std::isalnum(static_cast<unsigned char>(c))) plain += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return plain;
}

}  // namespace pagetest
