#pragma once
// What a page may never say against a device whose answers the module does
// not understand: the device's name of an object where the page should name
// a field by its label, a secret's value (hostile_fixtures.h marks each), or
// the library's "(NULL)" / "(NOTDONE)" placeholders; as not read, a name
// that is no caption of the page (not_read_names.h); among the values kept
// unless the user changes them, a switch the user cannot change.

#include <QWidget>

#include <set>
#include <string>
#include <vector>

#include "tests/pages/page_visit.h"

namespace hostile {

// The object names of the device's MIB, as read from the simulator's object
// folder.
std::set<std::string> MibNames(const std::string& objectFolder);
// What is wrong with one text a page showed.
std::vector<std::string> TextFaults(const std::string& text, const std::set<std::string>& mibNames);
// What is wrong with every text of a visit: its load status, its status
// after each press and its boxes.
std::vector<std::string> VisitTextFaults(const pagetest::Visit& visit, const std::set<std::string>& mibNames);

// What a page shows once loaded that its texts are judged by.
struct LoadedPage {
    std::set<std::string> captions;         // pagetest::PageCaptions
    std::vector<std::string> heldSwitches;  // check boxes neither ticked nor clear that cannot be clicked, by caption
};
LoadedPage LookAt(const QWidget& page);
// Whether the status text names the field among the values the module does
// not understand and keeps unless the user changes them, or among those it
// keeps as the device holds them.
bool NamedAsChangeable(const std::string& text, const std::string& field);
bool NamedAsHeld(const std::string& text, const std::string& field);
// What is wrong with the visit's texts against the page: a name given as
// not read that the page does not show, a held switch named as one the user
// can change.
std::vector<std::string> LoadedPageFaults(const pagetest::Visit& visit, const LoadedPage& page);

}  // namespace hostile
