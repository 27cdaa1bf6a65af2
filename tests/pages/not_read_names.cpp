/*
 * Finds the names a page's status text reports as not read and sorts each into those the page
 * shows as a caption and those it does not. PageCaptions gathers the page's captions once, trimmed
 * as status texts write them. NamesNotRead then scans the text for two forms: a comma list after
 * NotReadPrefix, read by ReadList, and a single name between kSilentFrom and kSilentEnd. In a list
 * the captions are tried first, so a caption that itself holds ", " stays one name.
 */
#include "tests/pages/not_read_names.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

#include "pages/common/page_groups.h"

namespace pagetest {

namespace {

const char* const kSilentFrom = "the rest of the settings were not read, from ";
const char* const kSilentEnd = " on.";

// Drops trailing blanks and colons, then leading blanks: "  Rate: " gives "Rate", and a text of
// only blanks and colons gives "".
std::string Trimmed(const QString& text) {
    std::string trimmed = text.toStdString();
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == ':')) trimmed.pop_back();
    const size_t first = trimmed.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : trimmed.substr(first);
}

bool At(const std::string& text, size_t at, const std::string& part) { return text.compare(at, part.size(), part) == 0; }

// Whether a name of a list may end at `end`: the list goes on after ", ",
// or the list's sentence ends there.
bool NameEnds(const std::string& text, size_t end) {
    // The final-period case lets a list close the whole text, as in "A, B."; text[end] is only
    // read once the first test shows end is below the size.
    return end == text.size() || At(text, end, ", ") || At(text, end, ". ") || At(text, end, " | ") ||
           (text[end] == '.' && end + 1 == text.size());
}

// The longest caption that stands at `at` as a whole name; 0 for none.
size_t CaptionAt(const std::string& text, size_t at, const std::set<std::string>& captions) {
    // The longest match wins: with captions "Rate" and "Rate limit", the text "Rate limit, Mode"
    // yields "Rate limit", because " limit" after "Rate" is no separator.
    size_t longest = 0;
    for (const std::string& caption : captions)
        if (caption.size() > longest && At(text, at, caption) && NameEnds(text, at + caption.size()))
            longest = caption.size();
    return longest;
}

// Reads the list of names that begins at `at`, each a caption or not,
// separated by ", ", up to the end of its sentence.
void ReadList(const std::string& text, size_t at, const std::set<std::string>& captions, NotReadNames& names) {
    while (at < text.size()) {
        size_t length = CaptionAt(text, at, captions);
        if (length > 0) {
            names.shown.push_back(text.substr(at, length));
        } else {  // no caption: the name runs to the next separator or stop
            // A separator that is missing makes find return npos, so the text's end bounds the
            // name.
            length = std::min({text.find(", ", at), text.find(". ", at), text.find(" | ", at), text.size()}) - at;
            // A period that closes the whole text belongs to the sentence, so "Mode." at the end
            // gives "Mode".
            if (length > 0 && text[at + length - 1] == '.' && at + length == text.size()) --length;
            names.unknown.push_back(text.substr(at, length));
        }
        at += length;
        // Only ", " continues the list; ". " or " | " ends it.
        if (!At(text, at, ", ")) return;
        at += 2;
    }
}

}  // namespace

std::set<std::string> PageCaptions(const QWidget& page) {
    std::set<std::string> captions = {Trimmed(page.windowTitle())};
    for (const QLabel* label : page.findChildren<QLabel*>()) captions.insert(Trimmed(label->text()));
    for (const QGroupBox* box : page.findChildren<QGroupBox*>()) captions.insert(Trimmed(box->title()));
    for (const QCheckBox* box : page.findChildren<QCheckBox*>()) captions.insert(Trimmed(box->text()));
    for (const QRadioButton* button : page.findChildren<QRadioButton*>()) captions.insert(Trimmed(button->text()));
    for (const QTabWidget* tabs : page.findChildren<QTabWidget*>())
        for (int tab = 0; tab < tabs->count(); ++tab) captions.insert(Trimmed(tabs->tabText(tab)));
    for (const QTableWidget* table : page.findChildren<QTableWidget*>())
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
                captions.insert(Trimmed(header->text()));
    // A control without a caption yields "", which would otherwise make an empty name between
    // kSilentFrom and kSilentEnd count as shown.
    captions.erase("");
    return captions;
}

NotReadNames NamesNotRead(const std::string& text, const std::set<std::string>& captions) {
    NotReadNames names;
    const std::string prefix = NotReadPrefix;
    // Searching again from at + 1 reads every list in the text, one per occurrence of the prefix.
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
        ReadList(text, at + prefix.size(), captions, names);
    for (size_t at = text.find(kSilentFrom); at != std::string::npos; at = text.find(kSilentFrom, at + 1)) {
        const size_t from = at + std::string(kSilentFrom).size();
        const size_t end = text.find(kSilentEnd, from);
        // A place with no closing " on." is not taken as a name.
        if (end == std::string::npos) continue;
        // The name is taken whole, not split at ", ".
        const std::string name = text.substr(from, end - from);
        (captions.count(name) > 0 ? names.shown : names.unknown).push_back(name);
    }
    return names;
}

}  // namespace pagetest
