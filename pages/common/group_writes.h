#pragma once
// The writes of one Save: each names the rows of a group it sends, and every
// write is attempted whatever the results before it. The rows are marked for
// that write only (library/snmp/row_write_marks.h): afterwards every row's
// access is what it was, so a write never changes what the next read fetches.
//
//   GroupWrites writes(Groups, {Basic.get(), {Partners.get(), PartnerWalk.get()}});
//   writes.Write(*Basic, {WirelessBasicRow::Ssid, WirelessBasicRow::Channel});
//   writes.Write(*Partners, {0, 1});
//   StatusBar->ShowMessage(writes.EndText("Setting Success!", "Setting error!"));
//
// Checks first. The groups a Save needs are named when it begins, each with
// the request whose read filled its controls when that is another one. A
// group whose controls do not hold the device's values (its read, or the
// read that filled them, failed or is running) refuses the whole Save before
// anything is sent: Refused() is true, every Write sends nothing, and the
// unread groups are named. A Write of a group the Save did not name is a
// fault of the page's own and raises std::logic_error.
//
// A write that fails puts the group's variables back to what they held
// before it (the device's values), so that the next Save still tells a
// changed secret from the one read. A group none of whose rows is left to
// send (each holds a value the page did not understand and the user left
// alone) sends nothing and is no failure; a Save that sent nothing at all
// says so (EndText).
//
// Each write is synchronous (an asynchronous group too, for this write): the
// Save knows every result before it reports.

#include <string>
#include <vector>

class PageGroups;
class VkSNMPRequest2Controls;
class VkSNMPRequest2Edits;

namespace ui {
class Edit;
}

// A group one Save writes, and the request whose read filled its controls
// (the group itself when null).
struct GroupNeed {
    GroupNeed(VkSNMPRequest2Edits* group, const VkSNMPRequest2Controls* readBy = nullptr)
        : group(group), readBy(readBy) {}
    VkSNMPRequest2Edits* group;
    const VkSNMPRequest2Controls* readBy;
};

// What a Save that sent nothing says.
extern const char* const NothingWrittenText;

class GroupWrites {
public:
    // needs: every group the Save may write; each is checked read now.
    GroupWrites(const PageGroups& groups, const std::vector<GroupNeed>& needs);
    // Being retired: each group is checked when it is written, so a Save may
    // write one group before it finds the next unread.
    explicit GroupWrites(const PageGroups& groups) : groups_(groups), checkEachWrite_(true) {}

    // Writes the rows from the group's controls; true when the device took
    // them (or none was left to send). False without sending anything once
    // the Save is refused.
    bool Write(VkSNMPRequest2Edits& group, const std::vector<int>& rows,
               const VkSNMPRequest2Controls* readBy = nullptr);
    // Counts the Save as failed for a reason of the page's own.
    void Fail() { failed_ = true; }

    // A group the Save needs was not read: nothing is written.
    bool Refused() const { return !unread_.empty(); }
    bool AllWritten() const { return !failed_ && unread_.empty(); }
    // Every write went well and not one sent anything.
    bool NothingSent() const { return AllWritten() && sent_ == 0; }
    // The text of the first write the device did not take ("" when none).
    const std::string& FirstFailure() const { return firstFailure_; }
    const std::vector<std::string>& Unread() const { return unread_; }
    // errorText, followed by NotReadPrefix and the unread groups' names when
    // there are any.
    std::string FailureText(const std::string& errorText) const;
    // How the Save ended: okText, NothingWrittenText, or FailureText(errorText).
    std::string EndText(const std::string& okText, const std::string& errorText) const;

private:
    bool Needed(const VkSNMPRequest2Edits& group) const;
    void NoteUnread(const VkSNMPRequest2Edits& group);

    const PageGroups& groups_;
    std::vector<GroupNeed> needs_;
    bool checkEachWrite_ = false;
    bool failed_ = false;
    int sent_ = 0;
    std::string firstFailure_;
    std::vector<std::string> unread_;
};

// Whether a secret's edit still holds what the group holds for the row: the
// text the read put there, or what an earlier write of the group sent.
// Secrets the user did not change are not written back (the device may show
// them masked).
bool SecretUnchanged(const VkSNMPRequest2Edits& group, int row, const ui::Edit* edit);
