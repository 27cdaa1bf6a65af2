#include "tests/pages/hostile/hostile_text_faults.h"

#include <QCheckBox>

#include <algorithm>
#include <cctype>

#include "pages/common/page_groups.h"
#include "tests/pages/hostile/hostile_fixtures.h"
#include "tests/pages/not_read_names.h"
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

LoadedPage LookAt(const QWidget& page) {
    LoadedPage loaded{pagetest::PageCaptions(page), {}};
    for (const QCheckBox* box : page.findChildren<QCheckBox*>()) {
        const std::string caption = box->text().trimmed().toStdString();
        if (box->checkState() == Qt::PartiallyChecked && !box->isEnabled() && !caption.empty())
            loaded.heldSwitches.push_back(caption);
    }
    return loaded;
}

namespace {

// The list that follows the heading in the text, up to the end of its
// sentence (the next list, another status line or the end).
std::string ListAfter(const std::string& text, const std::string& heading) {
    const size_t start = text.find(heading);
    if (start == std::string::npos) return std::string();
    const size_t from = start + heading.size();
    const size_t end = std::min({text.find(". Values the module", from), text.find(" | ", from), text.size()});
    return text.substr(from, end - from);
}

// Whether the list names the field as an entry: at its start or after
// ", ", and followed by its value, the next entry or the list's end.
bool ListNames(const std::string& list, const std::string& field) {
    if (field.empty()) return false;
    for (size_t at = list.find(field); at != std::string::npos; at = list.find(field, at + 1)) {
        const size_t end = at + field.size();
        const bool starts = at == 0 || (at >= 2 && list.compare(at - 2, 2, ", ") == 0);
        const bool ends = end == list.size() || list[end] == ':' || list[end] == ',' || list[end] == '.';
        if (starts && ends) return true;
    }
    return false;
}

}  // namespace

bool NamedAsChangeable(const std::string& text, const std::string& field) {
    return ListNames(ListAfter(text, NotUnderstoodPrefix), field);
}

bool NamedAsHeld(const std::string& text, const std::string& field) {
    return ListNames(ListAfter(text, NotUnderstoodHeldPrefix), field);
}

std::vector<std::string> LoadedPageFaults(const pagetest::Visit& visit, const LoadedPage& page) {
    std::vector<std::string> faults;
    for (const std::string& text : VisitTexts(visit))
        for (const std::string& unknown : pagetest::NamesNotRead(text, page.captions).unknown)
            faults.push_back("names \"" + unknown + "\" as not read, no caption of the page: " + text);
    for (const std::string& held : page.heldSwitches)
        if (NamedAsChangeable(visit.loadStatus, held))
            faults.push_back("names the switch \"" + held + "\" the user cannot change as one to change: " +
                             visit.loadStatus);
    return faults;
}

}  // namespace hostile
