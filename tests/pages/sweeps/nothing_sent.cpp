/*
 * Judges a press from the write road's record of ends. EndsOf picks one press's ends, and the
 * other functions turn those ends and the logged SETs into named faults.
 */
#include "tests/pages/sweeps/nothing_sent.h"

#include <algorithm>

#include "tests/pages/sweeps/success_text.h"

namespace sweep {

std::vector<ActionEnd> EndsOf(const pagetest::Visit& visit, size_t press) {
    std::vector<ActionEnd> ends;
    // Stops at the shorter of ends and pressOfEnd, so an end without a press index is dropped.
    for (size_t k = 0; k < visit.ends.size() && k < visit.pressOfEnd.size(); ++k)
        if (visit.pressOfEnd[k] == press) ends.push_back(visit.ends[k]);
    return ends;
}

bool RoadWrote(const std::vector<ActionEnd>& ends) {
    // False on an empty list.
    return std::any_of(ends.begin(), ends.end(), [](const ActionEnd& end) { return end.writes > 0; });
}

bool ReachedRoadSendingNothing(const std::vector<ActionEnd>& ends) {
    // Needs at least one NothingToSend end, so an empty list gives false.
    return !RoadWrote(ends) && std::any_of(ends.begin(), ends.end(), [](const ActionEnd& end) {
        return end.kind == EndKind::NothingToSend;
    });
}

std::string EndName(const ActionEnd& end) {
    // An action "Set" with 2 writes, 1 value and text "Done" gives: Set (<kind>, 2 writes, 1
    // values, said "Done").
    return end.action + " (" + EndKindName(end.kind) + ", " + std::to_string(end.writes) + " writes, " +
           std::to_string(end.values) + " values" + (end.told ? ", said \"" + end.text + "\")" : ", said nothing)");
}

std::vector<std::string> NothingSentFaults(const std::vector<ActionEnd>& ends, const std::vector<std::string>& shown) {
    std::vector<std::string> faults;
    for (const ActionEnd& end : ends) {
        if (end.kind != EndKind::NothingToSend) continue;
        const std::string name = EndName(end);
        if (end.writes > 0 || end.values > 0) faults.push_back(name + ": had nothing to send, yet sent");
        if (!end.told) {
            faults.push_back(name + ": sent nothing and never said so");
            // Skips the text checks, so an untold end gives at most two faults.
            continue;
        }
        if (!SaysNothingWritten(end.text)) faults.push_back(name + ": does not say that nothing was written");
        if (SaysSuccess(end.text)) faults.push_back(name + ": sent nothing, yet says success");
        // An empty end text never counts as in view; otherwise it must appear inside some shown
        // text.
        const bool inView = std::any_of(shown.begin(), shown.end(), [&end](const std::string& text) {
            return !end.text.empty() && text.find(end.text) != std::string::npos;
        });
        if (!inView) faults.push_back(name + ": its end is not in view after the press");
    }
    return faults;
}

std::vector<std::string> SetsWithoutARoadWrite(const std::vector<ActionEnd>& ends,
                                               const std::vector<std::string>& sets) {
    std::vector<std::string> faults;
    // Once any action of the press wrote, no SET is judged here.
    if (RoadWrote(ends)) return faults;
    const std::string why = ReachedRoadSendingNothing(ends) ? "the road had nothing to send, yet the device got "
                                                            : "no action of the road sent a write, yet the device got ";
    for (const std::string& line : sets) {
        const std::vector<std::string> bindings = pagetest::Bindings(line);
        // On an empty binding list this is true, so a line is a fault only when one of its
        // bindings names an object that is not an acting command.
        const bool acting = std::all_of(bindings.begin(), bindings.end(), [](const std::string& binding) {
            return pagetest::ActingCommand(binding.substr(0, binding.find('=')));
        });
        if (!acting) faults.push_back(why + line);
    }
    return faults;
}

}  // namespace sweep
