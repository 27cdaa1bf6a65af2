#include "pages/common/group_writes.h"

#include <algorithm>
#include <stdexcept>

#include "library/common/messages.h"
#include "library/snmp/request_to_edits.h"
#include "library/snmp/row_write_marks.h"
#include "library/snmp/write_result.h"
#include "pages/common/page_groups.h"
#include "platform/ui/edit.h"

const char* const NothingWrittenText =
    "Nothing was written: the page holds no setting it read from the device and understood.";

GroupWrites::GroupWrites(const PageGroups& groups, const std::vector<GroupNeed>& needs)
    : groups_(groups), needs_(needs) {
    for (const GroupNeed& need : needs_)
        if (!groups_.WasRead(need.readBy != nullptr ? *need.readBy : *need.group)) NoteUnread(*need.group);
}

void GroupWrites::NoteUnread(const VkSNMPRequest2Edits& group) {
    const std::string name = groups_.NameOf(group);
    if (std::find(unread_.begin(), unread_.end(), name) == unread_.end()) unread_.push_back(name);
}

bool GroupWrites::Needed(const VkSNMPRequest2Edits& group) const {
    return std::any_of(needs_.begin(), needs_.end(), [&group](const GroupNeed& need) { return need.group == &group; });
}

bool GroupWrites::Write(VkSNMPRequest2Edits& group, const std::vector<int>& rows,
                        const VkSNMPRequest2Controls* readBy) {
    if (checkEachWrite_) {
        if (!groups_.WasRead(readBy != nullptr ? *readBy : group)) {
            NoteUnread(group);
            return false;
        }
    } else {
        if (!Needed(group)) throw std::logic_error("a Save wrote a group it did not name when it began");
        if (Refused()) return false;
    }
    VkRowWriteMarks marks(group.request.vars, rows);
    const VkWriteResult result = WriteNow(group);
    if (result.ok) {
        ++sent_;
        return true;
    }
    if (result.code == VK_ERR_NOTHING_TO_WRITE) return true;
    if (!failed_) firstFailure_ = result.text;
    failed_ = true;
    marks.RestoreValues();
    return false;
}

std::string GroupWrites::FailureText(const std::string& errorText) const {
    if (unread_.empty()) return errorText;
    std::string text = errorText + " " + NotReadPrefix;
    for (size_t i = 0; i < unread_.size(); ++i) text += (i > 0 ? ", " : "") + unread_[i];
    return text;
}

std::string GroupWrites::EndText(const std::string& okText, const std::string& errorText) const {
    if (!AllWritten()) return FailureText(errorText);
    return sent_ == 0 ? NothingWrittenText : okText;
}

bool SecretUnchanged(const VkSNMPRequest2Edits& group, int row, const ui::Edit* edit) {
    return edit->Text() == group.request.vars.Item(row)->value;
}
