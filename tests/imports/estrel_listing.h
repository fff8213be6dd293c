#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <velk/morl/module_listing.h>

// The style module's folder in the source tree, and its listing as written there.
inline const std::filesystem::path estrelModuleDir = VELK_SOURCE_DIR "/imports/VelkSkiv/Controls/Estrel";

inline std::string estrelListingText()
{
    std::ifstream in(estrelModuleDir / "morldir", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The listing's type lines in its order, as the engine reads them; none when it does not parse (the listing
// test says why).
inline std::vector<VelMorlListingType> estrelListedTypeLines()
{
    const VelMorlModuleListingResult result = velMorlParseModuleListing(estrelListingText(), "morldir");
    return result ? result.listing->types : std::vector<VelMorlListingType>{};
}

// Each listed type once, in the listing's order.
inline std::vector<std::string> estrelListedTypes()
{
    std::vector<std::string> types;
    for (const VelMorlListingType &line : estrelListedTypeLines())
        if (types.empty() || types.back() != line.name)
            types.push_back(line.name);
    return types;
}
