#include "pages/maintenance/admin_page_rules.h"

#include <cctype>
#include <cstdint>

#include "shell/dotted_quad.h"
#include "shell/input_validators.h"
#include "shell/network_address.h"

// Defined here with external linkage so the header's extern declarations and the page code share
// these texts.
const char* const RangeFullText = "Maximum number of IP Range List is 4!!";
const char* const RangeAddressText = "Please input valid IP address";
const char* const RangeInvalidText = "Invalid IP address range for Administrator!";
const char* const RangeNetworkText = "The IP range is not right!\nPlease check.";
const char* const RangeNoFreeRowText = "The device has no free row for another IP range.";
const char* const RangeNotFoundText = "The selected IP range is not in the device's list any more.";

namespace {

constexpr int kVlanIdMin = 1;
constexpr int kVlanIdMax = 4094;
// Compared against std::string::size, so the limit counts bytes, not characters.
constexpr size_t kMaxLoginLength = 64;
constexpr char kFreeAddress[] = "0.0.0.0";

// Only a leading space counts; a leading tab passes.
bool BeginsWithBlank(const std::string& text) { return !text.empty() && text[0] == ' '; }

// A VLAN ID text as a number; a text that is not a number counts as 0.
int VlanIdNumber(const std::string& text) { return DecimalOrDefault(text, 0); }

// Gives the address as one number so ranges can be ordered and compared for overlap.
uint32_t AddressNumber(const std::string& text) {
    uint32_t value = 0;
    ReadAddressValue(text, value);
    return value;
}

// Free means both ends hold exactly this text.
bool IsFree(const RangeRow& row) { return row.start == kFreeAddress && row.end == kFreeAddress; }

}  // namespace

std::optional<LimitBoxes> LimitBoxesFromStatus(int position) {
    // Bit 0 is the VLAN ID box and bit 1 the address box, so position 3 checks both and position 2
    // only the address box.
    if (position < 0 || position > 3) return std::nullopt;
    return LimitBoxes{(position & 1) != 0, (position & 2) != 0};
}

// Inverse of LimitBoxesFromStatus: neither box gives 0, both give 3.
int LimitStatusFromBoxes(const LimitBoxes& boxes) { return (boxes.vlanId ? 1 : 0) + (boxes.address ? 2 : 0); }

bool IsValidUserName(const std::string& name) {
    // Each byte is passed to std::isalnum as unsigned char, because a negative char would be
    // undefined behaviour there.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '@' && c != '.' && c != '_' && c != '-') return false;
    return true;
}

const std::vector<AdminCheck>& AdminSaveChecks() {
    // Built on the first call and shared by every later call.
    static const std::vector<AdminCheck> checks = {
        {AdminField::VlanId,
         [](const AdminInput& in) {
             const int id = VlanIdNumber(in.vlanId);
             // With the box unchecked any text passes; a non-number reads as 0 and fails the
             // range, so "abc" is refused just like "0".
             return !in.limitVlanId || (!in.vlanId.empty() && id >= kVlanIdMin && id <= kVlanIdMax);
         },
         "Please input a number between 1 and 4094!", true},
        {AdminField::FromAddress, [](const AdminInput& in) { return !in.limitAddress || in.ranges > 0; },
         "Please add Limit Admin IP rule!"},
        {AdminField::SystemName, [](const AdminInput& in) { return !in.systemName.empty(); },
         "The System Name field can not be blank!"},
        {AdminField::SystemName, [](const AdminInput& in) { return !BeginsWithBlank(in.systemName); },
         "The first character of System Name can't be blank."},
        {AdminField::Location, [](const AdminInput& in) { return !BeginsWithBlank(in.location); },
         "The first character of Location can't be blank."},
        {AdminField::User, [](const AdminInput& in) { return !in.user.empty(); }, "Please input the Login Name."},
        {AdminField::None, [](const AdminInput& in) { return in.oldPassword == in.devicePassword; },
         "Please input the current password correctly!"},
        {AdminField::User, [](const AdminInput& in) { return in.user.size() <= kMaxLoginLength; },
         "Please limit user name to 64 characters!", true, true},
        {AdminField::User, [](const AdminInput& in) { return IsValidUserName(in.user); }, "Invaild UserName!", true,
         true},
        {AdminField::NewPassword, [](const AdminInput& in) { return in.newPassword.size() <= kMaxLoginLength; },
         "Please limit password to 64 characters!", true, true},
        {AdminField::NewPassword, [](const AdminInput& in) { return in.confirmPassword == in.newPassword; },
         "Please input the confirm new password correctly!", false, true},
        {AdminField::TrapServer,
         [](const AdminInput& in) { return !in.trapEnabled || IsValidHostAddress(in.trapServer); },
         "Invalid Trap Server / IP Address!", true},
    };
    return checks;
}

std::optional<AdminRefusal> CheckAdminInput(const AdminInput& in) {
    for (const AdminCheck& check : AdminSaveChecks())
        if (!check.passes(in)) return AdminRefusal{check.message, check.field, check.clearField, check.resetRanges};
    return std::nullopt;
}

const std::vector<RangeCheck>& NewRangeChecks() {
    using Text = const std::string&;
    // The size check comes first, so a full list refuses before either address is examined. The
    // order and network checks run only after both addresses are valid.
    static const std::vector<RangeCheck> checks = {
        {[](int shown, Text, Text) { return shown < kMaxAdminRanges; }, {RangeFullText, true, true}},
        {[](int, Text from, Text) { return IsValidHostAddress(from); },
         {RangeAddressText, true, false, RangeRefusal::From}},
        {[](int, Text, Text to) { return IsValidHostAddress(to); }, {RangeAddressText, false, true, RangeRefusal::To}},
        {[](int, Text from, Text to) { return AddressNumber(from) <= AddressNumber(to); },
         {RangeInvalidText, false, false, RangeRefusal::From}},
        {[](int, Text from, Text to) {
             return NetworkAddress(from, "255.255.255.0") == NetworkAddress(to, "255.255.255.0");
         },
         {RangeNetworkText, false, false, RangeRefusal::To}},
    };
    return checks;
}

std::optional<RangeRefusal> CheckNewRange(int shownRanges, const std::string& from, const std::string& to) {
    for (const RangeCheck& check : NewRangeChecks())
        if (!check.passes(shownRanges, from, to)) return check.refusal;
    return std::nullopt;
}

RangeSlot FindRangeSlot(const std::vector<RangeRow>& rows, const std::string& from, const std::string& to) {
    const uint32_t first = AddressNumber(from);
    const uint32_t last = AddressNumber(to);
    RangeSlot slot;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RangeRow& row = rows[i];
        if (IsFree(row)) {
            // Only the first free row is kept, and the scan goes on so that a later used row can
            // still refuse by overlap.
            if (slot.row < 0) slot = {RangeSlot::Free, static_cast<int>(i)};
            continue;
        }
        if (first <= AddressNumber(row.end) && last >= AddressNumber(row.start)) return {RangeSlot::Overlap, -1};
    }
    // With no free row and no overlap, the default NoFreeRow with row -1 comes back.
    return slot;
}

int FindRange(const std::vector<RangeRow>& rows, const std::string& start, const std::string& end) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (!IsFree(rows[i]) && rows[i].start == start && rows[i].end == end) return static_cast<int>(i);
    return -1;
}
