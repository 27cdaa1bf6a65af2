// The remaining controls: their properties and the events they fire.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <cstdio>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/exception.h"
#include "platform/ui/form.h"
#include "platform/ui/group_box.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/main_menu.h"
#include "platform/ui/memo.h"
#include "platform/ui/page_control.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/splitter.h"
#include "platform/ui/static_text.h"
#include "platform/ui/status_bar.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

// Each test gets a fresh form with a 400 by 300 client area. The expected positions and sizes
// below are measured from that size.
class uiControls : public uitest::UiTest {
public:
    uiControls() : form_(nullptr) { form_.SetClientSize(400, 300); }

    // Writes content in binary so bytes such as "\r" and "\xB0" reach the file unchanged. The
    // unnamed stream closes at the end of the statement, so the file is complete when the path is
    // returned.
    std::string TempFile(const std::string& name, const std::string& content) {
        std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    ui::Form form_;
};

// Device texts are shown exactly: no rich text, no accelerator "&".
TEST_F(uiControls, LabelsShowTheirCaptionAsPlainText) {
    auto* label = new ui::Label(&form_);
    // Markup and a lone "&" must come back unchanged and must not be rendered or turned into an
    // accelerator.
    label->SetCaption("<b>AP & Co</b>");
    EXPECT_EQ(label->Caption(), "<b>AP & Co</b>");
    EXPECT_EQ(static_cast<QLabel*>(label->Widget())->textFormat(), Qt::PlainText);
    EXPECT_GT(label->Width(), 20);  // auto size fits the caption
    auto* framed = new ui::StaticText(&form_);
    framed->SetBounds(10, 10, 50, 20);
    framed->SetCaption("a much longer text than fits");
    // Unlike the label, the static text keeps the width it was given rather than growing to its
    // caption.
    EXPECT_EQ(framed->Width(), 50);
}

// Colours reach the screen: a red bold caption and a navy panel.
TEST_F(uiControls, ColoursShowAsSet) {
    auto* label = new ui::Label(&form_);
    label->SetFontBold(true);
    label->SetFontSize(14);
    label->SetFontColor(ui::kColorRed);
    label->SetCaption("MMMM");
    auto* panel = new ui::Panel(&form_);
    panel->SetBounds(100, 100, 40, 40);
    panel->SetBackgroundColor(ui::kColorNavy);
    ShowActive(form_);
    QImage text = label->Widget()->grab().toImage();
    // Scans the label's pixels until the first pure red one is found. Any red pixel of the bold
    // caption is enough.
    bool red = false;
    for (int y = 0; y < text.height() && !red; ++y) {
        for (int x = 0; x < text.width() && !red; ++x) red = text.pixelColor(x, y) == QColor(255, 0, 0);
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(label->FontBold());
    EXPECT_EQ(label->FontSize(), 14);
    // (20, 20) is the middle of the 40 by 40 panel, away from any border.
    EXPECT_EQ(panel->Widget()->grab().toImage().pixelColor(20, 20), QColor(0, 0, 128));
}

// Aligned panels fill their parent's edges and remaining area, and follow
// resizing.
TEST_F(uiControls, AlignedPanelsShareTheirParentsArea) {
    auto* bottom = new ui::Panel(&form_);
    bottom->SetHeight(30);
    bottom->SetAlign(ui::Align::Bottom);
    auto* right = new ui::Panel(&form_);
    right->SetWidth(116);
    right->SetAlign(ui::Align::Right);
    auto* client = new ui::Panel(&form_);
    client->SetAlign(ui::Align::Client);
    struct Expect {
        ui::Panel* panel;
        QRect at400x300;
        QRect at500x200;
    };
    // The panels lay out in creation order. Bottom takes 30 rows of the full width (y 270 = 300 -
    // 30). Right then takes 116 columns of the 270 rows left (x 284). Client fills the remaining
    // 284 by 270. At 500 by 200 the same shares give y 170 and x 384.
    const Expect expects[] = {
        {bottom, QRect(0, 270, 400, 30), QRect(0, 170, 500, 30)},
        {right, QRect(284, 0, 116, 270), QRect(384, 0, 116, 170)},
        {client, QRect(0, 0, 284, 270), QRect(0, 0, 384, 170)},
    };
    for (const Expect& e : expects) EXPECT_EQ(e.panel->Widget()->geometry(), e.at400x300);
    form_.SetClientSize(500, 200);
    for (const Expect& e : expects) EXPECT_EQ(e.panel->Widget()->geometry(), e.at500x200);
    right->SetVisible(false);
    // A hidden aligned panel gives its width back to the client panel.
    EXPECT_EQ(client->Widget()->geometry(), QRect(0, 0, 500, 170));
}

TEST_F(uiControls, ControlsInsideAGroupBoxGoWithIt) {
    auto* group = new ui::GroupBox(&form_);
    group->SetCaption("RADIUS Server");
    auto* inner = new ui::Label(group);
    inner->SetName("La_Port");
    // The inner control's widget sits inside the group's widget. Lookup by name on the form still
    // finds it through the group.
    EXPECT_EQ(inner->Widget()->parentWidget(), group->Widget());
    EXPECT_EQ(form_.FindComponent("La_Port"), inner);
    EXPECT_EQ(group->Caption(), "RADIUS Server");
    group->SetEnabled(false);
    EXPECT_FALSE(inner->Widget()->isEnabled());
    // Deleting the group takes its children with it, so the name is no longer found.
    delete group;
    EXPECT_EQ(form_.FindComponent("La_Port"), nullptr);
}

TEST_F(uiControls, MemoLinesAndListBoxFilesKeepEveryByte) {
    auto* memo = new ui::Memo(&form_);
    int changes = 0;
    memo->OnChange = [&](ui::Component*) { ++changes; };
    EXPECT_EQ(memo->LineCount(), 0);
    // "\xE9" is not valid UTF-8 on its own; the memo must keep the byte as given.
    memo->AddLine("first \xE9");
    memo->AddLine("second");
    EXPECT_EQ(memo->LineCount(), 2);
    EXPECT_EQ(memo->Line(0), "first \xE9");
    EXPECT_EQ(memo->Text(), "first \xE9\nsecond");
    // Index 2 is one past the two lines and throws rather than returning an empty line.
    EXPECT_THROW(memo->Line(2), os::ListIndexError);
    // At least one change per added line; more than one is allowed.
    EXPECT_GE(changes, 2);

    auto* list = new ui::ListBox(&form_);
    int clicks = 0;
    list->OnClick = [&](ui::Component*) { ++clicks; };
    // CRLF, LF and a last line without an ending give three items, the CR dropped and "\xB0" kept.
    ASSERT_TRUE(list->LoadFromFile(TempFile("ui_list.txt", "eth0\r\nwlan\xB0\nlast")));
    EXPECT_EQ(list->ItemCount(), 3);
    EXPECT_EQ(list->ItemText(0), "eth0");
    EXPECT_EQ(list->ItemText(1), "wlan\xB0");
    list->SetItemIndex(2);
    // Setting the index from code fires no click, while the key press below does: from item 2, Up
    // selects item 1.
    EXPECT_EQ(clicks, 0);  // the program's choice is not a click
    ShowActive(form_);
    QTest::keyClick(list->Widget(), Qt::Key_Up);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->ItemIndex(), 1);
    // A failed load returns false and leaves the three items in place.
    EXPECT_FALSE(list->LoadFromFile("/nonexistent/ui_list.txt"));
    EXPECT_EQ(list->ItemCount(), 3);
}

TEST_F(uiControls, ARadioButtonClicksWhenItBecomesChecked) {
    auto* first = new ui::RadioButton(&form_);
    auto* second = new ui::RadioButton(&form_);
    int firstClicks = 0;
    first->OnClick = [&](ui::Component*) { ++firstClicks; };
    first->SetChecked(true);
    second->SetChecked(true);
    // Radio buttons on the same parent exclude each other, so checking the second unchecks the
    // first.
    EXPECT_FALSE(first->Checked());
    first->SetChecked(true);
    first->SetChecked(false);
    EXPECT_FALSE(first->Checked());
    // Two clicks: the first SetChecked(true) and the one after the second button took over. Being
    // unchecked by the sibling, or by SetChecked(false), is not a click.
    EXPECT_EQ(firstClicks, 2);
}

TEST_F(uiControls, PageControlReportsOnlyTheUsersPageChange) {
    auto* pages = new ui::PageControl(&form_);
    pages->SetBounds(0, 0, 400, 300);
    auto* general = new ui::TabSheet(pages);
    general->SetCaption("General");
    auto* advanced = new ui::TabSheet(pages);
    advanced->SetCaption("Advanced");
    int changes = 0;
    pages->OnChange = [&](ui::Component*) { ++changes; };
    pages->SetActivePageIndex(1);
    // Changing the page from code is not reported; only the click on the first tab below is.
    EXPECT_EQ(changes, 0);
    ShowActive(form_);
    QTabBar* bar = static_cast<QTabWidget*>(pages->Widget())->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_EQ(pages->Page(1), advanced);
    // Deleting a sheet removes its tab, leaving "Advanced" as page 0.
    delete general;
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(static_cast<QTabWidget*>(pages->Widget())->tabText(0), "Advanced");
}

TEST_F(uiControls, StatusBarShowsSimpleTextOrPanels) {
    auto* bar = new ui::StatusBar(&form_);
    EXPECT_EQ(bar->Alignment(), ui::Align::Bottom);
    // A new bar aligns to the bottom and ends exactly at the form's client bottom.
    EXPECT_EQ(bar->Top() + bar->Height(), form_.ClientHeight());
    bar->AddPanel(120);
    bar->AddPanel(80);
    bar->SetPanelText(0, "Setting Success!");
    EXPECT_EQ(bar->PanelText(0), "Setting Success!");
    // Index 2 with two panels throws.
    EXPECT_THROW(bar->SetPanelText(2, "x"), os::ListIndexError);
    bar->SetSimplePanel(true);
    bar->SetSimpleText("Get Error!");
    EXPECT_EQ(bar->SimpleText(), "Get Error!");
}

// A form's message line is the simple text while the bar shows it or has no
// panels, and the first panel otherwise; the other place stays untouched.
TEST_F(uiControls, StatusBarMessageGoesWhereTheBarShowsIt) {
    auto* bare = new ui::StatusBar(&form_);
    // With no panels the message goes to the simple text.
    bare->ShowMessage("Get OK!");
    EXPECT_EQ(bare->SimpleText(), "Get OK!");
    EXPECT_EQ(bare->Message(), "Get OK!");

    auto* bar = new ui::StatusBar(&form_);
    bar->AddPanel(120);
    bar->AddPanel(80);
    bar->ShowMessage("Setting Success!");
    EXPECT_EQ(bar->PanelText(0), "Setting Success!");
    // Only the first panel takes the message; the second panel and the simple text stay empty.
    EXPECT_EQ(bar->PanelText(1), "");
    EXPECT_EQ(bar->SimpleText(), "");
    EXPECT_EQ(bar->Message(), "Setting Success!");

    bar->SetSimplePanel(true);
    bar->ShowMessage("Get Error!");
    EXPECT_EQ(bar->SimpleText(), "Get Error!");
    // Once the bar shows its simple panel, the message goes there and the first panel keeps its
    // old text.
    EXPECT_EQ(bar->PanelText(0), "Setting Success!");
    EXPECT_EQ(bar->Message(), "Get Error!");
}

// A status text too long for its panel shows whole as the panel's tool tip,
// in a simple bar and in a panel alike, and only while it is cut.
TEST_F(uiControls, AStatusTextTooLongForItsPanelIsItsToolTip) {
    struct Case {
        const char* name;
        bool simple;
        int formWidth;
        const char* text;
        bool tip;
    };
    const char* const longText = "The device's values have not been read yet: Save writes nothing.";
    // The panel is 50 wide. At a form width of 150 the long text is cut and becomes the tip, while
    // at 600 it fits and there is none. The short text never needs one.
    const Case cases[] = {
        {"short, simple", true, 362, "Get OK!", false},
        {"long, simple, narrow form", true, 150, longText, true},
        {"long, simple, wide form", true, 600, longText, false},
        {"short, panel", false, 362, "Get OK!", false},
        {"long, panel, narrow form", false, 150, longText, true},
        {"long, panel, wide form", false, 600, longText, false},
    };
    auto* bar = new ui::StatusBar(&form_);
    bar->AddPanel(50);
    // The tip of the one panel showing.
    auto shownTip = [bar] {
        QStringList tips;
        for (QLabel* panel : bar->Widget()->findChildren<QLabel*>())
            if (panel->isVisible()) tips.push_back(panel->toolTip());
        return tips.size() == 1 ? tips[0] : QString("%1 panels showing").arg(tips.size());
    };
    form_.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->SetSimplePanel(c.simple);
        form_.SetClientSize(c.formWidth, 100);
        // The resize is applied asynchronously, so the loop waits for the window's new width
        // before setting the text.
        RunUntil([&] { return form_.Widget()->width() == c.formWidth; });
        if (c.simple)
            bar->SetSimpleText(c.text);
        else
            bar->SetPanelText(0, c.text);
        App().ProcessMessages();  // the bar lays its panels out
        // The tip equals the text only when it is cut, and is empty otherwise.
        EXPECT_EQ(shownTip(), c.tip ? QString(c.text) : QString());
    }
    // The tip follows the panel's width when the window changes.
    bar->SetSimplePanel(true);
    bar->SetSimpleText(longText);
    form_.SetClientSize(150, 100);
    // After a window resize the tip is updated without a new text being set, hence the waits.
    EXPECT_TRUE(RunUntil([&] { return shownTip() == longText; }));
    form_.SetClientSize(600, 100);
    EXPECT_TRUE(RunUntil([&] { return shownTip().isEmpty(); }));

    // A click on a cut text shows it whole at once, without waiting for the
    // pointer to rest.
    form_.SetClientSize(150, 100);
    EXPECT_TRUE(RunUntil([&] { return shownTip() == longText; }));
    QLabel* panel = nullptr;
    for (QLabel* label : bar->Widget()->findChildren<QLabel*>())
        if (label->isVisible()) panel = label;
    ASSERT_NE(panel, nullptr);
    // No tip may show before the click, so the text seen afterwards comes from the click itself.
    ASSERT_TRUE(QToolTip::text().isEmpty());
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(QToolTip::text(), longText);
    // The shown tip is global and would otherwise stay visible into later tests.
    QToolTip::hideText();
}

// A bar that wraps to fit shows a long text whole on more lines: the bar
// and its window grow by them (the window's width and what stands above the
// bar unchanged), also from inside a page control's sheet that reaches the
// window's bottom, and shrink back for a short text. A bar whose container
// ends above the window's bottom keeps one line (and the tool tip).
TEST_F(uiControls, AWrappingStatusBarGrowsItsWindowToShowALongTextWhole) {
    const std::string longText =
        "Save failed. No answer came, so the device may or may not have taken: system group. Values the module "
        "does not understand, kept unless you change them: Multicast Rate for 2.4G Band: 7";
    // Where the bar is placed: directly on the form, in a sheet filling the 300 by 200 form, or in
    // a box ending at 150, above the form's bottom.
    enum class Holder { Form, Sheet, ShortBox };
    const struct {
        const char* name;
        Holder holder;
        bool grows;
    } cases[] = {{"on the form", Holder::Form, true},
                 {"in a sheet reaching the bottom", Holder::Sheet, true},
                 {"in a box ending above the bottom", Holder::ShortBox, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Form form(nullptr);
        form.SetClientSize(300, 200);
        // The form is the holder unless the case builds a sheet or a box for the bar.
        ui::Control* holder = &form;
        if (c.holder == Holder::Sheet) {
            auto* pages = new ui::PageControl(&form);
            pages->SetBounds(0, 0, 300, 200);
            holder = new ui::TabSheet(pages);
        } else if (c.holder == Holder::ShortBox) {
            auto* box = new ui::GroupBox(&form);
            box->SetBounds(0, 0, 300, 150);
            holder = box;
        }
        auto* above = new ui::Label(holder);
        above->SetCaption("above");
        above->SetBounds(8, 8, 100, 16);
        auto* bar = new ui::StatusBar(holder);
        bar->SetSimplePanel(true);
        bar->SetWrapsToFit(true);
        form.Show();
        App().ProcessMessages();
        // Sizes with a one-line text, compared against after the long text and again after the
        // short one.
        const int formHeight = form.ClientHeight();
        const int barHeight = bar->Height();
        const int barTop = bar->Top();
        QLabel* panel = nullptr;
        for (QLabel* label : bar->Widget()->findChildren<QLabel*>())
            if (label->isVisible()) panel = label;
        ASSERT_NE(panel, nullptr);

        bar->SetSimpleText(longText);
        App().ProcessMessages();
        EXPECT_EQ(form.ClientWidth(), 300);
        EXPECT_GE(bar->Top(), above->Top() + above->Height()) << "nothing above is covered";
        if (c.grows) {
            EXPECT_GT(bar->Height(), barHeight);
            // The window grows by exactly what the bar grew, so the controls above keep their
            // places.
            EXPECT_EQ(form.ClientHeight() - formHeight, bar->Height() - barHeight);
            EXPECT_EQ(bar->Top(), barTop) << "the bar grows downwards with its window";
            // The label's height for its width fitting within its actual height means no line of
            // the long text is cut.
            EXPECT_LE(panel->heightForWidth(panel->width()), panel->height()) << "the text shows whole";
        } else {
            EXPECT_EQ(bar->Height(), barHeight);
            EXPECT_EQ(form.ClientHeight(), formHeight);
            // A bar that cannot grow its window stays one line and shows the whole text as its
            // tip.
            EXPECT_EQ(panel->toolTip().toStdString(), longText);
        }

        // A short text shrinks the bar and the window back to their first sizes.
        bar->SetSimpleText("Get OK!");
        App().ProcessMessages();
        EXPECT_EQ(bar->Height(), barHeight);
        EXPECT_EQ(form.ClientHeight(), formHeight);
    }
}

TEST_F(uiControls, ShapeKeepsItsBrushColourAndImageItsPicture) {
    auto* lamp = new ui::Shape(&form_);
    lamp->SetBounds(10, 10, 20, 20);
    lamp->SetType(ui::ShapeType::Circle);
    lamp->SetPen(false);
    lamp->SetBrushColor(ui::kColorLime);
    EXPECT_EQ(lamp->BrushColor(), ui::kColorLime);
    ShowActive(form_);
    QImage shot = lamp->Widget()->grab().toImage();
    // (10, 10) is the centre of the 20 by 20 circle, and (0, 0) is a corner outside it.
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(0, 255, 0));
    EXPECT_NE(shot.pixelColor(0, 0), QColor(0, 255, 0));  // outside the circle

    // An odd-sized picture checks that the image reports the file's own size, not the control's.
    QImage picture(497, 97, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    std::string path = ::testing::TempDir() + "ui_device.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));
    auto* image = new ui::Image(&form_);
    EXPECT_FALSE(image->LoadFromFile("/nonexistent.bmp"));
    ASSERT_TRUE(image->LoadFromFile(path));
    EXPECT_EQ(image->PictureWidth(), 497);
    EXPECT_EQ(image->PictureHeight(), 97);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Installs itself as an event filter on the widget, so the count starts from construction.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Returns false so the widget still paints; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// The main window sets its lamps on every blink tick: only a change repaints.
TEST_F(uiControls, AShapeRepaintsOnlyWhenWhatItShowsChanges) {
    auto* lamp = new ui::Shape(&form_);
    lamp->SetBounds(10, 10, 20, 20);
    lamp->SetBrushColor(ui::kColorLime);
    ShowActive(form_);
    // Lets the first paints finish before counting begins, so they are not counted.
    QApplication::processEvents();
    PaintCounter paints(lamp->Widget());
    lamp->SetBrushColor(ui::kColorLime);
    lamp->SetType(lamp->Type());
    lamp->SetPen(lamp->HasPen());
    QApplication::processEvents();
    // Setting the values the lamp already shows must not repaint it. This is the case on every
    // blink tick.
    EXPECT_EQ(paints.count, 0);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"colour", [&] { lamp->SetBrushColor(ui::kColorBlack); }},
        {"type", [&] { lamp->SetType(ui::ShapeType::Circle); }},
        {"pen", [&] { lamp->SetPen(false); }},
    };
    for (const Change& change : changes) {
        // Each change is measured against the count before it, so one repaint per change is
        // enough.
        int before = paints.count;
        change.apply();
        QApplication::processEvents();
        EXPECT_GT(paints.count, before) << change.what;
    }
}

TEST_F(uiControls, MenuEntriesNestHideAndCheckAsRadioItems) {
    auto* menu = new ui::MainMenu(&form_);
    // The menu bar takes no room from the 300-pixel client area.
    EXPECT_EQ(form_.ClientHeight(), 300);  // the bar comes on top
    auto* advanced = new ui::MenuItem(menu);
    advanced->SetCaption("&Advanced");
    auto* filter = new ui::MenuItem(advanced);
    filter->SetCaption("Filter");
    auto* acl = new ui::MenuItem(filter);
    acl->SetName("Mac1");
    acl->SetCaption("Wireless MAC ACL");
    auto* arp = new ui::MenuItem(advanced);
    arp->SetName("ARPSpoofingPreventionSettings1");
    arp->SetVisible(false);
    int opened = 0;
    acl->OnClick = [&](ui::Component* sender) {
        EXPECT_EQ(sender, acl);
        ++opened;
    };
    acl->Click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(form_.FindComponent("Mac1"), acl);
    EXPECT_EQ(form_.Widget()->findChild<QAction*>("Mac1"), nullptr);  // under a submenu
    // Advanced holds Filter and the ARP entry; the ACL entry sits one level deeper, under Filter.
    EXPECT_EQ(advanced->Action()->menu()->actions().size(), 2);
    EXPECT_FALSE(arp->Visible());
    arp->SetVisible(true);
    EXPECT_TRUE(arp->Action()->isVisible());

    auto* band24 = new ui::MenuItem(advanced);
    auto* band5 = new ui::MenuItem(advanced);
    for (ui::MenuItem* item : {band24, band5}) {
        item->SetRadioItem(true);
        item->SetGroupIndex(1);
    }
    band24->SetChecked(true);
    band5->SetChecked(true);
    // Both items share group index 1, so checking band5 unchecks band24, also in its action.
    EXPECT_FALSE(band24->Checked());
    EXPECT_FALSE(band24->Action()->isChecked());
    band5->OnClick = [](ui::Component*) {};
    band5->Click();  // a click leaves the state to the handler
    // band5 was already checked and the handler does nothing, so it stays checked.
    EXPECT_TRUE(band5->Checked());
    EXPECT_TRUE(band5->Action()->isChecked());
    // Radio items are drawn with a round mark: the menu does so for the
    // checkable actions of an exclusive group; other entries get none.
    for (ui::MenuItem* item : {band24, band5}) {
        ASSERT_NE(item->Action()->actionGroup(), nullptr);
        EXPECT_TRUE(item->Action()->actionGroup()->isExclusive());
        EXPECT_TRUE(item->Action()->isCheckable());
    }
    // An entry that is not a radio item has no action group, and turning radio off removes the
    // group again.
    EXPECT_EQ(acl->Action()->actionGroup(), nullptr);
    band24->SetRadioItem(false);
    EXPECT_EQ(band24->Action()->actionGroup(), nullptr);
}

}  // namespace

namespace {

// Same 400 by 300 client area as the fixture above, for the layout controls.
class uiLayoutControls : public uitest::UiTest {
public:
    uiLayoutControls() : form_(nullptr) { form_.SetClientSize(400, 300); }
    ui::Form form_;
};

TEST_F(uiLayoutControls, AScrollBoxRangeCoversItsControls) {
    auto* box = new ui::ScrollBox(&form_);
    box->SetBounds(0, 0, 200, 100);
    auto* far = new ui::Label(box);
    far->SetAutoSize(false);
    far->SetBounds(10, 400, 150, 20);
    // The label's parent is the content widget inside the scroll area's viewport, not the viewport
    // itself.
    EXPECT_EQ(far->Widget()->parentWidget()->parentWidget(), static_cast<QScrollArea*>(box->Widget())->viewport());
    // The range reaches the label's bottom edge: 400 + 20 = 420, and after the move 500 + 20 =
    // 520. With no controls left it is 0.
    EXPECT_EQ(box->RangeHeight(), 420);
    far->SetTop(500);
    EXPECT_EQ(box->RangeHeight(), 520);
    delete far;
    EXPECT_EQ(box->RangeHeight(), 0);
}

// Dragging a splitter resizes the aligned control beside it; the client
// control takes the rest.
TEST_F(uiLayoutControls, ASplitterResizesTheControlBesideIt) {
    auto* buttons = new ui::Panel(&form_);
    buttons->SetWidth(116);
    buttons->SetAlign(ui::Align::Right);
    auto* splitter = new ui::Splitter(&form_, ui::Align::Right);
    auto* client = new ui::Panel(&form_);
    client->SetAlign(ui::Align::Client);
    // The splitter is 3 wide and stands just left of the 116-wide panel, at 400 - 116 - 3 = 281.
    // The client panel gets the same 281.
    EXPECT_EQ(splitter->Left(), 400 - 116 - 3);
    EXPECT_EQ(client->Width(), 400 - 116 - 3);
    ShowActive(form_);
    QWidget* bar = splitter->Widget();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(1, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(1 - 40, 50), bar->mapToGlobal(QPointF(1 - 40, 50)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(1 - 40, 50));
    // Dragging 40 pixels to the left widens the right panel to 116 + 40 = 156 and leaves the
    // client 400 - 156 - 3 = 241.
    EXPECT_EQ(buttons->Width(), 156);
    EXPECT_EQ(client->Width(), 400 - 156 - 3);
    splitter->MoveBy(500);
    // A move past the panel's whole width stops at 0 rather than going negative.
    EXPECT_EQ(buttons->Width(), 0);
}

}  // namespace
