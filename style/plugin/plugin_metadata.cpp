// The metadata record that the engine's plugin loader reads before it runs any of the library's code.

#include <velk/morl/plugin_export.h>
#include <velk/morl/plugin_metadata.h>

namespace {

// The section holds the magic and the record and nothing else, also in a build with the address sanitizer,
// which would otherwise pad the global with a red zone.
#if defined(__clang__)
#define VEL_METADATA_UNPADDED __attribute__((no_sanitize("address")))
#else
#define VEL_METADATA_UNPADDED
#endif

// In a read-only section of its own, the engine's magic right in front of the record.
__attribute__((section(".velk_metadata"), used)) VEL_METADATA_UNPADDED constexpr auto metadataImage =
    velMorlMakePluginMetadata("VelkSkivControls2EstrelStylePlugin", "VelkSkiv.Controls.Estrel");

} // namespace

VEL_PLUGIN_EXPORT VelPluginMetaData velk_plugin_query_metadata_v2()
{
    return {metadataImage.record(), metadataImage.recordSize()};
}
