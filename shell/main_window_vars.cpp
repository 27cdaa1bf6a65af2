/*
 * Defines the main window's variable tables and the option lists of their enumerated rows as
 * constant data; each table's rows sit at the indices of its row enum in main_window_vars.h, and
 * its size must equal the size the header declares.
 */
#include "shell/main_window_vars.h"

#include "shell/mib_option_lists.h"
#include "shell/mib_root.h"

using namespace VkSNMPSyntax;
using namespace VkSNMPAccess;

namespace {

// Shared by the apply and discard lists; the empty entry ends each list.
constexpr VkOptionEntry kNothingApply[] = {{0, "nothing"}, {1, "apply"}, {}};
constexpr VkOptionEntry kLedModes[] = {{0, "disable"}, {1, "blinking"}, {}};

}  // namespace

const VkOptionList OptMainDeviceSettingApply = MakeMibOptionList(kNothingApply);
const VkOptionList OptMainDeviceSettingDiscard = MakeMibOptionList(kNothingApply);
const VkOptionList OptWirelessLed2dot4G = MakeMibOptionList(kLedModes);
const VkOptionList OptWirelessLed5G = MakeMibOptionList(kLedModes);
const VkOptionList OptLanLED = MakeMibOptionList(kLedModes);

// Constant data, like the shared tables.
constexpr VkSNMPVarEntry VarsMainSysDescr[] = {
    {"1.3.6.1.2.1.1.1", "sysDescr", displaystr, readonly},
    {},
};

constexpr VkSNMPVarEntry VarsDeviceBack[] = {
    {"1.3.6.1.2.1.1.3", "sysUpTime", timeticks, readonly},
    {VAP_MIB_OID(".5.1.1"), "deviceInformationFirmwareVersion", displaystr, readonly},
    {},
};

constexpr VkSNMPVarEntry VarsMainDeviceCommands[] = {
    {VAP_MIB_OID(".4.2.3"), "deviceSettingApply", integer, readwrite, &OptMainDeviceSettingApply},
    {VAP_MIB_OID(".4.2.4"), "deviceSettingDiscard", integer, readwrite, &OptMainDeviceSettingDiscard},
    {VAP_MIB_OID(".4.2.1"), "deviceRestart", integer, readwrite, &OptDeviceRestart},
    {},
};

// Read-only; rows 0 to 2 are bound to the 2.4G, 5G and LAN combo boxes in that order.
constexpr VkSNMPVarEntry VarsMainLeds[] = {
    {VAP_MIB_OID(".5.1.2.1.1.6.1"), "wirelessLed2dot4G", integer, readonly, &OptWirelessLed2dot4G},
    {VAP_MIB_OID(".5.1.2.1.1.7.1"), "wirelessLed5G", integer, readonly, &OptWirelessLed5G},
    {VAP_MIB_OID(".5.1.2.1.1.14.1"), "lanLED", integer, readonly, &OptLanLED},
    {},
};

// Checked at compile time: a table VkTablesComplete rejects stops the build.
static_assert(VkTablesComplete(VarsMainSysDescr, VarsDeviceBack, VarsMainDeviceCommands, VarsMainLeds));
