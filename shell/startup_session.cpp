/*
 * Creates the global SNMP session, then sets its security version to 0.
 */
#include "shell/startup_session.h"

#include "library/snmp_binding/global_session.h"

void OpenDeviceSession() {
    CreateGlobalSNMPSession("");
    GlobalSNMPSecurity.version = 0;
}
