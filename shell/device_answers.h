#pragma once
// Whether the device answers again after a restart: one read of its
// firmware version, waiting at most one short time-out without a retry (the
// window waits meanwhile). What follows a restart command asks it once the
// restart wait is over.

#include <string>

// True with the firmware version when the device answered.
bool DeviceAnswers(std::string& firmwareVersion);

// What is said when it did not.
extern const char* const DeviceNotBackText;  // "The device did not answer again after the restart."
