// The Web Redirection page's decisions without a device: an account's
// password, the list's limit and a name another account has, and the
// refusals of Delete and Save that would leave the feature on with no
// enabled account.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/network/web_redirection_page_rules.h"

namespace {

using namespace webredirect;

TEST(WebAccountRules, APasswordIsNoneOrOneWithoutBlankEnds) {
    const struct {
        const char* password;
        bool acceptable;
    } cases[] = {{"", true}, {"pw 1", true}, {"x", true}, {" pw", false}, {"pw ", false}, {" ", false}};
    for (const auto& c : cases) EXPECT_EQ(PasswordAcceptable(c.password), c.acceptable) << "\"" << c.password << "\"";
}

TEST(WebAccountRules, TheListHoldsUpTo256AccountsOfNamesTakenOnlyAsTyped) {
    EXPECT_FALSE(AccountListFull(kMaxAccounts - 1));
    EXPECT_TRUE(AccountListFull(kMaxAccounts));
    const std::vector<std::string> names = {"guest", "", "staff"};
    EXPECT_TRUE(NameTaken("staff", names));
    EXPECT_FALSE(NameTaken("Staff", names)) << "names compare as typed";
    EXPECT_FALSE(NameTaken("visitor", names));
    EXPECT_FALSE(NameTaken("guest", {"staff"})) << "an account's own name is no other account's";
}

TEST(WebAccountRules, TheFeatureOnKeepsAnEnabledAccount) {
    struct Case {
        int accounts;
        bool savedOn;
        bool keeps;
    };
    for (const Case& c : {Case{1, true, false}, Case{0, true, false}, Case{2, true, true}, Case{1, false, true}})
        EXPECT_EQ(DeleteKeepsAnAccount(c.accounts, c.savedOn), c.keeps) << c.accounts << " " << c.savedOn;
    EXPECT_TRUE(SaveKeepsAnAccountEnabled(true, {false, true}));
    EXPECT_FALSE(SaveKeepsAnAccountEnabled(true, {false, false}));
    EXPECT_FALSE(SaveKeepsAnAccountEnabled(true, {}));
    EXPECT_TRUE(SaveKeepsAnAccountEnabled(false, {false}));
}

}  // namespace
