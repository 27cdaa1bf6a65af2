#pragma once
// One visit of a page as the menu opens it: the page runs its own modal
// loop, loads, and its write buttons are pressed one after another (each
// after what the user does first: pick a listed row, type a value), every
// box answered as its first button would (OK, Yes) and file dialogs
// cancelled or answered with the stop's file; then the page is closed as its close box closes it. What the
// device held before the first press, the SETs it received afterwards, the
// boxes and the status lines are kept for the test to judge.
//
//   const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop);
//   for (const std::string& changed : pagetest::ChangedBindings(visit, stop)) ADD_FAILURE() << changed;

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pages/common/write_ends.h"
#include "pages/common/write_journal.h"
#include "platform/ui/dialog_service.h"

namespace support {
class SimProcess;
}

namespace pagetest {

// A row of a device table: its entry ("E.3.7.2.5.1"), and the row holding
// `text` in a cell when the press begins (an earlier press may have moved
// it), or else its index ("5").
struct ChosenRow {
    std::string entry;
    std::string index;
    std::string text = "";
};

// One press of a page's button, after what the user does before it (a
// press without a button is that alone: showing a tab).
struct Press {
    std::string button;
    std::function<void(QWidget& page)> before = nullptr;
    bool writes = true;  // false for a step that only prepares the next press (Edit opens the editor)
    // The page refuses this press when nothing was changed (a row written
    // back as it is): untouched, it never writes, and the sweeps say so
    // rather than judge it.
    bool refusedUnchanged = false;
    // Rows the press takes out of or puts into the device's tables (a Delete
    // takes the chosen row, Delete all every listed one, a list's Add puts
    // one): the sweeps allow exactly these, and no other row may change.
    int removes = 0;  // kEveryRow: every row in use
    int adds = 0;
    // The press changes the page's controls as the user's choice (Clear all
    // unticks every switch): what the presses after it send from those
    // controls is the user's, not the device's.
    bool picks = false;
    // The press has the device act on what it lists (a detection, a mark
    // that classes a listed access point): the lists the device fills may
    // change; its settings still change only as a SET wrote them.
    bool acts = false;
    // The device's row the user chose before a Delete or a change of that
    // row (the fixtures put it at a known index, past free rows): the sweeps
    // require that a Delete takes out this row, and only it, and that a
    // change writes no other row of its table and leaves the row holding
    // what the press writes (`reaches`).
    ChosenRow chosen = {};
    // The texts the press types first into the page's edits, as the user
    // would (a new entry, a changed name), or the values it picks as the
    // page shows them (a ticked box's "Enable"): a value the road sends as
    // the user's pick (or mirrored from the edits) is the user's when it is
    // one of them.
    std::vector<std::string> typed = {};
    // What the device must hold, once the press wrote, in an object the
    // press changed or wrote: the texts typed, a state picked as the device
    // holds it ("1").
    std::vector<std::string> reaches = {};
    // The press rewrites the chosen row by deleting it and adding it again:
    // nothing may follow a refused request of it (no add after a refused
    // delete).
    bool rewrites = false;
};

// A press that takes out every row in use of a table (Delete all).
constexpr int kEveryRow = -1;

// A page with write buttons: the menu entry that opens it, its presses in
// order, and whether it shows settings from option lists or switches (then a
// number none of them has is named in its status line). What a press writes
// otherwise than as read, the page's action declares (the write journal).
struct PageStop {
    std::string entry;
    std::vector<Press> presses;
    bool showsListedNumbers = true;
    std::string chosenFile = "";  // what a file dialog answers ("": cancelled)
    // Fixture files (below tests/pages) that give the device what the presses
    // need to write: listed rows that pass the page's checks, the switches
    // that enable a button. The sweeps load them over the device's state.
    std::vector<std::string> fixtures = {};
    // Device states the presses' known faults need, built on purpose (a
    // periodic re-key with a one-digit start hour, a cipher the wireless
    // mode lacks): the sweeps load one set of fixture files over each drawn
    // state in turn, after `fixtures`, and draw at least one state per set.
    std::vector<std::vector<std::string>> combinations = {};
};

// Every page with a write button: its Save (Apply, OK) buttons on each tab.
const std::vector<PageStop>& SavingPages();

// What one visit saw.
struct Visit {
    std::vector<std::string> problems;            // what went wrong with the visit itself
    std::string loadStatus;                       // the status lines once the load was over
    std::map<std::string, std::string> before;    // every object before the first press, by OID
    std::vector<std::string> sets;                // the SET lines the device logged after it
    std::vector<size_t> pressOfSet;               // for each SET line, the press that sent it
    std::vector<std::map<std::string, std::string>> beforePress;  // every object just before each press
    std::vector<std::string> boxes;               // every box, "caption: text"
    std::vector<std::string> statusAfterPress;    // the status lines after each press, joined
    std::vector<size_t> boxCountAfterPress;       // how many boxes there were by the end of each press
    std::vector<size_t> setRequestsAfterPress;    // SET requests received by the end of each press
    std::map<std::string, std::string> after;     // every object once the last press was over
    std::vector<SentValue> sent;                  // what the write road sent after the load, by kind
    std::vector<size_t> pressOfSent;              // for each sent value, the press that sent it
    std::vector<ActionEnd> ends;                  // how each action of the write road ended after the load
    std::vector<size_t> pressOfEnd;               // for each end, the press it came in
    bool closeRefused = false;                    // the page would not close in the end
};

// Answers every box as its first button would (OK, Yes) and records it;
// file dialogs choose the given file, or are cancelled when it is "".
class AnsweringDialogs : public ui::DialogService {
public:
    AnsweringDialogs(std::vector<std::string>& boxes, std::string file)
        : boxes_(boxes), file_(std::move(file)), previous_(ui::SetDialogService(this)) {}
    ~AnsweringDialogs() override { ui::SetDialogService(previous_); }
    AnsweringDialogs(const AnsweringDialogs&) = delete;
    AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;

    ui::Answer ShowMessageBox(const std::string& caption, const std::string& text, ui::Buttons buttons,
                              ui::Icon) override {
        boxes_.push_back(caption + ": " + text);
        return buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
    }
    bool ChooseOpenFile(const ui::FileDialogRequest&, std::string& path) override { return Choose(path); }
    bool ChooseSaveFile(const ui::FileDialogRequest&, std::string& path) override { return Choose(path); }
    void Beep() override {}

private:
    bool Choose(std::string& path) const {
        if (file_.empty()) return false;
        path = file_;
        return true;
    }

    std::vector<std::string>& boxes_;
    std::string file_;
    ui::DialogService* previous_;
};

// Every object of the device, by OID, as "<oid>=<syntax>:<value>".
std::map<std::string, std::string> DeviceValues(support::SimProcess& sim);

// The SET lines the device has logged since its log was last cleared
// ("SET v2c 12 <oid>=<syntax>:<value> ...").
std::vector<std::string> SetLines(support::SimProcess& sim);

// The SET requests the device has received since its log was last cleared,
// by request id (a retry of a lost request counts once).
size_t SetRequestCount(support::SimProcess& sim);

// What a test does around each press.
struct VisitHooks {
    std::function<void(size_t press, QWidget& page)> beforePress = nullptr;
    std::function<void(size_t press, QWidget& page)> afterPress = nullptr;
};

// Visits the page of the stop against the simulator `sim`.
Visit VisitPage(support::SimProcess& sim, const PageStop& stop, const VisitHooks& hooks = {});

// The bindings of a logged PDU line ("SET v2c 12 <oid>=<syntax>:<value> ..."),
// each as "<oid>=<syntax>:<value>".
std::vector<std::string> Bindings(const std::string& line);

// The commands pages send at opening to have the device act; none changes a
// setting.
bool ActingCommand(const std::string& oid);

// Every binding of the visit's SETs that carries a value the device did not
// hold when its press began, each with the value held and the SET it came
// in. Left aside: acting commands, and what the write road sent as a
// command, derived by a rule the page's action declared (the write journal
// names the rule) or filled from a choice of the user's (a row chosen, or
// controls a press of the stop changed as the user's choice).
std::vector<std::string> ChangedBindings(const Visit& visit, const PageStop& stop);

// Every value the page changed on its own, by no rule of its action (the
// road sent the device's value instead): a fault of the page.
std::vector<std::string> ValuesSetByThePage(const Visit& visit);

// Every text a press typed (or picked in a list) that no value the press
// sent carries, though the press wrote: a typed field the page dropped.
std::vector<std::string> TypedNotSent(const Visit& visit, const PageStop& stop);

// The status line texts of a page, joined by " | ".
std::string JoinedStatus(const QWidget& page);

// A value as typed, sent or held, for comparing them: its letters and
// digits, in capitals ("00:90:7a:00:00:07" is "00907A000007",
// "string:\"ab\"" holds "AB" after its syntax).
std::string PlainValue(const std::string& value);

}  // namespace pagetest
