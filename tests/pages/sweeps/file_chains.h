#pragma once
// Every file page's chain of steps as the sweeps start it (configuration
// save and restore, firmware, language pack, certificate, key, MAC list
// upload and download, the log), and the page visit that starts it.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/pages/file_page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/support/temp_folder.h"

namespace support {
class SimProcess;
}

namespace sweep {

// One chain: the page's menu entry, the edit that names the file and the
// file (written first when it has content; a file dialog chooses it too),
// the button that starts it; the chain the device must have taken before
// (its button, edit and file), answered as usual. A file's content has
// several blocks, so that a transfer that stalls after its first block stops
// well before its end; so has what the device sends once `device` filled it.
struct FileChain {
    const char* name;
    const char* entry;
    const char* edit;
    const char* file;
    std::string content;
    const char* button;
    const char* earlierButton = nullptr;
    const char* earlierEdit = nullptr;
    const char* earlierFile = nullptr;
    // How long the page's transfer waits for a block once the file moves.
    int patienceSeconds = 0;
    // For a chain that brings a file to the user: where it lands, in the
    // folder the chain's file is named in (empty otherwise).
    std::function<std::string(const std::string& folder)> received = nullptr;
    // What the device must hold first to send several blocks (null: nothing).
    std::function<void(support::SimProcess&)> device = nullptr;
};

void PrintTo(const FileChain& chain, std::ostream* out);

const std::vector<FileChain>& FileChains();

// The certificate the key's chain sends first.
extern const char* const kCertificateFile;
std::string CertificateContent();

// A test of the file chains: the log folder the main window prepares is in
// a folder of the test's own, and the log arrives there.
class FileChainTest : public filepagetest::FilePageTest {
protected:
    FileChainTest();
    ~FileChainTest() override;

    support::TempFolder appData;
};

// The visit of the chain's page: the earlier chain's press, then its own,
// each after typing its file's path (in folder) into its edit.
pagetest::PageStop ChainStop(const FileChain& chain, const std::string& folder);

}  // namespace sweep
