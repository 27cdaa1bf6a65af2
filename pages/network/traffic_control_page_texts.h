#pragma once
// What the Traffic Control page's files share: the time-out, positions in its
// option lists and the status texts.

#include <cstdint>

#include "pages/common/page_groups.h"

namespace traffic {

constexpr int32_t kTimeout = Seconds(100);
constexpr int kEnableItem = 1;     // of the Disable/Enable lists
constexpr int kDeleteItem = 0;     // of OptDot11RuleAction
constexpr int kAddItem = 1;

constexpr char kSaveOk[] = "Save OK!";
constexpr char kSaveFail[] = "Save Fail!";
constexpr char kAddOk[] = "Add OK!";
constexpr char kAddFail[] = "Add Fail!";
constexpr char kDeleteOk[] = "Delete OK!";
constexpr char kDeleteFail[] = "Delete Fail!";

// The traffic classes as the QoS tab names them (its labels add " Priority").
constexpr const char* kTrafficClassNames[] = {"ACK/DHCP/ICMP/DNS", "Web Traffic",    "Mail Traffic",
                                              "Ftp Traffic",       "User Defined-1", "User Defined-2",
                                              "User Defined-3",    "User Defined-4", "Other Traffic"};

}  // namespace traffic
