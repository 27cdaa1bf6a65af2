/*
 * Converts between one SNMP value and the texts of several edits, with one layout for each part
 * syntax. ShowOverEdits checks the number of edits through EditsNeeded and then fills them from
 * the value's octets or text. CollectFromEdits goes the other way and builds a value text from the
 * edits. OIDs and time ticks read their octets as 32-bit little-endian words. The bcdatetime
 * layout converts a day count to a calendar date and back.
 */
#include "library/snmp_binding/multi_edit_layout.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "library/common/date_time.h"
#include "library/common/day_count.h"
#include "library/common/messages.h"
#include "library/snmp/day_count_text.h"
#include "library/snmp/number_text.h"
#include "library/snmp/time_ticks_text.h"
#include "library/snmp/var_entry.h"

namespace {

using namespace VkSNMPSyntax;

// Time ticks are hundredths of a second. For example, 9000000 ticks show as 1 day, 1 hour, 0, 0,
// 0.
constexpr uint32_t kTicksPerDay = 8640000;
constexpr uint32_t kTicksPerHour = 360000;
constexpr uint32_t kTicksPerMinute = 6000;
constexpr uint32_t kTicksPerSecond = 100;

void NeedEdits(const std::vector<std::string>& editTexts, size_t count) {
    if (editTexts.size() < count) RaiseError(VK_ERR_TOO_FEW_CONTROLS);
}

std::string Decimal(uint64_t value) { return std::to_string(value); }

std::string HexOctet(char octet) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned char>(octet));
    return text;
}

uint32_t OctetAt(const std::string& octets, size_t at) {
    return static_cast<unsigned char>(octets[at]);
}

// Little-endian: the octets 01 00 00 00 give 1. Needs four octets from `at` on.
uint32_t Uint32At(const std::string& octets, size_t at) {
    return OctetAt(octets, at) | OctetAt(octets, at + 1) << 8 | OctetAt(octets, at + 2) << 16 |
           OctetAt(octets, at + 3) << 24;
}

uint32_t Number(const std::vector<std::string>& editTexts, size_t k) { return ReadUInt32(editTexts[k]); }

// An edit's two hex digits: "" -> "00", "A" -> "0A", longer texts as they are.
std::string HexDigits(const std::string& text) {
    if (text.size() >= 2) return text;
    return std::string(2 - text.size(), '0') + text;
}

std::string JoinNumbers(const std::vector<std::string>& editTexts, size_t count) {
    std::string text;
    for (size_t k = 0; k < count; ++k) {
        if (k > 0) text += '.';
        text += Decimal(Number(editTexts, k));
    }
    return text;
}

// No case change: edits "a" and "FF" give "0aFF".
std::string JoinHex(const std::vector<std::string>& editTexts, size_t count) {
    std::string text;
    for (size_t k = 0; k < count; ++k) text += HexDigits(editTexts[k]);
    return text;
}

// Date and time fields of a day count (days since 30 December 1899; before it
// the integer part counts days back and the fraction the time of day).
struct DateFields {
    int64_t year, month, day, hour, minute, second, millisecond;
};

// 25569 moves the count from the 30 December 1899 base to 1970-01-01, and 719468 moves it to a
// year that starts on 1 March, in 400-year eras of 146097 days. Example: 2.5 gives whole 2 and z
// 693901, so era 4, doe 109513, yoe 299, doy 306 and mp 10, which is 1 January 1900 at
// 12:00:00.000.
DateFields FieldsOfDayCount(double dayCount) {
    double whole = std::trunc(dayCount);
    int64_t millis = std::llround(std::fabs(dayCount - whole) * 86400000.0);
    // Rounding a fraction close to 1 could give 86400000, which would show as hour 24; the clamp
    // keeps it at 23:59:59.999.
    if (millis > 86399999) millis = 86399999;
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    int64_t z = static_cast<int64_t>(whole) - 25569 + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t month = mp < 10 ? mp + 3 : mp - 9;
    int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, doy - (153 * mp + 2) / 5 + 1, millis / 3600000, millis / 60000 % 60,
            millis / 1000 % 60, millis % 1000};
}

void ShowOctets(const std::string& octets, std::vector<std::string>& editTexts) {
    // Needs one edit per octet. Edits after the value's octets keep their text.
    NeedEdits(editTexts, octets.size());
    for (size_t k = 0; k < octets.size(); ++k) editTexts[k] = HexOctet(octets[k]);
}

void ShowOid(const std::string& octets, std::vector<std::string>& editTexts) {
    // Four octets per sub-identifier. A trailing group of fewer than four octets is not shown.
    size_t count = octets.size() / 4;
    NeedEdits(editTexts, count);
    for (size_t k = 0; k < count; ++k) editTexts[k] = Decimal(Uint32At(octets, 4 * k));
}

void ShowAddress(const std::string& octets, std::vector<std::string>& editTexts) {
    // At most four edits are filled, and fewer when the value has fewer octets.
    for (size_t k = 0; k < 4 && k < octets.size(); ++k) editTexts[k] = Decimal(OctetAt(octets, k));
}

void ShowTicks(const std::string& octets, std::vector<std::string>& editTexts) {
    // Fewer than four octets show as 0 ticks, so every edit reads 0.
    uint32_t c = octets.size() >= 4 ? Uint32At(octets, 0) : 0;
    editTexts[0] = Decimal(c / kTicksPerDay);
    editTexts[1] = Decimal(c % kTicksPerDay / kTicksPerHour);
    editTexts[2] = Decimal(c % kTicksPerHour / kTicksPerMinute);
    editTexts[3] = Decimal(c % kTicksPerMinute / kTicksPerSecond);
    editTexts[4] = Decimal(c % kTicksPerSecond);
}

void ShowMac(const std::string& octets, std::vector<std::string>& editTexts) {
    for (size_t k = 0; k < editTexts.size() && k < octets.size(); ++k) editTexts[k] = HexOctet(octets[k]);
}

// Reads the value text and not the octets. Edits 0 to 6 get the numbers, and edits 7 to 9 get the
// zone sign, hours and minutes.
void ShowDateTime(const std::string& text, std::vector<std::string>& editTexts) {
    VkDateTime value(text);
    const unsigned fields[] = {value.year,   value.month,      value.day, value.hour,
                               value.minute, value.second,     value.deciSecond};
    for (size_t k = 0; k < 7; ++k) editTexts[k] = Decimal(fields[k]);
    editTexts[7] = std::string(1, value.utcSign);
    editTexts[8] = Decimal(value.utcHours);
    editTexts[9] = Decimal(value.utcMinutes);
}

void ShowBcdDateTime(const std::string& octets, std::vector<std::string>& editTexts) {
    double dayCount = 0;
    // When the octets give no day count, the edits keep their texts.
    if (!OctetsToDouble(octets, dayCount)) return;
    DateFields f = FieldsOfDayCount(dayCount);
    const int64_t fields[] = {f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond};
    for (size_t k = 0; k < 7; ++k) editTexts[k] = std::to_string(fields[k]);
}

std::string CollectTicks(const std::vector<std::string>& editTexts) {
    // Summed in 64 bits so that large days cannot wrap, then clamped: 500 days is 4320000000 ticks
    // and becomes 4294967295.
    uint64_t c = uint64_t{Number(editTexts, 0)} * kTicksPerDay +
                 uint64_t{Number(editTexts, 1)} * kTicksPerHour +
                 uint64_t{Number(editTexts, 2)} * kTicksPerMinute +
                 uint64_t{Number(editTexts, 3)} * kTicksPerSecond + Number(editTexts, 4);
    return TimeTicksToText(c > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(c));
}

std::string CollectDateTime(const std::vector<std::string>& editTexts) {
    VkDateTime value{std::string()};
    // The casts keep only the low bits: a year of 70000 becomes 4464, and a month of 300 becomes
    // 44.
    value.year = static_cast<uint16_t>(Number(editTexts, 0));
    uint8_t* const fields[] = {&value.month,  &value.day,    &value.hour,
                               &value.minute, &value.second, &value.deciSecond};
    for (size_t k = 0; k < 6; ++k) *fields[k] = static_cast<uint8_t>(Number(editTexts, k + 1));
    // The sign is the first character of edit 7; an empty edit gives '\0'.
    value.utcSign = editTexts[7].empty() ? '\0' : editTexts[7][0];
    value.utcHours = static_cast<uint8_t>(Number(editTexts, 8));
    value.utcMinutes = static_cast<uint8_t>(Number(editTexts, 9));
    return value.ToString();
}

std::string CollectBcdDateTime(const std::vector<std::string>& editTexts) {
    auto n = [&](size_t k) { return static_cast<int>(Number(editTexts, k)); };
    return DayCountToText(DayCount(n(0), n(1), n(2), n(3), n(4), n(5), n(6)));
}

// The edits a layout needs at least, both ways; 0 for the layouts that
// depend on the value.
size_t EditsNeeded(int partSyntax) {
    switch (partSyntax) {
        case ipaddress:
        case nsapaddr: return 4;
        case timeticks: return 5;
        case macaddress: return 6;
        case datetime: return 10;
        case bcdatetime: return 7;
        default: return 0;
    }
}

}  // namespace

void ShowOverEdits(int partSyntax, const std::string& text, const std::string& octets,
                   std::vector<std::string>& editTexts) {
    // The count is checked before the "(NULL)" test, so a value without content still raises when
    // there are too few edits.
    NeedEdits(editTexts, EditsNeeded(partSyntax));
    bool noValue = text == "(NULL)";
    switch (partSyntax) {
        case bitstr:
        case octetstr:
        case opaque: return ShowOctets(octets, editTexts);
        case objectid: return ShowOid(octets, editTexts);
        case ipaddress:
        // For a value without content these layouts return without touching any edit.
        case nsapaddr: return noValue ? void() : ShowAddress(octets, editTexts);
        case timeticks: return noValue ? void() : ShowTicks(octets, editTexts);
        case macaddress: return noValue ? void() : ShowMac(octets, editTexts);
        case datetime: return noValue ? void() : ShowDateTime(text, editTexts);
        case bcdatetime: return noValue ? void() : ShowBcdDateTime(octets, editTexts);
        default:
            // Syntaxes without a layout put the whole text into the first edit, also for "(NULL)".
            if (!editTexts.empty()) editTexts[0] = text;
            return;
    }
}

std::string CollectFromEdits(int partSyntax, const std::vector<std::string>& editTexts) {
    NeedEdits(editTexts, EditsNeeded(partSyntax));
    switch (partSyntax) {
        case bitstr:
        case octetstr:
        // Octet strings and OIDs use every edit they are given, so extra edits add octets or
        // sub-identifiers.
        case opaque: return JoinHex(editTexts, editTexts.size());
        case objectid: return JoinNumbers(editTexts, editTexts.size());
        case ipaddress:
        case nsapaddr: return JoinNumbers(editTexts, 4);
        case timeticks: return CollectTicks(editTexts);
        case macaddress: return JoinHex(editTexts, 6);
        case datetime: return CollectDateTime(editTexts);
        case bcdatetime: return CollectBcdDateTime(editTexts);
        default: return editTexts.empty() ? std::string() : editTexts[0];
    }
}
