/*
 * Builds the main window entirely in code: the device picture with four lamps and a status bar,
 * hidden controls that the requests fill, the menu, and three timers. The creation handler sizes
 * the window, installs the waiting notice and the liveness listeners, and then runs start-up.
 * Start-up can end early with no parameters, a refused instance guard or a thrown failure; in each
 * case it stops the timers and leaves the requests null. Teardown runs in reverse: it marks the
 * window as ending, stops the timers, deletes the requests while their controls still exist, and
 * unhooks every callback that captures this window.
 */
#include "shell/main_form.h"

#include "library/common/path.h"
#include "library/snmp_binding/global_session.h"
#include "library/snmp_binding/request.h"
#include "library/snmp_binding/request_to_edits.h"
#include "platform/os/executable_path.h"
#include "platform/os/registry_store.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/edit.h"
#include "platform/ui/image.h"
#include "platform/ui/list_box.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "shell/debug_trace.h"
#include "shell/device_address_check.h"
#include "shell/device_liveness.h"
#include "shell/device_wait_notice.h"
#include "shell/startup.h"

// The destructor clears this only when it points at the window being destroyed.
TMainForm* MainForm = nullptr;
bool DeviceOnline = false;  // until a probe is answered
const char* const DevicePictureFileName = "vap7720_device.png";

namespace {

// The status bar uses this height, and FormCreate adds it to the picture height, so the bar sits
// below the picture instead of covering it: 97 + 19 gives a client height of 116.
constexpr int kStatusBarHeight = 19;

// Each lamp is a circle with no outline and starts black; the parent control owns it.
ui::Shape* NewLed(ui::Control* parent, const char* name, int left, int top, int width, int height) {
    auto* led = new ui::Shape(parent);
    led->SetName(name);
    led->SetType(ui::ShapeType::Circle);
    led->SetPen(false);
    led->SetBrushColor(kLedBlack);
    led->SetBounds(left, top, width, height);
    return led;
}

ui::Edit* NewHiddenEdit(ui::Control* parent, const char* name) {
    auto* edit = new ui::Edit(parent);
    edit->SetName(name);
    edit->SetVisible(false);
    return edit;
}

ui::ComboBox* NewHiddenCombo(ui::Control* parent, const char* name) {
    auto* combo = new ui::ComboBox(parent);
    combo->SetName(name);
    combo->SetVisible(false);
    return combo;
}

ui::Timer* NewTimer(ui::Component* owner, const char* name, int interval) {
    auto* timer = new ui::Timer(owner);
    timer->SetName(name);
    timer->SetInterval(interval);
    return timer;
}

}  // namespace

// StartupParameters takes the command line here. Code that replaces it before the creation handler
// runs changes what RunStartup applies.
TMainForm::TMainForm(ui::Component* owner) : ui::Form(owner), StartupParameters(CommandLineParameters()) {
    SetName("MainForm");
    SetCaption(ModelName);
    DeviceOnline = false;  // nothing has answered this window yet
    SetBorderStyle(ui::BorderStyle::Single);
    SetBorderIcons(true, false);
    SetPosition(ui::FormPosition::ScreenCenter);
    BuildPicture();
    BuildHiddenControls();
    BuildMenu();
    BuildTimers();
    // Start-up waits for the creation handler instead of running inside the constructor.
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    OnShow = [this](ui::Component*) { DebugTrace("Main window shown: %s\n", Caption().c_str()); };
    // Only the program's message files load here; the module's own files come later, in
    // RunStartup, from a folder read from the registry.
    LoadProgramMessageFiles(ui::Application::ExeFolder());
}

TMainForm::~TMainForm() {
    // Set first, so any completion or tick that still arrives during teardown returns early, such
    // as the command-end callback in SendDeviceCommand.
    ending_ = true;
    // The timers stop before the requests are deleted, so no tick handler reaches a request that
    // is being reset.
    StopTimers();
    DeleteRequests();
    // Each listener captures this window, so all three are cleared before it goes away.
    SetSilenceListener(nullptr);
    SetAnswerListener(nullptr);
    SetProbeListener(nullptr);
    ForgetDeviceLiveness();
    // The notice's callback also captures this window; it is uninstalled and unhooked before the
    // notice is destroyed.
    InstallDeviceWaitNotice(nullptr);
    if (DeviceWaitNotice) DeviceWaitNotice->OnShowingChanged = nullptr;
    DeviceWaitNotice.reset();
    if (::MainForm == this) ::MainForm = nullptr;
}

// Each request waits for its outstanding answers while it is deleted; the
// controls they fill still exist then.
void TMainForm::DeleteRequests() {
    ProbeRequest.reset();
    LanAddressRequest.reset();
    DhcpControlRequest.reset();
    DeviceIpRequest.reset();
    BandRequest.reset();
    DeviceCommandRequest.reset();
    LedRequest.reset();
    ApModeRequest.reset();
}

void TMainForm::BuildPicture() {
    Image1 = new ui::Image(this);
    Image1->SetName("Image1");
    // Image1 shows nothing; FormCreate takes its 498 x 97 size as the picture area.
    Image1->SetBounds(0, 0, 498, 97);
    Image2 = new ui::Image(this);
    Image2->SetName("Image2");
    Image2->SetBounds(0, 0, 497, 97);
    Image2->SetStretch(true);
    // The picture is loaded from the executable's folder, whatever the working directory is.
    Image2->LoadFromFile(JoinPath(os::ExecutableFolder(), DevicePictureFileName));
    LED_APstatus = NewLed(this, "LED_APstatus", 224, 39, 6, 6);
    LED_24GLan = NewLed(this, "LED_24GLan", 224, 47, 6, 6);
    LED_Power = NewLed(this, "LED_Power", 224, 55, 6, 6);
    LED_5GLan = NewLed(this, "LED_5GLan", 639, 23, 13, 9);
    MainStatusBar = new ui::StatusBar(this);
    MainStatusBar->SetName("MainStatusBar");
    MainStatusBar->SetHeight(kStatusBarHeight);
    MainStatusBar->SetAlign(ui::Align::Bottom);
    MainStatusBar->AddPanel(50);
    MainStatusBar->SetSimplePanel(true);
}

void TMainForm::BuildHiddenControls() {
    IPAddressEdit = NewHiddenEdit(this, "IPAddressEdit");
    SubMaskEdit = NewHiddenEdit(this, "SubMaskEdit");
    Ed_SysIpaddress = NewHiddenEdit(this, "Ed_SysIpaddress");
    CB_Fuction1 = NewHiddenCombo(this, "CB_Fuction1");
    CB_Band = NewHiddenCombo(this, "CB_Band");
    Cbox_SaveAct = NewHiddenCombo(this, "Cbox_SaveAct");
    Cbox_Discard = NewHiddenCombo(this, "Cbox_Discard");
    Cbox_Restart = NewHiddenCombo(this, "Cbox_Restart");
    CB_Led2dot4G = NewHiddenCombo(this, "CB_Led2dot4G");
    CB_Led5G = NewHiddenCombo(this, "CB_Led5G");
    CB_LedLan = NewHiddenCombo(this, "CB_LedLan");
    CB_ApMode = NewHiddenCombo(this, "CB_ApMode");
    IpConfigList = new ui::ListBox(this);
    IpConfigList->SetName("IpConfigList");
    IpConfigList->SetVisible(false);
}

// The timers start with the window, as the design has them; their handlers
// do nothing while the requests they use do not exist.
void TMainForm::BuildTimers() {
    LedStatus = NewTimer(this, "LedStatus", 2000);
    LedBlink = NewTimer(this, "LedBlink", 500);
    Timer1 = NewTimer(this, "Timer1", 2000);
    LedStatus->OnTimer = [this](ui::Component* sender) { LedStatusTimer(sender); };
    LedBlink->OnTimer = [this](ui::Component* sender) { LedBlinkTimer(sender); };
    Timer1->OnTimer = [this](ui::Component* sender) { Timer1Timer(sender); };
}

void TMainForm::StopTimers() {
    LedStatus->SetEnabled(false);
    LedBlink->SetEnabled(false);
    Timer1->SetEnabled(false);
}

void TMainForm::FormCreate(ui::Component*) {
    // With Image1 at 498 x 97, the client size becomes 498 x 116.
    SetClientSize(Image1->Width(), Image1->Height() + kStatusBarHeight);
    DeviceWaitNotice = std::make_unique<TFM_DeviceWait>();
    DeviceWaitNotice->Create();
    InstallDeviceWaitNotice(DeviceWaitNotice.get());
    DeviceWaitNotice->OnShowingChanged = [this](bool showing) { WaitShowing(showing); };
    // The listeners are set only after the notice is installed, so a silence or answer event can
    // already reach it.
    SetSilenceListener([this] { DeviceFellSilent(); });
    SetAnswerListener([this] { DeviceAnswersAgain(); });
    SetProbeListener([this] { ProbeNow(); });
    try {
        if (!RunStartup()) return;
    } catch (const std::exception& failure) {
        StopTimers();
        EndFailedStartup(failure);
        return;
    }
    // The log folder is prepared only when start-up ran to the end.
    LogDir = PrepareLogFolder();
}

// Start-up steps 2 to 10 of shell/startup.h; a raised failure ends start-up.
// False when start-up ended the module: no parameters (after the message,
// reading nothing), or the single-instance guard refused this copy.
bool TMainForm::RunStartup() {
    OpenDeviceSession();
    os::RegistryStore registry(os::RegistryStore::DefaultPath());
    LoadModuleMessageFiles(ReadModuleFolder(registry));
    std::string settingsFolder = ReadSettingsFolder(registry);
    // With no parameters the module reads no device setting: it stops the timers, shows the
    // message and terminates.
    if (StartupParameters.empty()) {
        StopTimers();
        ui::ShowMessage(NoParameterMessage);
        ui::Application::Instance()->Terminate();
        return false;
    }
    DeviceAddress = ApplyStartupParametersToGlobals(StartupParameters, settingsFolder);
    std::string caption = DeviceCaption(Caption(), DeviceAddress);
    SetCaption(caption);
    // The guard is keyed by the caption just built from the device address.
    if (!TakeInstanceGuard(caption)) {
        StopTimers();
        ShowInstanceGuardMessage();
        EndFailedModule();  // a refused start ends with a failure's exit status
        Close();
        return false;
    }
    if (!GlobalSNMPWriteNote.empty()) ShowStatusLine("");
    CheckDeviceAddress(GlobalSNMPDevice.address);
    // The probe must exist before the direct LedStatusTimer call, which sends the first probe at
    // once instead of after the first 2 s tick.
    CreateProbe();
    LedStatusTimer(nullptr);
    CreateStatusRequests();
    RunStartupReads();
    return true;
}
