// The Performance page's Save: the radio "Off" shortcut, or the groups it
// needs and every range check, then the wireless mode, the radio group and
// the multicast rate with the rows the AP mode allows
// (performance_page_rules.h), as one write action. "Save OK!" only when
// every write went through.

#include <vector>

#include "library/common/text.h"
#include "pages/common/disabled_while.h"
#include "pages/common/status_sentences.h"
#include "pages/common/write_action.h"
#include "pages/wireless/performance_page.h"
#include "pages/wireless/performance_page_rules.h"
#include "pages/wireless/performance_page_vars.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"

namespace {

constexpr int kRadioOff = 0;
constexpr char kErrorCaption[] = "Error";

}  // namespace

void TFM_Performace::Bt_Apply_aClick(ui::Component*) {
    if (CB_Radio->ItemIndex() == kRadioOff) {
        SaveRadioOff();
        return;
    }
    WriteAction save(Groups, "Save");
    // A page whose opening failed has groups it never made.
    if (RadioRequest == nullptr || MulticastRateRequest == nullptr) {
        save.Requires(false, NothingSentText);
        save.ShowEnd(*StatusBar, PerformanceSaveOkText, PerformanceSetErrorText);
        return;
    }
    const int m = ApMode();
    // The AP mode and band decide what is written.
    save.Needs({ApModeRequest, BandRequest, RadioRequest, MulticastRateRequest});
    if (m != kApWirelessClient) {
        // Without a band the page understood its wireless mode was never read.
        save.Requires(WifiModeRequest != nullptr,
                      JoinSentences({NothingSentText, Groups.NotReadText({BandRequest})}));
        if (WifiModeRequest != nullptr) save.Needs({WifiModeRequest});
    }
    save.Checks(Checks());
    PerformancePlanInput in;
    in.apMode = m;
    in.band = Band();
    in.userLimitOn = CB_Grouping->ItemIndex() != 0;
    in.writeMode = ShownByDevice(ModeCombo());
    in.writeShortGi = ShownByDevice(CB_ShortGI);
    in.writeDataRate = WriteDataRate();
    in.writeMulticast = WriteMulticastRate();
    const PerformanceWrites plan = PlanPerformanceWrites(in);
    DeclareRules(save);
    if (save.Begin()) {
        DisabledWhile busy(Bt_Apply_a);
        PrepareWrites(in);
        if (!plan.wifiMode.empty()) save.Write(*WifiModeRequest, plan.wifiMode);
        save.Write(*RadioRequest, plan.radio);
        if (!plan.multicast.empty()) save.Write(*MulticastRateRequest, plan.multicast);
        if (save.AllWritten()) {
            // The device now holds what is shown.
            TakeReadValues();
            TakeShownValues();
        }
    }
    save.ShowEnd(*StatusBar, PerformanceSaveOkText, PerformanceSetErrorText);
}

// The values the page sets itself: the rates its hidden edits take from the
// rate lists, and Short GI, which a mode without 802.11n switches off.
void TFM_Performace::DeclareRules(WriteAction& save) {
    save.Mirror(*RadioRequest, PerformanceRadioRow::DataRate, DataRatePicked());
    const bool multicastPicked = MulticastRatePicked();
    save.Mirror(*RadioRequest, PerformanceRadioRow::MulticastRateG, multicastPicked);
    save.Mirror(*RadioRequest, PerformanceRadioRow::MulticastRateA, multicastPicked);
    save.Mirror(*MulticastRateRequest, PerformanceMulticastRow::RateG, multicastPicked);
    save.Mirror(*MulticastRateRequest, PerformanceMulticastRow::RateA, multicastPicked);
    save.Derive(*RadioRequest, PerformanceRadioRow::ShortGi, "Short GI is off in a mode without 802.11n",
                ModeCombo()->ItemIndex() == kModeLegacy);
}

// Only the radio switch is written, then the page is read again; the
// result of the write is what the status line shows in the end.
void TFM_Performace::SaveRadioOff() {
    WriteAction off(Groups, "Save");
    if (RadioRequest == nullptr) {
        off.Requires(false, PerformanceSetErrorText);
        off.ShowEnd(*StatusBar, PerformanceSaveOkText, PerformanceSetErrorText);
        return;
    }
    off.Needs({RadioRequest});
    if (off.Begin()) {
        DisabledWhile busy(Bt_Apply_a);
        off.Write(*RadioRequest, RadioOffRows());
    }
    ReadAndShow();
    off.ShowEnd(*StatusBar, PerformanceSaveOkText, PerformanceSetErrorText);
}

// The range checks in the order of the controls, each bound to its field's
// row: a field not read, or still as read, is not checked.
std::vector<FieldCheck> TFM_Performace::Checks() {
    PerformanceInput in;
    in.apMode = ApMode();
    in.band = Band();
    in.beacon = Ed_BeInta->Text();
    in.dtim = Ed_DTIMa->Text();
    in.userLimit = Ed_ULimit->Text();
    in.ackTimeout = Ed_AckTimeOut->Text();
    struct Field {
        PerformanceField field;
        ui::Label* label;
        ui::Edit* edit;
        int row;
    } const fields[] = {
        {PerformanceField::Beacon, Label_Beacon, Ed_BeInta, PerformanceRadioRow::BeaconInterval},
        {PerformanceField::Dtim, Label_Dtim, Ed_DTIMa, PerformanceRadioRow::Dtim},
        {PerformanceField::UserLimit, Label_ULimit, Ed_ULimit, PerformanceRadioRow::UserLimit},
        {PerformanceField::AckTimeout, Label_Ack, Ed_AckTimeOut, PerformanceRadioRow::AckTimeout},
    };
    std::vector<FieldCheck> checks;
    for (const Field& f : fields) {
        const PerformanceRefusal refusal = CheckPerformanceField(f.field, in);
        checks.push_back({f.label->Caption(), [refusal] { return refusal.field == PerformanceField::None; },
                          refusal.message, kErrorCaption, f.edit, RadioRequest, f.row, true});
    }
    return checks;
}

// Whether the control shows what the device holds or what the user chose:
// a value the page put there by itself (a fallback entry, a value forced by
// the mode) and the user left alone is not written.
bool TFM_Performace::ShownByDevice(const ui::Control* control) const {
    return AtShow.Changed({control}) || ControlSnapshot::ValueOf(control) == AtRead.At(control);
}

// What the data-rate combo stands for: "Auto" in a mode with 802.11n, the
// chosen entry otherwise ("" without a choice: the stored rate stays).
std::string TFM_Performace::ShownDataRate() const {
    if (ModeCombo()->ItemIndex() != kModeLegacy) return "Auto";
    return CB_DRate->ItemIndex() >= 0 ? Trim(CB_DRate->Text()) : std::string();
}

ui::Edit* TFM_Performace::MulticastRateEdit() const { return Band() == kBand24 ? Ed_RateGBand : Ed_RateABand; }

bool TFM_Performace::WriteDataRate() const {
    return RateChoiceWritten(AtRead.At(Ed_TRate), ShownDataRate(), DataRatePicked());
}

bool TFM_Performace::WriteMulticastRate() const {
    const std::string shown = CB_RateBand->ItemIndex() >= 0 ? CB_RateBand->Text() : std::string();
    return RateChoiceWritten(AtRead.At(MulticastRateEdit()), shown, MulticastRatePicked());
}

// The rates the user chose go into the edits the groups write from; a rate
// left as shown keeps the stored value (the same rate, by value, when the
// plan writes it).
void TFM_Performace::PrepareWrites(const PerformancePlanInput& plan) {
    const std::string rate = ShownDataRate();
    if (ApMode() != kApWirelessClient && plan.writeDataRate && !rate.empty() && DataRatePicked())
        Ed_TRate->SetText(rate);
    if (plan.writeMulticast && MulticastRatePicked()) CopyMulticastRate(CB_RateBand, MulticastRateEdit());
}

// A rate list shows the user's choice once the user changed it or the mode
// it depends on.
bool TFM_Performace::DataRatePicked() const { return AtShow.Changed({CB_DRate, ModeCombo()}); }

bool TFM_Performace::MulticastRatePicked() const { return AtShow.Changed({CB_RateBand, ModeCombo()}); }
