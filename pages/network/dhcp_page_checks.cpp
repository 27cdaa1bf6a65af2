// The DHCP Server page's checks of a Save as the write road runs them: the
// dynamic pool's thirteen and a static entry's twelve (dhcp_page_rules.h),
// each bound to its edit's row, and before them the full table, after them
// the duplicates among the other used rows.

#include <functional>

#include "pages/common/control_helpers.h"
#include "pages/common/same_value.h"
#include "pages/network/dhcp_page.h"
#include "pages/network/dhcp_page_rules.h"
#include "pages/network/dhcp_page_texts.h"
#include "pages/network/dhcp_page_vars.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "shell/input_validators.h"
#include "shell/mib_tables.h"

using namespace dhcp;

namespace {

// Where a field of the rules' input stands on the page: its caption, its
// edit and the row of its group it is written to.
struct FieldPlace {
    const char* caption;
    ui::Edit* edit;
    int row;
};

// The rules' checks as the road's, in their order. A check is bound to its
// field's row (group null: not bound, it always runs) unless it weighs
// several fields.
template <class Input, class Field>
std::vector<FieldCheck> AsFieldChecks(const std::vector<DhcpCheck<Input, Field>>& checks,
                                      const std::function<Input()>& input, const std::vector<FieldPlace>& places,
                                      const VkSNMPRequest2Edits* group) {
    std::vector<FieldCheck> table;
    for (const DhcpCheck<Input, Field>& check : checks) {
        const FieldPlace& place = places[static_cast<size_t>(check.field)];
        auto fails = check.fails;
        table.push_back({place.caption, [fails, input] { return !fails(input()); }, check.message, "Warning",
                         place.edit, check.joint ? nullptr : group, place.row, check.clear});
    }
    return table;
}

}  // namespace

std::vector<FieldCheck> TFM_DHCP::PoolChecks() {
    const std::vector<FieldPlace> places = {
        {kPoolCaptions[0], Ed_IPAF, DhcpPoolRow::Start},   {kPoolCaptions[1], Ed_PoolRan, DhcpPoolRow::End},
        {kPoolCaptions[2], Ed_SubMask, DhcpPoolRow::Mask}, {kPoolCaptions[3], Ed_Gateway, DhcpPoolRow::Gateway},
        {kPoolCaptions[4], Ed_Wins, DhcpPoolRow::Wins},     {kPoolCaptions[5], Ed_DNS, DhcpPoolRow::Dns},
        {kPoolCaptions[6], Ed_DomNa, DhcpPoolRow::DomainName}, {kPoolCaptions[7], Ed_Lease, DhcpPoolRow::LeaseTime},
    };
    const std::function<PoolInput()> input = [this] {
        return PoolInput{Ed_IPAF->Text(), Ed_PoolRan->Text(), Ed_SubMask->Text(), Ed_Gateway->Text(),
                         Ed_Wins->Text(), Ed_DNS->Text(),     Ed_DomNa->Text(),   Ed_Lease->Text()};
    };
    return AsFieldChecks(DynamicPoolChecks(), input, places, DynamicPoolRequest);
}

// A new entry goes into a free row: all it holds is the user's entry, so
// every check runs; a chosen entry's fields are checked where the user
// changed them.
std::vector<FieldCheck> TFM_DHCP::StaticChecks(const ui::ListItem* target) {
    const std::vector<FieldPlace> places = {
        {kStaticCaptions[0], ED_StaticHostName, DhcpStaticRow::HostName},
        {kStaticCaptions[1], ED_StaticAssignIP, DhcpStaticRow::IpAddress},
        {kStaticCaptions[2], ED_StaticAssignMAC, DhcpStaticRow::MacAddress},
        {kStaticCaptions[3], ED_StaticSubMask, DhcpStaticRow::Mask},
        {kStaticCaptions[4], ED_StaticGateway, DhcpStaticRow::Gateway},
        {kStaticCaptions[5], ED_StaticWins, DhcpStaticRow::Wins},
        {kStaticCaptions[6], ED_StaticDNS, DhcpStaticRow::Dns},
        {kStaticCaptions[7], ED_StaticDoname, DhcpStaticRow::DomainName},
    };
    const std::function<StaticInput()> input = [this] {
        return StaticInput{ED_StaticHostName->Text(), ED_StaticAssignIP->Text(), ED_StaticAssignMAC->Text(),
                           ED_StaticSubMask->Text(),  ED_StaticGateway->Text(),  ED_StaticWins->Text(),
                           ED_StaticDNS->Text(),      ED_StaticDoname->Text()};
    };
    const bool chosenEntry = target != nullptr && !StaticRows.IsFreeRow(*target);
    const auto macValid = [](const std::string& mac) { return IsValidMacAddress(mac); };
    std::vector<FieldCheck> checks = {
        {"Static Pool", [target] { return target != nullptr; }, "The static pool is full.", "Warning", nullptr},
    };
    const std::vector<FieldCheck> entry =
        AsFieldChecks(StaticEntryChecks(macValid), input, places, chosenEntry ? StaticPoolRequest : nullptr);
    checks.insert(checks.end(), entry.begin(), entry.end());
    checks.push_back({kStaticCaptions[1], [this, target] { return FirstDuplicate(target) != Duplicate::Ip; },
                      "Reject: The IP Address has already existed in Static pool.", "Warning", ED_StaticAssignIP});
    checks.push_back({kStaticCaptions[2], [this, target] { return FirstDuplicate(target) != Duplicate::Mac; },
                      "Reject: The MAC has already existed in Static pool.", "Warning", ED_StaticAssignMAC});
    return checks;
}

// Compared by value: "192.168.000.020" is "192.168.0.20", a MAC in either case.
TFM_DHCP::Duplicate TFM_DHCP::FirstDuplicate(const ui::ListItem* target) const {
    for (int i = 0; i < LV_StaticPoolSet->ItemCount(); ++i) {
        const ui::ListItem& row = *LV_StaticPoolSet->Item(i);
        if (&row == target || StaticRows.IsFreeRow(row)) continue;
        if (SameAddress(CellText(row, DhcpStaticRow::IpAddress), ED_StaticAssignIP->Text())) return Duplicate::Ip;
        if (SameMacAddress(CellText(row, DhcpStaticRow::MacAddress), ED_StaticAssignMAC->Text())) return Duplicate::Mac;
    }
    return Duplicate::None;
}
