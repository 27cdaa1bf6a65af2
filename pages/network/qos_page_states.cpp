/*
 * Builds one state row per walked rule index, with the OID being the state column, ".", then the
 * index, and names to match.
 */
#include "pages/network/qos_page_states.h"

#include "pages/network/qos_page_vars.h"

QosRuleStateTable::QosRuleStateTable(const std::vector<std::string>& indexes) {
    for (const std::string& index : indexes) {
        oids_.push_back(std::string(QosRuleStateColumn) + "." + index);
        names_.push_back("dot11QosRulesState" + index);
    }
    // The texts are all in place: the rows point into them.
    for (size_t i = 0; i < oids_.size(); ++i)
        rows_.push_back({oids_[i].c_str(), names_[i].c_str(), VkSNMPSyntax::integer, VkSNMPAccess::readwrite,
                         &OptDot11QosRulesState});
    // The value-initialised row ends the table, as Rows() states.
    rows_.push_back({});
}
