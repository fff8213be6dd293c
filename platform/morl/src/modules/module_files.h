#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <velk/url.h>
#include <velk/morl/module_listing.h>
#include <velk/morl/type_ref.h>

// Places of module files: a resource path (":/a/b") or a path on disk. The resolver and the type namespace
// address listings and documents through these, whichever side they lie on.
namespace VelMorlModuleFiles {

bool isResource(std::string_view location);
std::string join(std::string_view directory, std::string_view name);
// The location as a document URL: "velres:/a/b" or "file:///abs/path".
VelUrl urlOf(std::string_view location);
// The directory that holds the document at url, or none for a URL that is neither a resource nor a file.
std::optional<std::string> directoryOf(const VelUrl &url);
// A directory named relative to the document at url ("." and ".." allowed), or none as for directoryOf.
std::optional<std::string> resolveDirectory(const VelUrl &url, std::string_view directory);
// A path given in a listing in directory: kept when absolute or a resource, else taken relative to it.
std::string resolveIn(std::string_view directory, std::string_view path);
std::optional<std::string> read(const std::string &location);
bool isFile(const std::string &location);
// The document that the listing in directory names on the type line, with the place of that line.
VelMorlTypeRef listedDocument(std::string_view directory, const VelMorlListingType &type);
bool isDirectory(const std::string &location);

} // namespace VelMorlModuleFiles
