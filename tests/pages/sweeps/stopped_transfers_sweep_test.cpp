// A file transfer's wait is one the user can stop, over every file page's
// chain (configuration save and restore, firmware, language pack,
// certificate, key, MAC list upload and download, the log): once the device
// has the transfer command, the transfer's notice says how long at most the
// transfer waits now (the start wait while the device has not asked for the
// file, the page's patience while the file moves), and its "Stop waiting"
// (a click, or Escape) ends the chain at once: the transfer is disarmed, no
// SET follows the press, the file the user had stays as it was byte for
// byte, the page says the transfer was stopped by the user and no success,
// and it closes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "library/tftp/armed_transfer.h"
#include "pages/all_pages.h"
#include "pages/common/transfer_chain.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/sweeps/file_chains.h"
#include "tests/pages/sweeps/success_text.h"

namespace {

using filepagetest::ReadFile;
using filepagetest::WriteFile;
using sweep::FileChain;

// When the user stops waiting: before the device asked for its file (it
// asks for another name, which the page's server refuses), or while a
// transfer that moved its first block stalls; by a click or by Escape.
struct Moment {
    const char* name;
    const char* fault;
    bool started;
    bool escape;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

const Moment kNotStarted{"NotStarted", "tftpfault wrongname", false, false};
const Moment kStalled{"Stalled", "tftpfault stall", true, true};

using Case = std::tuple<FileChain, Moment>;

// Every chain before its device started; while it stalls, each chain whose
// device sends the file (a device that fetches and stops reports its own
// failure at once: the page's transfer ends without a wait to stop).
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const FileChain& chain : sweep::FileChains()) cases.emplace_back(chain, kNotStarted);
    for (const FileChain& chain : sweep::FileChains())
        if (chain.received) cases.emplace_back(chain, kStalled);
    return cases;
}

// What the notice said when it was pressed, and what stood then.
struct AtTheStop {
    bool pressed = false;
    std::string waiting, bound;
    size_t setRequests = 0;     // SET requests the device had received
    bool transferBusy = true;   // a transfer still armed or running right after the press
};

QWidget* ShownTransferNotice() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == "FM_TransferWait") return window;
    return nullptr;
}

std::string LabelText(QWidget& notice, const char* name) {
    auto* label = notice.findChild<QLabel*>(name);
    return label == nullptr ? std::string() : label->text().toStdString();
}

// Whether the device's own side of the transfer gave up: it asked for
// another file and was refused, or it fell silent after its first block. The
// page's transfer still waits for it then.
bool DeviceGaveUp(support::SimProcess& sim) {
    const support::ControlReply reply = sim.Control("tftp");
    return !reply.lines.empty() && reply.lines[0].rfind("state=failed", 0) == 0;
}

// The notice as the user sees it, for the documentation (with
// VAP_PAGE_PICTURE_DIR set).
void SaveNoticePicture(QWidget& notice, const Moment& moment) {
    const char* folder = std::getenv("VAP_PAGE_PICTURE_DIR");
    if (folder == nullptr || moment.started) return;
    notice.repaint();
    EXPECT_TRUE(notice.grab().save(QString(folder) + "/transfer-wait-notice.png"));
}

// Presses Stop waiting on the transfer's notice once it shows and the
// device gave up its side: the page's transfer then waits for nothing but
// its own bound, in the moment's phase (a device that stalled had its first
// block taken, so the page's transfer had started).
void StopWhenShown(const Moment& moment, AtTheStop& stop, support::SimProcess& sim) {
    QWidget* notice = ShownTransferNotice();
    if (stop.pressed || notice == nullptr || !DeviceGaveUp(sim)) return;
    stop.waiting = LabelText(*notice, "La_Waiting");
    stop.bound = LabelText(*notice, "La_Bound");
    SaveNoticePicture(*notice, moment);
    stop.setRequests = pagetest::SetRequestCount(sim);
    auto* button = notice->findChild<QAbstractButton*>("Btn_Stop");
    if (button == nullptr) return;
    stop.pressed = true;
    if (moment.escape) QTest::keyClick(button, Qt::Key_Escape);
    else QTest::mouseClick(button, Qt::LeftButton);
    stop.transferBusy = VkArmedTransfer::BusyCount() > 0;
}

class StoppedTransfers : public sweep::FileChainTest, public ::testing::WithParamInterface<Case> {};

TEST_P(StoppedTransfers, StopWaitingEndsTheChainAtOnceAndKeepsTheUsersFile) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    const FileChain& chain = std::get<0>(GetParam());
    const Moment& moment = std::get<1>(GetParam());
    WriteFile(files.File(sweep::kCertificateFile), sweep::CertificateContent());
    if (!chain.content.empty()) WriteFile(files.File(chain.file), chain.content);
    if (chain.device) chain.device(Sim());
    const std::string earlierFile = "the user's own file\r\n" + std::string(1, '\0') + "\xff";
    if (chain.received && chain.file[0] != '\0') WriteFile(chain.received(files.Path()), earlierFile);
    const pagetest::PageStop stop = sweep::ChainStop(chain, files.Path());
    const size_t last = stop.presses.size() - 1;

    AtTheStop atTheStop;
    bool watching = false;
    std::string receivedPath, before;
    std::vector<std::string> entriesBefore;
    size_t setRequestsBefore = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (watching) StopWhenShown(moment, atTheStop, Sim());
    });
    watch.start(10);
    pagetest::VisitHooks hooks;
    hooks.beforePress = [&](size_t press, QWidget&) {
        if (press != last) return;
        if (chain.received) {
            receivedPath = chain.received(files.Path());
            before = ReadFile(receivedPath);
            entriesBefore = support::TempFolder::EntriesOf(receivedPath.substr(0, receivedPath.rfind('/')));
        }
        setRequestsBefore = pagetest::SetRequestCount(Sim());
        ASSERT_TRUE(Sim().Control(moment.fault).ok);  // not Control(): the device's clock stays whole
        watching = true;
    };
    hooks.afterPress = [&](size_t press, QWidget&) {
        if (press == last) watching = false;
    };
    const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop, hooks);
    watch.stop();

    for (const std::string& problem : visit.problems) ADD_FAILURE() << problem;
    ASSERT_TRUE(atTheStop.pressed) << "the transfer's notice never showed its wait";
    const std::string bound = "(at most " + std::to_string(moment.started ? chain.patienceSeconds : 30) +
                              (moment.started ? " seconds without a block moved)." : " seconds).");
    EXPECT_EQ(atTheStop.waiting, std::string("Waiting for the device at 127.0.0.1 ") +
                                     (moment.started ? "to move the file" : "to start the file transfer"));
    EXPECT_EQ(atTheStop.bound, bound);
    EXPECT_FALSE(atTheStop.transferBusy) << "the transfer was not disarmed at the press";
    EXPECT_EQ(atTheStop.setRequests - setRequestsBefore, 2u) << "the server's address and the command";
    ASSERT_EQ(visit.setRequestsAfterPress.size(), stop.presses.size());
    EXPECT_EQ(visit.setRequestsAfterPress[last], atTheStop.setRequests) << "a SET went out after the press";

    ASSERT_EQ(visit.statusAfterPress.size(), stop.presses.size());
    const std::string status = visit.statusAfterPress[last];
    EXPECT_NE(status.find(TransferStoppedText), std::string::npos) << status;
    EXPECT_FALSE(sweep::SaysSuccess(status)) << status;
    const size_t firstBox = last == 0 ? 0 : visit.boxCountAfterPress[last - 1];
    for (size_t box = firstBox; box < visit.boxes.size(); ++box)
        EXPECT_FALSE(sweep::SaysSuccess(visit.boxes[box])) << visit.boxes[box];
    EXPECT_FALSE(visit.closeRefused) << "the page would not close";
    EXPECT_EQ(VkArmedTransfer::BusyCount(), 0);

    if (!receivedPath.empty()) {
        EXPECT_FALSE(before.empty()) << "the user had no file before the press";
        EXPECT_TRUE(ReadFile(receivedPath) == before) << "the user's file changed";
        EXPECT_EQ(support::TempFolder::EntriesOf(receivedPath.substr(0, receivedPath.rfind('/'))), entriesBefore)
            << "something of the stopped transfer was left beside it";
    }
}

INSTANTIATE_TEST_SUITE_P(FilePages, StoppedTransfers, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
