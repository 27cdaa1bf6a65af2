/*
 * Builds the table of file chains the sweeps run and turns each chain into the page visit that
 * drives it. FileChains makes its list once, and each entry carries the page entry, the edit, the
 * file and its content, the button and an optional earlier step. It also holds the transfer's
 * patience and optional hooks for where a received file lands and what the simulator must hold
 * first. ChainStop joins an entry with a folder into a PageStop whose presses type file paths into
 * edits before pressing. FileChainTest gives each test its own APPDATA folder with the log folder
 * already made.
 */
#include "tests/pages/sweeps/file_chains.h"

#include <sys/stat.h>

#include <QLineEdit>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "pages/maintenance/view_log_page.h"
#include "shell/log_folder.h"
#include "tests/pages/page_test_support.h"
#include "tests/support/sim_process.h"

namespace sweep {

namespace {

// A file of several blocks, each line its own after the first.
std::string Lines(const std::string& first, int count) {
    std::string text = first + "\n";
    // The result has count + 1 lines, so Lines("key", 40) gives 41 lines, which is enough for
    // several blocks.
    for (int line = 0; line < count; ++line) text += "line " + std::to_string(line) + " of a file of several blocks\n";
    return text;
}

// An image of several blocks with its version on the first line.
std::string Image(const std::string& version) {
    // Pads with letters chosen by the current size until the image reaches 5000 bytes; "9.9.9\n"
    // is 6 bytes, so the first pad is 'a' + 6 % 26, which is 'g'.
    std::string image = version + "\n";
    while (image.size() < 5000) image += static_cast<char>('a' + image.size() % 26);
    return image;
}

// The device's own list and log, long enough to be sent in several blocks.
void LongMacList(support::SimProcess& sim) {
    for (int row = 5; row <= 64; ++row) {
        char mac[16];
        // "0200" plus eight hex digits makes 12 characters, which fits in 16 with the terminator;
        // row 5 gives "020000000005". The rows run from 5 to 64, so 60 entries are set.
        snprintf(mac, sizeof mac, "0200%08X", row);
        sim.Control("set " + pagetest::DeviceOid("E.2.1.3.3.2.3.3.1.2." + std::to_string(row)) + " " + mac);
    }
}

void LongLog(support::SimProcess& sim) {
    // Seconds run from 10 to 49, so each timestamp keeps two digits within one minute.
    for (int line = 0; line < 40; ++line)
        sim.Control("devicelog \"Jan 01 00:00:" + std::to_string(10 + line) + " | httpd [Info] entry " +
                    std::to_string(line) + "\"");
}

std::string InFolder(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// What the user does before starting a chain: types the file's name into
// the page's edit for it.
std::function<void(QWidget&)> Naming(const std::string& edit, const std::string& path) {
    return [edit, path](QWidget& page) {
        // When the page has no edit by that name, nothing is typed and the press still happens.
        if (auto* line = page.findChild<QLineEdit*>(QString::fromStdString(edit)))
            line->setText(QString::fromStdString(path));
    };
}

}  // namespace

// Lets gtest show a parameter by its chain name.
void PrintTo(const FileChain& chain, std::ostream* out) { *out << chain.name; }

// Shared by the Certificate chain and by the Key chain's earlier step, so both upload the same
// file.
const char* const kCertificateFile = "cert.pem";

std::string CertificateContent() { return Lines("certificate", 40); }

const std::vector<FileChain>& FileChains() {
    // The Key chain's earlier step reuses the Certificate chain's button, edit and file.
    // MacListDownload's file lands as list.txt.acl, not list.txt. Log has no edit, no file and no
    // content.
    static const std::vector<FileChain> chains = {
        {"ConfigurationSave", "tUpdate2", "Ed_SaveFile", "backup", "", "Bt_Upload", nullptr, nullptr, nullptr, 60,
         [](const std::string& folder) { return InFolder(folder, "backup.dcf"); }},
        {"ConfigurationRestore", "tUpdate2", "Ed_UpgFile", "good.dcf",
         Lines("1.3.6.1.2.1.1.5.0 \"from-file\"", 40), "Bt_OK", nullptr, nullptr, nullptr, 60},
        {"Firmware", "Firmware1", "Ed_UpgFile", "fw.bin", Image("9.9.9"), "Bt_OK", nullptr, nullptr, nullptr, 90},
        {"LanguagePack", "Firmware1", "Ed_UpLanguageFile", "lang.bin", Image("lang-de"), "Bt_Lpack", nullptr,
         nullptr, nullptr, 90},
        {"Certificate", "Firmware1", "EDT_Certificate", kCertificateFile, CertificateContent(), "Bt_CUpload",
         nullptr, nullptr, nullptr, 90},
        {"Key", "Firmware1", "EDT_Key", "key.pem", Lines("key", 40), "Bt_KUpload", "Bt_CUpload", "EDT_Certificate",
         kCertificateFile, 90},
        {"MacListUpload", "Mac1", "Ed_UpgFile", "new.acl", Lines("0011223344AA", 40), "Btn_Upload", nullptr,
         nullptr, nullptr, 60},
        {"MacListDownload", "Mac1", "Ed_SaveFile", "list.txt", "", "Btn_Download", nullptr, nullptr, nullptr, 60,
         [](const std::string& folder) { return InFolder(folder, "list.txt.acl"); }, LongMacList},
        {"Log", "ViewLog1", "", "", "", "GetBtn", nullptr, nullptr, nullptr, 150,
         [](const std::string&) { return LogFilePath; }, LongLog},
    };
    return chains;
}

FileChainTest::FileChainTest() {
    // Set before the mkdir, so the log folder is made under the test's own folder.
    setenv("APPDATA", appData.Path().c_str(), 1);
    mkdir(LogFolderPath().c_str(), 0700);
}

// Cleared so later tests do not inherit the temporary folder.
FileChainTest::~FileChainTest() { unsetenv("APPDATA"); }

pagetest::PageStop ChainStop(const FileChain& chain, const std::string& folder) {
    // A chain with an empty file name, such as Log, gets an empty path here.
    pagetest::PageStop stop{chain.entry, {}, false, chain.file[0] != '\0' ? InFolder(folder, chain.file) : ""};
    // The earlier chain's press comes first, so the chain's own press is always the last one; the
    // refused sweep picks it by that position.
    if (chain.earlierButton != nullptr)
        stop.presses.push_back({chain.earlierButton, Naming(chain.earlierEdit, InFolder(folder, chain.earlierFile))});
    stop.presses.push_back({chain.button, Naming(chain.edit, InFolder(folder, chain.file))});
    return stop;
}

}  // namespace sweep
