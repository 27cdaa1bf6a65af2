#pragma once
// A device's value as a status line names it: printable characters as they
// are, any other byte as \xNN, and a long value cut after its first few
// dozen characters ("..."), so a line stays readable whatever the device
// holds.

#include <string>

std::string ShownValue(const std::string& value);
