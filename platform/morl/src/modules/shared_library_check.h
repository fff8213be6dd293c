#pragma once

#include <optional>
#include <string>

// Why the file at path cannot be handed to the dynamic loader, or nothing. A library cut short maps pages
// past the end of the file, and the first touch of one kills the process; a missing file or one of another
// machine is left to the loader, which reports it.
std::optional<std::string> velMorlSharedLibraryFault(const std::string &path);
