// The Multi-SSID page's security controls: the three panels ("Key
// Settings", "Passphrase Settings", RADIUS) placed by the security mode, the
// visible choices filled from the stored authentication, WEP key sizes and
// the periodic key change.

#include <algorithm>

#include "pages/common/control_helpers.h"
#include "pages/common/page_controls.h"
#include "pages/common/shown_value.h"
#include "pages/wireless/multissid_page.h"
#include "pages/wireless/multissid_page_rules.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/button.h"
#include "shell/mib_tables.h"

namespace {

// GroupBox2 and GroupBox3 share kPanelTop. kWindowFrame is subtracted from a form height to get
// the client height. kEditHeight is what the enterprise layout saves by dropping rows.
constexpr int kPanelTop = 135;
constexpr int kPanelLeft = 8;
constexpr int kPanelWidth = 455;
constexpr int kWindowFrame = 34;
constexpr int kEditHeight = 21;

// Clears the combo first, so refilling it when the AP mode changes does not append to the old
// items.
void Fill(ui::ComboBox* combo, const std::vector<std::string>& items) {
    combo->ClearItems();
    for (const std::string& item : items) combo->AddItem(item);
}

// For example, 9 gives "09". These forms are the ones SplitRekeyStartTime produces, so IndexOfText
// can find them.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// Builds the key panel and the passphrase panel at one place in Panel1, with the RADIUS panel
// nested in the passphrase panel, and hides all three. Labels the form does not keep go to unused.
// It then masks the secret edits and wires the change handlers.
void TFM_MultiSSIDNewForm::BuildSecurityControls() {
    ui::Label* unused = nullptr;
    GroupBox2 = NewGroupBox(Panel1, "GroupBox2", "Key Settings", kPanelLeft, kPanelTop, kPanelWidth, 125);
    PlaceControls(GroupBox2, {
        {unused, "Label_Encryption", "Encryption:", 12, 22},
        {CB_MssidEncryption, "CB_MssidEncryption", 110, 18, 100},
        {unused, "Label_KeyType", "Key Type : ", 230, 22},
        {CB_KeyType, "CB_KeyType", 340, 18, 100},
        {unused, "Label_KeySize", "Key Size :  ", 12, 48},
        {CB_WepEncryp, "CB_WepEncryp", 110, 44, 100},
        {unused, "Label_KeyIndex", "Key Index(1~4) : ", 230, 48},
        {CB_DefaultKey, "CB_DefaultKey", 340, 44, 100},
        {unused, "Label_Key", "Network Key :", 12, 74},
        {Ed_Key, "Ed_Key", 110, 70, 200},
        {unused, "Label_ConfirmKey", "Confirm Key", 12, 100},
        {Ed_ConfirmKey, "Ed_ConfirmKey", 110, 96, 200},
    });
    // Item order matches key size 0 "64Bits" and 1 "128Bits" in the rules' kKeyLengths.
    CB_WepEncryp->AddItem("64Bits");
    CB_WepEncryp->AddItem("128Bits");
    // The key and pass phrase panels share one place: neither shows until
    // the security mode is read (ArrangeMssidSecurityPanels).
    GroupBox2->SetVisible(false);

    // Ed_UpdateInterval and Ed_KeyUpdate overlap, as do Ed_Passphrase and Ed_AutoRekeyPassphrase.
    // ArrangeMssidSecurityPanels and CB_AutoRekeyTypeChange decide which of each pair shows.
    GroupBox3 = NewGroupBox(Panel1, "GroupBox3", "Passphrase Settings", kPanelLeft, kPanelTop, kPanelWidth, 224);
    PlaceControls(GroupBox3, {
        {unused, "Label_WPAMode", "WPA Mode ", 12, 22},
        {CB_WPAMode, "CB_WPAMode", 170, 18, 150},
        {unused, "Label_CipherType", "Cipher Type ", 12, 48},
        {CB_CipherType, "CB_CipherType", 170, 44, 100},
        {Label19, "Label19", "Group Key Update Interval", 12, 74},
        {Ed_UpdateInterval, "Ed_UpdateInterval", 170, 70, 80},
        {Ed_KeyUpdate, "Ed_KeyUpdate", 170, 70, 80},
        {unused, "Label_Seconds", "Seconds ", 256, 74},
        {Label_AutoRekey, "Label_AutoRekey", "AutoRekeyControl", 12, 104},
        {CB_AutoRekeyType, "CB_AutoRekeyType", 170, 100, 150},
        {Label_ActivatedFrom, "Label_ActivatedFrom", "Activated From ", 12, 134},
        {CB_TimeWeek, "CB_TimeWeek", 170, 130, 55},
        {CB_TimeHour, "CB_TimeHour", 230, 130, 45},
        {Label_Colon1, "Label_Colon1", ":", 278, 134},
        {CB_TimeSec, "CB_TimeSec", 285, 130, 45},
        {Label_TimeInterval, "Label_TimeInterval", "Time Interval ", 340, 104},
        {Ed_TimeInterval, "Ed_TimeInterval", 340, 130, 35},
        {Label_Hours, "Label_Hours", "(1~168)hour(s)", 340, 158},
        {Label_Passphrase, "Label_Passphrase", "Passphrase :  ", 12, 166},
        {Ed_Passphrase, "Ed_Passphrase", 170, 162, 160},
        {Ed_AutoRekeyPassphrase, "Ed_AutoRekeyPassphrase", 170, 162, 160},
        {Label_ConPassphrase, "Label_ConPassphrase", "Confirm PassPhrase", 12, 194},
        {Ed_ConfirmPass, "Ed_ConfirmPass", 170, 188, 160},
    });
    Ed_AutoRekeyPassphrase->SetReadOnly(true);
    GroupBox3->SetVisible(false);
    // Hour items run "00" to "23" and minute items "00" to "59", so a position equals its number.
    for (int h = 0; h < 24; ++h) CB_TimeHour->AddItem(TwoDigits(h));
    for (int m = 0; m < 60; ++m) CB_TimeSec->AddItem(TwoDigits(m));

    // Top 95 is only its starting place. For enterprise modes, ArrangeMssidSecurityPanels moves it
    // up to the auto-rekey row.
    GroupBox7 = NewGroupBox(GroupBox3, "GroupBox7", "Primary RADIUS Server Setting", 8, 95, 439, 79);
    GroupBox7->SetVisible(false);  // an enterprise mode's alone
    PlaceControls(GroupBox7, {
        {unused, "Label_RadiusServer", "RADIUS Server", 8, 22},
        {Edt_RadiusServer, "Edt_RadiusServer", 110, 18, 120},
        {unused, "Label_RadiusPort", "RADIUS Port", 250, 22},
        {Edt_RadiusPort, "Edt_RadiusPort", 330, 18, 60},
        {unused, "Label_RadiusSecret", "RADIUS Secret", 8, 50},
        {Edt_RadiusSecret, "Edt_RadiusSecret", 110, 46, 160},
        {Cbox_MultiRadser, "Cbox_MultiRadser", 0, 0, 10},
    });
    // A single hidden item, selected so that Cbox_MultiRadserChange always has a sender with a
    // selection.
    Cbox_MultiRadser->AddItem("Primary");
    Cbox_MultiRadser->SetItemIndex(0);
    Cbox_MultiRadser->SetVisible(false);
    // Runs after GroupBox7 exists, since the backup and accounting controls are placed inside it.
    BuildHiddenRadiusControls();

    for (ui::Edit* secret : {Ed_Key, Ed_ConfirmKey, Ed_Passphrase, Ed_ConfirmPass, Edt_RadiusSecret}) {
        secret->SetPasswordChar('*');
        // A click empties a secret edit: a masked value is replaced by typing it anew.
        secret->OnClick = [secret](ui::Component*) { secret->SetText(""); };
    }
    CB_SSIDSecurityMode->OnChange = [this](ui::Component* sender) { CB_SSIDSecurityModeChange(sender); };
    CB_MssidEncryption->OnChange = [this](ui::Component* sender) { CB_MssidEncryptionChange(sender); };
    CB_KeyType->OnChange = [this](ui::Component* sender) { CB_KeyTypeChange(sender); };
    // Key size shares the key-type handler because both combos index the maximum key length.
    CB_WepEncryp->OnChange = [this](ui::Component* sender) { CB_KeyTypeChange(sender); };
    CB_DefaultKey->OnChange = [this](ui::Component* sender) { CB_DefaultKeyChange(sender); };
    CB_AutoRekeyType->OnChange = [this](ui::Component* sender) { CB_AutoRekeyTypeChange(sender); };
}

// Places the backup and accounting controls below GroupBox7's height of 79 (tops 90 to 202) and
// hides them. Accounting starts at "Disable", and its handler is wired last.
void TFM_MultiSSIDNewForm::BuildHiddenRadiusControls() {
    ui::Label* unused = nullptr;
    PlaceControls(GroupBox7, {
        {Edt_BackupServer, "Edt_BackupServer", 110, 90, 120},
        {Edt_BackupPort, "Edt_BackupPort", 330, 90, 60},
        {Edt_BackupSecret, "Edt_BackupSecret", 110, 118, 160},
        {unused, "Label_AccountMode", "Accounting", 8, 150},
        {CB_AccountMode, "CB_AccountMode", 110, 146, 90},
        {Edt_AccountServer, "Edt_AccountServer", 110, 174, 120},
        {Edt_AccountPort, "Edt_AccountPort", 330, 174, 60},
        {Edt_AccountSecret, "Edt_AccountSecret", 110, 202, 160},
    });
    for (const char* item : {"Disable", "Enable"}) CB_AccountMode->AddItem(item);
    CB_AccountMode->SetItemIndex(0);
    ShowControls({Edt_BackupServer, Edt_BackupPort, Edt_BackupSecret, unused, CB_AccountMode, Edt_AccountServer,
                  Edt_AccountPort, Edt_AccountSecret},
                 false);
    CB_AccountMode->OnChange = [this](ui::Component* sender) { CB_AccountModeChange(sender); };
}

// Returns -1 while the combo has no selection, which ArrangeMssidSecurityPanels treats as "not
// read".
int TFM_MultiSSIDNewForm::SecurityMode() const { return CB_SSIDSecurityMode->ItemIndex(); }

// The order is security, WPA, encryption, cipher.
std::vector<int> TFM_MultiSSIDNewForm::SecurityChoices() const {
    return {SecurityMode(), CB_WPAMode->ItemIndex(), CB_MssidEncryption->ItemIndex(), CB_CipherType->ItemIndex()};
}

// Both lists are refilled before selecting, because the view's positions refer to the lists of the
// current AP mode. For example, WDS with wpa2-psk selects security 1 and WPA 0. No AP mode leaves
// everything as it is.
void TFM_MultiSSIDNewForm::ShowMssidSecurity() {
    const int mode = ApMode();
    if (mode < 0) return;
    Fill(CB_SSIDSecurityMode, MssidSecurityModes(mode));
    Fill(CB_WPAMode, MssidWpaModes(mode));
    CB_WPAMode->SetEnabled(MssidWpaModeChoosable(mode));
    const MssidSecurityView view = MssidSecurityOf(mode, CB_dot11Authentication->ItemIndex());
    CB_SSIDSecurityMode->SetItemIndex(view.security);
    CB_WPAMode->SetItemIndex(view.wpa);
}

// Shows the key panel for Open System and the passphrase panel otherwise, then moves the SSID
// list, Panel1's height, the buttons and the client height to fit. Position 0 of CB_Index is the
// primary SSID, whose security controls are disabled. primary only decides whether the encryption
// handler runs at the end.
void TFM_MultiSSIDNewForm::ArrangeMssidSecurityPanels(bool primary) {
    ShowControls({GroupBox1, GroupBox4}, true);
    if (CB_Index->ItemIndex() != 0) {
        CB_MssidEncryption->SetEnabled(true);
    } else {
        EnableControls({CB_MssidEncryption, Ed_SSID, CB_SSIDSecurityMode, Ed_KeyUpdate, Cbox_MultiRadser}, false);
        Cbox_MultiRadserChange(Cbox_MultiRadser);
    }
    const int s = SecurityMode();
    const int m = ApMode();
    // These defaults serve the no-selection and Open System layouts: buttons at 436, list at 263,
    // form height 516.
    int base = 436;  // the buttons' top
    int listTop = 263;
    int formHeight = 516;
    const std::vector<ui::Control*> rekey = {Label_AutoRekey, Label_ActivatedFrom, Label_TimeInterval, Label_Hours,
                                             Label_Colon1, CB_AutoRekeyType, CB_TimeWeek, CB_TimeHour, CB_TimeSec,
                                             Ed_TimeInterval};
    auto showRekey = [&](bool visible) {
        for (ui::Control* control : rekey) control->SetVisible(visible);
    };
    if (s < 0) {
        // The security mode was not read: its panels follow it once it is.
        GroupBox2->SetVisible(false);
        GroupBox3->SetVisible(false);
    } else if (s <= MssidSecurity::OpenSystem) {
        GroupBox2->SetVisible(true);
        GroupBox3->SetVisible(false);
    } else {
        GroupBox2->SetVisible(false);
        GroupBox3->SetVisible(true);
        // Dot1x (3) counts as enterprise, so it gets the RADIUS panel as well as its own row
        // changes.
        const bool enterprise = s >= MssidSecurity::WpaEnterprise;
        GroupBox3->SetCaption(enterprise ? "RADIUS Server Settings" : "PassPhrase Settings");
        GroupBox7->SetVisible(enterprise);
        ShowControls({Label_Passphrase, Ed_Passphrase, Label_ConPassphrase, Ed_ConfirmPass}, !enterprise);
        const bool dot1x = s == MssidSecurity::Dot1x;
        ShowControls({CB_WPAMode, CB_CipherType, Ed_UpdateInterval}, !dot1x);
        Ed_KeyUpdate->SetVisible(dot1x);
        Label19->SetCaption(dot1x ? "Key Update Interval" : "Group Key Update Interval");
        // Enterprise modes drop the rekey and passphrase rows: the panel height becomes 221 - 42 =
        // 179, the list top 335, the buttons 513 and the form height 593.
        if (enterprise) {
            showRekey(false);
            Ed_AutoRekeyPassphrase->SetVisible(false);
            GroupBox3->SetHeight(221 - 2 * kEditHeight);
            GroupBox7->SetTop(CB_AutoRekeyType->Top() - 5);
            listTop = 356 - kEditHeight;
            base = 534 - kEditHeight;
            formHeight = 614 - kEditHeight;
        } else {
            // Only Access Point shows the rekey rows. In other modes the passphrase rows move up
            // into their place. For example, Access Point gives buttons at 534, list at 361 and
            // form height 614; the other modes give 444, 271 and 524.
            const bool accessPoint = m == MssidApMode::AccessPoint;
            showRekey(accessPoint);
            GroupBox3->SetHeight(accessPoint ? 224 : 131);
            Label_Passphrase->SetTop(accessPoint ? 166 : Label_AutoRekey->Top());
            Ed_Passphrase->SetTop(accessPoint ? 162 : CB_AutoRekeyType->Top());
            Ed_AutoRekeyPassphrase->SetTop(Ed_Passphrase->Top());
            Label_ConPassphrase->SetTop(accessPoint ? 194 : Label_ActivatedFrom->Top());
            Ed_ConfirmPass->SetTop(accessPoint ? 188 : CB_TimeWeek->Top());
            base = accessPoint ? 534 : 444;
            listTop = base - 173;
            formHeight = base + 80;
        }
        if (!dot1x) {
            Fill(CB_CipherType, MssidCipherItems(m));
            CB_CipherType->SetEnabled(CB_Index->ItemIndex() != 0);
            // The stored cipher from CB_Clipher selects its item. A value the list lacks, such as
            // TKIP in WDS With Ap, leaves no selection, which UnshownNames then reports.
            CB_CipherType->SetItemIndex(MssidCipherItemOf(MssidCipherItems(m), CB_Clipher->Text()));
        }
        // Runs after showRekey, since the handler reads CB_AutoRekeyType's visibility to decide
        // between the passphrase edits.
        if (!enterprise) CB_AutoRekeyTypeChange(CB_AutoRekeyType);
    }
    GroupBox4->SetTop(listTop);
    Panel1->SetHeight(base - 10);
    ApplyBtn->SetTop(base);
    CancelBtn->SetTop(base);
    // For example, the default form height 516 gives a client height of 482.
    SetClientSize(ClientWidth(), formHeight - kWindowFrame);
    // The WEP key controls' enabled state follows the encryption combo only for a non-primary
    // SSID. For the primary SSID they are left as they are.
    if (GroupBox2->Visible() && !primary) CB_MssidEncryptionChange(CB_MssidEncryption);
}

// RADIUS enabled states are set before the layout changes.
void TFM_MultiSSIDNewForm::CB_SSIDSecurityModeChange(ui::Component*) {
    Cbox_MultiRadserChange(Cbox_MultiRadser);
    ArrangeMssidSecurityPanels(CB_Index->ItemIndex() == 0);
}

// Encryption item 0 disables all WEP key controls.
void TFM_MultiSSIDNewForm::CB_MssidEncryptionChange(ui::Component*) {
    EnableControls({CB_WepEncryp, CB_KeyType, CB_DefaultKey, Ed_Key, Ed_ConfirmKey},
                   CB_MssidEncryption->ItemIndex() != 0);
}

void TFM_MultiSSIDNewForm::CB_KeyTypeChange(ui::Component*) { SetMssidKeyMaxLength(); }

// Changing the default key empties both key edits, so the masked key of one index is not kept
// under another.
void TFM_MultiSSIDNewForm::CB_DefaultKeyChange(ui::Component*) {
    SetMssidKeyMaxLength();
    Ed_Key->SetText("");
    Ed_ConfirmKey->SetText("");
}

// When the key type is unknown, CB_WepEncryp keeps its selection.
void TFM_MultiSSIDNewForm::ShowMssidKeySize() {
    const int size = MssidKeySizeOf(CB_KeyType->ItemIndex(), Ed_Key->Text().size());
    if (size >= 0) CB_WepEncryp->SetItemIndex(size);
}

// When either combo has no selection, the current limits stay.
void TFM_MultiSSIDNewForm::SetMssidKeyMaxLength() {
    const int length = MssidKeyMaxLength(CB_KeyType->ItemIndex(), CB_WepEncryp->ItemIndex());
    if (length < 0) return;
    Ed_Key->SetMaxLength(length);
    Ed_ConfirmKey->SetMaxLength(length);
}

// These limits match the texts: a 32-character SSID, a 7-digit interval (up to 9999999), a
// 63-character passphrase, a 15-character RADIUS address, a 5-digit port and a 64-character
// secret.
void TFM_MultiSSIDNewForm::SetMssidEditLimits() {
    Ed_SSID->SetMaxLength(32);
    Ed_UpdateInterval->SetMaxLength(7);
    Ed_KeyUpdate->SetMaxLength(7);
    Ed_Passphrase->SetMaxLength(63);
    Ed_ConfirmPass->SetMaxLength(63);
    Edt_RadiusServer->SetMaxLength(15);
    Edt_RadiusPort->SetMaxLength(5);
    Edt_RadiusSecret->SetMaxLength(64);
}

// Item 1 while visible is the periodic key change: the passphrase edits give way to the read-only
// auto-rekey passphrase. The schedule is enabled for any item above 0 when the combo is enabled
// and the primary SSID allows it.
void TFM_MultiSSIDNewForm::CB_AutoRekeyTypeChange(ui::Component*) {
    const bool periodic = CB_AutoRekeyType->ItemIndex() == 1 && CB_AutoRekeyType->Visible();
    ShowControls({Ed_Passphrase, Ed_ConfirmPass, Label_ConPassphrase}, !periodic);
    Ed_AutoRekeyPassphrase->SetVisible(periodic);
    const bool editable = MssidRekeyScheduleEditable(PrimaryAuthentication, PrimaryRekeyControl);
    const bool schedule = CB_AutoRekeyType->ItemIndex() > 0 && CB_AutoRekeyType->Enabled() && editable;
    EnableControls({CB_TimeWeek, CB_TimeHour, CB_TimeSec, Ed_TimeInterval}, schedule);
    Ed_AutoRekeyPassphrase->SetEnabled(false);
}

// The stored start time into the hour and minute lists (what they have no
// item for shows no choice), or the picked ones into the stored text.
void TFM_MultiSSIDNewForm::MssidRekeyStartTime(bool toDevice) {
    // For example, picked "09" and "30" are written as "09:30".
    if (toDevice) {
        Ed_TimeStart->SetText(JoinRekeyStartTime(CB_TimeHour->Text(), CB_TimeSec->Text()));
        return;
    }
    const MssidRekeyTime time = SplitRekeyStartTime(Ed_TimeStart->Text());
    // Remembers what was shown, with -1 for a part that could not be read, so RekeyStartTimePicked
    // can tell a user's pick from the loaded value.
    ShownRekeyHour = time.hour.empty() ? -1 : IndexOfText(CB_TimeHour, time.hour);
    ShownRekeyMinute = time.minute.empty() ? -1 : IndexOfText(CB_TimeSec, time.minute);
    CB_TimeHour->SetItemIndex(ShownRekeyHour);
    CB_TimeSec->SetItemIndex(ShownRekeyMinute);
}

// For example, a stored "9:3" shows minute -1. Picking minute 30 with an hour selected returns
// true. An untouched valid time returns false.
bool TFM_MultiSSIDNewForm::RekeyStartTimePicked() const {
    const int hour = CB_TimeHour->ItemIndex();
    const int minute = CB_TimeSec->ItemIndex();
    return hour >= 0 && minute >= 0 && (hour != ShownRekeyHour || minute != ShownRekeyMinute);
}

// Lists the loaded values a visible field could not show, each paired with its label and the value
// the device holds. With no table request, the list is empty.
std::vector<ValueNotUnderstood> TFM_MultiSSIDNewForm::UnshownNames() const {
    std::vector<ValueNotUnderstood> names;
    if (MssidTableRequest == nullptr) return names;
    const VkSNMPVarList& vars = MssidTableRequest->request.vars;
    const bool periodic = CB_AutoRekeyType->Visible() && CB_AutoRekeyType->ItemIndex() == 1;
    // A choice a list lacks, by its field's label and the value the device holds.
    const std::vector<int> notUnderstood = MssidTableRequest->NotUnderstood();
    // A row is named only when its field is shown and the request lists it as not understood.
    auto nameHeld = [&](int row, bool shown) {
        if (!shown || std::find(notUnderstood.begin(), notUnderstood.end(), row) == notUnderstood.end()) return;
        names.push_back(Groups.NotUnderstoodValue(*MssidTableRequest, row, vars.Item(row)->value));
    };
    nameHeld(MssidRow::Suppress, true);
    nameHeld(MssidRow::Wmm, true);
    nameHeld(MssidRow::Priority, true);
    // The cipher is named whenever its visible list shows no choice, whether or not the request
    // flagged it.
    if (GroupBox3->Visible() && CB_CipherType->Visible() && CB_CipherType->ItemIndex() < 0)
        names.push_back(Groups.NotUnderstoodValue(*MssidTableRequest, MssidRow::CipherType,
                                                  vars.Item(MssidRow::CipherType)->value));
    nameHeld(MssidRow::RekeyStartWeek, GroupBox3->Visible() && periodic);
    // The start time is named when either its hour or its minute could not be shown.
    if (GroupBox3->Visible() && periodic && (ShownRekeyHour < 0 || ShownRekeyMinute < 0))
        names.push_back(Groups.NotUnderstoodValue(*MssidTableRequest, MssidRow::RekeyStartTime,
                                                  vars.Item(MssidRow::RekeyStartTime)->value));
    return names;
}

// RADIUS, backup and accounting edits are enabled only for a non-primary SSID, and only then does
// the accounting choice narrow them further.
void TFM_MultiSSIDNewForm::Cbox_MultiRadserChange(ui::Component*) {
    const bool ssid = CB_Index->ItemIndex() != 0;
    EnableControls({Edt_RadiusServer, Edt_RadiusPort, Edt_RadiusSecret, Edt_BackupServer, Edt_BackupPort,
                    Edt_BackupSecret, CB_AccountMode, Edt_AccountServer, Edt_AccountPort, Edt_AccountSecret},
                   ssid);
    if (ssid) CB_AccountModeChange(CB_AccountMode);
}

// Accounting item 0 is "Disable", which disables the accounting server, port and secret.
void TFM_MultiSSIDNewForm::CB_AccountModeChange(ui::Component*) {
    EnableControls({Edt_AccountServer, Edt_AccountPort, Edt_AccountSecret}, CB_AccountMode->ItemIndex() != 0);
}

void TFM_MultiSSIDNewForm::CB_SecurityModeChange(ui::Component*) {
    ArrangeMssidSecurityPanels(CB_Index->ItemIndex() == 0);
}
