#pragma once

#include <string>
#include <vector>

// A resource manifest: one file a line, as three fields separated by blanks:
//     RESOURCE-PATH  SOURCE-FILE  packed|plain
// RESOURCE-PATH is where the file appears in the resources ("/a/b.txt"; cleaned, a missing leading "/" is
// implied); SOURCE-FILE is read relative to the base directory unless absolute; "packed" stores the file
// zlib-packed, "plain" as it is. Fields cannot contain blanks. Blank lines and lines whose first non-blank
// character is '#' are ignored.
struct VelRccManifestEntry
{
    int line = 0;
    std::string resourcePath;
    std::string sourceFile;
    bool packed = false;
};

struct VelRccError
{
    int line = 0;
    std::string message;
};

struct VelRccManifest
{
    std::vector<VelRccManifestEntry> entries;
    std::vector<VelRccError> errors; // in line order
};

VelRccManifest velRccParseManifest(const std::string &text);
