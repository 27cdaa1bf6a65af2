/*
 * Reads the simulator's object data files into ObjectDefinition records, one for each six-token
 * line. A column's OID "x.[a-b]" is split into its OID and its row range. A "secret" line flags
 * the definitions read before it.
 */
#include "tests/pages/object_definitions.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "sim/line_tokens.h"

namespace pagetest {

std::vector<ObjectDefinition> ReadObjectDefinitions(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
    // The list is sorted because directory_iterator gives no set order; sorting fixes the order of
    // the definitions.
    std::sort(files.begin(), files.end());
    std::vector<ObjectDefinition> definitions;
    for (const std::string& file : files) {
        std::ifstream in(file);
        std::vector<std::string> tokens;
        for (std::string line; std::getline(in, line);) {
            if (!sim::SplitTokens(line, tokens)) continue;
            // Marks every definition already read with that OID, so a "secret" line only takes
            // effect after its definition, in this file or an earlier one.
            if (tokens.size() == 2 && tokens[0] == "secret") {
                const std::string oid = tokens[1].substr(0, tokens[1].rfind(".["));
                for (ObjectDefinition& definition : definitions)
                    if (definition.oid == oid) definition.secret = true;
            }
            // Lines of any other length, such as a row's value line, are skipped.
            if (tokens.size() != 6) continue;
            ObjectDefinition definition;
            definition.name = tokens[0];
            definition.syntax = tokens[2];
            definition.writable = tokens[3] == "rw";
            definition.allowed = tokens[4];
            definition.initial = definition.syntax == "string" ? sim::QuoteToken(tokens[5]) : tokens[5];
            if (definition.syntax == "string" && definition.initial.front() != '"')
                definition.initial = "\"" + definition.initial + "\"";
            const std::string& oid = tokens[1];
            const size_t open = oid.rfind(".[");
            // A scalar keeps first 0 and last -1, so IsColumn is false for it.
            if (open == std::string::npos) {
                definition.oid = oid;
            } else {
                definition.oid = oid.substr(0, open);
                const size_t dash = oid.find('-', open);
                // "1.3.5.[1-4]" gives oid "1.3.5", first 1 and last 4; a bound that std::stol
                // cannot read throws.
                definition.first = std::stol(oid.substr(open + 2, dash - open - 2));
                definition.last = std::stol(oid.substr(dash + 1));
            }
            definitions.push_back(definition);
        }
    }
    return definitions;
}

}  // namespace pagetest
