#pragma once

#include <string>
#include <string_view>

// A C++ identifier: what a tool accepts as the name of the symbols it writes.
bool velToolIsIdentifier(std::string_view text);

// Writes the file beside its target and renames it over it, so that a failed run never leaves half a file.
// Failures are reported on standard error as "TOOL: cannot write 'PATH': reason".
bool velToolWriteFile(std::string_view tool, const std::string &path, std::string_view contents);
