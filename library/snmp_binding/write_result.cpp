/*
 * Runs a group's write synchronously and turns every outcome into a VkWriteResult. Write keeps the
 * group synchronous for the call, clears the request's failure, calls Set, and maps either an
 * exception of the request layer or the failure the request recorded into the result. The row
 * variants hold a VkRowWriteMarks over the listed rows for the length of the write.
 */
#include "library/snmp_binding/write_result.h"

#include "library/common/messages.h"
#include "library/snmp_binding/request_to_controls.h"
#include "library/snmp/row_write_marks.h"
#include "library/snmp_binding/synchronous_for.h"
#include "platform/os/exception.h"

namespace {

VkWriteResult Failed(int32_t code, const std::string& text) {
    VkWriteResult result;
    // A failure with code 0 becomes -1, so a failed result never carries the ok code. An empty
    // text is filled in from MessageText for that code.
    result.code = code != 0 ? code : -1;
    result.text = text.empty() ? MessageText(result.code) : text;
    return result;
}

VkWriteResult Write(VkSNMPRequest2Controls& group, bool refreshAfterSet, bool collect) {
    SynchronousFor synchronous(group);
    // Cleared first so that a failure read below belongs to this write and not to an earlier
    // request.
    group.request.ClearFailure();
    bool written = false;
    try {
        written = group.Set(refreshAfterSet, collect);
    } catch (const os::Exception& error) {
        return Failed(error.HelpContext(), error.Message());
    }
    // A refresh read after a write the device took may fail on its own; the
    // write's result is what counts.
    if (written) return VkWriteResult{true, 0, ""};
    return Failed(group.request.Failure().code, group.request.Failure().text);
}

}  // namespace

VkWriteResult WriteNow(VkSNMPRequest2Controls& group, bool refreshAfterSet) {
    return Write(group, refreshAfterSet, true);
}

VkWriteResult WriteRowsNow(VkSNMPRequest2Controls& group, const std::vector<int>& rows, bool refreshAfterSet) {
    // The marks live until the function returns, so they cover the whole write and are removed
    // afterwards.
    VkRowWriteMarks marks(group.request.vars, rows);
    return WriteNow(group, refreshAfterSet);
}

VkWriteResult WriteRowsAsTheyStand(VkSNMPRequest2Controls& group, const std::vector<int>& rows,
                                   bool refreshAfterSet) {
    VkRowWriteMarks marks(group.request.vars, rows);
    return Write(group, refreshAfterSet, false);
}
