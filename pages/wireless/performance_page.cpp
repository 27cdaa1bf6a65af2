/*
 * Builds the Performance form's visible rows and hidden holder controls, binds them to SNMP
 * request groups, then loads and arranges them. The constructor lays out the controls and wires
 * the handlers. FormCreate then makes the groups, reading the band first so the wireless-mode
 * group matches it, and calls ReadAndShow unless the device was silent. ReadAndShow reads every
 * group that was made, snapshots the controls as read, shows the band's combo and captions,
 * applies the AP-mode layout, snapshots again and reports on the status bar. The mode handlers
 * refill the rate combos from the hidden list edits, and the IGMP and multicast handlers keep IGMP
 * snooping on and a multicast rate other than "Disable" from both being chosen.
 */
#include "pages/wireless/performance_page.h"

#include <vector>

#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/wireless/performance_page_rules.h"
#include "pages/wireless/performance_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/page_control.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

TFM_Performace* FM_Performace = nullptr;

const char* const PerformanceGetOkText = "Get OK!";
const char* const PerformanceSaveOkText = "Save OK!";
const char* const PerformanceSetErrorText = "Set Error!";

namespace {

// Pixel layout: labels at the left edge, controls at column 190, and unit captions at 347, which
// leaves 7 pixels after a 150-wide control (190 + 150 = 340).
constexpr int kLabelLeft = 16;
constexpr int kControlLeft = 190;
constexpr int kControlWidth = 150;
constexpr int kUnitLeft = 347;
constexpr int kFirstRow = 22;
constexpr int kRowStep = 26;
constexpr char kDisable[] = "Disable";

// Row k's top is 22 + 26k, so Row(2) = 74 and Row(12) = 334, which still fits inside the 368-high
// group box. LabelTop adds 4 so a label's text sits level with its control: LabelTop(2) = 78.
constexpr int Row(int k) { return kFirstRow + k * kRowStep; }
constexpr int LabelTop(int k) { return Row(k) + 4; }

}  // namespace

TFM_Performace::TFM_Performace(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_Performace", "Advanced \\ Performance", 440, 476);
    // The controls must exist before ConnectHandlers dereferences them. Groups are only made
    // later, in FormCreate, so the handlers set here are already in place when the bindings chain
    // to them.
    BuildControls();
    BuildHiddenHolders();
    ConnectHandlers();
    // Groups are made and the device is read in FormCreate, not in the constructor.
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
}

void TFM_Performace::BuildControls() {
    PC_Performace = new ui::PageControl(this);
    PC_Performace->SetName("PC_Performace");
    PC_Performace->SetBounds(0, 0, 440, 457);
    TabSheetA = new ui::TabSheet(PC_Performace);
    TabSheetA->SetName("TabSheetA");
    TabSheetA->SetCaption("Advanced Wireless Settings");
    GroupBox1 = NewGroupBox(TabSheetA, "GroupBox1", "Advance Wireless Settings", 8, 6, 418, 368);
    PlaceControls(GroupBox1, {
        {Label_Radio, "Label_Radio", "Wireless ", kLabelLeft, LabelTop(0)},
        {CB_Radio, "CB_Radio", kControlLeft, Row(0), kControlWidth},
        {Label_WMode, "Label_WMode", "Wireless Mode", kLabelLeft, LabelTop(1)},
        {CB_WMode1, "CB_WMode1", kControlLeft, Row(1), 222},
        {CB_WMode2, "CB_WMode2", kControlLeft, Row(1), 222},
        {Label_DRate, "Label_DRate", "Data Rate", kLabelLeft, LabelTop(2)},
        {CB_DRate, "CB_DRate", kControlLeft, Row(2), kControlWidth},
        {Label_DRateUnit, "Label_DRateUnit", "(Mbps)", kUnitLeft, LabelTop(2)},
        {Label_Beacon, "Label_Beacon", "Beacon Interval (25-500)", kLabelLeft, LabelTop(3)},
        {Ed_BeInta, "Ed_BeInta", kControlLeft, Row(3), kControlWidth},
        {Label_Dtim, "Label_Dtim", "DTIM interval (1-15)", kLabelLeft, LabelTop(4)},
        {Ed_DTIMa, "Ed_DTIMa", kControlLeft, Row(4), kControlWidth},
        {Label_Power, "Label_Power", "Transmit Power", kLabelLeft, LabelTop(5)},
        {CB_TranPa, "CB_TranPa", kControlLeft, Row(5), kControlWidth},
        {Label_Wmm, "Label_Wmm", "WMM(Wi-Fi Multimedia )", kLabelLeft, LabelTop(6)},
        {CB_WMM, "CB_WMM", kControlLeft, Row(6), kControlWidth},
        {Label_Ack, "Label_Ack", "Ack Time Out (2.4GHz, 64~200)", kLabelLeft, LabelTop(7)},
        {Ed_AckTimeOut, "Ed_AckTimeOut", kControlLeft, Row(7), kControlWidth},
        {Label_ShortGi, "Label_ShortGi", "Short GI", kLabelLeft, LabelTop(8)},
        {CB_ShortGI, "CB_ShortGI", kControlLeft, Row(8), kControlWidth},
        {Label_Igmp, "Label_Igmp", "IGMP Snooping", kLabelLeft, LabelTop(9)},
        {CB_IGMPSnooping, "CB_IGMPSnooping", kControlLeft, Row(9), kControlWidth},
        {Label_Grouping, "Label_Grouping", "Connection Limit ", kLabelLeft, LabelTop(10)},
        {CB_Grouping, "CB_Grouping", kControlLeft, Row(10), kControlWidth},
        {Label_ULimit, "Label_ULimit", "User Limit(0-64)", kLabelLeft, LabelTop(11)},
        {Ed_ULimit, "Ed_ULimit", kControlLeft, Row(11), kControlWidth},
        {LB_RateBand, "LB_RateBand", "Multicast Rate for 2.4G Band", kLabelLeft, LabelTop(12)},
        {CB_RateBand, "CB_RateBand", kControlLeft, Row(12), kControlWidth},
        {Label_RateUnit, "Label_RateUnit", "(Mbps)", kUnitLeft, LabelTop(12)},
    });
    // Both mode combos sit at the same place; only one is visible at a time, and ShowBand swaps
    // them according to the band.
    CB_WMode2->SetVisible(false);
    // The buttons sit at y = 386, below the group box, which ends at 6 + 368 = 374.
    Bt_Apply_a = NewButton(TabSheetA, "Bt_Apply_a", "Save", 105, 386, 75);
    Bt_Refresh_a = NewButton(TabSheetA, "Bt_Refresh_a", "Refresh", 255, 386, 75);
    StatusBar = NewStatusBar(this, "StatusBar", 0);
}

void TFM_Performace::BuildHiddenHolders() {
    // These controls are never shown. The groups read device values into them, and the layout
    // rules and rate lists work from their positions and texts.
    CB_Wireless = NewHiddenComboBox(TabSheetA, "CB_Wireless");
    CB_ApMode = NewHiddenComboBox(TabSheetA, "CB_ApMode");
    CB_ChanWidth = NewHiddenComboBox(TabSheetA, "CB_ChanWidth");
    CB_dot11Authentication = NewHiddenComboBox(TabSheetA, "CB_dot11Authentication");
    CB_dot11Encryption = NewHiddenComboBox(TabSheetA, "CB_dot11Encryption");
    CB_Clipher = NewHiddenComboBox(TabSheetA, "CB_Clipher");
    CB_Link = NewHiddenComboBox(TabSheetA, "CB_Link");
    Ed_TRate = NewHiddenEdit(TabSheetA, "Ed_TRate");
    Ed_24GDataRateList = NewHiddenEdit(TabSheetA, "Ed_24GDataRateList");
    Ed_5GDataRateList = NewHiddenEdit(TabSheetA, "Ed_5GDataRateList");
    Ed_RateGBandList = NewHiddenEdit(TabSheetA, "Ed_RateGBandList");
    Ed_RateABandList = NewHiddenEdit(TabSheetA, "Ed_RateABandList");
    Ed_RateGBand = NewHiddenEdit(TabSheetA, "Ed_RateGBand");
    Ed_RateABand = NewHiddenEdit(TabSheetA, "Ed_RateABand");
    // The band binding selects one of these two positions, which Band() then reports.
    CB_Wireless->AddItem("2.4GHz");
    CB_Wireless->AddItem("5GHz");
}

// Combo handlers are set before the groups bind the combos (the binding
// keeps them and chains to them).
void TFM_Performace::ConnectHandlers() {
    Bt_Apply_a->OnClick = [this](ui::Component* sender) { Bt_Apply_aClick(sender); };
    Bt_Refresh_a->OnClick = [this](ui::Component* sender) { Bt_Refresh_aClick(sender); };
    CB_WMode1->OnChange = [this](ui::Component* sender) { CB_WMode1Change(sender); };
    CB_WMode2->OnChange = [this](ui::Component* sender) { CB_WMode2Change(sender); };
    CB_Grouping->OnChange = [this](ui::Component* sender) { CB_GroupingChange(sender); };
    CB_IGMPSnooping->OnChange = [this](ui::Component* sender) { CB_IGMPSnoopingChange(sender); };
    // Lets the multicast list drop down up to 15 entries at once.
    CB_RateBand->SetDropDownCount(15);
    CB_RateBand->OnChange = [this](ui::Component* sender) { CB_RateBandChange(sender); };
}

void TFM_Performace::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        // Each length fits the largest value its range allows: 500 needs 3 digits, 15 needs 2, 200
        // needs 3 and 64 needs 2.
        Ed_BeInta->SetMaxLength(3);
        Ed_DTIMa->SetMaxLength(2);
        Ed_AckTimeOut->SetMaxLength(3);
        Ed_ULimit->SetMaxLength(2);
        // A device silent at the band read is not asked again at once:
        // Refresh tries again.
        if (Groups.Silent()) {
            StatusBar->ShowMessage(Groups.LoadText());
            return;
        }
        ReadAndShow();
    } catch (const os::Exception& error) {
        StatusBar->ShowMessage(error.Message());
    }
}

// Nothing is done on close.
void TFM_Performace::FormClose(ui::Component*, ui::CloseAction&) {}

void TFM_Performace::MakeGroups() {
    using namespace PerformanceRadioRow;
    VkSNMPRequest2Edits& security =
        Groups.Make(SecurityRequest, {"security", VarsWirelessSecurity, MVT_SV, 0, Seconds(50)});
    // Only authentication and encryption get controls; the key-index row is given invalid access
    // and is left unbound.
    SetRowAccess(security, {WirelessSecurityRow::KeyIndex}, VkSNMPAccess::invalid);
    security.BindComboBox(WirelessSecurityRow::Authentication, CB_dot11Authentication);
    security.BindComboBox(WirelessSecurityRow::Encryption, CB_dot11Encryption);

    VkSNMPRequest2Edits& cipher = Groups.Make(CipherRequest, {"cipher", VarsWirelessWpaPsk, MVT_SV, 0, Seconds(10)});
    // Every WPA-PSK row except the cipher type is given invalid access, so CB_Clipher is the
    // group's only bound row.
    for (int row = 0; row < WirelessWpaPskRow::Count; ++row)
        if (row != WirelessWpaPskRow::CipherType) SetRowAccess(cipher, {row}, VkSNMPAccess::invalid);
    cipher.BindComboBox(WirelessWpaPskRow::CipherType, CB_Clipher);

    VkSNMPRequest2Edits& radio =
        Groups.Make(RadioRequest, {"radio settings", VarsPerformanceRadio, MVT_SV, 0, Seconds(100)});
    radio.BindEdits(BeaconInterval, "%u", Ed_BeInta);
    radio.BindEdits(Dtim, "%u", Ed_DTIMa);
    radio.BindComboBox(TransmitPower, CB_TranPa);
    radio.BindComboBox(Wmm, CB_WMM);
    radio.BindComboBox(ShortGi, CB_ShortGI);
    radio.BindComboBox(IgmpSnooping, CB_IGMPSnooping);
    radio.BindComboBox(RadioWave, CB_Radio);
    // The data rate is held as text in the hidden Ed_TRate; FillDataRateCombo selects the matching
    // entry in CB_DRate from it.
    radio.BindEdits(DataRate, "%s", Ed_TRate);
    radio.BindComboBox(LoadBalance, CB_Grouping);
    radio.BindEdits(UserLimit, "%u", Ed_ULimit);
    radio.BindComboBox(LinkIntegrate, CB_Link);
    radio.BindEdits(AckTimeout, "%u", Ed_AckTimeOut);
    radio.BindEdits(DataRateList24, "%s", Ed_24GDataRateList);
    radio.BindEdits(DataRateList5, "%s", Ed_5GDataRateList);
    radio.BindEdits(MulticastListA, "%s", Ed_RateABandList);
    radio.BindEdits(MulticastListG, "%s", Ed_RateGBandList);
    radio.BindEdits(MulticastRateA, "%s", Ed_RateABand);
    radio.BindEdits(MulticastRateG, "%s", Ed_RateGBand);
    // The hidden edits are filled from the lists the user picks in.
    for (int row : {DataRate, DataRateList24, DataRateList5}) Groups.NameFieldFedBy(radio, row, *CB_DRate);
    for (int row : {MulticastListA, MulticastListG, MulticastRateA, MulticastRateG})
        Groups.NameFieldFedBy(radio, row, *CB_RateBand);

    // The AP-mode and band groups set their status bar as soon as they are made, because the band
    // is read right away below. The remaining groups get theirs at the end.
    Groups.Make(ApModeRequest, {"AP mode", VarsDot11ApMode, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, CB_ApMode);
    ApModeRequest->SetStatusBar(StatusBar);
    Groups.NameField(*ApModeRequest, SingleRow::Value, "AP mode");  // a value the page shows nowhere
    Groups.Make(ChannelWidthRequest, {"channel width", VarsPerformanceChannelWidth, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, CB_ChanWidth);
    Groups.Make(BandRequest, {"band", VarsDot11Band, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, CB_Wireless);
    BandRequest->SetStatusBar(StatusBar);
    // The wireless-mode object depends on the band: read it at once.
    Groups.BeginLoad();
    // OpenedBand is fixed only by a successful read. Otherwise it stays -1, MakeWifiModeGroup
    // makes nothing, and WifiModeRequest stays null.
    if (Groups.Read(*BandRequest)) OpenedBand = CB_Wireless->ItemIndex();
    MakeWifiModeGroup();

    using namespace PerformanceMulticastRow;
    // This group binds the same hidden edits as the radio group's multicast rows, so both groups
    // read into, and send from, Ed_RateABand, Ed_RateGBand and the two list edits.
    VkSNMPRequest2Edits& multicast = Groups.Make(
        MulticastRateRequest, {"multicast rate", VarsPerformanceMulticastRate, MVT_SV, 0, Seconds(100)});
    multicast.BindEdits(ListA, "%s", Ed_RateABandList);
    multicast.BindEdits(ListG, "%s", Ed_RateGBandList);
    multicast.BindEdits(RateA, "%s", Ed_RateABand);
    multicast.BindEdits(RateG, "%s", Ed_RateGBand);
    for (int row : {ListA, ListG, RateA, RateG}) Groups.NameFieldFedBy(multicast, row, *CB_RateBand);
    // Every failure goes to the status line (not a box per group).
    for (VkSNMPRequest2Edits* group : {SecurityRequest, CipherRequest, RadioRequest, ChannelWidthRequest,
                                       WifiModeRequest, MulticastRateRequest})
        if (group != nullptr) group->SetStatusBar(StatusBar);
}

// Without a band the page cannot tell which wireless mode to show: the
// group is not made and a Save writes nothing.
void TFM_Performace::MakeWifiModeGroup() {
    if (OpenedBand < 0) return;
    // Any band position other than kBand24 selects the 5 GHz object and CB_WMode2.
    const bool band24 = OpenedBand == kBand24;
    Groups.Make(WifiModeRequest, {"wireless mode", band24 ? VarsWifiMode24 : VarsWifiMode5, MVT_SV, 0, Seconds(100)})
        .BindComboBox(SingleRow::Value, band24 ? CB_WMode1 : CB_WMode2);
}

void TFM_Performace::Bt_Refresh_aClick(ui::Component*) {
    // Records the press before reading, so the load that follows knows it came from Refresh.
    Groups.NoteRefreshPressed();
    ReadAndShow();
}

// Reads every group and shows what was read (the opening, Refresh, and the
// page's own re-read after the radio was turned off).
void TFM_Performace::ReadAndShow() {
    ReadGroups();
    // AtRead is taken before ShowBand and the layout change anything, so it holds the device's
    // values. AtShow is taken after them, so a Save can tell changes the page made from changes
    // the user made.
    TakeReadValues();
    // ShowBand runs the mode handler, which fills CB_DRate and CB_RateBand, before the layout
    // rules enable or disable those combos.
    ShowBand();
    ArrangePerformanceControls();
    TakeShownValues();
    // The status text combines the get-OK message with the names of any stored rates the lists
    // could not show.
    StatusBar->ShowMessage(Groups.EndText(PerformanceGetOkText, UnshownNames()));
}

// The rates the lists the device gave cannot show: kept as stored until the
// user picks one (a rate is written only when chosen, WriteDataRate and
// WriteMulticastRate), and named here.
std::vector<ValueNotUnderstood> TFM_Performace::UnshownNames() const {
    std::vector<ValueNotUnderstood> names;
    const int band = Band();
    // A band that is neither 2.4 nor 5 GHz (for example -1, never read) names nothing.
    if (band != kBand24 && band != kBand5) return names;
    // When the multicast group was read but CB_RateBand has no selection, the stored rate of the
    // band in force is named: RateG for 2.4 GHz, RateA for 5 GHz.
    if (MulticastRateRequest != nullptr && Groups.WasRead(*MulticastRateRequest) && CB_RateBand->ItemIndex() < 0) {
        const int row = band == kBand24 ? PerformanceMulticastRow::RateG : PerformanceMulticastRow::RateA;
        names.push_back(
            Groups.NotUnderstoodValue(*MulticastRateRequest, row, MulticastRateRequest->request.vars.Item(row)->value));
    }
    // The data rate counts only where it is chosen: outside client mode and with the legacy
    // wireless mode. In the n modes CB_DRate is forced to its first entry anyway.
    const bool rateChosen = ApMode() != kApWirelessClient && ModeCombo()->ItemIndex() == kModeLegacy;
    if (rateChosen && RadioRequest != nullptr && Groups.WasRead(*RadioRequest) && CB_DRate->ItemIndex() < 0)
        names.push_back(Groups.NotUnderstoodValue(*RadioRequest, PerformanceRadioRow::DataRate,
                                                  RadioRequest->request.vars.Item(PerformanceRadioRow::DataRate)->value));
    return names;
}

// The read snapshot holds the hidden rate edits as the device gave them.
void TFM_Performace::TakeReadValues() { AtRead.Take({CB_WMode1, CB_WMode2, CB_ShortGI, Ed_TRate, Ed_RateGBand, Ed_RateABand}); }

// The shown snapshot holds the visible rate combos instead, as they were filled and selected.
void TFM_Performace::TakeShownValues() { AtShow.Take({CB_WMode1, CB_WMode2, CB_ShortGI, CB_DRate, CB_RateBand}); }

void TFM_Performace::ReadGroups() {
    // Each group is read in this order and skipped while null. The wireless-mode group is read
    // last.
    Groups.BeginLoad();
    for (VkSNMPRequest2Edits* group :
         {SecurityRequest, CipherRequest, RadioRequest, ApModeRequest, ChannelWidthRequest, BandRequest,
          MulticastRateRequest, WifiModeRequest}) {
        if (group != nullptr) Groups.Read(*group);
    }
    // When the page opened without a band, the band is noted as unread even if this read succeeds,
    // because the wireless-mode group was never made.
    if (WifiModeRequest == nullptr) Groups.NoteUnread(*BandRequest);
}

void TFM_Performace::ShowBand() {
    // Any band value other than these two (such as -1) leaves captions and combos unchanged.
    const int band = Band();
    if (band == kBand24) {
        Label_Ack->SetCaption("Ack Time Out (2.4GHz, 64~200)");
        CB_WMode1->SetVisible(true);
        CB_WMode2->SetVisible(false);
        // Running the handler refills both rate combos for the mode now shown.
        CB_WMode1Change(this);
        LB_RateBand->SetCaption("Multicast Rate for 2.4G Band");
    } else if (band == kBand5) {
        Label_Ack->SetCaption("Ack Time Out (5GHz, 50~200)");
        CB_WMode2->SetVisible(true);
        CB_WMode1->SetVisible(false);
        CB_WMode2Change(this);
        LB_RateBand->SetCaption("Multicast Rate for 5G Band");
    }
}

// Once OpenedBand is set, it wins over CB_Wireless, so a Refresh that reads a different band does
// not switch the mode combo or group.
int TFM_Performace::Band() const { return OpenedBand >= 0 ? OpenedBand : CB_Wireless->ItemIndex(); }

int TFM_Performace::ApMode() const { return CB_ApMode->ItemIndex(); }

ui::ComboBox* TFM_Performace::ModeCombo() const { return Band() == kBand24 ? CB_WMode1 : CB_WMode2; }

bool TFM_Performace::IsLegacyByPosition() const {
    return LegacyByPosition(CB_dot11Authentication->ItemIndex(), CB_dot11Encryption->ItemIndex(),
                            CB_Clipher->ItemIndex());
}

bool TFM_Performace::IsLegacyByText() const {
    return LegacyByText(CB_dot11Authentication->Text(), CB_dot11Encryption->Text(), CB_Clipher->Text());
}

// ---- the layout rules --------------------------------------------------------

void TFM_Performace::ArrangePerformanceControls() {
    // m is -1 when the AP mode was not read; it then falls to the default case, and only the
    // common enabling below applies.
    const int m = ApMode();
    if (m == kApWirelessClient) {
        // The client branch of the checks skips beacon and DTIM, so their edits are blanked here.
        Ed_BeInta->SetText("");
        Ed_DTIMa->SetText("");
    }
    // Off outside Access Point mode; but a connection limit whose group was
    // not read, or an AP mode never read, stays no choice, not "Disable".
    const bool limitUnread = RadioRequest != nullptr && !Groups.WasRead(*RadioRequest);
    if (m >= 0 && m != kApAccessPoint && !limitUnread) CB_Grouping->SetItemIndex(0);
    ui::ComboBox* mode = ModeCombo();
    // Any band other than kBand24 runs the 5 GHz rules.
    auto runModeChange = [this, mode] { ModeChange(mode, Band() == kBand24 ? kBand24 : kBand5); };
    // Every case starts from these controls enabled and then narrows. The multicast list starts
    // disabled and is enabled only for Access Point and WDS with AP.
    EnableControls({mode, CB_DRate, Ed_BeInta, Ed_DTIMa, CB_IGMPSnooping}, true);
    CB_RateBand->SetEnabled(false);
    switch (m) {
        case kApAccessPoint:
            CB_Grouping->SetEnabled(true);
            // Enables the user limit according to the connection-limit choice.
            CB_GroupingChange(this);
            runModeChange();
            EnableControls({CB_IGMPSnooping, CB_RateBand}, true);
            break;
        case kApWdsWithAp:
            EnableControls({CB_Grouping, Ed_ULimit}, false);
            runModeChange();
            EnableControls({CB_IGMPSnooping, CB_RateBand}, true);
            break;
        case kApWds:
            EnableControls({CB_Grouping, Ed_ULimit}, false);
            runModeChange();
            CB_IGMPSnooping->SetEnabled(false);
            break;
        case kApWirelessClient:
            EnableControls({mode, CB_DRate, Ed_BeInta, Ed_DTIMa, CB_IGMPSnooping, CB_Grouping, Ed_ULimit}, false);
            runModeChange();
            // Disabled again after runModeChange, because ModeChange may have enabled Short GI for
            // an n mode.
            EnableControls({CB_IGMPSnooping, CB_ShortGI}, false);
            break;
        default:
            break;
    }
    if (m == kApWirelessClient) {
        CB_ShortGI->SetEnabled(false);
        // In client mode, Short GI follows the channel width: position 1 when the channel width is
        // at position 1, otherwise 0.
        CB_ShortGI->SetItemIndex(CB_ChanWidth->ItemIndex() == 1 ? 1 : 0);
    }
    // The legacy test here goes by the security texts, not by positions.
    if (IsLegacyByText()) RemoveNOnlyModes();
}

// "802.11n Only" goes from both mode lists; each shows again the mode it
// showed, or its first entry when that was the one removed.
void TFM_Performace::RemoveNOnlyModes() {
    for (ui::ComboBox* combo : {CB_WMode1, CB_WMode2}) {
        // A list without the entry is skipped, so repeated calls change nothing.
        const int removed = IndexOfText(combo, kNOnlyModeText);
        if (removed < 0) continue;
        // The text is saved before clearing, because the rebuilt list has no selection. Example:
        // items [A, "802.11n Only", B] showing B are rebuilt as [A, B], and B is selected again at
        // index 1.
        const std::string shown = combo->Text();
        std::vector<std::string> items;
        for (int i = 0; i < combo->ItemCount(); ++i)
            if (i != removed) items.push_back(combo->ItemText(i));
        combo->ClearItems();
        for (const std::string& item : items) combo->AddItem(item);
        const int again = IndexOfText(combo, shown);
        combo->SetItemIndex(again >= 0 ? again : 0);
    }
}

void TFM_Performace::CB_WMode1Change(ui::Component*) { ModeChange(CB_WMode1, kBand24); }

void TFM_Performace::CB_WMode2Change(ui::Component*) { ModeChange(CB_WMode2, kBand5); }

void TFM_Performace::ModeChange(ui::ComboBox* mode, int handlerBand) {
    // A mode combo with no selection is set to its first entry before the rules below read it.
    if (mode->ItemIndex() < 0) mode->SetItemIndex(0);
    // Any mode other than kModeLegacy counts as an n mode.
    const bool nMode = mode->ItemIndex() != kModeLegacy;
    FillDataRateCombo(CB_DRate, Ed_TRate, nMode);
    if (nMode) {
        // Short GI can be used in an n mode unless the security is legacy by position.
        CB_ShortGI->SetEnabled(!IsLegacyByPosition());
    } else {
        CB_ShortGI->SetItemIndex(0);
        CB_ShortGI->SetEnabled(false);
    }
    // The multicast list follows the handler's own band, not Band().
    if (handlerBand == kBand24)
        FillMulticastRateCombo(Ed_RateGBandList, CB_RateBand, Ed_RateGBand, nMode);
    else
        FillMulticastRateCombo(Ed_RateABandList, CB_RateBand, Ed_RateABand, nMode);
    // The handler of the band not in force stops after refilling the lists and leaves enabling
    // alone.
    if (Band() != handlerBand) return;
    if (ApMode() == kApWirelessClient) {
        // A client takes its rates from the access point: the mode and the
        // data rate are neither chosen nor written here.
        mode->SetEnabled(false);
        // A client's mode shows the first entry.
        mode->SetItemIndex(0);
        CB_DRate->SetEnabled(false);
    } else if (mode->ItemIndex() == kModeLegacy) {
        CB_DRate->SetEnabled(true);
    } else {
        CB_DRate->SetItemIndex(0);
        CB_DRate->SetEnabled(false);
    }
}

void TFM_Performace::FillDataRateCombo(ui::ComboBox* combo, ui::Edit* rate, bool nMode) {
    // The list depends on the band in force, the mode and the position-based security test.
    const std::vector<std::string> items = DataRateItems(Band(), nMode, IsLegacyByPosition());
    combo->ClearItems();
    for (const std::string& item : items) combo->AddItem(item);
    // In an n mode, the first entry (a "Best" rate) is shown, disabled.
    if (nMode) {
        combo->SetItemIndex(0);
        combo->SetEnabled(false);
        return;
    }
    combo->SetEnabled(true);
    // With the legacy mode, the stored rate selects its entry. For example, "5.5" in the 2.4 GHz
    // list gives index 10. A rate not in the list gives -1, meaning no choice.
    combo->SetItemIndex(DataRateIndex(items, rate->Text()));
}

void TFM_Performace::FillMulticastRateCombo(ui::Edit* list, ui::ComboBox* combo, ui::Edit* rate, bool nMode) {
    // Which mode combo applies is decided by which list edit was passed.
    const ui::ComboBox* mode = list == Ed_RateGBandList ? CB_WMode1 : CB_WMode2;
    // The n-only mode offers only the rates after "54".
    const bool nOnly = mode->ItemIndex() == kModeNOnly;
    combo->ClearItems();
    for (const std::string& item : MulticastRateItems(list->Text(), IsLegacyByText(), nMode, nOnly))
        combo->AddItem(item);
    // A stored rate the list lacks shows no choice (and stays as stored).
    combo->SetItemIndex(IndexOfText(combo, rate->Text()));
}

// Copies the visible choice into the hidden edit that a Save sends.
void TFM_Performace::CopyMulticastRate(ui::ComboBox* combo, ui::Edit* edit) {
    // Without a choice the stored rate stays as read.
    if (combo->ItemIndex() >= 0) edit->SetText(combo->Text());
}

// ---- the user's choices ------------------------------------------------------

void TFM_Performace::CB_GroupingChange(ui::Component*) { Ed_ULimit->SetEnabled(CB_Grouping->ItemIndex() != 0); }

void TFM_Performace::CB_IGMPSnoopingChange(ui::Component*) {
    // Turning IGMP snooping on selects "Disable" as the multicast rate.
    if (CB_IGMPSnooping->Text() == "Enable") SelectText(CB_RateBand, kDisable);
}

void TFM_Performace::CB_RateBandChange(ui::Component*) {
    // Picking a real multicast rate turns IGMP snooping to "Disable", so the two are never on
    // together.
    if (CB_RateBand->Text() != kDisable) SelectText(CB_IGMPSnooping, kDisable);
}

