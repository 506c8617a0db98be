#pragma once

// The stand-in engine's record of what the host asked of it, one line per event, appended to the
// UTF-8 file that GLASS_STAND_IN_LOG names (nothing is written without it).

#include <string>

namespace glass {
// The stand-in engine's registrar: it remembers the registration name it was given for.
class PluginRegistrar {
public:
    std::string name;
};
} // namespace glass

namespace glass::stand_in {

void logLine(const std::string& line);
// The variable's value, or an empty string.
std::string environment(const wchar_t* name);

} // namespace glass::stand_in
