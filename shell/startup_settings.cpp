/*
 * Copies the global device, scope and security records into StartupSettings and back; the address
 * and write flag are never written back.
 */
#include "shell/startup_settings.h"

StartupSettings GlobalStartupSettings() {
    return StartupSettings{GlobalSNMPDevice, GlobalSNMPScope, GlobalSNMPSecurity, "", false};
}

void PutGlobalStartupSettings(const StartupSettings& settings) {
    GlobalSNMPDevice = settings.device;
    GlobalSNMPScope = settings.scope;
    GlobalSNMPSecurity = settings.security;
}
