/*
 * Builds the note about the default write community: empty when "/W" was given or the version is
 * 3, otherwise naming the default community.
 */
#include "shell/write_community_note.h"

namespace {

constexpr int kSnmpV3 = 3;

}  // namespace

std::string NoWriteCommunityNote(const StartupSettings& settings) {
    if (settings.writeCommunityGiven || settings.security.version == kSnmpV3) return std::string();
    return "No write community was given (/W): writes use the default one, \"" +
           settings.security.writeCommunity + "\", which a device that does not know it leaves unanswered.";
}
