#include "tests/pages/sweeps/device_states.h"

#include <cstdlib>
#include <random>

namespace sweep {

namespace {

// The share of objects that take another value than the data's.
constexpr double kChangeShare = 0.25;

const char* const kApMode = "dot11ApMode";
const char* const kBand = "dot11Band";

struct Range {
    long low;
    long high;
};

// "a,b..c": the values and ranges of a definition; none for "-".
std::vector<Range> RangesOf(const std::string& allowed) {
    std::vector<Range> ranges;
    if (allowed == "-") return ranges;
    size_t at = 0;
    while (at <= allowed.size()) {
        const size_t comma = std::min(allowed.find(',', at), allowed.size());
        const std::string part = allowed.substr(at, comma - at);
        const size_t dots = part.find("..");
        if (dots == std::string::npos) ranges.push_back({std::stol(part), std::stol(part)});
        else ranges.push_back({std::stol(part.substr(0, dots)), std::stol(part.substr(dots + 2))});
        at = comma + 1;
    }
    return ranges;
}

class Draw {
public:
    explicit Draw(unsigned seed) : random_(seed) {}

    bool Chance(double share) { return std::uniform_real_distribution<double>(0, 1)(random_) < share; }
    long Between(long low, long high) { return std::uniform_int_distribution<long>(low, high)(random_); }
    template <class T>
    const T& OneOf(const std::vector<T>& values) {
        return values[static_cast<size_t>(Between(0, static_cast<long>(values.size()) - 1))];
    }

    // A number the definition allows: a listed value, an end of a range or
    // a number inside it.
    std::string Number(const std::string& allowed) {
        std::vector<Range> ranges = RangesOf(allowed);
        if (ranges.empty()) ranges = {{0, 1000}};
        const Range& range = OneOf(ranges);
        switch (Between(0, 2)) {
        case 0: return std::to_string(range.low);
        case 1: return std::to_string(range.high);
        default: return std::to_string(Between(range.low, range.high));
        }
    }

    // A number the definition lists other than its first: a list's other
    // entry (a channel width other than the first, a switch turned on).
    std::string AwayFromFirst(const std::vector<Range>& ranges) {
        std::vector<long> others;
        for (const Range& range : ranges)
            for (long value = range.low; value <= range.high; ++value)
                if (value != ranges.front().low) others.push_back(value);
        return others.empty() ? "" : std::to_string(OneOf(others));
    }

    // A text of a length the definition allows, quoted as a fixture line
    // writes it.
    std::string Text(const std::string& allowed) {
        const std::vector<Range> ranges = RangesOf(allowed);
        const long shortest = ranges.empty() ? 0 : ranges.front().low;
        const long longest = ranges.empty() ? 64 : ranges.back().high;
        std::vector<std::string> texts = {"",      "9:30",       "7:30",          "24:61",
                                          "09:30", "23:59",      "x\\x00\\xE9\\xFF", "a\\x01b",
                                          "caf\\xE9", " padded ", "192.168.000.010", "00:90:7a:0a:0b:01"};
        std::string letters;
        const long length = Between(1, std::min(longest, 24L));
        for (long i = 0; i < length; ++i) letters += static_cast<char>('a' + Between(0, 25));
        texts.push_back(letters);
        texts.push_back(std::string(static_cast<size_t>(std::min(longest, 255L)), 'W'));
        std::vector<std::string> fitting;
        for (const std::string& text : texts) {
            const long octets = OctetsOf(text);
            if (octets >= shortest && octets <= longest) fitting.push_back(text);
        }
        return fitting.empty() ? "\"\"" : "\"" + OneOf(fitting) + "\"";
    }

    std::string Mac() {
        switch (Between(0, 3)) {
        case 0: return "000000000000";
        case 1: return "FFFFFFFFFFFF";
        default: {
            static const char hex[] = "0123456789ABCDEF";
            std::string mac = Chance(0.5) ? "00907A" : "";
            while (mac.size() < 12) mac += hex[Between(0, 15)];
            return mac;
        }
        }
    }

    std::string Address() {
        switch (Between(0, 3)) {
        case 0: return "0.0.0.0";
        case 1: return "255.255.255.255";
        case 2: return "192.168.0." + std::to_string(Between(1, 254));
        default:
            return "10." + std::to_string(Between(0, 255)) + "." + std::to_string(Between(0, 255)) + "." +
                   std::to_string(Between(1, 254));
        }
    }

private:
    // The octets of a text written with \xHH escapes.
    static long OctetsOf(const std::string& text) {
        long octets = 0;
        for (size_t i = 0; i < text.size(); ++i, ++octets)
            if (text[i] == '\\') i += 3;
        return octets;
    }

    std::mt19937 random_;
};

// The most values a setting shown as a list (a mode, a width, a switch)
// allows; more make a number typed in.
constexpr long kMostListed = 16;

// The values of a setting shown as a list, none for any other.
std::vector<Range> ListedValues(const pagetest::ObjectDefinition& definition) {
    if (definition.syntax != "integer" || !definition.writable) return {};
    const std::vector<Range> ranges = RangesOf(definition.allowed);
    long count = 0;
    for (const Range& range : ranges) count += range.high - range.low + 1;
    return count >= 2 && count <= kMostListed ? ranges : std::vector<Range>{};
}

// Another value for the object, or "" to keep the data's.
std::string OtherValue(const pagetest::ObjectDefinition& definition, Draw& draw) {
    if (definition.syntax == "integer") return draw.Number(definition.allowed);
    // A table's read-only texts are what the device lists (accounts, stations):
    // drawn too, so that the pages that rewrite a listed row find rows.
    if (definition.syntax == "string" && (definition.writable || definition.IsColumn()))
        return draw.Text(definition.allowed);
    if (definition.syntax == "mac") return draw.Mac();
    if (definition.syntax == "ipaddress") return draw.Address();
    return "";  // counters, time ticks, object identifiers and read-only texts are the device's own
}

}  // namespace

DeviceState DrawDeviceState(const std::vector<pagetest::ObjectDefinition>& definitions, unsigned seed) {
    DeviceState state;
    state.seed = seed;
    Draw draw(seed);
    auto line = [&state](const std::string& oid, const std::string& value) {
        if (!value.empty()) state.lines += oid + " " + value + "\n";
    };
    // Every other listed setting stands away from its first entry, the
    // others in the next state: two states in a row put each one there.
    unsigned listed = 0;
    for (const pagetest::ObjectDefinition& d : definitions) {
        const std::vector<Range> choices = d.IsColumn() ? std::vector<Range>{} : ListedValues(d);
        if (d.name == kApMode) {
            line(d.oid, std::to_string(1 + (seed - 1) % 4));
        } else if (d.name == kBand) {
            line(d.oid, std::to_string((seed - 1) / 4 % 2));
        } else if (!choices.empty() && (listed++ + seed) % 2 == 0) {
            line(d.oid, draw.AwayFromFirst(choices));
        } else if (!d.IsColumn()) {
            if (draw.Chance(kChangeShare)) line(d.oid, OtherValue(d, draw));
        } else {
            for (long row = d.first; row <= d.last; ++row)
                if (draw.Chance(kChangeShare)) line(d.Row(row), OtherValue(d, draw));
        }
    }
    return state;
}

std::vector<unsigned> SweepSeeds(unsigned first, unsigned states) {
    if (const char* seed = std::getenv("VAP_SWEEP_SEED")) return {static_cast<unsigned>(std::strtoul(seed, nullptr, 10))};
    if (const char* count = std::getenv("VAP_SWEEP_STATES")) states = static_cast<unsigned>(std::strtoul(count, nullptr, 10));
    std::vector<unsigned> seeds;
    for (unsigned seed = first; seed < first + states; ++seed) seeds.push_back(seed);
    return seeds;
}

}  // namespace sweep
