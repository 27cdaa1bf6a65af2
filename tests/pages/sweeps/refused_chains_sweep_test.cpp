// A failure never reads as success, over every file page's chain of steps
// (configuration save and restore, firmware, language pack, certificate,
// key, MAC list upload and download, the log): the device refuses every
// SET, leaves every SET unanswered, or takes the first and refuses the
// rest. The chain must stop at its refused step, say no success and name
// the failure, and leave the page usable and closable.

#include <gtest/gtest.h>

#include <string>

#include "pages/all_pages.h"
#include "tests/pages/sweeps/file_chains.h"
#include "tests/pages/sweeps/refused_visit.h"

namespace {

using sweep::FileChain;

// The chain's place in the list: its answers depend on it.
unsigned NumberOf(const FileChain& chain) {
    unsigned number = 0;
    while (std::string(sweep::FileChains()[number].name) != chain.name) ++number;
    return number;
}

class RefusedChains : public sweep::FileChainTest, public ::testing::WithParamInterface<FileChain> {};

TEST_P(RefusedChains, StopAtTheRefusedStepAndNeverReadAsSuccess) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    // The module's own waits pass fast; the device's time-outs stay whole
    // until a visit meets lost SETs (sweep::RefusalFaults shortens them then).
    ShortenTimeouts();
    RestoreDeviceTimeouts();
    const FileChain& chain = GetParam();
    filepagetest::WriteFile(files.File(sweep::kCertificateFile), sweep::CertificateContent());
    if (!chain.content.empty()) filepagetest::WriteFile(files.File(chain.file), chain.content);
    const pagetest::PageStop stop = sweep::ChainStop(chain, files.Path());
    const size_t refusedPress = stop.presses.size() - 1;
    for (const sweep::DeviceAnswer& answer : sweep::DeviceAnswers(NumberOf(chain)))
        for (const std::string& fault : sweep::RefusalFaults(Sim(), stop, answer, true, refusedPress))
            ADD_FAILURE() << chain.name << ", " << answer.name << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(FilePages, RefusedChains, ::testing::ValuesIn(sweep::FileChains()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
