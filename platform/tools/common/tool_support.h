#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A C++ identifier: what a tool accepts as the name of the symbols it writes.
bool velToolIsIdentifier(std::string_view text);

// The largest input file the tools read whole: more is a mistake (a device, a stray archive), and reading it
// would exhaust memory.
inline constexpr std::uintmax_t velToolMaxFileSize = std::uintmax_t(256) << 20;

// Why path cannot be read as an input file, in the system's words ("No such file or directory", "Is a
// directory", "Not a regular file", "File too large"), or empty when it is a regular file of at most
// velToolMaxFileSize bytes.
std::string velToolFileProblem(const std::string &path);

// Reads the regular file whole. False, with *contents untouched and the reason in *error, when it cannot.
bool velToolReadFile(const std::string &path, std::string *contents, std::string *error);

struct VelToolOutput
{
    std::string path;
    std::string_view contents;
};

// Writes each file beside its target and renames them over the targets only once all were written, so that
// a failed run leaves neither half a file nor some outputs of this run beside older ones. Failures are
// reported on standard error as "TOOL: cannot write 'PATH': reason".
bool velToolWriteFiles(std::string_view tool, const std::vector<VelToolOutput> &outputs);
