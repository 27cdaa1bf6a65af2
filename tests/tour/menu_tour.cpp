#include "tests/tour/menu_tour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <chrono>
#include <set>
#include <utility>

#include "library/snmp/netsnmp_engine.h"
#include "library/tftp/armed_transfer.h"
#include "library/snmp_binding/request.h"
#include "library/snmp_binding/request_to_edits.h"
#include "platform/ui/application.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/post.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "shell/main_form.h"

namespace tour {

namespace {

using Clock = std::chrono::steady_clock;

// The entries with a handler that opens no page: the device commands, the
// About box, the hidden MIB-II entries that do nothing, and Exit.
const std::set<std::string> kNotPages = {"SaveandActivate1", "DiscardChanges1", "About1",
                                         "IPCounters1",      "IPRouting1",      "IPAddressTable1",
                                         "ICMPCounters1",    "UDPCounters1",    "SNMPCounters1",
                                         "Exit1"};

// Checks in a row that must find the page idle: a call Qt itself queued (a
// deferred delete, a show event) runs between them.
constexpr int kIdleChecks = 3;

// Only against a module that hangs: a page reading an answering device, or
// a start-up, never comes near it, however busy the machine.
constexpr int kHangGuardMs = 180000;

// How often a page that refuses to close while idle is asked again.
constexpr int kCloseTries = 10;

// How many of the main window's timers run: they always do (the probe, the
// lamps, the poll), while a page's timers run only while it has work left.
int MainWindowTimers(const TMainForm& window) {
    int running = 0;
    for (int i = 0; i < window.ComponentCount(); ++i)
        if (auto* timer = dynamic_cast<const ui::Timer*>(window.ComponentAt(i)))
            running += timer->Enabled() && timer->Interval() > 0 ? 1 : 0;
    return running;
}

// Runs `then` from the message loop once `ready` holds, checked every 20 ms;
// after kHangGuardMs without it, records `what` as a problem and runs `then`.
void When(std::function<bool()> ready, std::function<void()> then, std::string what,
          std::vector<std::string>& problems, Clock::time_point started = Clock::now()) {
    QTimer::singleShot(20, [=, &problems] {
        if (ready()) return then();
        if (Clock::now() - started > std::chrono::milliseconds(kHangGuardMs)) {
            problems.push_back(what);
            return then();
        }
        When(ready, then, what, problems, started);
    });
}

// The page entries of the menu, depth first (menu order).
void CollectPageEntries(const ui::Component& parent, std::vector<ui::MenuItem*>& entries) {
    for (int i = 0; i < parent.ComponentCount(); ++i) {
        auto* entry = dynamic_cast<ui::MenuItem*>(parent.ComponentAt(i));
        if (entry == nullptr) continue;
        if (entry->OnClick && kNotPages.count(entry->Name()) == 0) entries.push_back(entry);
        CollectPageEntries(*entry, entries);
    }
}

ui::MenuItem* FindEntry(const ui::Component& parent, const std::string& name) {
    for (int i = 0; i < parent.ComponentCount(); ++i) {
        auto* entry = dynamic_cast<ui::MenuItem*>(parent.ComponentAt(i));
        if (entry == nullptr) continue;
        if (entry->Name() == name) return entry;
        if (ui::MenuItem* found = FindEntry(*entry, name)) return found;
    }
    return nullptr;
}

}  // namespace

const MenuPage kMenuPages[30] = {
    {"Information1", "FM_Information"},
    {"hWirelessBand1", "FM_Wirless"},
    {"hLan1", "FM_LanCfg"},
    {"adPerformance1", "FM_Performace"},
    {"Mac1", "FM_FilterMACACL"},
    {"WLANPartition1", "FM_WLANPart"},
    {"Ad_MultiSSID", "FM_MultiSSIDNewForm"},
    {"DHCPServer1", "FM_DHCP"},
    {"Intrusion1", "FM_RogueAP"},
    {"Scheduling1", "FM_Scheduling"},
    {"QosSetting1", "FM_QosSetting"},
    {"VlanSetting1", "FM_VlanSetting"},
    {"mniAPArray1", "FM_APArray"},
    {"WebRedirection1", "FM_WebRedirection"},
    {"ARPSpoofingPreventionSettings1", "FM_ARPSpoofing"},
    {"mniLocalRADIUSServer1", "FM_LRADIUSSer"},
    {"mniTrafficControl1", "FM_TrafficCtrl"},
    {"tAdmin2", "FM_Admin2"},
    {"tSystem2", "FM_Sytem"},
    {"Firmware1", "FM_Firmware"},
    {"Time", "FM_Time"},
    {"tUpdate2", "FM_CfgFile"},
    {"stDeviceInfo2", "FM_DevInfo"},
    {"Client1", "ClientInformation"},
    {"WDSInformation1", "FM_WDSInfo"},
    {"Ethernet1", "FM_Static"},
    {"WLAN1", "FM_StatWLAN"},
    {"ViewLog1", "LogForm"},
    {"LogSettings1", "LogSetForm"},
    {kHandlerOnly, "FM_Group"},
};

// The exchanges the main window keeps going whatever a page does: its
// probe and its poll. Against a device that answers seconds late they are
// on their way nearly all the time.
int BackgroundExchanges(const TMainForm& window) {
    int pending = window.ProbeRequest ? window.ProbeRequest->pendingCount : 0;
    for (const VkSNMPRequest2Edits* poll : {window.LanAddressRequest.get(), window.LedRequest.get()})
        pending += poll != nullptr ? poll->request.pendingCount : 0;
    return pending;
}

bool SnmpIdle(const TMainForm& window) { return snmpengine::OutstandingCount() == BackgroundExchanges(window); }

bool PageIdle(const TMainForm& window) {
    return SnmpIdle(window) && !snmpengine::ExchangeWaiting() && !ui::PostedCallsPending() &&
           ui::RunningOwnedTimers() == MainWindowTimers(window) && VkArmedTransfer::BusyCount() == 0;
}

std::vector<Stop> EveryPage(const TMainForm& window) {
    std::vector<ui::MenuItem*> entries;
    CollectPageEntries(*window.MainMenu1, entries);
    std::vector<Stop> stops;
    for (ui::MenuItem* entry : entries) stops.push_back({entry->Name()});
    stops.push_back({kHandlerOnly});
    return stops;
}

Tour::Tour(TMainForm& window, std::vector<Stop> stops) : window_(window), stops_(std::move(stops)) {}

void Tour::Begin() {
    When([this] { return StartupAnswered(); }, [this] { Start(); }, "the start-up reads were not answered",
         problems);
}

bool Tour::StartupAnswered() const {
    return window_.MainStatusBar->SimpleText().rfind(kStartupAnswered, 0) == 0 && PageIdle(window_) &&
           !window_.LanAddress().empty();
}

void Tour::Start() {
    std::vector<ui::MenuItem*> entries;
    CollectPageEntries(*window_.MainMenu1, entries);
    for (ui::MenuItem* entry : entries) menuEntries.push_back(entry->Name());
    if (stops_.empty()) stops_ = EveryPage(window_);
    if (started) started();
    Next();
}

void Tour::Click(const Stop& stop) {
    if (stop.entry == kHandlerOnly) return window_.UserLimitClick(&window_);
    ui::MenuItem* entry = FindEntry(*window_.MainMenu1, stop.entry);
    if (entry == nullptr) {
        problems.push_back(stop.entry + " is not in the menu");
    } else if (entry->Visible()) {
        entry->Click();
    } else {
        entry->OnClick(entry);  // what the hidden entry would do
    }
}

void Tour::Next() {
    if (next_ == stops_.size() || ui::Application::Instance()->Terminated())
        return window_.Close();  // ends the program
    const Stop& stop = stops_[next_++];
    visits.emplace_back();
    visits.back().entry = stop.entry;
    const size_t visit = visits.size() - 1;
    clicking_ = true;
    if (stop.opensPage) WatchForPage(visit);
    Click(stop);  // returns when the page has closed
    clicking_ = false;
    Visit& done = visits.back();
    done.closed = done.asked && !done.forced;
    if (!stop.opensPage) return WhenCommandOver(visit);
    QTimer::singleShot(0, [this] { Next(); });
}

// Once the page is modal: lets it load, then makes its presses and asks it
// to close. A page reads the device before it shows, for as long as its
// reads take: the watch lasts while the click runs, and a click that
// returned without a page leaves the visit saying that nothing showed.
void Tour::WatchForPage(size_t visit) {
    QTimer::singleShot(20, [this, visit] {
        if (!clicking_ || visit + 1 != visits.size()) return;  // its click returned
        QPointer<QWidget> page = QApplication::activeModalWidget();
        if (page == nullptr) return WatchForPage(visit);
        visits[visit].page = page->objectName().toStdString();
        WhenLoaded(visit, page);
    });
}

void Tour::WhenIdle(std::function<void()> then, std::string what) {
    auto checks = std::make_shared<int>(0);
    When([this, checks] {
        *checks = PageIdle(window_) ? *checks + 1 : 0;
        return *checks == kIdleChecks;
    }, std::move(then), std::move(what), problems);
}

void Tour::WhenLoaded(size_t visit, QPointer<QWidget> page) {
    WhenIdle([this, visit, page] {
        if (!PageIdle(window_)) return GiveUp(visit);  // it never settled
        visits[visit].loaded = true;
        if (checkpoint) checkpoint({visit, -1, page.data()});
        PressNext(visit, page);
    }, visits[visit].entry + " kept reading");
}

// Ends the run: a page that never settles or never closes keeps its modal
// loop (hiding it would not end it), so the program is told to end, which
// ends every modal loop and wait; the problem recorded fails the test.
void Tour::GiveUp(size_t visit) {
    visits[visit].forced = true;
    ui::Application::Instance()->Terminate();
}

// A press's click runs its handler, and any modal wait it begins, before it
// returns; what it posted runs after. The next press waits for idle.
void Tour::PressNext(size_t visit, QPointer<QWidget> page) {
    const Stop& stop = stops_[next_ - 1];
    Visit& seen = visits[visit];
    if (page == nullptr || seen.pressed == stop.presses.size()) return CloseWhenAllowed(visit, page, kCloseTries);
    const Press& press = stop.presses[seen.pressed++];
    if (press.before) press.before(*page);
    auto* button = page->findChild<QAbstractButton*>(QString::fromStdString(press.button));
    if (button == nullptr) {
        problems.push_back(seen.entry + ": no button " + press.button);
    } else {
        button->click();
    }
    const int pressed = static_cast<int>(seen.pressed) - 1;
    WhenIdle([this, visit, page, pressed] {
        if (checkpoint) checkpoint({visit, pressed, page.data()});
        PressNext(visit, page);
    }, seen.entry + ": " + press.button + " never ended");
}

// Asks the page to close as its close box does; a page that refuses while
// an exchange of its own ends is asked again once it is idle, as a user
// would. A page that refuses kCloseTries times while idle ends the run
// (GiveUp).
void Tour::CloseWhenAllowed(size_t visit, QPointer<QWidget> page, int triesLeft) {
    if (page == nullptr || !page->isVisible()) return;
    if (triesLeft == 0) return GiveUp(visit);
    const bool idle = PageIdle(window_);
    if (idle) {
        visits[visit].asked = true;
        page->close();  // the page's modal loop ends when its close handlers let it
    }
    QTimer::singleShot(20, [this, visit, page, triesLeft, idle] {
        CloseWhenAllowed(visit, page, idle ? triesLeft - 1 : triesLeft);
    });
}

// A command of the main window follows its click with a waiting dialog that
// a posted call runs, and a box at its end: the stop is over once the
// module is idle again.
void Tour::WhenCommandOver(size_t visit) {
    WhenIdle([this, visit] {
        visits[visit].loaded = true;
        if (checkpoint) checkpoint({visit, -1, nullptr});
        Next();
    }, visits[visit].entry + " never ended");
}

}  // namespace tour
