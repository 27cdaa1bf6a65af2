// A page's fixed pause keeps the window alive: its timers run and it paints
// while the pause lasts, the pause lasts its whole (scaled) time, and no
// source of the pages or the shell blocks the GUI thread in a sleep.

#include "pages/common/painting_pause.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/clock.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

class PaintingPauseTest : public uitest::UiTest {};

TEST_F(PaintingPauseTest, TimersRunWhileThePauseLastsItsWholeTime) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    const uint64_t start = os::TickCount();
    PausePainting(2000);
    const uint64_t lasted = os::TickCount() - start;
    EXPECT_GE(lasted, static_cast<uint64_t>(os::Scaled(2000)));
    EXPECT_GE(ticks, 3) << "the loop ran during the pause";
}

// What blocks the calling thread: any sleep call of C, POSIX, C++ or Qt.
const std::regex kSleep(R"((\bsleep_for\b|\bsleep_until\b|\b(u|nano)?sleep\s*\(|\bSleep\s*\(|\b[mu]?sleep\s*\(|QThread::[mu]?sleep))");

// Every line of the pages' and the shell's sources that calls a sleep.
std::vector<std::string> SleepingLines() {
    const char* root = std::getenv("VAP_SOURCE_DIR");
    std::vector<std::string> found;
    if (root == nullptr) return {"VAP_SOURCE_DIR is not set"};
    size_t files = 0;
    for (const char* folder : {"pages", "shell"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(root) + "/" + folder)) {
            const std::string path = entry.path().string();
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string code = line.substr(0, line.find("//"));  // comments may speak of sleeps
                if (code.find("leep") != std::string::npos && std::regex_search(code, kSleep)) found.push_back(path + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    if (files < 100) found.push_back("only " + std::to_string(files) + " sources found under " + root);
    return found;
}

TEST(GuiThreadSleep, NoSourceOfThePagesOrTheShellSleeps) {
    std::ostringstream lines;
    for (const std::string& line : SleepingLines()) lines << "\n  " << line;
    EXPECT_TRUE(lines.str().empty()) << "everything there runs on the GUI thread; wait painting instead:" << lines.str();
}

TEST(GuiThreadSleep, TheCheckSeesEachKindOfSleep) {
    for (const char* call : {"std::this_thread::sleep_for(x);", "usleep(500000);", "sleep(1);", "nanosleep(&t, nullptr);",
                             "os::Sleep(500);", "QThread::msleep(5);"})
        EXPECT_TRUE(std::regex_search(call, kSleep)) << call;
    for (const char* fine : {"PausePainting(500);", "asleep", "SleepingLines()"})
        EXPECT_FALSE(std::regex_search(fine, kSleep)) << fine;
}

}  // namespace
