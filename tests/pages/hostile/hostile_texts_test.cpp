// What every page with a Save says and shows against a device whose answers
// the module does not understand (hostile_fixtures.h), and against one that
// lacks every object of the device. Each page opens as the menu opens it,
// loads, and its write buttons are pressed with nothing typed.
// - Its status lines and boxes name a field by what the page shows, never
//   by the device's name of the object; they never show a secret's value
//   (every secret then holds a text the page cannot take, beginning with
//   kSecretMark) nor the library's "(NULL)" / "(NOTDONE)".
// - Against a device that has none of its objects, no two group boxes the
//   page shows overlap, and no check box shows a value: it was never read.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "tests/pages/hostile/hostile_visits.h"
#include "tests/pages/object_definitions.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/support/temp_folder.h"

namespace {

// The object names of the device's MIB: identifiers such as
// "dot11MssidCipherType" (a lower-case start and an upper-case letter; the
// simulator's display names of table columns, such as "SSID", are words a
// page may use).
std::set<std::string> MibNames() {
    std::set<std::string> names;
    for (const pagetest::ObjectDefinition& d : pagetest::ReadObjectDefinitions(VAP_SIM_OBJECT_FOLDER)) {
        const std::string& name = d.name;
        const bool identifier = !name.empty() && std::islower(static_cast<unsigned char>(name[0])) &&
                                name.find(' ') == std::string::npos &&
                                std::any_of(name.begin(), name.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
        if (identifier) names.insert(name);
    }
    return names;
}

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

// What is wrong with one text a page showed.
std::vector<std::string> TextFaults(const std::string& text, const std::set<std::string>& mibNames) {
    std::vector<std::string> faults;
    for (const std::string& name : mibNames)
        if (HoldsWord(text, name)) faults.push_back("names the object " + name + ": " + text);
    for (const char* placeholder : {"(NULL)", "(NOTDONE)"})
        if (text.find(placeholder) != std::string::npos) faults.push_back(std::string("shows ") + placeholder + ": " + text);
    if (text.find(hostile::kSecretMark) != std::string::npos) faults.push_back("shows a secret: " + text);
    return faults;
}

std::vector<std::string> VisitTexts(const pagetest::Visit& visit) {
    std::vector<std::string> texts = {visit.loadStatus};
    texts.insert(texts.end(), visit.statusAfterPress.begin(), visit.statusAfterPress.end());
    texts.insert(texts.end(), visit.boxes.begin(), visit.boxes.end());
    return texts;
}

class HostileTexts : public hostile::HostileVisitTest {};

TEST_P(HostileTexts, NameFieldsByTheirLabelsWithoutSecretsOrPlaceholders) {
    const std::set<std::string> mibNames = MibNames();
    ASSERT_FALSE(mibNames.empty());
    VisitEachSavingPage([&](const pagetest::PageStop&, const pagetest::Visit& visit) {
        for (const std::string& text : VisitTexts(visit))
            for (const std::string& fault : TextFaults(text, mibNames)) ADD_FAILURE() << fault;
    });
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HostileTexts, ::testing::ValuesIn(hostile::MakeFixtures(VAP_SIM_OBJECT_FOLDER)),
                         hostile::TestNameOf);

// Whether one widget lies inside the other (a box within a box).
bool Nested(const QWidget* a, const QWidget* b) { return a->isAncestorOf(b) || b->isAncestorOf(a); }

// What the page shows after its load against a device without its objects
// that it could only have made up.
std::vector<std::string> ShownWithoutObjects(QWidget& page) {
    std::vector<std::string> faults;
    std::vector<QGroupBox*> boxes;
    for (QGroupBox* box : page.findChildren<QGroupBox*>())
        if (box->isVisibleTo(&page) && box->width() > 0 && box->height() > 0) boxes.push_back(box);
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t k = i + 1; k < boxes.size(); ++k) {
            if (Nested(boxes[i], boxes[k])) continue;
            const QRect a(boxes[i]->mapTo(&page, QPoint(0, 0)), boxes[i]->size());
            const QRect b(boxes[k]->mapTo(&page, QPoint(0, 0)), boxes[k]->size());
            if (a.intersects(b))
                faults.push_back("the boxes \"" + boxes[i]->title().toStdString() + "\" and \"" +
                                 boxes[k]->title().toStdString() + "\" overlap");
        }
    }
    for (QCheckBox* check : page.findChildren<QCheckBox*>()) {
        if (!check->isVisibleTo(&page)) continue;
        if (check->checkState() == Qt::Checked)
            faults.push_back("the box \"" + check->text().toStdString() + "\" shows ticked");
        else if (check->checkState() == Qt::Unchecked && check->isEnabled())
            faults.push_back("the box \"" + check->text().toStdString() + "\" shows clear and can be ticked");
    }
    return faults;
}

class DeviceWithoutObjects : public pagetest::PageTest {};

TEST_F(DeviceWithoutObjects, PagesShowNoValueAndNoBoxesOverOneAnother) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    support::TempFolder folder;
    const std::string objects = folder.Path() + "/objects";
    std::filesystem::create_directories(objects);
    // One object outside the device's own: an agent that answers, without them.
    std::ofstream(objects + "/00-bare.txt") << "sysName 1.3.6.1.2.1.1.5.0 string rw - \"bare\"\n";
    for (const pagetest::PageStop& stop : pagetest::SavingPages()) {
        SCOPED_TRACE(stop.entry);
        RestartSim({"--objects", objects});
        ASSERT_TRUE(Started());
        std::vector<std::string> faults;
        bool looked = false;
        pagetest::VisitHooks hooks;
        hooks.beforePress = [&](size_t press, QWidget& page) {
            if (press != 0) return;
            looked = true;
            faults = ShownWithoutObjects(page);
        };
        const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop, hooks);
        EXPECT_TRUE(looked || stop.presses.empty()) << "the page was never looked at";
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        EXPECT_EQ(visit.problems, std::vector<std::string>{});
    }
}

}  // namespace
