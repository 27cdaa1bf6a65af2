// A secret the user did not type again is never written back, over every
// page with a write button: the device answers its secrets masked (an
// asterisk per character, the simulator's --mask-secrets), with every secret
// set so that there is a mask to write back. Each page opens as the menu
// opens it, loads, and its write buttons are pressed with nothing typed (a
// listed row chosen first), as in the untouched sweep. A SET that gives a
// secret object one of the masks the device answered would replace the
// secret with asterisks: it fails the press, naming the object.
// VAP_SWEEP_SEED=<seed> replays a state, VAP_SWEEP_STATES=<n> runs n.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "tests/pages/object_definitions.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/pages/sweeps/device_states.h"
#include "tests/pages/sweeps/swept_pages.h"
#include "tests/support/temp_folder.h"

namespace {

// Fixture lines that give every secret object a value, so that the device
// has a mask to answer.
std::string SecretLines(const std::vector<pagetest::ObjectDefinition>& definitions) {
    std::string lines;
    for (const pagetest::ObjectDefinition& definition : definitions) {
        if (!definition.secret) continue;
        if (!definition.IsColumn()) lines += definition.oid + " \"S3cret-x\"\n";
        for (long row = definition.first; row <= definition.last; ++row)
            lines += definition.Row(row) + " \"S3cret-" + std::to_string(row) + "\"\n";
    }
    return lines;
}

// The secret objects by their device OID (a column's rows each), with their
// names.
std::map<std::string, std::string> SecretObjects(const std::vector<pagetest::ObjectDefinition>& definitions) {
    std::map<std::string, std::string> secrets;
    for (const pagetest::ObjectDefinition& definition : definitions) {
        if (!definition.secret) continue;
        if (!definition.IsColumn()) secrets[pagetest::DeviceOid(definition.oid)] = definition.name;
        for (long row = definition.first; row <= definition.last; ++row)
            secrets[pagetest::DeviceOid(definition.Row(row))] = definition.name;
    }
    return secrets;
}

// What a binding or a held value carries: "<oid>=<syntax>:<value>".
std::string ValueOf(const std::string& binding) { return binding.substr(binding.find(':') + 1); }

bool IsMask(const std::string& value) { return !value.empty() && value.find_first_not_of('*') == std::string::npos; }

// The masks the device answered for secret objects before the press.
std::set<std::string> MasksHeld(const std::map<std::string, std::string>& held,
                                const std::map<std::string, std::string>& secrets) {
    std::set<std::string> masks;
    for (const auto& [oid, value] : held)
        if (secrets.count(oid) != 0 && IsMask(ValueOf(value))) masks.insert(ValueOf(value));
    return masks;
}

class MaskedSecrets : public pagetest::PageTest, public ::testing::WithParamInterface<sweep::SweptPage> {};

TEST_P(MaskedSecrets, NoPressWritesBackAMaskedSecret) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    const std::vector<pagetest::ObjectDefinition> definitions =
        pagetest::ReadObjectDefinitions(VAP_SIM_OBJECT_FOLDER);
    const std::map<std::string, std::string> secrets = SecretObjects(definitions);
    ASSERT_FALSE(secrets.empty()) << "the object data marks no secret";
    support::TempFolder folder;
    const std::string fixture = folder.Path() + "/device-state.txt";
    const sweep::SweptPage& page = GetParam();
    const pagetest::PageStop& stop = page.stop;
    size_t judged = 0;  // SETs of secret objects
    for (unsigned seed : sweep::SweepSeeds(1 + page.number * 8, sweep::LeastStates(stop, 1))) {
        const std::string replay = "seed " + std::to_string(seed) + " (VAP_SWEEP_SEED=" + std::to_string(seed) + ")";
        std::vector<std::string> arguments = sweep::DrawnStateArguments(
            fixture, sweep::DrawDeviceState(definitions, seed).lines + SecretLines(definitions), stop, seed);
        arguments.insert(arguments.begin(), "--mask-secrets");
        RestartSim(arguments);
        ASSERT_TRUE(Started());
        const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop);
        EXPECT_EQ(visit.problems, std::vector<std::string>{});
        ASSERT_FALSE(MasksHeld(visit.before, secrets).empty()) << "the device answered no secret masked";
        for (size_t k = 0; k < visit.sets.size(); ++k) {
            const size_t press = k < visit.pressOfSet.size() ? visit.pressOfSet[k] : 0;
            const auto& held = press < visit.beforePress.size() ? visit.beforePress[press] : visit.before;
            const std::set<std::string> masks = MasksHeld(held, secrets);
            for (const std::string& binding : pagetest::Bindings(visit.sets[k])) {
                auto secret = secrets.find(binding.substr(0, binding.find('=')));
                if (secret == secrets.end()) continue;
                ++judged;
                if (masks.count(ValueOf(binding)) != 0)
                    ADD_FAILURE() << stop.entry << ", " << replay << ", press of " << stop.presses[press].button
                                  << ": wrote the masked answer back to " << secret->second << " (" << binding
                                  << ")";
            }
        }
    }
    std::printf("coverage: %s, masked device: %zu SET bindings of secrets judged\n", stop.entry.c_str(), judged);
}

INSTANTIATE_TEST_SUITE_P(Pages, MaskedSecrets, ::testing::ValuesIn(sweep::SweptPages()),
                         [](const auto& info) { return sweep::TestName(info.param); });

}  // namespace
