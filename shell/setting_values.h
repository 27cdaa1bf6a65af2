#pragma once
// The values a setting of the command line or of the device's settings file
// may take (the README's tables): a port from 1 to 65535, a version, security
// model, security level or protocol the tables list. A value outside them
// stops the start: the message names where it came from (the file and key,
// or the switch), the value and what is allowed.
//
//   CheckSettingValue(SettingKind::Port, port, "The switch /t70000");

#include <string>

enum class SettingKind { Port, Version, SecurityModel, SecurityLevel, AuthProtocol, PrivProtocol };

// Raises os::ConvertError "<where>: <value> is not allowed; <what is allowed>."
// unless value is allowed for kind. Levels and protocols are checked as
// written (counted from 0).
void CheckSettingValue(SettingKind kind, int value, const std::string& where);
