// Module listings come from import directories on disk; none may crash the parser, and an error always
// points into the text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <velk/morl/module_listing.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const VelMorlModuleListingResult result = velMorlParseModuleListing(text, "fuzz");
    const int lines = int(std::count(text.begin(), text.end(), '\n')) + 1;
    if (!result) {
        if (result.error.message.empty() || result.error.line < 1 || result.error.line > lines ||
            result.error.column < 1 || std::size_t(result.error.column) > size)
            std::abort();
        return 0;
    }
    for (const VelMorlListingType &type : result.listing->types)
        if (type.name.empty() || type.name.front() < 'A' || type.name.front() > 'Z' || !type.version.isValid() ||
            type.file.empty() || type.line < 1 || type.line > lines)
            std::abort();
    return 0;
}
