#pragma once
// A walk through the main window's menu as a user makes it, run from the
// module's own message loop: each stop clicks a menu entry, lets the page it
// opens load, makes the stop's presses on it one after another (each once
// the module is idle again), and closes it; a stop whose entry opens no page
// (a device command of the main window) is over once the module is idle
// after its click. Each step starts from a timer: an entry's click runs the
// page's modal loop, in which the tour's watch runs; the next stop starts
// once the click has returned. After the last stop the main window is closed,
// which ends the program.
//
//   tour::Tour walk(window, {{"tSystem2", {{"Button1"}}}});
//   walk.checkpoint = [&](const tour::Checkpoint& at) { ... what the page shows ... };
//   walk.Begin();   // from the main window's creation, before the loop runs

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class TMainForm;

namespace tour {

// The start-up reads are over and the device answered the probe.
constexpr char kStartupAnswered[] = "Get: (ZuDUZU++) Ok!. Receive at ";

// One press on a loaded page: `before` runs first (it types a file's name),
// then the button of that object name is clicked.
struct Press {
    std::string button;
    std::function<void(QWidget& page)> before = nullptr;
};

struct Stop {
    std::string entry;  // the menu entry's name; kHandlerOnly: the Grouping page's handler
    std::vector<Press> presses = {};
    bool opensPage = true;  // false: a command of the main window (a box may show)
};

// The Grouping page has no menu entry of its own: a handler opens it.
constexpr char kHandlerOnly[] = "UserLimit";

// The menu entries that open pages, in menu order, and the page each opens;
// the last row is the Grouping page, which only its handler opens.
struct MenuPage {
    const char* entry;
    const char* page;
};
extern const MenuPage kMenuPages[30];

// What one stop of the tour saw.
struct Visit {
    std::string entry;
    std::string page;     // the modal page's object name; "" when none showed
    bool loaded = false;  // its reads were over before it was closed
    bool asked = false;   // the tour asked it to close
    bool forced = false;  // it refused while idle, or never settled, and the run was ended
    bool closed = false;  // it closed when asked
    size_t pressed = 0;   // presses made
};

// A moment the module was idle within a stop: once its page loaded (press
// -1), after each press, and once a command's click is over (press -1,
// page null).
struct Checkpoint {
    size_t visit;
    int press;
    QWidget* page;
};

// No exchange of the module is on its way but the main window's probe and
// poll, which go on whatever a page does.
bool SnmpIdle(const TMainForm& window);
// Whether the page has finished what it started: no exchange sent, queued or
// waited for but the main window's own, no posted call left to run, no
// timer running but the main window's, and no file transfer armed or
// running (its TFTP part has no exchange or window timer to show it).
bool PageIdle(const TMainForm& window);

// Every stop the menu offers, in menu order: its page entries (hidden ones
// included) and then the Grouping page's handler.
std::vector<Stop> EveryPage(const TMainForm& window);

class Tour {
public:
    // No stops: every page the menu offers (EveryPage).
    Tour(TMainForm& window, std::vector<Stop> stops = {});

    void Begin();

    // Once the start-up reads are over and the device answered the probe,
    // before the first stop.
    std::function<void()> started = nullptr;
    std::function<void(const Checkpoint&)> checkpoint = nullptr;
    std::vector<Visit> visits;
    std::vector<std::string> menuEntries;  // the page entries the menu holds, in order
    std::vector<std::string> problems;

private:
    // The probe answered, the start-up's reads are over and the LAN address
    // they began to read (which the file pages need) is in.
    bool StartupAnswered() const;
    void Start();
    void Next();
    void WatchForPage(size_t visit);
    void WhenLoaded(size_t visit, QPointer<QWidget> page);
    void GiveUp(size_t visit);
    void PressNext(size_t visit, QPointer<QWidget> page);
    void CloseWhenAllowed(size_t visit, QPointer<QWidget> page, int triesLeft);
    void WhenCommandOver(size_t visit);
    // Runs `then` once the module has been idle on three checks in a row;
    // `what` names a module that never settles (a problem, then `then`
    // runs all the same).
    void WhenIdle(std::function<void()> then, std::string what);
    void Click(const Stop& stop);

    TMainForm& window_;
    std::vector<Stop> stops_;
    size_t next_ = 0;
    bool clicking_ = false;  // a stop's click runs (the page's modal loop with it)
};

}  // namespace tour
