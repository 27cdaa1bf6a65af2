// What every page with a Save shows against a device that lacks every object
// of the device: each page opens as the menu opens it and loads; no two
// group boxes it shows overlap, and no check box shows a value: it was never
// read. What it names as not read, once loaded and after each press that
// could not write for that, is a caption it shows (not_read_names.h). (What
// the pages say against a device whose answers the module does not
// understand is judged with the hostile answers, hostile_answers_test.cpp.)

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pages/all_pages.h"
#include "tests/pages/hostile/hostile_text_faults.h"
#include "tests/pages/not_read_names.h"
#include "tests/pages/page_test_support.h"
#include "tests/pages/page_visit.h"
#include "tests/support/temp_folder.h"

namespace {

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

TEST_F(DeviceWithoutObjects, PagesShowNoValueNoBoxesOverOneAnotherAndNameWhatTheyShowAsNotRead) {
    ASSERT_TRUE(Started());
    RegisterAllPages();
    support::TempFolder folder;
    const std::string objects = folder.Path() + "/objects";
    std::filesystem::create_directories(objects);
    // One object outside the device's own: an agent that answers, without them.
    std::ofstream(objects + "/00-bare.txt") << "sysName 1.3.6.1.2.1.1.5.0 string rw - \"bare\"\n";
    size_t named = 0;  // pages whose load named what it could not read
    for (const pagetest::PageStop& stop : pagetest::SavingPages()) {
        SCOPED_TRACE(stop.entry);
        RestartSim({"--objects", objects});
        ASSERT_TRUE(Started());
        std::vector<std::string> faults;
        hostile::LoadedPage loaded;
        bool looked = false;
        pagetest::VisitHooks hooks;
        hooks.beforePress = [&](size_t press, QWidget& page) {
            if (press != 0) return;
            looked = true;
            faults = ShownWithoutObjects(page);
            loaded = hostile::LookAt(page);
        };
        const pagetest::Visit visit = pagetest::VisitPage(Sim(), stop, hooks);
        EXPECT_TRUE(looked || stop.presses.empty()) << "the page was never looked at";
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        for (const std::string& fault : hostile::LoadedPageFaults(visit, loaded)) ADD_FAILURE() << fault;
        if (!pagetest::NamesNotRead(visit.loadStatus, loaded.captions).shown.empty()) ++named;
        EXPECT_EQ(visit.problems, std::vector<std::string>{});
    }
    EXPECT_GE(named, pagetest::SavingPages().size() - 2) << "loads that named nothing as not read judged nothing";
}

}  // namespace
