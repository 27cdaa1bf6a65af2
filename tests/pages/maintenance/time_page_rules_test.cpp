// The Time and Date page's rules as tables: month lengths by the Gregorian
// rule, the years offered, the zones with daylight saving and the enabling
// rules, the manual time text and the checks of a Save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/maintenance/time_page_rules.h"
#include "pages/maintenance/time_page_vars.h"

namespace {

// Checks the Time and Date page's rule functions without any page or device, each as a table of
// inputs and expected results. The functions cover day counts per month, the year list, which zone
// positions observe daylight saving, which controls are enabled for a given NTP, zone and daylight
// setting, and the checks a Save runs on the manual time, the NTP server and the daylight-saving
// rules. Month numbers and zone positions passed to the functions are zero-based.
TEST(TimeRules, MonthLengthsFollowTheGregorianCalendar) {
    const int lengths2003[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Index 0 is January, so 2003 (not a leap year) gives February 28 at index 1.
    for (int month = 0; month < 12; ++month) EXPECT_EQ(DaysInMonth(2003, month), lengths2003[month]) << month;
    const struct {
        int year;
        int february;
    } years[] = {{2004, 29}, {2008, 29}, {2003, 28}, {2100, 28}, {2000, 29}, {2024, 29}, {2026, 28}};
    // 2100 is divisible by 100 but not 400, so February has 28 days; 2000 is divisible by 400, so
    // it has 29.
    for (const auto& y : years) EXPECT_EQ(DaysInMonth(y.year, 1), y.february) << y.year;
    // A month outside 0–11 gets 30 days rather than failing.
    EXPECT_EQ(DaysInMonth(2004, -1), 30) << "no month picked";
    EXPECT_EQ(DaysInMonth(2004, 12), 30);
}

TEST(TimeRules, YearsReachTwentyYearsPastThePcsYear) {
    // For 2026 the list runs from 2002 to 2026 + 20 = 2046, which is 45 entries.
    const std::vector<std::string> years = YearItems(2026);
    ASSERT_FALSE(years.empty());
    EXPECT_EQ(years.front(), "2002");
    EXPECT_EQ(years.back(), "2046");
    EXPECT_EQ(years.size(), 45u) << "every year in between";
    // For 1990 the list still ends at 2012, ten years after 2002.
    EXPECT_EQ(YearItems(1990).back(), "2012") << "never fewer than the first eleven years";
}

TEST(TimeRules, ThirtySixZonesHaveDaylightSaving) {
    std::vector<int> zones;
    for (int position = 0; position < kTimeZoneCount; ++position)
        if (IsDstZone(position)) zones.push_back(position + 1);
    EXPECT_EQ(zones, (std::vector<int>{4,  5,  7,  8,  10, 11, 14, 16, 18, 19, 20, 22, 23, 24, 27, 28, 29, 30,
                                       31, 33, 34, 35, 37, 39, 41, 43, 45, 47, 51, 56, 64, 65, 68, 70, 71, 73}));
    EXPECT_FALSE(IsDstZone(-1));
    EXPECT_EQ(OptSntpTimeZoneIndex.count(), kTimeZoneCount);
    // Position 74 is the last of the zone list's entries.
    EXPECT_EQ(OptSntpTimeZoneIndex.Item(74).text, "(GMT+13:00) Nuku'alofa");
}

TEST(TimeRules, EnablingFollowsNtpZoneAndDaylightSaving) {
    // As zone numbers these are 27, which is in the daylight-saving table above, and 62, which is
    // not.
    const int london = 26, tokyo = 61;  // positions: a zone with daylight saving, one without
    const struct {
        bool ntp;
        int zone;
        bool daylight;
        TimeEnabling expected;  // ntp controls, manual, box enabled, box ticked, DST combos
    } cases[] = {
        {true, london, true, {true, false, true, true, true}},
        {true, london, false, {true, false, true, false, false}},
        {true, tokyo, true, {true, false, false, false, false}},
        {false, london, true, {false, true, false, true, false}},
        {false, tokyo, true, {false, true, false, false, false}},
        {true, -1, true, {true, false, false, false, false}},
    };
    // With NTP on, the daylight box is usable only in a daylight-saving zone, and the DST combos
    // only when it is also ticked. With NTP off, the box is disabled but keeps its tick. Position
    // -1 acts like a zone without daylight saving.
    for (const auto& c : cases) {
        const TimeEnabling got = TimeControls(c.ntp, c.zone, c.daylight);
        const std::string label = std::to_string(c.ntp) + " zone " + std::to_string(c.zone) + " " +
                                  std::to_string(c.daylight);
        EXPECT_EQ(got.ntpControls, c.expected.ntpControls) << label;
        EXPECT_EQ(got.manualControls, c.expected.manualControls) << label;
        EXPECT_EQ(got.daylightEnabled, c.expected.daylightEnabled) << label;
        EXPECT_EQ(got.daylightChecked, c.expected.daylightChecked) << label;
        EXPECT_EQ(got.dstCombos, c.expected.dstCombos) << label;
    }
}

TEST(TimeRules, SaveChecks) {
    const ManualTime manual{"02", "29", "2024", "13", "05", "09"};
    EXPECT_EQ(ManualTimeText(manual), "02/29/2024 13:05:09");

    EXPECT_TRUE(IsValidNtpServer("192.168.0.1"));
    // Refused: empty text, the all-zero address, an address ending in 255, and a name that is not
    // an address.
    for (const char* bad : {"", "0.0.0.0", "192.168.0.255", "host"}) EXPECT_FALSE(IsValidNtpServer(bad)) << bad;

    EXPECT_TRUE(IsCompleteManualTime(manual));
    // The member pointers let one loop blank each of the six fields in turn.
    for (std::string ManualTime::*field : {&ManualTime::month, &ManualTime::day, &ManualTime::year,
                                           &ManualTime::hour, &ManualTime::minute, &ManualTime::second}) {
        ManualTime lacking = manual;
        lacking.*field = "";
        EXPECT_FALSE(IsCompleteManualTime(lacking)) << ManualTimeText(lacking);
    }

    const DstRule start{2, 1, 0, 2};
    EXPECT_FALSE(DstRulesApart(start, start));
    for (int field = 0; field < 4; ++field) {
        DstRule end = start;
        // The pointers reach into the copy, so each pass changes exactly one rule field by one and
        // that alone must make the rules apart.
        int* parts[] = {&end.month, &end.week, &end.day, &end.time};
        ++*parts[field];
        EXPECT_TRUE(DstRulesApart(start, end)) << "differs in field " << field;
    }
}

}  // namespace
