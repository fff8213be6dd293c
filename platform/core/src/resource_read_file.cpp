/*
 * Reads a whole file into a string, sending resource paths to VelResource and the rest to the file
 * system; a failed local read leaves the string untouched.
 */
#include <velk/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <velk/url.h>

bool velReadFile(const std::string &pathOrUrl, std::string *contents)
{
    if (VelResource::isResource(pathOrUrl))
        return VelResource::read(pathOrUrl, contents);
    const VelUrl url(pathOrUrl);
    const std::string path = url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
    std::error_code error;
    // Turns directories away, and reports errors through the code instead of throwing.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return false;
    *contents = std::move(bytes);
    return true;
}
