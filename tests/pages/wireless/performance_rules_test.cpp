// The Performance page's rules without a device: the two legacy-security
// predicates, the data-rate and multicast lists, the range checks and the
// rows a Save writes in each AP mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/wireless/performance_page_rules.h"
#include "pages/wireless/performance_page_vars.h"

namespace {

using Texts = std::vector<std::string>;

// Authentication positions: 0 opensystem, 1 sharedkey, 4 wpa2-psk, 8 dot1x(10);
// cipher 1 aes, 2 tkip.
TEST(PerformanceRules, TheTwoLegacyPredicatesDifferOnlyWhereTheirInputsDo) {
    // Each case gives one security setting twice, as positions for LegacyByPosition and as texts
    // for LegacyByText, with the answer expected of each; they differ only where the inputs
    // themselves disagree, as in a position of -1 beside an empty text, or tkip under open system.
    struct Case {
        int auth, enc, cipher;
        const char *authText, *encText, *cipherText;
        bool byPosition, byText;
    } const cases[] = {
        {0, 0, 1, "opensystem", "Disable", "aes", false, false},
        {0, 1, 1, "opensystem", "Enable", "aes", true, true},
        {1, 1, 0, "sharedkey", "Enable", "auto", true, true},
        {-1, 1, 0, "", "Enable", "auto", true, false},  // no authentication shown
        {4, 0, 1, "wpa2-psk", "Disable", "aes", false, false},
        {4, 0, 2, "wpa2-psk", "Disable", "tkip", true, true},
        {0, 0, 2, "opensystem", "Disable", "tkip", true, false},  // tkip stored under open system
        {8, 0, 0, "dot1x(10)", "Disable", "auto", true, true},
        {4, 1, 1, "wpa2-psk", "Enable", "aes", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.authText) + " " + c.encText + " " + c.cipherText);
        // Both predicates judge the same case, so a case whose two expectations differ pins
        // exactly which input the two predicates read differently.
        EXPECT_EQ(LegacyByPosition(c.auth, c.enc, c.cipher), c.byPosition);
        EXPECT_EQ(LegacyByText(c.authText, c.encText, c.cipherText), c.byText);
    }
}

TEST(PerformanceRules, DataRateListsByBandModeAndSecurity) {
    const Texts legacy24 = {"Best(up to 54)", "54", "48", "36", "24", "18", "12", "9", "6", "11", "5.5", "2", "1"};
    Texts n24 = legacy24;
    n24[0] = "Best(up to 300)";
    const Texts legacy5 = {"Best(up to 54)", "54", "48", "36", "24", "18", "12", "9", "6"};
    Texts n5 = legacy5;
    n5[0] = "Best(up to 300)";
    // The "Best(up to 300)" heading comes only when the second argument is true and the third
    // false; every other combination here gives "Best(up to 54)".
    EXPECT_EQ(DataRateItems(kBand24, true, false), n24);
    EXPECT_EQ(DataRateItems(kBand24, true, true), legacy24);
    EXPECT_EQ(DataRateItems(kBand24, false, false), legacy24);
    EXPECT_EQ(DataRateItems(kBand5, true, false), n5);
    EXPECT_EQ(DataRateItems(kBand5, true, true), legacy5);
    EXPECT_EQ(DataRateItems(kBand5, false, false), legacy5);
    // A band of -1 falls to the 9-entry 5 GHz list, not the 13-entry 2.4 GHz one.
    EXPECT_EQ(DataRateItems(-1, false, false), legacy5) << "no band takes the 5 GHz lists";
}

// The stored rate is matched by value, not by text: "Auto" and both "Best" headings give index 0,
// "5.50" matches "5.5" at 10, "011" matches "11" at 9, and " 1 " is trimmed to "1" at 12; "7",
// "fast" and "" match nothing and give -1.
TEST(PerformanceRules, TheStoredDataRateSelectsByValue) {
    const Texts items = DataRateItems(kBand24, false, false);
    struct Case {
        const char* stored;
        int index;
    } const cases[] = {{"Auto", 0},  {"Best(up to 300)", 0}, {"Best(up to 54)", 0}, {"54", 1},   {"5.5", 10},
                       {"5.50", 10}, {"011", 9},             {" 1 ", 12},           {"7", -1},   {"fast", -1},
                       {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(DataRateIndex(items, c.stored), c.index) << '"' << c.stored << '"';
}

// The device list has a double space after "2", so runs of spaces must split as one; the legacy
// list keeps the first twelve rates in the device's order, drops 6.5, 13 and 65, and appends
// "Disable".
TEST(PerformanceRules, MulticastListsFollowSecurityAndMode) {
    const std::string g = "1 2  5.5 11 6 9 12 18 24 36 48 54 6.5 13 65";
    const Texts legacy = {"1", "2", "5.5", "11", "6", "9", "12", "18", "24", "36", "48", "54", "Disable"};
    EXPECT_EQ(MulticastRateItems(g, true, true, false), legacy) << "legacy security";
    EXPECT_EQ(MulticastRateItems(g, false, false, false), legacy) << "no 802.11n";
    EXPECT_EQ(MulticastRateItems(g, true, true, true), legacy) << "legacy security wins over 802.11n Only";
    EXPECT_EQ(MulticastRateItems(g, false, true, true), (Texts{"6.5", "13", "65"})) << "802.11n Only";
    const Texts all = {"1", "2", "5.5", "11", "6", "9", "12", "18", "24", "36", "48", "54", "6.5", "13", "65"};
    // A mixed 802.11n mode offers all fifteen rates and no "Disable".
    EXPECT_EQ(MulticastRateItems(g, false, true, false), all) << "a mixed 802.11n mode";
    EXPECT_EQ(MulticastRateItems("6 9 54 6.5", false, true, true), (Texts{"6.5"})) << "5 GHz list";
    // A list of only blanks yields nothing, even in the legacy case that would otherwise append
    // "Disable".
    EXPECT_TRUE(MulticastRateItems("   ", true, true, false).empty());
}

// One Save's typed texts for beacon, DTIM, user limit and Ack time-out, with the field expected to
// be refused, or None when all pass.
struct RangeCase {
    int apMode, band;
    const char *beacon, *dtim, *limit, *ack;
    PerformanceField field;
};

// The cases sit on both sides of each edge: beacon 25 to 500, DTIM 1 to 15, user limit 0 to 64,
// and Ack 64 to 200 on band 0 but 50 to 200 on band 1; empty or non-numeric text is refused like
// an out-of-range number.
TEST(PerformanceRules, RangeChecksAtTheirEdges) {
    const PerformanceField ok = PerformanceField::None;
    const RangeCase cases[] = {
        {0, 0, "100", "1", "20", "64", ok},
        {0, 0, "24", "1", "20", "64", PerformanceField::Beacon},
        {0, 0, "25", "1", "20", "64", ok},
        {0, 0, "500", "1", "20", "64", ok},
        {0, 0, "501", "1", "20", "64", PerformanceField::Beacon},
        {0, 0, "", "1", "20", "64", PerformanceField::Beacon},
        {0, 0, "abc", "1", "20", "64", PerformanceField::Beacon},
        {0, 0, "100", "0", "20", "64", PerformanceField::Dtim},
        {0, 0, "100", "15", "20", "64", ok},
        {0, 0, "100", "16", "20", "64", PerformanceField::Dtim},
        {0, 0, "100", "", "20", "64", PerformanceField::Dtim},
        {0, 0, "100", "1", "64", "64", ok},
        {0, 0, "100", "1", "0", "64", ok},
        {0, 0, "100", "1", "65", "64", PerformanceField::UserLimit},
        {0, 0, "100", "1", "", "64", PerformanceField::UserLimit},
        {0, 0, "100", "1", "20", "63", PerformanceField::AckTimeout},
        {0, 0, "100", "1", "20", "200", ok},
        {0, 0, "100", "1", "20", "201", PerformanceField::AckTimeout},
        {0, 0, "100", "1", "20", "", PerformanceField::AckTimeout},
        {0, 1, "100", "1", "20", "49", PerformanceField::AckTimeout},
        {0, 1, "100", "1", "20", "50", ok},
        {0, 1, "100", "1", "20", "201", PerformanceField::AckTimeout},
        {0, 1, "100", "1", "20", "", PerformanceField::AckTimeout},
        // Wireless Client: beacon, DTIM and user limit are not checked.
        {3, 0, "", "", "99", "64", ok},
        {3, 0, "", "", "", "63", PerformanceField::AckTimeout},
        // The first failure in the controls' order wins.
        {0, 0, "1", "0", "99", "1", PerformanceField::Beacon},
        {1, 0, "100", "1", "65", "64", PerformanceField::UserLimit},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(c.apMode) + " band " + std::to_string(c.band) + ": " +
                     c.beacon + "/" + c.dtim + "/" + c.limit + "/" + c.ack);
        // The braces fill PerformanceInput in order: AP mode, band, beacon, DTIM, limit, Ack.
        PerformanceInput in{c.apMode, c.band, c.beacon, c.dtim, c.limit, c.ack};
        // Only one field is reported: for "1"/"0"/"99"/"1" all four are bad, yet Beacon is
        // returned because the check stops at the first failure. Mode 3 skips beacon, DTIM and
        // user limit, so empty texts and "99" pass; mode 1 still checks the limit.
        const PerformanceRefusal refusal = CheckPerformanceInput(in);
        EXPECT_EQ(static_cast<int>(refusal.field), static_cast<int>(c.field));
    }
    // Each field has its own message, and the Ack message follows the band, as the last two lines
    // show.
    EXPECT_STREQ(CheckPerformanceInput({0, 0, "1", "1", "1", "64"}).message, "Please input a number between 25 and 500.");
    EXPECT_STREQ(CheckPerformanceInput({0, 0, "25", "0", "1", "64"}).message, "Please input a number between 1 and 15.");
    EXPECT_STREQ(CheckPerformanceInput({0, 0, "25", "1", "65", "64"}).message,
                 "The range of 'User Limit' is from 0 to 64.");
    EXPECT_STREQ(CheckPerformanceInput({0, 0, "25", "1", "1", "1"}).message, "The Ack TimeOut value range is 64~200.");
    EXPECT_STREQ(CheckPerformanceInput({0, 1, "25", "1", "1", "1"}).message, "The Ack TimeOut value range is 50~200.");
}

// Each field's check judges that field alone: the Save binds each to its
// row, so a field as read is passed by while another is refused.
TEST(PerformanceRules, EachFieldIsCheckedAlone) {
    // Beacon "1", DTIM "99" and an empty limit all fail, and each call names only its own field;
    // CheckPerformanceInput would stop at Beacon. Ack "64" passes and gives None.
    const PerformanceInput in{0, 0, "1", "99", "", "64"};
    EXPECT_EQ(CheckPerformanceField(PerformanceField::Beacon, in).field, PerformanceField::Beacon);
    EXPECT_EQ(CheckPerformanceField(PerformanceField::Dtim, in).field, PerformanceField::Dtim);
    EXPECT_EQ(CheckPerformanceField(PerformanceField::UserLimit, in).field, PerformanceField::UserLimit);
    EXPECT_EQ(CheckPerformanceField(PerformanceField::AckTimeout, in).field, PerformanceField::None);
    // In mode 3 on band 1 the empty beacon is not judged, while the empty Ack is refused with the
    // 50~200 message.
    const PerformanceInput client{3, 1, "", "", "", ""};
    EXPECT_EQ(CheckPerformanceField(PerformanceField::Beacon, client).field, PerformanceField::None);
    EXPECT_STREQ(CheckPerformanceField(PerformanceField::AckTimeout, client).message,
                 "The Ack TimeOut value range is 50~200.");
}

// A rate shown is written when the user changed it or when it is the stored
// rate; a fallback entry for a stored rate not offered is not.
TEST(PerformanceRules, ARateIsWrittenWhenStoredAsShownOrChangedByTheUser) {
    // The stored and shown rates, whether the user changed the choice, and whether a Save should
    // write it.
    struct Case {
        const char* stored;
        const char* shown;
        bool changed;
        bool written;
    } const cases[] = {
        {"5.5", "5.5", false, true},  {"5.5", "12", true, true},       // offered
        {"5.50", "5.5", false, true}, {" 11", "11", false, true},       // the same value
        {"6.5", "Disable", false, false}, {"6.5", "Disable", true, true},  // not offered: the fallback
        {"Auto", "Best(up to 54)", false, false}, {"Auto", "Best(up to 54)", true, true},
        {"Auto", "Auto", false, true}, {"54", "Auto", false, false},  // "Auto" forced by the mode
        {"11", "", false, true},                                        // no entry chosen: the stored rate stays
        {"", "Disable", false, false},
    };
    // Stored and shown are compared by value, so "5.50" against "5.5" and " 11" against "11" count
    // as the same rate. An empty shown entry keeps the stored rate, and is written. A fallback
    // like "Disable", or a heading standing for "Auto", is written only once changed, and an empty
    // stored rate is never written unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.stored + "' shown '" + c.shown + "'" + (c.changed ? " changed" : ""));
        EXPECT_EQ(RateChoiceWritten(c.stored, c.shown, c.changed), c.written);
    }
}

// Each plan is three row lists: the wireless-mode write, the radio group in its write order, and
// the multicast group.
TEST(PerformanceRules, RowsWrittenPerApModeNeverFragmentOrRts) {
    using namespace PerformanceRadioRow;
    using Rows = std::vector<int>;
    struct Case {
        const char* name;
        PerformancePlanInput in;
        // In access point mode a true third value adds UserLimit between LoadBalance and
        // AckTimeout, while the WDS modes write neither row even when it is true. A Wireless
        // Client plans no wireless-mode write and drops beacon, DTIM, IGMP snooping, data rate,
        // load balance and limit. With the fourth and fifth values false, neither the mode row nor
        // ShortGi is planned.
        Rows wifiMode, radio, multicast;
    } const cases[] = {
        {"access point, limit off", {kApAccessPoint, kBand24, false, true, true},
         {0},
         {BeaconInterval, Dtim, TransmitPower, Wmm, ShortGi, IgmpSnooping, RadioWave, DataRate, LoadBalance,
          LinkIntegrate, AckTimeout, MulticastRateG},
         {PerformanceMulticastRow::RateG}},
        {"access point, limit on", {kApAccessPoint, kBand24, true, true, true},
         {0},
         {BeaconInterval, Dtim, TransmitPower, Wmm, ShortGi, IgmpSnooping, RadioWave, DataRate, LoadBalance,
          UserLimit, LinkIntegrate, AckTimeout, MulticastRateG},
         {PerformanceMulticastRow::RateG}},
        {"WDS with AP at 5 GHz", {kApWdsWithAp, kBand5, true, true, true},
         {0},
         {BeaconInterval, Dtim, TransmitPower, Wmm, ShortGi, IgmpSnooping, RadioWave, DataRate, LinkIntegrate,
          AckTimeout, MulticastRateA},
         {PerformanceMulticastRow::RateA, PerformanceMulticastRow::RateG}},
        {"WDS", {kApWds, kBand24, true, true, true},
         {0},
         {BeaconInterval, Dtim, TransmitPower, Wmm, ShortGi, IgmpSnooping, RadioWave, DataRate, LinkIntegrate,
          AckTimeout, MulticastRateG},
         {PerformanceMulticastRow::RateG}},
        {"wireless client", {kApWirelessClient, kBand24, true, true, true},
         {},
         {TransmitPower, Wmm, ShortGi, RadioWave, LinkIntegrate, AckTimeout, MulticastRateG},
         {PerformanceMulticastRow::RateG}},
        {"a mode and Short GI the page chose", {kApAccessPoint, kBand24, false, false, false},
         {},
         {BeaconInterval, Dtim, TransmitPower, Wmm, IgmpSnooping, RadioWave, DataRate, LoadBalance, LinkIntegrate,
          AckTimeout, MulticastRateG},
         {PerformanceMulticastRow::RateG}},        {"rates the page chose at 5 GHz", {kApAccessPoint, kBand5, false, true, true, false, false},
         {0},
         {BeaconInterval, Dtim, TransmitPower, Wmm, ShortGi, IgmpSnooping, RadioWave, LoadBalance, LinkIntegrate,
          AckTimeout},
         {}},
        {"a client's multicast rate the page chose", {kApWirelessClient, kBand24, false, true, true, true, false},
         {},
         {TransmitPower, Wmm, ShortGi, RadioWave, LinkIntegrate, AckTimeout},
         {}},
    };
    // The seven-value cases show the last two flags. Setting the sixth value false drops DataRate.
    // Setting the seventh value false drops every multicast row, both the rate row in the radio
    // group and the whole multicast list. At 5 GHz the radio group carries MulticastRateA, and the
    // multicast list holds RateA then RateG.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PerformanceWrites plan = PlanPerformanceWrites(c.in);
        EXPECT_EQ(plan.wifiMode, c.wifiMode);
        EXPECT_EQ(plan.radio, c.radio);
        EXPECT_EQ(plan.multicast, c.multicast);
        // Whatever the input, the fragment and RTS lengths and the two list rows never appear
        // among the radio writes.
        for (int row : plan.radio) {
            EXPECT_NE(row, FragmentLength);
            EXPECT_NE(row, RtsLength);
            EXPECT_NE(row, DataRateList24);
            EXPECT_NE(row, MulticastListG);
        }
    }
    // Turning the radio off plans the RadioWave row alone, the single dot11RadioWave=0 SET the
    // page test expects.
    EXPECT_EQ(RadioOffRows(), Rows{RadioWave});
}

}  // namespace
