#include "tests/pages/hostile/hostile_text_faults.h"

#include <algorithm>
#include <cctype>

#include "tests/pages/hostile/hostile_fixtures.h"
#include "tests/pages/object_definitions.h"

namespace hostile {

// The object names of the device's MIB: identifiers such as
// "dot11MssidCipherType" (a lower-case start and an upper-case letter; the
// simulator's display names of table columns, such as "SSID", are words a
// page may use).
std::set<std::string> MibNames(const std::string& objectFolder) {
    std::set<std::string> names;
    for (const pagetest::ObjectDefinition& d : pagetest::ReadObjectDefinitions(objectFolder)) {
        const std::string& name = d.name;
        const bool identifier = !name.empty() && std::islower(static_cast<unsigned char>(name[0])) &&
                                name.find(' ') == std::string::npos &&
                                std::any_of(name.begin(), name.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
        if (identifier) names.insert(name);
    }
    return names;
}

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the text holds the name as a word of its own.
bool HoldsWord(const std::string& text, const std::string& name) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const bool startsWord = at == 0 || !IsWordChar(text[at - 1]);
        const size_t end = at + name.size();
        if (startsWord && (end == text.size() || !IsWordChar(text[end]))) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> TextFaults(const std::string& text, const std::set<std::string>& mibNames) {
    std::vector<std::string> faults;
    for (const std::string& name : mibNames)
        if (HoldsWord(text, name)) faults.push_back("names the object " + name + ": " + text);
    for (const char* placeholder : {"(NULL)", "(NOTDONE)"})
        if (text.find(placeholder) != std::string::npos) faults.push_back(std::string("shows ") + placeholder + ": " + text);
    if (text.find(kSecretMark) != std::string::npos) faults.push_back("shows a secret: " + text);
    return faults;
}

namespace {

std::vector<std::string> VisitTexts(const pagetest::Visit& visit) {
    std::vector<std::string> texts = {visit.loadStatus};
    texts.insert(texts.end(), visit.statusAfterPress.begin(), visit.statusAfterPress.end());
    texts.insert(texts.end(), visit.boxes.begin(), visit.boxes.end());
    return texts;
}

}  // namespace

std::vector<std::string> VisitTextFaults(const pagetest::Visit& visit, const std::set<std::string>& mibNames) {
    std::vector<std::string> faults;
    for (const std::string& text : VisitTexts(visit))
        for (const std::string& fault : TextFaults(text, mibNames)) faults.push_back(fault);
    return faults;
}

}  // namespace hostile
