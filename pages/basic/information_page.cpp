/*
 * Builds rows of labels and edits for the MIB-II system group, binds all six edits to the rows of
 * one request on creation, and reads it at once. ReadSystem skips a device known silent and
 * reports that instead, keeping the values read before; otherwise it starts an asynchronous read
 * whose end reaches OnGetDone, which shows the completion text. Save is refused until Groups
 * records a successful read of the request. After that, a WriteAction gets the typed-field checks
 * from InputChecks and, when Begin agrees, writes only contact, name and location, then shows how
 * the save ended.
 */
#include "pages/basic/information_page.h"

#include "library/snmp_binding/request_to_edits.h"
#include "pages/basic/information_page_vars.h"
#include "pages/common/completion_status.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"
#include "shell/device_liveness.h"
#include "shell/input_validators.h"

TFM_Information* FM_Information = nullptr;

const char* const InformationGetOkText = "Get OK!";
const char* const InformationSaveOkText = "Save OK!";
const char* const InformationNotReadText = "The device's values have not been read yet: Save writes nothing.";
const char* const InformationShownAsReadText = "nothing was read again; the values shown are those read before.";
const char* const InformationSilentNotReadText = "its values were not read, so Save writes nothing.";

namespace {

// The system request's time-out, passed to it in FormCreate.
constexpr int kTimeout = Seconds(30);
// Each length is set as the edit's maximum in FormCreate and checked again by InputChecks when
// Save runs.
constexpr int kContactLength = 255;
constexpr int kNameLength = 32;
constexpr int kLocationLength = 32;
constexpr int kLabelLeft = 16;
constexpr int kEditLeft = 124;
constexpr int kEditWidth = 208;
constexpr int kShownWidth = 206;  // the three values the user cannot change

// Only a leading space counts: " lab" gives true, "" gives false, so an empty name is left to its
// own check.
bool BeginsWithBlank(const std::string& text) { return !text.empty() && text[0] == ' '; }

}  // namespace

TFM_Information::TFM_Information(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_Information", "Home \\ Information", 362, 251);
    BuildControls();
    // FormCreate runs from OnCreate, after BuildControls has made every control it binds.
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TFM_Information::BuildControls() {
    PlaceControls(this, {
        {La_SD, "La_SD", "System Description:", kLabelLeft, 13},
        {Ed_SD, "Ed_SD", kEditLeft, 10, kShownWidth},
        {La_SO, "La_SO", "System Object ID:", kLabelLeft, 44},
        {Ed_SO, "Ed_SO", kEditLeft, 41, kShownWidth},
        {La_SU, "La_SU", "System Uptime:", kLabelLeft, 76},
        {Ed_SU, "Ed_SU", kEditLeft, 72, kShownWidth},
        {La_SC, "La_SC", "System Contact:", kLabelLeft, 107},
        {Ed_SC, "Ed_SC", kEditLeft, 104, kEditWidth},
        {La_SN, "La_SN", "System Name:", kLabelLeft, 139},
        {Ed_SN, "Ed_SN", kEditLeft, 134, kEditWidth},
        {La_SL, "La_SL", "System Location:", kLabelLeft, 170},
        {Ed_SL, "Ed_SL", kEditLeft, 166, kEditWidth},
        {Btn_Re, "Btn_Re", "Refresh", 43, 202, 75},
        {Btn_Sa, "Btn_Sa", "Save", 248, 202, 75},
    });
    // Description, object ID and uptime are only shown; Save never writes their rows.
    for (ui::Edit* shown : {Ed_SD, Ed_SO, Ed_SU}) MakeDisplayOnly(*shown);
    Btn_Re->OnClick = [this](ui::Component* sender) { Btn_ReClick(sender); };
    Btn_Sa->OnClick = [this](ui::Component* sender) { Btn_SaClick(sender); };
    StatusBar = NewStatusBar(this, "StatusBar", 0);
}

void TFM_Information::FormCreate(ui::Component*) {
    // Groups.Make fills SystemRequest, which is null until then, so every handler below depends on
    // FormCreate having run.
    Groups.Make(SystemRequest, {"system group", VarsMib2System, SVT_SV, 0, kTimeout, true});
    ui::Edit* const edits[] = {Ed_SD, Ed_SO, Ed_SU, Ed_SC, Ed_SN, Ed_SL};
    // The edits are listed in the order of the rows they show: row 0 fills Ed_SD, and so on
    // through Ed_SL.
    for (int row = 0; row < Mib2SystemRow::Count; ++row) SystemRequest->BindEdits(row, "%s", edits[row]);
    SystemRequest->SetStatusBar(StatusBar);
    // Hooked before ReadSystem so that the first read's end is reported too.
    SystemRequest->OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { OnGetDone(result); };
    ReadSystem();
    Ed_SC->SetMaxLength(kContactLength);
    Ed_SN->SetMaxLength(kNameLength);
    Ed_SL->SetMaxLength(kLocationLength);
}

void TFM_Information::Btn_ReClick(ui::Component*) {
    Groups.NoteRefreshPressed();
    ReadSystem();
}

// The read's end shows in OnGetDone; a read that could not be sent says so.
// A device known silent is not asked (the read would only wait out its
// time-out): the status line says so first, and the values read before stay
// as read, so that Save can still write them once the device answers.
void TFM_Information::ReadSystem() {
    if (DeviceKnownSilent()) {
        const bool shown = Groups.WasRead(*SystemRequest);
        std::string text = DeviceSilenceText(shown ? InformationShownAsReadText : "the settings were not read.");
        // Any failure text Groups still holds for the last action is added after a space, so it
        // stays on the status line.
        if (!Groups.ActionFailure().empty()) text += " " + Groups.ActionFailure();
        StatusBar->SetSimpleText(text);
        return;
    }
    Groups.BeginLoad();
    // When the read cannot be started, the status line shows Groups' load text at once.
    if (!Groups.StartRead(*SystemRequest)) StatusBar->SetSimpleText(Groups.LoadText());
}

void TFM_Information::Btn_SaClick(ui::Component*) {
    // Without a successful read, Save writes nothing; the message depends on whether the device is
    // known silent.
    if (!Groups.WasRead(*SystemRequest)) {
        StatusBar->SetSimpleText(DeviceKnownSilent() ? DeviceSilenceText(InformationSilentNotReadText)
                                                     : InformationNotReadText);
        return;
    }
    WriteAction save(Groups, "Save");
    save.Needs({SystemRequest}).Checks(InputChecks());
    if (save.Begin()) save.Write(*SystemRequest, {Mib2SystemRow::Contact, Mib2SystemRow::Name, Mib2SystemRow::Location});
    // Runs even when Begin refused, so a refused save also reports on the status line.
    save.ShowEnd(*StatusBar, InformationSaveOkText, "");
}

// The checks of what the user typed, in the page's order.
std::vector<FieldCheck> TFM_Information::InputChecks() {
    const VkSNMPRequest2Edits* group = SystemRequest;
    // Each lambda keeps the edit pointer and reads its text when the check runs, so checks see
    // what is typed at Save time, not at build time.
    const auto text = [](ui::Edit* edit) { return [edit] { return edit->Text(); }; };
    const auto contact = text(Ed_SC);
    const auto name = text(Ed_SN);
    const auto location = text(Ed_SL);
    const int contactRow = Mib2SystemRow::Contact;
    const int nameRow = Mib2SystemRow::Name;
    const int locationRow = Mib2SystemRow::Location;
    // The checks run in this order: for an empty System Name, the blank warning comes before any
    // length or character check.
    return {
        {"System Name", [name] { return !name().empty(); }, "The System Name field can not be blank!", "Warning",
         Ed_SN, group, nameRow},
        {"Contact", [contact] { return contact().size() <= static_cast<size_t>(kContactLength); },
         "The Max Lengh of the SystemContact is 255.", "Error", nullptr, group, contactRow},
        {"System Name", [name] { return name().size() <= static_cast<size_t>(kNameLength); }, "The Max Lengh of the SystemName is 32.",
         "Error", nullptr, group, nameRow},
        {"Location", [location] { return location().size() <= static_cast<size_t>(kLocationLength); },
         "The Max Lengh of the SystemLocation is 32.", "Error", nullptr, group, locationRow},
        {"System Name", [name] { return !BeginsWithBlank(name()); },
         "The first character of System Name can not be blank!", "Warning", Ed_SN, group, nameRow},
        {"Location", [location] { return !BeginsWithBlank(location()); },
         "The first character of Location can not be blank!", "Warning", Ed_SL, group, locationRow},
        {"Location", [location] { return IsAsciiText(location()); }, "Please input valid Location!",
         "Warning", Ed_SL, group, locationRow},
        {"System Name", [name] { return IsAsciiText(name()); }, "Please input valid System Name!",
         "Warning", Ed_SN, group, nameRow},
        {"Contact", [contact] { return IsAsciiText(contact()); }, "Please input valid System Contact!",
         "Warning", Ed_SC, group, contactRow},
    };
}

void TFM_Information::OnGetDone(VkSNMPError* result) {
    // The read's result and Groups' end text both go to ShowCompletion, which reports the read's
    // end on the status bar.
    ShowCompletion(*SystemRequest, *result, Groups.EndText(InformationGetOkText));
}
