/*
 * Test helpers that wait from inside Qt's message loop instead of blocking it, because a page runs
 * its own modal loop. Each wait re-arms a 20 ms single-shot timer that checks again, and every
 * timer copies a shared_ptr to one StallGuard, which keeps it alive for the whole chain. The guard
 * ends a wait once the SNMP engine's answered count stops growing. CloseWhenAllowed retries close
 * the same way and writes its result through a reference, so the caller's bool must outlive the
 * chain.
 */
#include "tests/pages/menu_visit.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <memory>

#include "library/snmp/netsnmp_engine.h"
#include "library/tftp/armed_transfer.h"
#include "platform/os/clock.h"
#include "platform/ui/post.h"
#include "platform/ui/timer.h"

namespace pagetest {

std::vector<std::string> StatusTexts(const QWidget& page) {
    std::vector<std::string> texts;
    for (QStatusBar* bar : page.findChildren<QStatusBar*>())
        for (QLabel* label : bar->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    return texts;
}

namespace {

constexpr uint64_t kStallMs = 60000;
constexpr uint64_t kHangMs = 240000;

uint64_t Answered() { return snmpengine::Tally().answered; }

// If no modal widget appears and the guard reports a stall, the chain simply stops and `look` is
// never called.
void LookForModal(std::function<void(QPointer<QWidget>)> look, std::shared_ptr<StallGuard> guard) {
    QTimer::singleShot(20, [look, guard] {
        QPointer<QWidget> page = QApplication::activeModalWidget();
        if (page != nullptr) return look(page);
        if (!guard->Stalled()) LookForModal(look, guard);
    });
}

}  // namespace

StallGuard::StallGuard() : answered_(Answered()), made_(os::TickCount()), since_(made_) {}

bool StallGuard::Stalled() {
    const uint64_t now = os::TickCount();
    // Any change in the tally moves the window: an answer 50 000 ms after the guard was made gives
    // a stall at 110 000 ms unless another answer arrives, and every chain stalls at 240 000 ms
    // regardless.
    if (Answered() != answered_) {
        answered_ = Answered();
        since_ = now;
    }
    return now - since_ > kStallMs || now - made_ > kHangMs;
}

void WhenModal(std::function<void(QPointer<QWidget>)> look) {
    LookForModal(std::move(look), std::make_shared<StallGuard>());
}

// QPointer turns null once the widget is destroyed, which ends the chain. Called with triesLeft 3,
// the page gets close at 0, 20 and 40 ms, and at 60 ms it is hidden and `refused` is set if it is
// still visible.
void CloseWhenAllowed(QPointer<QWidget> page, int triesLeft, bool& refused) {
    if (page == nullptr || !page->isVisible()) return;
    if (triesLeft == 0) {
        refused = true;
        page->hide();
        return;
    }
    page->close();
    QTimer::singleShot(20, [page, triesLeft, &refused] { CloseWhenAllowed(page, triesLeft - 1, refused); });
}

bool ModuleIdle() {
    return !snmpengine::HasPendingWork() && snmpengine::OutstandingCount() == 0 && !snmpengine::ExchangeWaiting() &&
           !ui::PostedCallsPending() && ui::RunningOwnedTimers() == 0 && VkArmedTransfer::BusyCount() == 0;
}

namespace {

// Checks in a row that must find the module idle: a call Qt itself queued
// (a deferred delete, a show event) runs between them.
constexpr int kIdleChecks = 3;

void CheckIdle(std::function<void(bool)> then, std::shared_ptr<StallGuard> guard, int idleChecks) {
    QTimer::singleShot(20, [=] {
        // A single busy check resets the count to 0: idle, idle, busy, idle counts 1, 2, 0, 1.
        // Idleness is tested before the stall, so a third idle check wins even when the guard has
        // stalled.
        const int checks = ModuleIdle() ? idleChecks + 1 : 0;
        if (checks == kIdleChecks) return then(true);
        if (guard->Stalled()) return then(false);
        CheckIdle(then, guard, checks);
    });
}

}  // namespace

void WhenIdle(std::function<void(bool idle)> then) {
    CheckIdle(std::move(then), std::make_shared<StallGuard>(), 0);
}

}  // namespace pagetest
