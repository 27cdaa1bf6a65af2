/*
 * Reads the listening port from VAP_TFTP_PORT, or returns the default port when the variable is
 * unset or empty.
 */
#include "library/tftp/server_port.h"

#include <cstdlib>
#include <string>

#include "library/tftp/tftp_server.h"

int VkTFTPServerPort() {
    const char* text = std::getenv("VAP_TFTP_PORT");
    if (text == nullptr || *text == '\0') return VkTFTPServer::kDefaultPort;
    char* end = nullptr;
    long port = std::strtol(text, &end, 10);
    // Trailing characters ("69x") or a value outside 0 to 65535 also give the default; "0" passes
    // through as port 0.
    if (*end != '\0' || port < 0 || port > 65535) return VkTFTPServer::kDefaultPort;
    return static_cast<int>(port);
}
