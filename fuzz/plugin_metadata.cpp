// Feeds arbitrary records to the plugin metadata parser: it must give either metadata or an error, and the
// located error must lie inside the record.
#include <velk/morl/plugin_metadata.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const VelMorlPluginMetadataResult result = velMorlParsePluginMetadata(data, size);
    if (bool(result) == !result.error.empty() || result.errorOffset > size)
        std::abort();
    return 0;
}
