#pragma once
// The Web Redirection page's decisions, without controls: an account's
// password, the list's limit, a name another account has, and whether
// Delete or Save would leave the feature on without an enabled account. The
// page's checks run them in its order (its FieldCheck tables).

#include <string>
#include <vector>

namespace webredirect {

constexpr int kMaxAccounts = 256;

// A password is none, or one without a blank at either end.
bool PasswordAcceptable(const std::string& password);
// The list holds as many accounts as the device keeps.
bool AccountListFull(int accounts);
// Whether one of the names is that name, exactly as typed.
bool NameTaken(const std::string& name, const std::vector<std::string>& names);

// Deleting one of the listed accounts keeps one while the feature is saved
// on.
bool DeleteKeepsAnAccount(int accounts, bool savedOn);
// Saving keeps an enabled account while the feature is on.
bool SaveKeepsAnAccountEnabled(bool featureOn, const std::vector<bool>& accountsEnabled);

}  // namespace webredirect
