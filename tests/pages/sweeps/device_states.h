#pragma once
// Device states a real access point may be in, drawn from a seed: each
// object keeps its value or, now and then, takes another value its own
// definition allows (sim/objects: every listed number, a number in its
// range, a text of an allowed length, an address, a MAC address), including
// the values a page's current mode, band or list does not offer: other
// modes' ciphers, a one-digit hour ("9:30"), an empty time, "24:61", a zero
// MAC address, a text holding a zero byte. The operating mode and the band
// follow the seed, so that consecutive seeds go through every mode and band.
// A setting shown as a list (a mode, a channel width, a switch: a scalar
// with a few listed numbers) stands away from its list's first entry in
// every other state, so that two states in a row put each one there.
// Read-only scalar texts (channel lists, the country) keep their values: the
// device makes them, a page only reads them; a table's read-only texts (the
// accounts or stations it lists) are drawn like the rest.

#include <string>
#include <vector>

#include "tests/pages/object_definitions.h"

namespace sweep {

struct DeviceState {
    unsigned seed = 0;
    std::string lines;  // a fixture file's value lines
};

DeviceState DrawDeviceState(const std::vector<pagetest::ObjectDefinition>& definitions, unsigned seed);

// The seeds a sweep runs: VAP_SWEEP_SEED alone when it is set (one state
// replayed), else VAP_SWEEP_STATES seeds (default `states`) from `first`.
// Seed n puts the device in operating mode 1 + (n - 1) % 4 and band
// (n - 1) / 4 % 2: eight seeds in a row go through every mode and band.
std::vector<unsigned> SweepSeeds(unsigned first, unsigned states);

}  // namespace sweep
