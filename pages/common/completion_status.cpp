/*
 * Shows a group's result in its status: okText on VK_OK, else the error's own text.
 */
#include "pages/common/completion_status.h"

#include "library/common/messages.h"
#include "library/snmp_binding/request_to_controls.h"

void ShowCompletion(VkSNMPRequest2Controls& group, const VkSNMPError& result, const std::string& okText) {
    if (result.code == VK_OK)
        group.ShowStatusText(okText);
    else
        group.ShowStatus(result.text);
}
