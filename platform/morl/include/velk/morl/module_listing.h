#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/morl/located_error.h>
#include <velk/morl/module_version.h>

// A module listing ("morldir"): one directive a line, blank lines and "#" comments ignored.
//   module URI                 the module the listing describes
//   linktarget TARGET          the build's link target of the plugin
//   plugin NAME [PATH]         the plugin library libNAME.so, beside the listing or in PATH (relative to it)
//   classname NAME             the plugin class
//   typeinfo FILE              the type-information file
//   import MODULE [auto|M.m]   MODULE's types serve for names this module lacks
//   depends MODULE [auto|M.m]  MODULE is loaded with this one
//   prefer PATH                take the module's files from PATH (":/..." for a resource directory)
//   [singleton] [internal] Type M.m File.morl
//                              the document of Type from version M.m on
struct VelMorlListingImport
{
    std::string module;
    VelMorlVersion version; // invalid for "auto" and when none is given
    bool autoVersion = false;
    int line = 0;
};

struct VelMorlListingPlugin
{
    std::string name;
    std::string path; // empty: beside the listing
    int line = 0;
};

struct VelMorlListingType
{
    std::string name;
    VelMorlVersion version;
    std::string file;
    bool singleton = false;
    bool internal = false;
    int line = 0;
    int fileColumn = 0;
};

struct VelMorlModuleListing
{
    std::string module;
    std::string linkTarget;
    std::vector<VelMorlListingPlugin> plugins;
    std::string className;
    std::string typeInfo;
    std::vector<VelMorlListingImport> imports;
    std::vector<VelMorlListingImport> depends;
    std::string prefer;
    std::vector<VelMorlListingType> types;
};

// The listing, or the first error with its line and column (counted from 1, in bytes).
struct VelMorlModuleListingResult
{
    std::optional<VelMorlModuleListing> listing;
    VelMorlLocatedError error;

    explicit operator bool() const { return listing.has_value(); }
};

// url only labels the error.
VEL_EXPORT VelMorlModuleListingResult velMorlParseModuleListing(std::string_view text, std::string_view url);
