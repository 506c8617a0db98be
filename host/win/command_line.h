#pragma once

#include <string>
#include <vector>

namespace glass {

// The process's arguments, without the program path, each as UTF-8; split with the shell's
// quoting rules. A command line that cannot be split gives no arguments.
std::vector<std::string> getCommandLineArguments();

// UTF-8 of a null-terminated wide text; a null text, an empty one or one that is not valid UTF-16
// (an unpaired surrogate) gives the empty string.
std::string utf8FromUtf16(const wchar_t* text);

} // namespace glass
