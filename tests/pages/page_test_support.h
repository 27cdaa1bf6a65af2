#pragma once
// What the page tests share: a fixture that starts the simulated access
// point, makes the process's SNMP session point at it (SNMPv2c with the
// simulator's communities unless a test picks another way of talking), opens
// pages the way the menu does and reads the simulator's PDU log. Message
// boxes go to the scripted dialog service of uitest::UiTest; time runs twenty
// times faster.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace ui {
class ComboBox;
class ListItem;
class ListView;
}
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/sim_process.h"

namespace pagetest {

// One way of talking to the simulator.
struct Access {
    const char* name;
    int version;          // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3 (MD5 + DES authPriv user)
};
extern const Access kV1;
extern const Access kV2c;
extern const Access kV3AuthPriv;
// How test names show it.
void PrintTo(const Access& access, std::ostream* out);

// What the page's close query says now, as its close box asks it (true for a
// page without one).
bool AllowsClosing(const ui::Form& page);
// Whether the page is idle now (PageTest::Settle): none of its groups waits
// for an answer and the page would let itself be closed.
template <typename Page>
bool Idle(const Page& page) {
    return !page.Groups.AnyBusy() && AllowsClosing(page);
}

class PageTest : public uitest::UiTest {
protected:
    PageTest();
    // The simulator started with these options added to its standard ones,
    // e.g. "--fixture" and a file: a fixture whose every test needs them
    // starts one simulator, not one to restart.
    explicit PageTest(const std::vector<std::string>& simArguments);
    ~PageTest() override;
    // Fails the test when a page changed a value it writes on its own,
    // without a rule or mirror its action declares (write_action.h).
    void TearDown() override;

    bool Started() const { return started_; }
    support::SimProcess& Sim() { return sim_; }
    // Pages made after this talk to the simulator this way.
    void UseAccess(const Access& access);
    // Starts the simulator again with these options added to its standard
    // ones (in place of those of an earlier restart), e.g. "--fixture" and a
    // file; pages made after this talk to the new one.
    void RestartSim(const std::vector<std::string>& arguments);
    // Starts the simulator again on the standard object data without the
    // named object: a device that lacks it.
    void RestartSimWithout(const std::string& objectName);
    // The same without several objects and with these options added, e.g. a
    // fixture that defines them anew with other rows.
    void RestartSimWithout(const std::vector<std::string>& objectNames, const std::vector<std::string>& arguments);
    // Starts the simulator again with a fixture of these lines (object
    // values, "retype" lines: sim/objects/README).
    void RestartSimWithFixture(const std::string& lines);


    // Runs the loop until the page is idle: none of its groups waits for an
    // answer (its load, a walk, a write), the page would let itself be closed
    // (a page refuses while an exchange of its own runs that no group shows:
    // a detection, a survey, a file's transfer chain), and no step it posted
    // to itself is still to run (the command a detection sends once the page
    // shows); false when it stayed busy past the generous bound.
    template <typename Page>
    bool Settle(const Page& page) {
        return RunUntilIdle([&page] { return Idle(page); });
    }
    // Runs the loop until `idle` holds and still holds once what is due now
    // has run.
    bool RunUntilIdle(const std::function<bool()>& idle);

    // One control command that must succeed. A command that leaves requests
    // unanswered (down, drop, lose, a delay of a second or more, restart ...)
    // shortens the device's time-outs (ShortenDeviceTimeouts): the test waits
    // them out. One that makes the device fail its transfers by leaving the
    // module waiting (a stall, a request for another file) bounds them to
    // kFailedTransferWaitMs: the module's patience with the transfer (three
    // waits) or its start wait passes in seconds, while no exchange waits less
    // than its whole time-out or that much. A command that makes the device
    // answer again ("up", "delay 0", "tftpfault none" ...) gives them back
    // whole.
    void Control(const std::string& command);
    static constexpr int kFailedTransferWaitMs = 3000;
    // The simulator's value of an object ("E" stands for the device root).
    std::string Value(const std::string& oid);
    void SetValue(const std::string& oid, const std::string& value);
    // The varbinds of every logged PDU of that type ("SET", "GET"), one
    // string per PDU: "<oid>=<syntax>:<value> ..." as the simulator logs them.
    std::vector<std::string> Logged(const std::string& type);
    // The same with each PDU's request id: the copies a request's retries
    // sent carry the request's id.
    struct LoggedPdu {
        std::string requestId;
        std::string varbinds;
    };
    std::vector<LoggedPdu> LoggedPdus(const std::string& type);
    // Shows the form and saves its picture as <name>.png into the folder
    // VAP_PAGE_PICTURE_DIR names (nothing without it): how a page is looked
    // at beside its designed places.
    void SavePicture(ui::Form& form, const std::string& name);
    // The message the page shows on its status bar (the first bar it owns,
    // for pages with one per tab).
    static std::string Status(const ui::Form& page);

private:
    void StartSim();

    support::SimProcess sim_;
    std::string folder_;
    std::string objects_;  // the object data of RestartSimWithout
    bool started_ = false;
};

// A page made as the menu makes it (its pointer set before its creation step
// runs), not shown; Close or the end of the scope deletes it and clears the
// pointer, as the menu does after the modal loop.
template <class Page>
class OpenedPage {
public:
    explicit OpenedPage(Page*& pointer) : pointer_(pointer) {
        pointer_ = new Page(nullptr);
        pointer_->Create();
    }
    ~OpenedPage() { Close(); }
    OpenedPage(const OpenedPage&) = delete;
    OpenedPage& operator=(const OpenedPage&) = delete;

    void Close() {
        delete pointer_;
        pointer_ = nullptr;
    }
    Page* operator->() const { return pointer_; }
    Page& operator*() const { return *pointer_; }

private:
    Page*& pointer_;
};

// The full OID of an object below the device root ("E.2.1..." or ".2.1...").
std::string DeviceOid(const std::string& oid);

// ---- combo boxes as the tests set them up and use them ----------------------
using Texts = std::vector<std::string>;
// The entries, in order.
Texts Items(const ui::ComboBox* combo);
// Replaces the entries.
void Fill(ui::ComboBox* combo, const Texts& items);

// ---- list views as the tests read them -------------------------------------
// A row's caption and cells, joined by separator.
std::string RowText(const ui::ListItem& row, const std::string& separator);
// Every row of the view so.
Texts ListRows(const ui::ListView& view, const std::string& separator);
// The column captions, in order; their widths added up; the width the view
// shows its columns in (inside its frame), to tell whether every column is
// in view.
Texts ColumnCaptions(const ui::ListView& view);
int ColumnsWidth(const ui::ListView& view);
int ListInnerWidth(const ui::ListView& view);
// Selects the entry with that text as the program would (no change event);
// "" selects none. A text no entry has fails the test.
void Select(ui::ComboBox* combo, const std::string& text);
// As the user picks an entry: the selection, then the combo's change event.
void Pick(ui::ComboBox* combo, const std::string& text);

}  // namespace pagetest
