#pragma once
// Without a "/W" parameter the module writes with the library's default
// write community, which a device rarely knows: over SNMPv1 and v2c such a
// device leaves every write unanswered, and a Save ends in a time-out. The
// note says so where the user looks: in the main window's status line, and
// after the failure text of a write that got no answer (GlobalSNMPWriteNote).

#include <string>

#include "shell/startup_settings.h"

// The note for the settings start-up put in force; "" when "/W" was given or
// the version is SNMPv3 (which has no communities).
std::string NoWriteCommunityNote(const StartupSettings& settings);
