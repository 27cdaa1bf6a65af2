/*
 * Builds the Time and Date form in code, binds its controls to two device variable groups (the
 * SNTP settings and one manual time value), and runs the page's load and Save. FormCreate makes
 * and reads both groups, then fills the manual lists from the PC's clock and takes snapshots that
 * later tell the user's edits apart from what the page put there. ApplyEnabling derives every
 * control's enabled state from the NTP switch, the zone and the daylight box through TimeControls,
 * and each of those three controls calls it again on change. Btn_ApplyClick first decides whether
 * the manual lists still stand for the PC's clock, then WriteGroups checks, writes the chosen
 * rows, reads both groups back and reports.
 */
#include "pages/maintenance/time_page.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/same_value.h"
#include "pages/common/waiting_steps.h"
#include "pages/common/write_action.h"
#include "pages/maintenance/time_page_rules.h"
#include "pages/maintenance/time_page_vars.h"
#include "platform/os/clock.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"

TFM_Time* FM_Time = nullptr;

const char* const OutsideNtpServer = "192.0.2.123";

namespace {

// Timeout given to both request groups in MakeGroups.
constexpr int32_t kTimeout = Seconds(100);
constexpr char kNoticeLine1[] = "Please wait...";
constexpr char kNoticeLine2[] = "The settings are saving now.";
// The manual group box starts at kManualTop - 4 = 296, just below the NTP box, which ends at 58 +
// 232 = 290.
constexpr int kManualTop = 300;
// Month to second combos sit on a 64-pixel pitch (88, 152, 216, ...), so 56 leaves 8 pixels
// between them; the year combo alone is 64 wide.
constexpr int kComboWidth = 56;

// The PC's local date and time, from the program's wall clock.
std::tm PcNow() {
    // localtime_r gives years since 1900 and months from 0, which is why callers add 1900 and 1.
    const auto now = static_cast<std::time_t>(os::WallClockSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// At least two digits ("07"); the buffer holds any int.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The numbers from first to last, two digits each.
void FillNumbers(ui::ComboBox* combo, int first, int last) {
    // Clearing first makes a refill replace the list rather than append to it; the selection goes
    // with it, so a caller that needs it must restore it.
    combo->ClearItems();
    // For first 1 and last 12 this adds "01" to "12"; a last below first leaves the list empty.
    for (int n = first; n <= last; ++n) combo->AddItem(TwoDigits(n));
}

}  // namespace

TFM_Time::TFM_Time(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_Time", "Tools \\ Time and Date", 470, 450);
    BuildControls();
    // The controls exist before the create handler is installed, so FormCreate and everything it
    // reaches find every control pointer set.
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TFM_Time::BuildControls() {
    GroupBox1 = NewGroupBox(this, "GroupBox1", "Time Configuration", 8, 6, 454, 46);
    PlaceControls(GroupBox1, {
        {Label1, "Label1", "Current Time:", 16, 22},
        {LB_CurrentTime, "LB_CurrentTime", "", 120, 22},
    });
    BuildNtpBox();
    BuildManualBox();
    // Buttons sit at 396, below the manual box, which ends at 296 + 92 = 388.
    Btn_Apply = NewButton(this, "Btn_Apply", "Save", 150, 396, 75);
    Btn_Cancel = NewButton(this, "Btn_Cancel", "Cancel", 245, 396, 75);
    StatusBar = NewStatusBar(this, "StatusBar", 470);
    // Holds the "MM/DD/YYYY HH:MM:SS" text bound to the manual time group; the six visible combos
    // are not bound themselves.
    Ed_DateTime = NewHiddenEdit(this, "Ed_DateTime");
    Btn_Apply->OnClick = [this](ui::Component* sender) { Btn_ApplyClick(sender); };
    Btn_Cancel->OnClick = [this](ui::Component* sender) { Btn_CancelClick(sender); };
}

void TFM_Time::BuildNtpBox() {
    GroupBox2 = NewGroupBox(this, "GroupBox2", "Automatic Time Configuration", 8, 58, 454, 232);
    PlaceControls(GroupBox2, {
        {CheckBox_NTP, "CheckBox_NTP", "Enable NTP server :", 16, 22, 160},
        {Label2, "Label2", "NTP Server Used :", 16, 52},
        {Ed_ServerIp, "Ed_ServerIp", 130, 48, 120},
        {Btn_Convert, "Btn_Convert", "<<", 256, 46, 30},
        {CB_ServerName, "CB_ServerName", 292, 48, 150},
        {Label3, "Label3", "Time Zone :", 16, 82},
        {CB_TimeZone, "CB_TimeZone", 100, 78, 342},
        {CheckBox_Daylight, "CheckBox_Daylight", "Enable Daylight Saving", 16, 110, 200},
        {Label4, "Label4", "Month", 100, 140},
        {Label5, "Label5", "Week", 180, 140},
        {Label6, "Label6", "Day of Week", 260, 140},
        {Label7, "Label7", "Current Time", 350, 140},
        {Label8, "Label8", "DST Start", 16, 164},
        {CB_StartMonth, "CB_StartMonth", 100, 160, 70},
        {CB_StartWeek, "CB_StartWeek", 180, 160, 70},
        {CB_StartDay, "CB_StartDay", 260, 160, 80},
        {CB_StartTime, "CB_StartTime", 350, 160, 80},
        {Label9, "Label9", "DST End", 16, 196},
        {CB_EndMonth, "CB_EndMonth", 100, 192, 70},
        {CB_EndWeek, "CB_EndWeek", 180, 192, 70},
        {CB_EndDay, "CB_EndDay", 260, 192, 80},
        {CB_EndTime, "CB_EndTime", 350, 192, 80},
    });
    // The order matters: Btn_ConvertClick maps position 0 to an empty edit and position 1 to
    // OutsideNtpServer.
    CB_ServerName->AddItem("Select NTP Server");
    CB_ServerName->AddItem("ntp.example.com");
    CB_TimeZone->SetDropDownCount(15);
    // Bound in MakeGroups to the offset row and enabled together with the eight DST combos.
    CB_InDays = NewHiddenComboBox(this, "CB_InDays", OptSntpDayLightSavingOffset);
    CheckBox_NTP->OnClick = [this](ui::Component* sender) { CheckBox_NTPClick(sender); };
    CB_TimeZone->OnChange = [this](ui::Component* sender) { CB_TimeZoneChange(sender); };
    CheckBox_Daylight->OnClick = [this](ui::Component* sender) { CheckBox_DaylightClick(sender); };
    Btn_Convert->OnClick = [this](ui::Component* sender) { Btn_ConvertClick(sender); };
}

void TFM_Time::BuildManualBox() {
    GroupBox3 = NewGroupBox(this, "GroupBox3", "Set the Date and Time Manually", 8, kManualTop - 4, 454, 92);
    const int top = 38;
    PlaceControls(GroupBox3, {
        {Label10, "Label10", "Year", 16, 20},
        {CB_Year, "CB_Year", 16, top, 64},
        {Label11, "Label11", "Month", 88, 20},
        {CB_Month, "CB_Month", 88, top, kComboWidth},
        {Label12, "Label12", "Day", 152, 20},
        {CB_Day, "CB_Day", 152, top, kComboWidth},
        {Label13, "Label13", "Hour", 216, 20},
        {CB_Hour, "CB_Hour", 216, top, kComboWidth},
        {Label14, "Label14", "Minute", 280, 20},
        {CB_Minute, "CB_Minute", 280, top, kComboWidth},
        {Label15, "Label15", "Second", 344, 20},
        {CB_Second, "CB_Second", 344, top, kComboWidth},
        {Btn_Copy, "Btn_Copy", "Copy Your Computer's Time Settings", 16, 64, 250},
    });
    // With the PC in year Y the list runs from kFirstYear to Y + kYearsAhead, but never ends
    // before kLastListedYear.
    for (const std::string& year : YearItems(PcNow().tm_year + 1900)) CB_Year->AddItem(year);
    FillNumbers(CB_Month, 1, 12);
    // Starts at 31 days; CB_YearChange trims it once a year and month are selected.
    FillNumbers(CB_Day, 1, 31);
    FillNumbers(CB_Hour, 0, 23);
    FillNumbers(CB_Minute, 0, 59);
    FillNumbers(CB_Second, 0, 59);
    CB_Year->OnChange = [this](ui::Component* sender) { CB_YearChange(sender); };
    CB_Month->OnChange = [this](ui::Component* sender) { CB_MonthChange(sender); };
    Btn_Copy->OnClick = [this](ui::Component* sender) { Btn_CopyClick(sender); };
}

void TFM_Time::FormCreate(ui::Component*) {
    // A failure making or reading the groups only reaches the status bar; the rest still runs,
    // which is why later code checks SntpRequest for null.
    try {
        MakeGroups();
        Groups.BeginLoad();
        Groups.Read(*SntpRequest);
        Groups.Read(*ManualTimeRequest);
        StatusBar->ShowMessage(Groups.LoadText());
    } catch (const os::Exception& error) {
        StatusBar->ShowMessage(error.Message());
    }
    // The manual time is bound only through Ed_DateTime, so the reads never set the six combos;
    // they always open on the PC's time, and ManualShown is taken here.
    ShowPcTime();
    CB_ServerName->SetItemIndex(0);
    // The device's unset server is shown empty; WriteGroups puts kNoAddress back before writing.
    if (Ed_ServerIp->Text() == kNoAddress) Ed_ServerIp->SetText("");
    ApplyEnabling();
    // Runs after ApplyEnabling, which may already have cleared the daylight box for a zone without
    // daylight saving.
    if (SntpRequest != nullptr) TakeDaylight();
    CB_YearChange(this);
    // Taken after the load so the NTP server check in SaveChecks only applies once the user
    // changes the switch or the server.
    NtpShown.Take({CheckBox_NTP, Ed_ServerIp});
}

void TFM_Time::MakeGroups() {
    Groups.Make(SntpRequest, {"time settings", VarsTimeSntp, SVT_SV, 0, kTimeout});
    SntpRequest->BindEdits(TimeSntpRow::ServerAddress, "%s", Ed_ServerIp);
    SntpRequest->BindComboBox(TimeSntpRow::TimeZone, CB_TimeZone);
    SntpRequest->BindCheckBox(TimeSntpRow::DayLightSaving, CheckBox_Daylight);
    SntpRequest->BindLabel(TimeSntpRow::TimeOfDay, LB_CurrentTime);
    SntpRequest->BindCheckBox(TimeSntpRow::Status, CheckBox_NTP);
    SntpRequest->BindComboBox(TimeSntpRow::StartMonth, CB_StartMonth);
    SntpRequest->BindComboBox(TimeSntpRow::StartWeek, CB_StartWeek);
    SntpRequest->BindComboBox(TimeSntpRow::StartDayOfWeek, CB_StartDay);
    SntpRequest->BindComboBox(TimeSntpRow::StartTime, CB_StartTime);
    SntpRequest->BindComboBox(TimeSntpRow::EndMonth, CB_EndMonth);
    SntpRequest->BindComboBox(TimeSntpRow::EndWeek, CB_EndWeek);
    SntpRequest->BindComboBox(TimeSntpRow::EndDayOfWeek, CB_EndDay);
    SntpRequest->BindComboBox(TimeSntpRow::EndTime, CB_EndTime);
    SntpRequest->BindComboBox(TimeSntpRow::DayLightSavingOffset, CB_InDays);
    // The offset goes with the daylight saving rules the switch turns on.
    Groups.NameFieldFedBy(*SntpRequest, TimeSntpRow::DayLightSavingOffset, *CheckBox_Daylight);
    SntpRequest->SetStatusMemo(StatusBar, 0);
    Groups.Make(ManualTimeRequest, {"manual time", VarsTimeManual, SVT_SV, 0, kTimeout});
    ManualTimeRequest->BindEdits(SingleRow::Value, "%s", Ed_DateTime);
    Groups.NameFieldFedBy(*ManualTimeRequest, SingleRow::Value, *CB_Year);
    ManualTimeRequest->SetStatusMemo(StatusBar, 0);
}

void TFM_Time::CheckBox_NTPClick(ui::Component*) { ApplyEnabling(); }

void TFM_Time::CB_TimeZoneChange(ui::Component*) { ApplyEnabling(); }

void TFM_Time::CheckBox_DaylightClick(ui::Component*) { ApplyEnabling(); }

// Example: NTP on, zone position 3 (IsDstZone looks for 4, which is listed) and the box ticked
// give an enabled, ticked box and enabled DST combos, with the manual controls off. With NTP off
// in the same zone the tick stays but the box is disabled, so the DST combos go off too.
void TFM_Time::ApplyEnabling() {
    const TimeEnabling state =
        TimeControls(CheckBox_NTP->Checked(), CB_TimeZone->ItemIndex(), CheckBox_Daylight->Checked());
    EnableControls({Ed_ServerIp, Btn_Convert, CB_ServerName, CB_TimeZone}, state.ntpControls);
    EnableControls({GroupBox3, CB_Year, CB_Month, CB_Day, CB_Hour, CB_Minute, CB_Second, Btn_Copy},
                   state.manualControls);
    CheckBox_Daylight->SetEnabled(state.daylightEnabled);
    // Writing the tick back clears it in a zone without daylight saving; moving back to a zone
    // with it does not restore the tick.
    CheckBox_Daylight->SetChecked(state.daylightChecked);
    EnableControls({CB_StartMonth, CB_StartWeek, CB_StartDay, CB_StartTime, CB_EndMonth, CB_EndWeek, CB_EndDay,
                    CB_EndTime, CB_InDays},
                   state.dstCombos);
}

void TFM_Time::TakeDaylight() {
    // Hands Daylight the DayLightSaving row, its check box and the NTP switch and zone that decide
    // its state; WriteGroups asks Daylight.Written() whether that row goes out.
    Daylight.Take(*SntpRequest, TimeSntpRow::DayLightSaving, CheckBox_Daylight, {CheckBox_NTP, CB_TimeZone});
}

void TFM_Time::Btn_ConvertClick(ui::Component*) {
    // Position 0 is the "Select NTP Server" prompt and empties the edit; any other position,
    // including -1 with nothing selected, leaves the edit as it is.
    if (CB_ServerName->ItemIndex() == 0) Ed_ServerIp->SetText("");
    else if (CB_ServerName->ItemIndex() == 1) Ed_ServerIp->SetText(OutsideNtpServer);
}

void TFM_Time::ShowPcTime() {
    const std::tm now = PcNow();
    SelectText(CB_Year, std::to_string(now.tm_year + 1900));
    SelectText(CB_Month, TwoDigits(now.tm_mon + 1));
    // The month is selected and the day list trimmed before the day is selected, so the PC's day,
    // such as the 29th of a leap February, is in the list.
    CB_YearChange(this);
    SelectText(CB_Day, TwoDigits(now.tm_mday));
    SelectText(CB_Hour, TwoDigits(now.tm_hour));
    SelectText(CB_Minute, TwoDigits(now.tm_min));
    SelectText(CB_Second, TwoDigits(now.tm_sec));
    // This becomes the baseline that ManualTimePicked compares against.
    ManualShown.Take({CB_Year, CB_Month, CB_Day, CB_Hour, CB_Minute, CB_Second});
}

void TFM_Time::Btn_CopyClick(ui::Component*) {
    ShowPcTime();
    // ShowPcTime has just retaken ManualShown, so a Save right after still treats the lists as
    // untouched and reads the clock again at Save.
    Ed_DateTime->SetText(ManualTimeText({CB_Month->Text(), CB_Day->Text(), CB_Year->Text(), CB_Hour->Text(),
                                         CB_Minute->Text(), CB_Second->Text()}));
}

// The day list follows the month's length in the picked year; the day
// stays picked when the month has it.
void TFM_Time::CB_YearChange(ui::Component*) {
    // The position is kept, not the text; since every list starts at "01", position n is day n + 1
    // in any month.
    const int day = CB_Day->ItemIndex();
    // An empty year text gives atoi 0, which IsLeapYear counts as leap (0 % 400 == 0); no month
    // selected (-1) gives 30 days.
    FillNumbers(CB_Day, 1, DaysInMonth(std::atoi(CB_Year->Text().c_str()), CB_Month->ItemIndex()));
    CB_Day->SetItemIndex(day);
}

void TFM_Time::CB_MonthChange(ui::Component* sender) { CB_YearChange(sender); }

void TFM_Time::Btn_CancelClick(ui::Component*) { Close(); }

// The checks of a Save in the page's order: the NTP server (with NTP on), a
// complete manual date and time (with NTP off), DST start and end apart
// (while the rules are written).
std::vector<FieldCheck> TFM_Time::SaveChecks() {
    const bool ntp = CheckBox_NTP->Checked();
    std::vector<FieldCheck> checks;
    if (ntp) {
        // NTP needs a server: checked once the user switched NTP on or
        // changed the server (the page shows an unset one empty).
        checks.push_back({"NTP Server Used",
                          [this] {
                              // An unchanged switch and server pass whatever the edit holds, so a
                              // page opened with NTP on and no server can still be saved.
                              return !NtpShown.Changed({CheckBox_NTP, Ed_ServerIp}) ||
                                     IsValidNtpServer(Ed_ServerIp->Text());
                          },
                          TimeServerInvalidText, "Warning", Ed_ServerIp, nullptr, -1, true});
    } else {
        // Fails when any of the six combos has empty text, such as one with nothing selected.
        checks.push_back({"Set the Date and Time Manually", [this] { return IsCompleteManualTime(ShownManualTime()); },
                          ManualTimeIncompleteText, "Warning", CB_Year});
    }
    checks.push_back({"DST Start",
                      [this] {
                          // Passes when the rules are not written; otherwise start and end at the
                          // same four positions fail, and one differing position is enough to
                          // pass.
                          return !DstRulesWritten() ||
                                 DstRulesApart({CB_StartMonth->ItemIndex(), CB_StartWeek->ItemIndex(),
                                                CB_StartDay->ItemIndex(), CB_StartTime->ItemIndex()},
                                               {CB_EndMonth->ItemIndex(), CB_EndWeek->ItemIndex(),
                                                CB_EndDay->ItemIndex(), CB_EndTime->ItemIndex()});
                      },
                      DstSameText, "Warning", CB_StartMonth});
    return checks;
}

ManualTime TFM_Time::ShownManualTime() const {
    // Month, day, year follows the ManualTime field order, which ManualTimeText renders as
    // MM/DD/YYYY.
    return {CB_Month->Text(), CB_Day->Text(), CB_Year->Text(), CB_Hour->Text(), CB_Minute->Text(), CB_Second->Text()};
}

// The DST rules go out while the box is enabled and ticked.
bool TFM_Time::DstRulesWritten() const { return CheckBox_Daylight->Enabled() && CheckBox_Daylight->Checked(); }

// Whether the user changed the manual date and time lists since the page
// last filled them with the PC's clock.
bool TFM_Time::ManualTimePicked() const {
    // Compares the six combos with the snapshot ShowPcTime took last.
    return ManualShown.Changed({CB_Year, CB_Month, CB_Day, CB_Hour, CB_Minute, CB_Second});
}

void TFM_Time::Btn_ApplyClick(ui::Component*) {
    // Null when making the groups failed in FormCreate; Save then does nothing.
    if (SntpRequest == nullptr) return;
    // Lists left as the page filled them stand for the PC's clock: the time
    // it shows when Save is pressed, not when the page opened.
    const bool picked = ManualTimePicked();
    // With NTP on the manual time is not written, so the lists are not refreshed.
    if (!CheckBox_NTP->Checked() && !picked) ShowPcTime();
    WriteAction save(Groups, "Save");
    try {
        // picked is passed in because ShowPcTime above has retaken the snapshot, after which
        // ManualTimePicked would report no change.
        WriteGroups(save, picked);
    } catch (const os::Exception& error) {
        StatusBar->ShowMessage(error.Message());
    }
    // A refused check leaves the page as the user left it; otherwise the server list returns to
    // its prompt and the manual lists to the clock.
    if (save.RefusedByCheck()) return;
    CB_ServerName->SetItemIndex(0);
    ShowPcTime();
}

void TFM_Time::WriteGroups(WriteAction& save, bool manualPicked) {
    using namespace TimeSntpRow;
    const bool ntp = CheckBox_NTP->Checked();
    // Example: NTP on, a DST zone, the box ticked and Daylight written give TimeZone, Status,
    // DayLightSaving, ServerAddress and the eight rule rows, 12 in all; with NTP off the box is
    // disabled, so no rule rows go out.
    std::vector<int> rows{TimeZone, Status};
    if (Daylight.Written()) rows.push_back(DayLightSaving);
    if (ntp) rows.push_back(ServerAddress);
    if (DstRulesWritten())
        rows.insert(rows.end(), {StartMonth, StartWeek, StartDayOfWeek, StartTime, EndMonth, EndWeek, EndDayOfWeek,
                                 EndTime});
    save.Needs({SntpRequest});
    // The manual group is needed only when the manual time is written, that is with NTP off.
    if (!ntp) save.Needs({ManualTimeRequest});
    save.Checks(SaveChecks());
    save.Derive(*SntpRequest, DayLightSaving, "a time zone without daylight saving writes daylight saving off",
                !IsDstZone(CB_TimeZone->ItemIndex()), {{SntpRequest, TimeZone}});
    save.Mirror(*ManualTimeRequest, SingleRow::Value, manualPicked);
    save.Derive(*ManualTimeRequest, SingleRow::Value, "date and time lists left as shown write the PC's clock at Save",
                !manualPicked);
    // When Begin refuses, nothing below runs: no write, no re-read, only the end text.
    if (!save.Begin()) return save.ShowEnd(*StatusBar, TimeSetOkText, TimeSetErrorText);
    // Set only after the checks passed, from the lists as they are now, refreshed from the clock
    // when untouched.
    if (!ntp) Ed_DateTime->SetText(ManualTimeText(ShownManualTime()));
    // An empty server edit shows the device's unset server, unless it shows a
    // device value the page did not understand: that one is kept.
    if (Ed_ServerIp->Text().empty() && !SntpRequest->KeepsDeviceValue(TimeSntpRow::ServerAddress))
        Ed_ServerIp->SetText(kNoAddress);
    {
        // The notice lives in this block, so it goes when the writes end, by return or by
        // exception, before the re-read.
        WaitNotice notice(this, kNoticeLine1, kNoticeLine2);
        save.Write(*SntpRequest, rows);
        if (!ntp) save.Write(*ManualTimeRequest, {SingleRow::Value});
    }
    // Reading back makes the controls show what the device now holds.
    Groups.BeginLoad();
    const bool sntpRead = Groups.Read(*SntpRequest);
    const bool manualRead = Groups.Read(*ManualTimeRequest);
    ApplyEnabling();
    TakeDaylight();
    if (Ed_ServerIp->Text() == kNoAddress) Ed_ServerIp->SetText("");
    // Retaken so the next Save's server check starts from the state just read.
    NtpShown.Take({CheckBox_NTP, Ed_ServerIp});
    const std::string end = save.EndText(TimeSetOkText, TimeSetErrorText);
    // The settings were written; that they could not be read again is said
    // beside it, never instead of it.
    StatusBar->ShowMessage(save.AllWritten() && !(sntpRead && manualRead) ? end + " " + Groups.LoadText() : end);
}
