#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>

// Resource sets: files that a library carries as constant tables (format: <velk/resource_tree.h>, made by the
// resource compiler velrcc) and hands to the process at load. A set is identified by its three table pointers.
//
// Registration checks the whole set (bounds, offsets, cycles, every packed stream) and refuses a bad one with
// a warning on the message log; reading a registered set never leaves its tables. Several sets may be
// registered at once, and their directories merge. Where two sets hold the same path, the one registered
// later wins while both are registered, and a file hides whatever earlier sets hold below its path;
// unregistering the later set uncovers the earlier one again. The same tables may be registered twice; each
// unregistration then removes the later registration.

// Feature marker: a set made by a packing tool that supports zlib may give version 3 plus this value, as well as
// plain 3, on registration and unregistration, whether or not it holds packed files. It lies above every format
// version, so the sum never reads as one.
VEL_EXPORT extern const unsigned char velk_resourceFeatureZlib;

// Registers the set; false (with a warning) for an unknown version or a malformed set.
VEL_EXPORT bool velRegisterResourceData(int version, const unsigned char *tree, const unsigned char *names,
                                        const unsigned char *data);
// Unregisters the set registered with these three tables; false (with a warning, nothing changed) for tables
// not registered or a version the set does not accept.
VEL_EXPORT bool velUnregisterResourceData(int version, const unsigned char *tree, const unsigned char *names,
                                          const unsigned char *data);

// Called after each successful registration (true) and unregistration (false), in order, outside any lock.
using VelResourceRegistrationObserver = std::function<void(bool registered, int version, const unsigned char *tree)>;
// Installs the observer (an empty one removes it) and gives the previous one.
VEL_EXPORT VelResourceRegistrationObserver velSetResourceRegistrationObserver(VelResourceRegistrationObserver observer);

// The number of successful registrations and unregistrations so far: whoever keeps what it read from the
// resources reads again once it has changed.
VEL_EXPORT std::uint64_t velResourceSetChanges();

// Access to the registered files. Paths are given in file form ":/dir/file" or URL form "velres:/dir/file"
// (percent-decoded; "velres:///dir/file" too, but no other authority); both are cleaned with VelDir::cleanPath
// and made absolute, so ":/a//b/./c", ":a/b/c" and "velres:/a/b/%63" all name "/a/b/c". ":/" is the root.
class VEL_EXPORT VelResource
{
public:
    // Whether the text is in one of the two resource forms (it may still name nothing).
    static bool isResource(std::string_view pathOrUrl);
    // The cleaned absolute path inside the resources ("/a/b"), or none for text not in resource form.
    static std::optional<std::string> resourcePath(std::string_view pathOrUrl);

    static bool exists(std::string_view pathOrUrl);
    static bool isDirectory(std::string_view pathOrUrl);
    // Names in a directory, merged over every set that holds it, in ascending byte order; empty for a file.
    static std::vector<std::string> entryList(std::string_view pathOrUrl);
    // The file's bytes, unpacked; false, with *contents untouched, when it names no file.
    static bool read(std::string_view pathOrUrl, std::string *contents);
};

// Reads ":/..." and "velres:..." from the resources and anything else, a "file:" URL or a plain path, from disk.
// False, with *contents untouched and nothing logged, when there is no such file: callers report it in their
// own terms.
VEL_EXPORT bool velReadFile(const std::string &pathOrUrl, std::string *contents);
