#pragma once
// The enable states of the listed QoS rules as one variable table over the
// rule table's state column, one row per rule (instance = the rule's own
// index as walked), built when Save runs: its rows' OIDs and names live as
// long as the table, and a group made from it copies them.

#include <string>
#include <vector>

#include "library/snmp/var_entry.h"

class QosRuleStateTable {
public:
    explicit QosRuleStateTable(const std::vector<std::string>& indexes);
    QosRuleStateTable(const QosRuleStateTable&) = delete;
    QosRuleStateTable& operator=(const QosRuleStateTable&) = delete;

    // The rows, ended by the zero row.
    const VkSNMPVarEntry* Rows() const { return rows_.data(); }

private:
    std::vector<std::string> oids_;
    std::vector<std::string> names_;
    std::vector<VkSNMPVarEntry> rows_;
};
