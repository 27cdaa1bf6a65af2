/*
 * Builds the Device Information page and fills it once, at creation. FormCreate makes every group,
 * reads them in order through ReadGroups and puts the load text in the status line. EmptyUnread
 * then blanks whatever unread groups left behind. If making or reading throws, the exception's
 * message replaces the status text, but EmptyUnread still runs, so the controls of any group not
 * read are emptied, including groups never reached. The visible edits are display-only. The hidden
 * combos and the key edit only hold the values that ReadGroups turns into the gateway, firmware,
 * security level, wireless caption and role texts.
 */
#include "pages/maintenance/device_info_page.h"

#include <string>
#include <utility>
#include <vector>

#include "pages/common/page_controls.h"
#include "pages/maintenance/device_info_page_rules.h"
#include "pages/maintenance/device_info_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/group_box.h"
#include "platform/ui/label.h"
#include "platform/ui/status_bar.h"
#include "shell/mib_tables.h"

TFM_DevInfo* FM_DevInfo = nullptr;

namespace {

// Every group is made with this same time-out.
constexpr int32_t kTimeout = Seconds(100);
constexpr int kLabelLeft = 12;
constexpr int kEditLeft = 150;
constexpr int kEditWidth = 220;
constexpr int kBoxLeft = 8;
constexpr int kBoxWidth = 384;

}  // namespace

TFM_DevInfo::TFM_DevInfo(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_DevInfo", "Status \\ Device Information", 400, 476);
    BuildControls();
    BuildHiddenControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TFM_DevInfo::BuildControls() {
    GB_Device = NewGroupBox(this, "GB_Device", "Device Information", kBoxLeft, 6, kBoxWidth, 116);
    PlaceControls(GB_Device, {
        {La_Firmware, "La_Firmware", "Firmware Version:", kLabelLeft, 20},
        {Ed_Firmware, "Ed_Firmware", kEditLeft, 16, kEditWidth},
        {La_Mac, "La_Mac", "MAC Address:", kLabelLeft, 44},
        {Ed_Mac, "Ed_Mac", kEditLeft, 40, kEditWidth},
        {La_Wlan1Mac, "La_Wlan1Mac", "WLAN1 MAC Address: ", kLabelLeft, 70},
        {La_Primary, "La_Primary", "Primary:", kEditLeft, 70},
        {LAB_Primary, "LAB_Primary", "", 210, 70},
        {La_Ssid17, "La_Ssid17", "SSID 1~7:", kEditLeft, 92},
        {Lab_Seccondary1, "Lab_Seccondary1", "", 210, 92},
        {La_Tilde, "La_Tilde", "~ ", 292, 92},
        {Lab_Seccondary2, "Lab_Seccondary2", "", 304, 92},
    });
    GB_Ethernet = NewGroupBox(this, "GB_Ethernet", "Ethernet", kBoxLeft, 128, kBoxWidth, 96);
    PlaceControls(GB_Ethernet, {
        {La_IPaddr, "La_IPaddr", "IP Address: ", kLabelLeft, 20},
        {Ed_IPaddr, "Ed_IPaddr", kEditLeft, 16, kEditWidth},
        {La_SubMask, "La_SubMask", "Subnet Mask:", kLabelLeft, 44},
        {Ed_SubMask, "Ed_SubMask", kEditLeft, 40, kEditWidth},
        {La_Gate, "La_Gate", "Gateway: ", kLabelLeft, 68},
        {Ed_Gate, "Ed_Gate", kEditLeft, 64, kEditWidth},
    });
    GB_Wireless = NewGroupBox(this, "GB_Wireless", "Wireless (2.4GHz)", kBoxLeft, 230, kBoxWidth, 120);
    PlaceControls(GB_Wireless, {
        {La_SSID, "La_SSID", "SSID", kLabelLeft, 20},
        {Ed_SSID, "Ed_SSID", kEditLeft, 16, kEditWidth},
        {La_Channel, "La_Channel", "Channel ", kLabelLeft, 44},
        {Ed_Channel, "Ed_Channel", kEditLeft, 40, kEditWidth},
        {La_DRate, "La_DRate", "Data Rate", kLabelLeft, 68},
        {Ed_DRate, "Ed_DRate", kEditLeft, 64, kEditWidth},
        {La_Sec, "La_Sec", "Security Level:", kLabelLeft, 92},
        {Ed_Sec, "Ed_Sec", kEditLeft, 88, kEditWidth},
    });
    GB_ApArray = NewGroupBox(this, "GB_ApArray", "Ap Array", kBoxLeft, 356, kBoxWidth, 96);
    PlaceControls(GB_ApArray, {
        {La_Array, "La_Array", "Ap Array", kLabelLeft, 20},
        {Ed_Array, "Ed_Array", kEditLeft, 16, kEditWidth},
        {La_Role, "La_Role", "Role", kLabelLeft, 44},
        {Ed_Role, "Ed_Role", kEditLeft, 40, kEditWidth},
        {La_Location, "La_Location", "Location", kLabelLeft, 68},
        {Ed_Location, "Ed_Location", kEditLeft, 64, kEditWidth},
    });
    // All twelve visible edits are made display-only; the value labels in GB_Device are not in
    // this list.
    for (ui::Edit* shown : {Ed_Firmware, Ed_Mac, Ed_IPaddr, Ed_SubMask, Ed_Gate, Ed_SSID, Ed_Channel, Ed_DRate,
                            Ed_Sec, Ed_Array, Ed_Role, Ed_Location})
        MakeDisplayOnly(*shown);
    StatusBar = NewStatusBar(this, "StatusBar", 0);
}

void TFM_DevInfo::BuildHiddenControls() {
    CB_Authentication = NewHiddenComboBox(this, "CB_Authentication");
    CB_Encryption = NewHiddenComboBox(this, "CB_Encryption");
    CB_CipherType = NewHiddenComboBox(this, "CB_CipherType");
    CB_WepKeyEntryMethod = NewHiddenComboBox(this, "CB_WepKeyEntryMethod");
    CB_Band = NewHiddenComboBox(this, "CB_Band");
    Cbox_Role = NewHiddenComboBox(this, "Cbox_Role");
    // ED_Key receives the device's key, but only the length of its text is used.
    ED_Key = NewEdit(this, "ED_Key", "", 0, 0, 80);
    ED_Key->SetVisible(false);
}

void TFM_DevInfo::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        ReadGroups();
        // The load text is taken after all reads, so it can name the groups that failed.
        StatusBar->SetSimpleText(Groups.LoadText());
    } catch (const os::Exception& error) {
        StatusBar->SetSimpleText(error.Message());
    }
    // This call is outside the try block, so it also runs after a fault.
    EmptyUnread();
}

// What a group not read left in its controls (the library's placeholder
// "(NULL)", a derived text) is no device value: such a value shows empty,
// the band's box its neutral caption.
void TFM_DevInfo::EmptyUnread() {
    // A null group pointer counts as unread: a fault inside MakeGroups leaves every later group
    // pointer null.
    const auto read = [this](const VkSNMPRequest2Edits* group) { return group != nullptr && Groups.WasRead(*group); };
    // KeyRequest is absent because its only targets are hidden. If only the key read fails, Ed_Sec
    // still keeps the summary worked out from the security group.
    const std::pair<const VkSNMPRequest2Edits*, std::vector<ui::Control*>> shown[] = {
        {InterfaceRequest, {Ed_IPaddr, Ed_SubMask, Ed_Gate, Ed_Mac, LAB_Primary, Lab_Seccondary1, Lab_Seccondary2}},
        {FirmwareRequest, {Ed_Firmware}},
        {RadioRequest, {Ed_SSID, Ed_Channel, Ed_DRate}},
        {SecurityRequest, {Ed_Sec}},
        {ApArrayRequest, {Ed_Array, Ed_Role, Ed_Location}},
    };
    for (const auto& [group, controls] : shown) {
        if (read(group)) continue;
        for (ui::Control* control : controls) {
            // Each listed control is either an edit or a label, so exactly one of the two casts
            // applies: an edit loses its text, a label its caption.
            if (auto* edit = dynamic_cast<ui::Edit*>(control)) edit->SetText("");
            if (auto* label = dynamic_cast<ui::Label*>(control)) label->SetCaption("");
        }
    }
    // WirelessCaption(-1) yields the plain "Wireless".
    if (!read(BandRequest)) GB_Wireless->SetCaption(WirelessCaption(-1));
}

// Every group exists before the first read, so that a fault while reading
// leaves no group unmade.
void TFM_DevInfo::MakeGroups() {
    Groups.Make(InterfaceRequest, {"interface", VarsDevInfoInterface, MVT_SV, 0, kTimeout});
    ui::Edit* const edits[] = {Ed_IPaddr, Ed_SubMask, Ed_Gate, Ed_Mac};
    // The loop indexes edits by row number, so IpAddress must be 0 and Mac must be 3, in the same
    // order as the array. For example, row 0 binds Ed_IPaddr and row 3 binds Ed_Mac.
    for (int row = DevInfoInterfaceRow::IpAddress; row <= DevInfoInterfaceRow::Mac; ++row)
        InterfaceRequest->BindEdits(row, "%s", edits[row]);
    InterfaceRequest->BindLabel(DevInfoInterfaceRow::PrimaryMac, LAB_Primary);
    InterfaceRequest->BindLabel(DevInfoInterfaceRow::SsidMacStart, Lab_Seccondary1);
    InterfaceRequest->BindLabel(DevInfoInterfaceRow::SsidMacEnd, Lab_Seccondary2);

    // The firmware version waits as long as every other read: a device that
    // answers late is read, not taken for a silent one.
    Groups.Make(FirmwareRequest, {"firmware version", VarsFirmwareVersion, SVT_SV, 0, kTimeout});
    FirmwareRequest->BindEdits(SingleRow::Value, "%s", Ed_Firmware);

    Groups.Make(RadioRequest, {"radio", VarsDevInfoRadioTable, MVT_UMV, 1, kTimeout});
    RadioRequest->BindEdits(DevInfoRadioRow::Ssid, "%s", Ed_SSID);
    RadioRequest->BindEdits(DevInfoRadioRow::Channel, "%s", Ed_Channel);
    RadioRequest->BindEdits(DevInfoRadioRow::DataRate, "%s", Ed_DRate);

    Groups.Make(SecurityRequest, {"security", VarsDevInfoSecurity, MVT_SV, 0, kTimeout});
    SecurityRequest->BindComboBox(DevInfoSecurityRow::Authentication, CB_Authentication);
    SecurityRequest->BindComboBox(DevInfoSecurityRow::Encryption, CB_Encryption);
    SecurityRequest->BindComboBox(DevInfoSecurityRow::CipherType, CB_CipherType);

    Groups.Make(KeyRequest, {"key", VarsDevInfoMssidKey, MVT_SV, 0, kTimeout});
    KeyRequest->BindComboBox(DevInfoKeyRow::KeyType, CB_WepKeyEntryMethod);
    KeyRequest->BindEdits(DevInfoKeyRow::Key, "%s", ED_Key);
    // The key row is marked with MarkSecret in Groups; the page itself only uses the key's length.
    Groups.MarkSecret(*KeyRequest, DevInfoKeyRow::Key);

    Groups.Make(BandRequest, {"band", VarsDot11Band, MVT_SV, 0, kTimeout});
    BandRequest->BindComboBox(SingleRow::Value, CB_Band);

    Groups.Make(ApArrayRequest, {"AP array", VarsDevInfoApArray, SVT_SV, 0, kTimeout});
    ApArrayRequest->BindEdits(DevInfoApArrayRow::Name, "%s", Ed_Array);
    ApArrayRequest->BindComboBox(DevInfoApArrayRow::Role, Cbox_Role);
    ApArrayRequest->BindEdits(DevInfoApArrayRow::Location, "%s", Ed_Location);
    // The role's hidden list is shown in Ed_Role: texts name it "Role".
    Groups.NameFieldFedBy(*ApArrayRequest, DevInfoApArrayRow::Role, *Ed_Role);
    // The security level shown is worked out from the security and the key;
    // the band captions the wireless box.
    for (VkSNMPRequest2Edits* group : {SecurityRequest, KeyRequest}) Groups.Serves(*group, *La_Sec);
    Groups.Serves(*BandRequest, *GB_Wireless);
}

// Reads in the page's order; each derived text follows the read it comes
// from, from whatever the controls hold (only the firmware cut needs a read
// that succeeded); EmptyUnread then clears what a read that failed left.
void TFM_DevInfo::ReadGroups() {
    // BeginLoad comes before the first read, so the load text covers every read that follows.
    Groups.BeginLoad();
    Groups.Read(*InterfaceRequest);
    Ed_Gate->SetText(GatewayText(Ed_Gate->Text()));
    // For example, "1.0.3" becomes "1.0.". An unread placeholder is never cut, so it is left for
    // EmptyUnread to recognise.
    if (Groups.Read(*FirmwareRequest)) Ed_Firmware->SetText(FirmwareText(Ed_Firmware->Text()));
    Groups.Read(*RadioRequest);
    Groups.Read(*SecurityRequest);
    Groups.Read(*KeyRequest);
    // The summary is built only after both the security read and the key read, since it uses both
    // sets of controls.
    Ed_Sec->SetText(BuildSecuritySummary());
    Groups.Read(*BandRequest);
    // Item index 0 gives "Wireless(2.4GHz)" and 1 gives "Wireless(5GHz)"; any other index,
    // including an empty selection, gives "Wireless".
    GB_Wireless->SetCaption(WirelessCaption(CB_Band->ItemIndex()));
    Groups.Read(*ApArrayRequest);
    // Ed_Role shows the hidden role list's current text.
    Ed_Role->SetText(Cbox_Role->Text());
}

std::string TFM_DevInfo::BuildSecuritySummary() const {
    // The hidden controls are collected into a SecurityShown, and the free function of the same
    // name builds the text. Only the key's length leaves this page.
    SecurityShown shown;
    shown.authentication = CB_Authentication->Text();
    shown.encryption = CB_Encryption->ItemIndex();
    shown.cipher = CB_CipherType->Text();
    shown.keyType = CB_WepKeyEntryMethod->ItemIndex();
    shown.keyLength = ED_Key->Text().size();
    return ::BuildSecuritySummary(shown);
}
