/*
 * Plain functions that give the Web Redirection page's yes-or-no decisions from strings, counts,
 * flags and lists, with no controls involved.
 */
#include "pages/network/web_redirection_page_rules.h"

#include <algorithm>

#include "shell/input_validators.h"

namespace webredirect {

bool PasswordAcceptable(const std::string& password) { return password.empty() || HasNoEdgeBlank(password); }

// Counts from kMaxAccounts upward are full, so 256 or more refuses another account.
bool AccountListFull(int accounts) { return accounts >= kMaxAccounts; }

bool NameTaken(const std::string& name, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One account while the feature is saved on gives false; with it saved off, any count passes, zero
// included.
bool DeleteKeepsAnAccount(int accounts, bool savedOn) { return accounts > 1 || !savedOn; }

bool SaveKeepsAnAccountEnabled(bool featureOn, const std::vector<bool>& accountsEnabled) {
    return !featureOn || std::find(accountsEnabled.begin(), accountsEnabled.end(), true) != accountsEnabled.end();
}

}  // namespace webredirect
