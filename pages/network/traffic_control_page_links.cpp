// The Traffic Control page's first tab: the downlink and uplink boxes of the
// seventeen interfaces (one of a pair at most, unavailable pairs disabled),
// the device's modes shown in them and collected back, and the Link Save.

#include "pages/common/control_helpers.h"
#include "pages/common/write_action.h"
#include "pages/network/traffic_control_page.h"
#include "pages/network/traffic_control_page_checks.h"
#include "pages/network/traffic_control_page_rules.h"
#include "pages/network/traffic_control_page_texts.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/status_bar.h"

using namespace traffic;

namespace {

constexpr int kDownlinkMode = 1;
constexpr int kUplinkMode = 2;

// The walked values of a hidden list, in walk order.
std::vector<std::string> Walked(const ui::ListView& view, const char* column) {
    std::vector<std::string> values;
    const int cell = ColumnOf(view, column);
    for (int i = 0; i < view.ItemCount(); ++i) values.push_back(CellText(*view.Item(i), cell));
    return values;
}

InterfacePair PairOf(const ui::CheckBox& down, const ui::CheckBox& up) {
    return InterfacePair{down.Checked(), up.Checked(), down.Enabled(), up.Enabled()};
}

}  // namespace

// A box changed (by the user or the program): its partner follows.
void TFM_TrafficCtrl::InterfaceBoxClick(int row, bool downlink) {
    ui::CheckBox* box = downlink ? DownlinkBoxes[row] : UplinkBoxes[row];
    ui::CheckBox* partner = downlink ? UplinkBoxes[row] : DownlinkBoxes[row];
    const InterfacePair pair = AfterBoxChange(PairOf(*DownlinkBoxes[row], *UplinkBoxes[row]),
                                              downlink ? Direction::Down : Direction::Up, box->Checked());
    partner->SetChecked(downlink ? pair.upChecked : pair.downChecked);
    partner->SetEnabled(downlink ? pair.upEnabled : pair.downEnabled);
}

// Shows the device's mode of an interface in its pair of boxes; a combo
// without a mode changes nothing when the mode was read (one not understood:
// the user may pick over it), and shows no value when it was not read.
void TFM_TrafficCtrl::ComboBoxChange(int row) {
    switch (ModeCombos[row]->ItemIndex()) {
    case 0:
        DownlinkBoxes[row]->SetChecked(false);
        UplinkBoxes[row]->SetChecked(false);
        break;
    case kDownlinkMode:
        DownlinkBoxes[row]->SetChecked(true);
        UplinkBoxes[row]->SetChecked(false);
        break;
    case kUplinkMode:
        UplinkBoxes[row]->SetChecked(true);
        DownlinkBoxes[row]->SetChecked(false);
        break;
    default:
        if (InterfaceModeRequest != nullptr && Groups.WasRead(*InterfaceModeRequest)) break;
        DownlinkBoxes[row]->SetNoValue();
        UplinkBoxes[row]->SetNoValue();
        break;
    }
}

void TFM_TrafficCtrl::ApplyInterfaceAvailability() {
    const bool multiSsidOn = Cbox_Multissid->ItemIndex() == kEnableItem;
    const auto available = InterfaceAvailability(multiSsidOn, Walked(*Lv_MultiIndex, "dot11MssIndividualState"),
                                                 Walked(*Lv_wdsMAC, "dot11RemoteApMacAddressList"));
    for (int row = 0; row < TrafficInterface::Count; ++row)
        EnableControls({DownlinkBoxes[row], UplinkBoxes[row]}, available[row]);
}

bool TFM_TrafficCtrl::PairChanged(int row) const { return AtLoad.Changed({DownlinkBoxes[row], UplinkBoxes[row]}); }

// The boxes back into the hidden mode combos (an unavailable pair keeps the
// device's mode). A mode the user changed the boxes of is the user's pick,
// also over a mode the page did not understand.
void TFM_TrafficCtrl::CollectInterfaceModes() {
    std::array<InterfacePair, TrafficInterface::Count> pairs;
    std::array<int, TrafficInterface::Count> deviceModes{};
    for (int row = 0; row < TrafficInterface::Count; ++row) {
        pairs[row] = PairOf(*DownlinkBoxes[row], *UplinkBoxes[row]);
        deviceModes[row] = ModeCombos[row]->ItemIndex();
    }
    const auto modes = traffic::CollectInterfaceModes(pairs, deviceModes);
    for (int row = 0; row < TrafficInterface::Count; ++row) {
        if (modes[row] >= 0) ModeCombos[row]->SetItemIndex(modes[row]);
        if (PairChanged(row)) InterfaceModeRequest->NotePicked(ModeCombos[row]);
    }
}

// The bandwidths' checks, in the page's order.
std::vector<FieldCheck> TFM_TrafficCtrl::LinkChecks() {
    const VkSNMPRequest2Edits& group = *LinkBandwidthRequest;
    const int down = TrafficBandwidthRow::Downlink;
    const int up = TrafficBandwidthRow::Uplink;
    return AsFieldChecks<Bandwidths>(
        BandwidthChecks(), [this] { return Bandwidths{Ed_DownLink->Text(), Ed_UpLink->Text()}; },
        {{Groups.FieldName(group, down), Ed_DownLink, &group, down},
         {Groups.FieldName(group, up), Ed_UpLink, &group, up}});
}

// Writes the modes, then the bandwidths (each whatever the other's result);
// each mode mirrors its pair of boxes. The other tabs then show, and their
// Saves write, what the device holds.
void TFM_TrafficCtrl::Bt_LinkApplyClick(ui::Component*) {
    const std::vector<int> modeRows = InterfaceModeRows(Cbox_Multissid->ItemIndex() == kEnableItem);
    WriteAction save(Groups, "Save");
    save.Needs({InterfaceModeRequest, LinkBandwidthRequest}).Checks(LinkChecks());
    for (int row : modeRows) save.Mirror(*InterfaceModeRequest, row, PairChanged(row));
    if (save.Begin()) {
        CollectInterfaceModes();
        save.Write(*InterfaceModeRequest, modeRows);
        save.Write(*LinkBandwidthRequest, {TrafficBandwidthRow::Downlink, TrafficBandwidthRow::Uplink});
    }
    save.ShowEnd(*StatusBar1, kSaveOk, kSaveFail);
    if (!save.Refused()) ReadMirrors();
}
