#include "tests/pages/menu_visit.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <chrono>

#include "library/snmp/netsnmp_engine.h"
#include "platform/ui/post.h"
#include "platform/ui/timer.h"

namespace pagetest {

std::vector<std::string> StatusTexts(const QWidget& page) {
    std::vector<std::string> texts;
    for (QStatusBar* bar : page.findChildren<QStatusBar*>())
        for (QLabel* label : bar->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    return texts;
}

void WhenModal(int triesLeft, std::function<void(QPointer<QWidget>)> look) {
    QTimer::singleShot(20, [triesLeft, look] {
        QPointer<QWidget> page = QApplication::activeModalWidget();
        if (page != nullptr) return look(page);
        if (triesLeft > 0) WhenModal(triesLeft - 1, look);
    });
}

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
           !ui::PostedCallsPending() && ui::RunningOwnedTimers() == 0;
}

namespace {

using Clock = std::chrono::steady_clock;

// Checks in a row that must find the module idle: a call Qt itself queued
// (a deferred delete, a show event) runs between them.
constexpr int kIdleChecks = 3;

void CheckIdle(std::function<void(bool)> then, Clock::time_point started, int idleChecks) {
    QTimer::singleShot(20, [=] {
        const int checks = ModuleIdle() ? idleChecks + 1 : 0;
        if (checks == kIdleChecks) return then(true);
        if (Clock::now() - started > std::chrono::minutes(1)) return then(false);
        CheckIdle(then, started, checks);
    });
}

}  // namespace

void WhenIdle(std::function<void(bool idle)> then) { CheckIdle(std::move(then), Clock::now(), 0); }

}  // namespace pagetest
