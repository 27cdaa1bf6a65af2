/*
 * Checks the about box built by TAboutForm: its caption, size, texts and the place of each
 * control; that F3 with both Shift and Alt held on the focused OK button makes the hidden red tag
 * label visible; that OK, whether clicked or pressed with Return or Space, ends its modal loop;
 * and that a grab of the shown box holds the picture's green pixel and red tag text. Each test
 * builds its own box with no owner. The UiTest helpers drive the window: ShowActive for the
 * non-modal cases, Later and WhenActive to act from inside ShowModal's loop.
 */
#include "shell/about_form.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <iostream>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

// An empty fixture, so each test gets the application object, the scripted dialogs and the
// message-loop helpers of UiTest.
class AboutFormTest : public uitest::UiTest {};

}  // namespace

TEST_F(AboutFormTest, ShowsTheModelAndReleaseInTheirPlaces) {
    TAboutForm box(nullptr);
    EXPECT_EQ(box.Caption(), "Help\\About");
    EXPECT_EQ(box.ClientWidth(), 350);
    EXPECT_EQ(box.ClientHeight(), 98);
    EXPECT_EQ(box.Border(), ui::BorderStyle::Single);
    EXPECT_EQ(box.Position(), ui::FormPosition::OwnerFormCenter);

    // Member pointers let one table pair each label field with its expected caption; the loop
    // applies each one to this box with .*.
    const std::pair<ui::Label* TAboutForm::*, std::string> texts[] = {
        {&TAboutForm::Label1, "VAP-7720 Management Module"},
        {&TAboutForm::Label2, "Release Version:"},
        {&TAboutForm::La_FwVer, "v1.00"},
        {&TAboutForm::Label4, "R03(2011/12/021)"},
    };
    for (const auto& [label, text] : texts) EXPECT_EQ((box.*label)->Caption(), text);

    // One row per control, checked by name and by field at once: FindComponent must give back the
    // very pointer the field holds.
    struct Place {
        ui::Control* control;
        const char* name;
        int left, top;
        bool visible;
    };
    // Label4 starts hidden, and Image1's top of -1 puts the picture one pixel above the client
    // area.
    const Place places[] = {
        {box.Label1, "Label1", 41, 12, true},   {box.Label2, "Label2", 12, 37, true},
        {box.La_FwVer, "La_FwVer", 101, 37, true}, {box.Label4, "Label4", 134, 37, false},
        {box.Image1, "Image1", 4, -1, true},   {box.BT_Ok, "BT_Ok", 288, 57, true},
    };
    for (const Place& p : places) {
        EXPECT_EQ(box.FindComponent(p.name), p.control) << p.name;
        EXPECT_EQ(p.control->Left(), p.left) << p.name;
        EXPECT_EQ(p.control->Top(), p.top) << p.name;
        EXPECT_EQ(p.control->Visible(), p.visible) << p.name;
    }
    EXPECT_EQ(box.Image1->Width(), 32);
    EXPECT_EQ(box.Image1->Height(), 32);
    EXPECT_EQ(box.BT_Ok->Width(), 51);
    EXPECT_EQ(box.BT_Ok->Height(), 25);
    EXPECT_EQ(box.BT_Ok->Caption(), "OK");
    EXPECT_TRUE(box.Label1->FontBold());
    EXPECT_GT(box.Label1->FontSize(), box.Label2->FontSize());
    EXPECT_EQ(box.Label4->FontColor(), ui::kColorRed);
    // The release texts stand apart: each ends before the next begins.
    EXPECT_LT(box.Label2->Left() + box.Label2->Width(), box.La_FwVer->Left());
    EXPECT_LT(box.La_FwVer->Left() + box.La_FwVer->Width(), box.Label4->Left());
    // Label1 may end exactly at the client width but not beyond it.
    EXPECT_LE(box.Label1->Left() + box.Label1->Width(), box.ClientWidth());
}

TEST_F(AboutFormTest, OnlyShiftAltF3OnTheOkButtonRevealsTheBuildTag) {
    // Shift and Alt must both be held, and an extra Ctrl still reveals the tag; either one alone,
    // or neither, leaves it hidden.
    const std::pair<Qt::KeyboardModifiers, bool> cases[] = {
        {Qt::ShiftModifier | Qt::AltModifier, true},
        {Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier, true},
        {Qt::ShiftModifier, false},
        {Qt::AltModifier, false},
        {Qt::NoModifier, false},
    };
    for (const auto& [modifiers, revealed] : cases) {
        // A fresh box for each case, so a tag revealed in one case cannot carry over into the
        // next.
        TAboutForm box(nullptr);
        ShowActive(box);
        ASSERT_TRUE(box.BT_Ok->Focused());  // the OK button has the focus when the box opens
        QTest::keyClick(box.BT_Ok->Widget(), Qt::Key_F3, modifiers);
        EXPECT_EQ(box.Label4->Visible(), revealed) << modifiers;
        EXPECT_EQ(box.Label4->Showing(), revealed) << modifiers;
    }
    TAboutForm box(nullptr);
    ShowActive(box);
    // The same modifiers with F2 reveal nothing, so the key itself matters and not only the
    // modifiers.
    QTest::keyClick(box.BT_Ok->Widget(), Qt::Key_F2, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(box.Label4->Visible());
}

TEST_F(AboutFormTest, OkClosesTheModalBox) {
    TAboutForm box(nullptr);
    // ShowModal does not return until its loop ends, so the click has to be queued before the call
    // and then runs from inside that loop.
    Later(50, [&box] { box.BT_Ok->Click(); });
    box.ShowModal();
    EXPECT_FALSE(box.Widget()->isVisible());
}

// The OK button has the focus when the box opens (looked at once the box is
// the active window): Return and Space press it, which closes the box.
TEST_F(AboutFormTest, ReturnOrSpaceOnTheFocusedOkClosesTheModalBox) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        TAboutForm box(nullptr);
        int clicks = 0;
        // The box's own handler is copied before it is wrapped, so the wrapper counts the press
        // and still calls the handling that closes the box.
        ui::NotifyEvent ok = box.BT_Ok->OnClick;
        box.BT_Ok->OnClick = [&clicks, ok](ui::Component* sender) {
            ++clicks;
            ok(sender);
        };
        bool focused = false;
        // key is captured by value and the rest by reference; those locals live until ShowModal
        // returns, and the action runs inside it.
        WhenActive(box, [&box, &focused, &clicks, key] {
            focused = box.BT_Ok->Focused();
            QTest::keyClick(box.BT_Ok->Widget(), key);
            if (clicks == 0) box.Close();  // the key did nothing: end the loop all the same
        });
        box.ShowModal();
        EXPECT_TRUE(focused) << key;
        EXPECT_EQ(clicks, 1) << key;
        EXPECT_FALSE(box.Widget()->isVisible());
    }
}

TEST_F(AboutFormTest, RendersWithItsPictureAndTheRevealedTag) {
    TAboutForm box(nullptr);
    ShowActive(box);
    ASSERT_TRUE(box.Image1->HasPicture()) << "vap7720_about.png must lie beside the test program";
    QTest::keyClick(box.BT_Ok->Widget(), Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    QImage shot = box.Widget()->grab().toImage();
    EXPECT_EQ(shot.width(), 350);
    // The client area is taken as the bottom ClientHeight rows of the shot. For example, a 120-row
    // shot over the 98-row client puts client row 0 at shot row 22.
    int top = shot.height() - box.ClientHeight();
    // The picture's green lamp at (11, 21) of the picture, placed at (4, -1).
    EXPECT_EQ(QColor(shot.pixel(4 + 11, top - 1 + 21)), QColor(0, 255, 0));
    // Red text of the tag somewhere inside its label.
    bool red = false;
    // Every pixel of Label4's rectangle is searched, shifted down by top, for a strongly red one
    // (red above 150, green and blue below 90), so text whose edges are blended with the
    // background still counts.
    for (int y = 0; y < box.Label4->Height(); ++y) {
        for (int x = 0; x < box.Label4->Width(); ++x) {
            QColor c(shot.pixel(box.Label4->Left() + x, top + box.Label4->Top() + y));
            red = red || (c.red() > 150 && c.green() < 90 && c.blue() < 90);
        }
    }
    EXPECT_TRUE(red);
    // The shot is also written beside the test program so a person can look at it; a failed save
    // fails the test.
    std::string path = ui::Application::ExeFolder() + "/about_box.png";
    EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG"));
    std::cout << "About box written to " << path << "\n";
}
