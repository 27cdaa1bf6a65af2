/*
 * Turns the fetched log file's text into table rows and chooses the text for a missing PC address.
 * SplitLogLines cuts the content into lines, ParseLogLines skips the empty ones, and ParseLogLine
 * peels the time, type and message off the front of each line with CutThrough, trimming only the
 * time.
 */
#include "pages/maintenance/view_log_page_rules.h"

#include <cstdint>

#include "shell/dotted_quad.h"

namespace {

std::string TrimBlanks(const std::string& text) {
    const char* const blanks = " \t";
    size_t first = text.find_first_not_of(blanks);
    // A text of blanks only gives an empty string. Otherwise find_last_not_of is sure to find a
    // character at or after `first`, so the length cannot underflow.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Removes the text up to and including the first `mark`; false (and nothing
// removed) when there is none.
bool CutThrough(std::string& rest, char mark, std::string* before) {
    size_t at = rest.find(mark);
    if (at == std::string::npos) return false;
    if (before != nullptr) *before = rest.substr(0, at);
    rest.erase(0, at + 1);
    return true;
}

}  // namespace

std::vector<std::string> SplitLogLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The loop stops once start reaches the end, so "a\r\nb\n" gives "a" and "b" with no empty
    // line after the last LF. "a\n\nb" gives "a", "" and "b", and ParseLogLines drops the empty
    // one later.
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        std::string line = content.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

LogRow ParseLogLine(const std::string& line) {
    LogRow row;
    std::string rest = line;
    std::string time;
    // Example "12:00 | x [Info] up": time "12:00", the text through "[" dropped, type "Info",
    // message " up". Without a "|", time stays empty and the whole line goes on to the "[" and "]"
    // cuts.
    if (CutThrough(rest, '|', &time)) row.time = TrimBlanks(time);
    CutThrough(rest, '[', nullptr);
    CutThrough(rest, ']', &row.type);
    row.message = rest;
    return row;
}

std::vector<LogRow> ParseLogLines(const std::vector<std::string>& lines) {
    std::vector<LogRow> rows;
    for (const std::string& line : lines)
        if (!line.empty()) rows.push_back(ParseLogLine(line));
    return rows;
}

std::string NoPcAddressCause(bool deviceSilent, const std::string& lanAddress, const std::string& subnetMask) {
    if (deviceSilent) return "The device does not answer.";
    uint32_t address = 0;
    uint32_t mask = 0;
    // The network cause, which names the address and mask, is given only when both parse as
    // addresses.
    if (!ReadAddressValue(lanAddress, address) || !ReadAddressValue(subnetMask, mask))
        return "The device's LAN address could not be read.";
    return "No address of this PC is on the device's network (address " + lanAddress + ", mask " + subnetMask +
           ").";
}
