// A failure never reads as success, over every file page's chain of steps
// (configuration save and restore, firmware, language pack, certificate,
// key, MAC list upload and download, the log): the device refuses every
// SET, leaves every SET unanswered, or takes the first and refuses the
// rest. The chain must stop at its refused step, say no success and name
// the failure, and leave the page usable and closable.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QLineEdit>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "shell/log_folder.h"
#include "tests/pages/file_page_test_support.h"
#include "tests/pages/sweeps/refused_visit.h"

namespace {

// One chain: the page's menu entry, the edit that names the file and the
// file (written first when it has content; a file dialog chooses it too),
// the button that starts it; and the chain the device must have taken
// before (its button, edit and file), answered as usual.
struct Chain {
    const char* name;
    const char* entry;
    const char* edit;
    const char* file;
    std::string content;
    const char* button;
    const char* earlierButton = nullptr;
    const char* earlierEdit = nullptr;
    const char* earlierFile = nullptr;
};

void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.name; }

// An image of several blocks with its version on the first line.
std::string Image(const std::string& version) {
    std::string image = version + "\n";
    while (image.size() < 5000) image += static_cast<char>('a' + image.size() % 26);
    return image;
}

const Chain kChains[] = {
    {"ConfigurationSave", "tUpdate2", "Ed_SaveFile", "backup", "", "Bt_Upload"},
    {"ConfigurationRestore", "tUpdate2", "Ed_UpgFile", "good.dcf", "1.3.6.1.2.1.1.5.0 \"from-file\"\n", "Bt_OK"},
    {"Firmware", "Firmware1", "Ed_UpgFile", "fw.bin", Image("9.9.9"), "Bt_OK"},
    {"LanguagePack", "Firmware1", "Ed_UpLanguageFile", "lang.bin", Image("lang-de"), "Bt_Lpack"},
    {"Certificate", "Firmware1", "EDT_Certificate", "cert.pem", "certificate", "Bt_CUpload"},
    {"Key", "Firmware1", "EDT_Key", "key.pem", "key", "Bt_KUpload", "Bt_CUpload", "EDT_Certificate", "cert.pem"},
    {"MacListUpload", "Mac1", "Ed_UpgFile", "new.acl", "0011223344AA\n00A0C5445566\n", "Btn_Upload"},
    {"MacListDownload", "Mac1", "Ed_SaveFile", "list.txt", "", "Btn_Download"},
    {"Log", "ViewLog1", "", "", "", "GetBtn"},
};

// What the user does before starting a chain: types the file's name into
// the page's edit for it.
std::function<void(QWidget&)> Naming(const std::string& edit, const std::string& path) {
    return [edit, path](QWidget& page) {
        if (auto* line = page.findChild<QLineEdit*>(QString::fromStdString(edit)))
            line->setText(QString::fromStdString(path));
    };
}

// The chain's place in the list: its answers depend on it.
unsigned NumberOf(const Chain& chain) {
    unsigned number = 0;
    while (std::string(kChains[number].name) != chain.name) ++number;
    return number;
}

class RefusedChains : public filepagetest::FilePageTest, public ::testing::WithParamInterface<Chain> {
protected:
    // The log folder the main window prepares, in a folder of the test's
    // own: the log arrives there.
    RefusedChains() {
        setenv("APPDATA", appData.Path().c_str(), 1);
        mkdir(LogFolderPath().c_str(), 0700);
    }
    ~RefusedChains() override { unsetenv("APPDATA"); }

    support::TempFolder appData;
};

TEST_P(RefusedChains, StopAtTheRefusedStepAndNeverReadAsSuccess) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    // The module's own waits pass fast; the device's time-outs stay whole
    // until a visit meets lost SETs (sweep::RefusalFaults shortens them then).
    ShortenTimeouts();
    RestoreDeviceTimeouts();
    const Chain& chain = GetParam();
    filepagetest::WriteFile(files.File("cert.pem"), "certificate");
    if (!chain.content.empty()) filepagetest::WriteFile(files.File(chain.file), chain.content);
    pagetest::PageStop stop{chain.entry, {}, false, chain.file[0] != '\0' ? files.File(chain.file) : ""};
    if (chain.earlierButton != nullptr)
        stop.presses.push_back({chain.earlierButton, Naming(chain.earlierEdit, files.File(chain.earlierFile))});
    stop.presses.push_back({chain.button, Naming(chain.edit, files.File(chain.file))});
    const size_t refusedPress = stop.presses.size() - 1;
    for (const sweep::DeviceAnswer& answer : sweep::DeviceAnswers(NumberOf(chain)))
        for (const std::string& fault : sweep::RefusalFaults(Sim(), stop, answer, true, refusedPress))
            ADD_FAILURE() << chain.name << ", " << answer.name << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(FilePages, RefusedChains, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
