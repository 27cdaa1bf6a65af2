#pragma once
// What a page's status texts name as not read, judged against what the page
// shows: every name of a "Not read from the device: ..." list and the place
// of "... the rest of the settings were not read, from <name> on." must be
// a caption the page has (a label, a group box's or a tab's caption, a check
// box's or radio button's text, a list's column, the window's caption), so
// that the user can find it on the page. A group's own name or a device
// object's name is none.
//
//   const std::set<std::string> captions = pagetest::PageCaptions(*page);
//   const pagetest::NotReadNames names = pagetest::NamesNotRead(status, captions);
//   EXPECT_EQ(names.unknown, std::vector<std::string>{});

#include <QWidget>

#include <set>
#include <string>
#include <vector>

namespace pagetest {

// Every caption of the page and its controls, hidden ones included, as
// texts name them: without blanks around them and without a closing colon.
std::set<std::string> PageCaptions(const QWidget& page);

// What a status text names as not read.
struct NotReadNames {
    std::vector<std::string> shown;    // names that are captions of the page
    std::vector<std::string> unknown;  // names that are none (each as it stands in the text)
};
NotReadNames NamesNotRead(const std::string& text, const std::set<std::string>& captions);

}  // namespace pagetest
