// The write road every page takes, on its own: a synchronous write that gives
// back how it went, and a write of exactly some rows of a group, against the
// simulated access point (what reached the device is read from its PDU log).

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "library/common/messages.h"
#include "library/snmp_binding/write_result.h"
#include "pages/common/write_action.h"
#include "pages/common/page_groups.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "shell/mib_tables.h"
#include "tests/pages/page_test_support.h"

namespace {

// Objects of the group's three rows; Set and Control pass them through pagetest::DeviceOid to
// match the device's log, while Value takes them as they stand.
constexpr char kAddress[] = "E.2.1.1.1.1.2.1";
constexpr char kMask[] = "E.2.1.1.1.1.3.1";
constexpr char kGateway[] = "E.2.1.1.1.1.4.1";

// A form with the LAN address group bound to three edits.
class SharedWritesTest : public pagetest::PageTest {
protected:
    // groups binds to the object groupsHolder owns, so groupsHolder must be made first; the
    // declaration order of the members below keeps that order.
    SharedWritesTest() : form(new ui::Form(nullptr)), groupsHolder(std::make_unique<PageGroups>(form)), groups(*groupsHolder) {
        form->SetCaption("LAN Page");  // no label names the edits: texts name their group by the page
        for (ui::Edit*& edit : edits) edit = new ui::Edit(form);
        // Make fills in lan, so each BindEdits must come after it; rows are bound to edits in row
        // order Address, Mask, Gateway.
        groups.Make(lan, {"LAN settings", VarsLanAddress, MVT_SV, 0, Seconds(2)});
        lan->BindEdits(LanAddressRow::Address, "%s", edits[0]);
        lan->BindEdits(LanAddressRow::Mask, "%s", edits[1]);
        lan->BindEdits(LanAddressRow::Gateway, "%s", edits[2]);
    }
    ~SharedWritesTest() override {
        groupsHolder.reset();  // as a page's groups go before its controls
        delete form;
    }

    // The read must succeed first, so the group holds the device's values before the edits are
    // typed over. The log is cleared last, so Logged("SET") sees only the writes a test makes
    // afterwards. A failed ASSERT_TRUE here returns from this helper alone, not from the test.
    void ReadAndType() {
        groups.BeginLoad();
        ASSERT_TRUE(groups.Read(*lan));
        edits[0]->SetText("10.1.2.3");
        edits[1]->SetText("255.0.0.0");
        edits[2]->SetText("10.1.2.254");
        Control("clearlog");
    }
    // Each row's access field, in row order, so a test can check that a row write puts every row's
    // access back as it found it.
    std::vector<int32_t> Access() const {
        std::vector<int32_t> access;
        for (int row = 0; row < lan->request.vars.Count(); ++row) access.push_back(lan->request.vars.Item(row)->access);
        return access;
    }

    ui::Form* form;
    std::unique_ptr<PageGroups> groupsHolder;
    PageGroups& groups;
    VkSNMPRequest2Edits* lan = nullptr;
    ui::Edit* edits[3] = {};
};

// One variable of a SET as the device's log shows it; a SET carrying several variables is these
// strings joined by single spaces, in row order.
std::string Set(const char* oid, const std::string& value) { return pagetest::DeviceOid(oid) + "=ipaddress:" + value; }

TEST_F(SharedWritesTest, WriteNowTellsHowTheWriteWent) {
    struct Case {
        const char* name;
        const char* control;  // what the device does with the next SET
        bool ok;
        bool timeout;
    };
    const Case cases[] = {
        {"answered", nullptr, true, false},
        {"refused", "genErr", false, false},
        {"silent", "down", false, true},
    };
    // Each case starts with the device up and a fresh read, so a case that left the device down or
    // refusing does not shape the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control("up");
        ReadAndType();
        // Refusing only the mask row is enough to make the whole SET fail, and the result must
        // still carry a nonzero code and a text.
        if (c.control != nullptr && std::string(c.control) == "genErr") Control("error " + pagetest::DeviceOid(kMask) + " genErr");
        if (c.control != nullptr && std::string(c.control) == "down") Control("down");
        const VkWriteResult result = WriteNow(*lan);
        EXPECT_EQ(result.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(result.code, 0);
            EXPECT_EQ(result.text, "");
            EXPECT_EQ(Value(kAddress), "10.1.2.3");
        } else {
            EXPECT_NE(result.code, 0);
            EXPECT_FALSE(result.text.empty());
        }
        // Only a device that gives no answer yields VK_ERR_TIMEOUT; a refusal is some other
        // nonzero code.
        EXPECT_EQ(result.code == VK_ERR_TIMEOUT, c.timeout);
        EXPECT_FALSE(lan->async) << "the group's own mode comes back";
    }
}

// WriteNow has to wait for the device even when the group is asynchronous. It must not run the
// group's completion, and it must give back the async flag as it was.
TEST_F(SharedWritesTest, WriteNowOfAnAsynchronousGroupIsSynchronousAndKeepsItsMode) {
    ReadAndType();
    lan->async = true;
    bool completionRan = false;
    lan->OnSetDone = [&](VkSNMPRequest2Controls*, VkSNMPError*) { completionRan = true; };
    const VkWriteResult result = WriteNow(*lan);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(Value(kGateway), "10.1.2.254") << "the device has the value when WriteNow returns";
    EXPECT_TRUE(lan->async);
    EXPECT_FALSE(completionRan);
}

// Three writes: the mask alone, then address and gateway in one SET through an action, then the
// whole group. Each must carry exactly its rows, in row order, in one PDU.
TEST_F(SharedWritesTest, RowWritesSendExactlyTheListedRowsAndLeaveAccessAsItWas) {
    ReadAndType();
    const std::vector<int32_t> before = Access();
    EXPECT_TRUE(WriteRowsNow(*lan, {LanAddressRow::Mask}).ok);
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{Set(kMask, "255.0.0.0")});
    EXPECT_EQ(Access(), before);

    Control("clearlog");
    WriteAction writes(groups, "Save");
    writes.Needs({lan});
    ASSERT_TRUE(writes.Begin());
    EXPECT_TRUE(writes.Write(*lan, {LanAddressRow::Address, LanAddressRow::Gateway}));
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{Set(kAddress, "10.1.2.3") + " " + Set(kGateway, "10.1.2.254")});
    EXPECT_TRUE(writes.AllWritten());
    EXPECT_EQ(Access(), before);

    // A later whole write is not shaped by the earlier marks.
    Control("clearlog");
    EXPECT_TRUE(WriteNow(*lan).ok);
    ASSERT_EQ(Logged("SET").size(), 1u);
    EXPECT_EQ(Logged("SET")[0], Set(kAddress, "10.1.2.3") + " " + Set(kMask, "255.0.0.0") + " " + Set(kGateway, "10.1.2.254"));
}

TEST_F(SharedWritesTest, AWriteActionKeepsTheFirstFailureAndTheDeviceValues) {
    ReadAndType();
    const std::string readMask = lan->request.vars.Item(LanAddressRow::Mask)->value;
    Control("error " + pagetest::DeviceOid(kMask) + " genErr");
    WriteAction writes(groups, "Save");
    writes.Needs({lan});
    ASSERT_TRUE(writes.Begin());
    EXPECT_FALSE(writes.Write(*lan, {LanAddressRow::Mask}));
    EXPECT_FALSE(writes.AllWritten());
    EXPECT_FALSE(writes.FirstFailure().empty());
    EXPECT_EQ(lan->request.vars.Item(LanAddressRow::Mask)->value, readMask)
        << "a failed write leaves the device's value in the group";
}

// The device is back up before the action, so an empty SET log shows that the action refused the
// unread group, not that the device was silent.
TEST_F(SharedWritesTest, AGroupNotReadIsNotWrittenAndIsNamed) {
    Control("down");
    groups.BeginLoad();
    EXPECT_FALSE(groups.Read(*lan));
    Control("up");
    Control("clearlog");
    WriteAction writes(groups, "Save");
    writes.Needs({lan});
    EXPECT_FALSE(writes.Begin());
    EXPECT_FALSE(writes.Write(*lan, {LanAddressRow::Address}));
    EXPECT_TRUE(Logged("SET").empty());
    // With no label next to the edits, the unread group is named by the form's caption after
    // NotReadPrefix.
    EXPECT_NE(writes.EndText("Set OK!", "Set Error!").find(std::string(NotReadPrefix) + "LAN Page"), std::string::npos);
}

// lan is read, and never is made afterwards and not read. A single unread group refuses the whole
// action, so not even lan's row is sent.
TEST_F(SharedWritesTest, ASaveWithAGroupNotReadWritesNothingAtAll) {
    ReadAndType();
    VkSNMPRequest2Edits* never = nullptr;  // made, never read
    groups.Make(never, {"LAN settings again", VarsLanAddress, MVT_SV, 0, Seconds(2)});
    auto* neverLabel = new ui::Label(form);
    // The label sits at the left of the edit, on the same row at y 200. The end text must name the
    // unread group by this caption rather than by its group name.
    neverLabel->SetCaption("Backup Address:");
    neverLabel->SetBounds(10, 200, 90, 20);
    ui::Edit* neverEdit = new ui::Edit(form);
    neverEdit->SetBounds(110, 200, 120, 20);
    never->BindEdits(LanAddressRow::Address, "%s", neverEdit);

    WriteAction writes(groups, "Save");
    writes.Needs({lan, never});
    EXPECT_FALSE(writes.Begin());
    EXPECT_TRUE(writes.Refused());
    EXPECT_FALSE(writes.Write(*lan, {LanAddressRow::Address})) << "the group read first is not written either";
    EXPECT_FALSE(writes.Write(*never, {LanAddressRow::Address}));
    EXPECT_TRUE(Logged("SET").empty());
    const std::string end = writes.EndText("Set OK!", "Set Error!");
    EXPECT_NE(end.find(std::string(NotReadPrefix) + "Backup Address"), std::string::npos) << "named by its label: " << end;
    EXPECT_EQ(end.find("LAN settings again"), std::string::npos) << "never by its group's name: " << end;
}

// An empty row list is a failure when WriteRowsNow is called directly, with
// VK_ERR_NOTHING_TO_WRITE. Inside an action it counts as success but not as something sent.
TEST_F(SharedWritesTest, AWriteWithNothingLeftToSendIsNotSentAndNeverASuccess) {
    ReadAndType();
    const VkWriteResult direct = WriteRowsNow(*lan, {});
    EXPECT_FALSE(direct.ok);
    EXPECT_EQ(direct.code, VK_ERR_NOTHING_TO_WRITE);
    EXPECT_FALSE(direct.text.empty());

    // In an action, a group with nothing to send is no failure, but an
    // action that sent nothing at all says so.
    WriteAction nothing(groups, "Save");
    nothing.Needs({lan});
    ASSERT_TRUE(nothing.Begin());
    EXPECT_TRUE(nothing.Write(*lan, {}));
    EXPECT_TRUE(nothing.NothingSent());
    EXPECT_EQ(nothing.EndText("Set OK!", "Set Error!"), NothingWrittenText);
    // The empty write followed by a real one: the action reports the page's success text rather
    // than NothingWrittenText, and only the mask SET reaches the log.
    WriteAction some(groups, "Save");
    some.Needs({lan});
    ASSERT_TRUE(some.Begin());
    EXPECT_TRUE(some.Write(*lan, {}));
    EXPECT_TRUE(some.Write(*lan, {LanAddressRow::Mask}));
    EXPECT_EQ(some.EndText("Set OK!", "Set Error!"), "Set OK!");
    EXPECT_EQ(Logged("SET"), std::vector<std::string>{Set(kMask, "255.0.0.0")}) << "only the write with a value was sent";
}

}  // namespace
