/*
 * Implements the Log Settings page's Save checks as plain functions of a LogSaveInput: character
 * tests for address parts and user names, an e-mail shape test, an SMTP port test, and an ordered
 * table of LogCheck entries that CheckLogSave walks until one fails. The table is built once in a
 * function-local static, so every call shares the same vector and the same order. The page fills
 * LogSaveInput from its edits and turns the returned LogRefusal into a message, the edit to focus
 * and what becomes of that edit's text.
 */
#include "pages/maintenance/log_settings_page_rules.h"

#include <cstdlib>

#include "pages/common/same_value.h"
#include "shell/input_validators.h"

const char* const LogServerInvalidText = "Invalid Log Server / IP Address!";
const char* const EmailInvalidText = "Invalid Email Address !";
const char* const MailServerInvalidText = "Invalid Mail Server / IP Address!";
const char* const SmtpPortInvalidText = "Please input valid SMTP Port.";
const char* const UserNameBlankText = "The Name field can not be blank.";
const char* const UserNameFirstBlankText = "The first character can't be blank.";
const char* const UserNameCharacterText = "The User Name is with invalid character.Please check it.";
const char* const PasswordConfirmText = "Please input the confirm new password correctly!";
const char* const DefaultSmtpPort = "25";

namespace {

// The index of the first at sign equals the length of the text before it. So "a@b" gives at = 1,
// while 65 characters before the at sign give at = 65 and are refused.
constexpr size_t kLocalPartMax = 64;
constexpr long kPortMax = 65535;

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// True when each character is an ASCII letter or digit or appears in extra. The empty text passes
// because the loop never runs.
bool AllOf(const std::string& text, const char* extra) {
    for (char c : text)
        if (!IsAlphanumeric(c) && std::string(extra).find(c) == std::string::npos) return false;
    return true;
}

}  // namespace

bool IsAddressPart(const std::string& text) { return AllOf(text, "_-."); }

bool IsEmailAddress(const std::string& text) {
    size_t at = text.find('@');
    if (at == std::string::npos || at == 0 || at > kLocalPartMax) return false;
    const std::string domain = text.substr(at + 1);
    // The domain must not be empty. Because the at sign is not among "_-.", a second at sign lands
    // in the domain and fails IsAddressPart, so "a@b@c" is refused.
    return !domain.empty() && IsAddressPart(text.substr(0, at)) && IsAddressPart(domain);
}

bool IsUserNameText(const std::string& text) { return AllOf(text, "@._-"); }

bool IsSmtpPort(const std::string& text) {
    char* end = nullptr;
    long port = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character that is not a digit. Leftover text, an empty text or
    // more than five characters forces 0. So "25x" and "000025" are refused, while "65536" parses
    // but falls outside the range.
    if (text.empty() || *end != '\0' || text.size() > 5) port = 0;
    return port >= 1 && port <= kPortMax;
}

const std::vector<LogCheck>& LogSaveChecks() {
    using In = const LogSaveInput&;
    // The order here is the order of refusals: the log server comes before any mail field, so with
    // a bad server and a bad sender only the server message shows.
    static const std::vector<LogCheck> checks = {
        // With notification off an empty log server is refused too; with it
        // on, empty means no remote logging.
        {[](In in) { return in.logServer != kNoAddress && (!in.logServer.empty() || in.notify); },
         {LogServerInvalidText, LogField::LogServer}},
        {[](In in) { return in.logServer.empty() || IsValidHostAddress(in.logServer); },
         {LogServerInvalidText, LogField::LogServer, LogRefusal::Clear}},
        {[](In in) { return !in.notify || IsEmailAddress(in.from); }, {EmailInvalidText, LogField::From}},
        {[](In in) { return !in.notify || IsEmailAddress(in.to); }, {EmailInvalidText, LogField::To}},
        {[](In in) { return !in.notify || IsValidHostAddress(in.mailServer.empty() ? kNoAddress : in.mailServer); },
         {MailServerInvalidText, LogField::MailServer, LogRefusal::Clear}},
        {[](In in) { return !in.notify || IsSmtpPort(in.port); },
         {SmtpPortInvalidText, LogField::Port, LogRefusal::DefaultPort}},
        {[](In in) { return !in.notify || !in.userName.empty(); }, {UserNameBlankText, LogField::UserName}},
        {[](In in) { return !in.notify || in.userName.empty() || in.userName[0] != ' '; },
         {UserNameFirstBlankText, LogField::UserName}},
        {[](In in) { return !in.notify || IsUserNameText(in.userName); }, {UserNameCharacterText, LogField::UserName}},
        {[](In in) { return !in.notify || in.password == in.confirm; }, {PasswordConfirmText, LogField::Confirm}},
    };
    return checks;
}

std::optional<LogRefusal> CheckLogSave(const LogSaveInput& in) {
    // Returns at the first failing check, so Save shows at most one refusal; std::nullopt means
    // every check passed.
    for (const LogCheck& check : LogSaveChecks())
        if (!check.passes(in)) return check.refusal;
    return std::nullopt;
}
