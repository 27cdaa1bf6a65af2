// The QoS page's checks of Add as the write road runs them: the rules'
// table (qos_page_rules.h) in its order, each check focusing its edit; for
// a loaded rule each is bound to the rule's cell, so that a value the user
// left as the device holds it is not checked.

#include "pages/network/qos_page.h"
#include "pages/network/qos_page_rules.h"
#include "pages/network/qos_page_vars.h"
#include "platform/ui/edit.h"

namespace {

// Where a field of the rules' input stands on the page.
struct FieldPlace {
    QosField field;
    const char* caption;
    ui::Edit* edit;
    int row;
};

}  // namespace

std::vector<FieldCheck> TFM_QosSetting::RuleChecks(bool existing) {
    const FieldPlace places[] = {
        {QosField::Name, "Name", Ed_QosName, QosRuleRow::Name},
        {QosField::ProtocolNumber, "Protocol", Ed_ProtocolName, QosRuleRow::Protocol},
        {QosField::IpFrom1, "Host 1 IP Range", Ed_IpFrom1, QosRuleRow::HostOneIpStart},
        {QosField::IpTo1, "Host 1 IP Range", Ed_IpTo1, QosRuleRow::HostOneIpEnd},
        {QosField::PortFrom1, "Host 1 Port Range", Ed_PortFrom1, QosRuleRow::HostOnePortStart},
        {QosField::PortTo1, "Host 1 Port Range", Ed_PortTo1, QosRuleRow::HostOnePortEnd},
        {QosField::IpFrom2, "Host 2 IP Range", Ed_IpFrom2, QosRuleRow::HostTwoIpStart},
        {QosField::IpTo2, "Host 2 IP Range", Ed_IpTo2, QosRuleRow::HostTwoIpEnd},
        {QosField::PortFrom2, "Host 2 Port Range", Ed_PortFrom2, QosRuleRow::HostTwoPortStart},
        {QosField::PortTo2, "Host 2 Port Range", Ed_PortTo2, QosRuleRow::HostTwoPortEnd},
    };
    const VkSNMPRequest2Edits* bound = existing ? QosRulesRequest : nullptr;
    std::vector<FieldCheck> checks;
    for (const QosCheck& check : QosRuleChecks()) {
        for (const FieldPlace& place : places) {
            if (place.field != check.field) continue;
            auto fails = check.fails;
            checks.push_back({place.caption, [this, fails, existing] { return !fails(RuleInput(existing)); },
                              check.message, check.caption, place.edit, check.joint ? nullptr : bound, place.row,
                              check.clear});
        }
    }
    return checks;
}
