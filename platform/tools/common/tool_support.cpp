/*
 * File and name helpers for the command-line tools: checking an identifier, reading an input whole
 * and writing a group of outputs together. Reading goes through the same check that callers can
 * use alone to get the reason for a refusal. Writing has two passes, first all temporaries, then
 * all renames, and each pass removes what it made when a step fails.
 */
#include "tool_support.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

bool velToolIsIdentifier(std::string_view text)
{
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())))
        return false;
    // The cast matters: isalnum is undefined for a negative char, which bytes above 127 can be.
    // "_3d" passes, while "3d" was turned away above.
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

std::string velToolFileProblem(const std::string &path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec)
        return ec.message();
    // Tested before the regular-file check, which would also refuse a directory but with the
    // vaguer message.
    if (fs::is_directory(status))
        return std::strerror(EISDIR);
    if (!fs::is_regular_file(status))
        return "Not a regular file";
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return ec.message();
    if (size > velToolMaxFileSize)
        return std::string(std::strerror(EFBIG)) + " (" + std::to_string(size) + " bytes, the limit is " +
               std::to_string(velToolMaxFileSize) + ")";
    return {};
}

bool velToolReadFile(const std::string &path, std::string *contents, std::string *error)
{
    // Checked before opening, since opening a pipe, for example, could block.
    if (std::string problem = velToolFileProblem(path); !problem.empty()) {
        *error = std::move(problem);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = std::strerror(errno);
        return false;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        *error = std::strerror(errno);
        return false;
    }
    *contents = std::move(bytes);
    return true;
}

namespace {

// Unique per process, so that two runs writing the same target do not share a temporary.
std::string temporaryFor(const std::string &path) { return path + '.' + std::to_string(::getpid()) + ".tmp"; }

// Errors are ignored: this runs after a failure that was already reported, and a path may not
// exist.
void removeAll(const std::vector<std::string> &paths)
{
    std::error_code ec;
    for (const std::string &path : paths)
        fs::remove(path, ec);
}

} // namespace

bool velToolWriteFiles(std::string_view tool, const std::vector<VelToolOutput> &outputs)
{
    std::vector<std::string> temporaries;
    for (const VelToolOutput &output : outputs) {
        // The temporary lies in the target's directory, which keeps the rename on one file system:
        // "out/a.h" in process 812 goes through "out/a.h.812.tmp".
        const std::string temporary = temporaryFor(output.path);
        // Recorded before the file is opened, so a half-written temporary is removed too.
        temporaries.push_back(temporary);
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(output.contents.data(), std::streamsize(output.contents.size()));
        // One test covers opening, writing and flushing, because a stream that failed earlier
        // stays failed.
        if (!out.flush()) {
            std::cerr << tool << ": cannot write '" << output.path << "': " << std::strerror(errno) << "\n";
            removeAll(temporaries);
            return false;
        }
    }
    std::vector<std::string> renamed;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        std::error_code ec;
        fs::rename(temporaries[i], outputs[i].path, ec);
        if (ec) {
            std::cerr << tool << ": cannot write '" << outputs[i].path << "': " << ec.message() << "\n";
            // The outputs already in place belong with the one that failed: none of them stays.
            removeAll(renamed);
            // Earlier temporaries have already become outputs. If the second of three renames
            // fails, the first output goes, and so do the second and third temporaries.
            removeAll({temporaries.begin() + std::ptrdiff_t(i), temporaries.end()});
            return false;
        }
        renamed.push_back(outputs[i].path);
    }
    return true;
}
