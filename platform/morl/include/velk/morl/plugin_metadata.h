#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>

// A plugin describes itself in a metadata record that the loader reads before it runs any of the plugin's
// code. The record lies in read-only data of the library, immediately behind the 12 bytes of
// velMorlPluginMetadataMagic (no terminator); the plugin's query function returns the record's address and
// its length, counted from the format-version byte through the last byte of the CBOR map.
//
// Record layout:
//   offset 0  format version            velMorlPluginMetadataFormatVersion
//   offset 1  toolkit major version     must equal velMorlToolkitMajorVersion
//   offset 2  toolkit minor version     must not exceed velMorlToolkitMinorVersion
//   offset 3  requirement flags         velMorlPluginMetadataFlags; recorded, not interpreted
//   offset 4  one CBOR map, ending exactly where the record ends:
//               unsigned 2  -> text: interface identifier, velMorlExtensionInterfaceId
//               unsigned 3  -> text: the plugin's class name
//               text "uri"  -> array of texts: the modules the plugin provides
//             Maps and strings may be definite or indefinite length; other keys are ignored.
//
// velMorlMakePluginMetadata emits exactly this (indefinite-length map, keys in the order above, texts in
// their shortest definite-length encoding) together with the magic in front, so that a plugin can place the
// whole image as one constant.

inline constexpr std::string_view velMorlPluginMetadataMagic = "VELKMETADATA";
static_assert(velMorlPluginMetadataMagic.size() == 12);

inline constexpr std::string_view velMorlExtensionInterfaceId = "dev.velk.Morl.EngineExtensionInterface/1.0";

inline constexpr std::uint8_t velMorlPluginMetadataFormatVersion = 1;
inline constexpr std::uint8_t velMorlToolkitMajorVersion = 6;
inline constexpr std::uint8_t velMorlToolkitMinorVersion = 6;
inline constexpr std::uint8_t velMorlPluginMetadataFlags = 2;

struct VelMorlPluginMetadata
{
    int formatVersion = 0;
    int major = 0;
    int minor = 0;
    int flags = 0;
    std::string interfaceId;
    std::string className;
    std::vector<std::string> uris;
};

// Either the metadata or an error message with the offset in the record where the problem was found.
struct VelMorlPluginMetadataResult
{
    std::optional<VelMorlPluginMetadata> metadata;
    std::string error;
    std::size_t errorOffset = 0;

    explicit operator bool() const { return metadata.has_value(); }
};

VEL_EXPORT VelMorlPluginMetadataResult velMorlParsePluginMetadata(const unsigned char *data, std::size_t length);

// The loader is handed the record's address; the magic must be in the 12 bytes right before it.
constexpr bool velMorlPluginMetadataHasMagic(const unsigned char *record)
{
    return record != nullptr &&
           std::equal(velMorlPluginMetadataMagic.begin(), velMorlPluginMetadataMagic.end(),
                      record - velMorlPluginMetadataMagic.size(), [](char expected, unsigned char actual) {
                          return static_cast<unsigned char>(expected) == actual;
                      });
}

// The magic followed by the record, as one array so that nothing can come between them.
template <std::size_t N>
struct VelMorlPluginMetadataImage
{
    std::array<unsigned char, N> bytes;

    constexpr const unsigned char *record() const { return bytes.data() + velMorlPluginMetadataMagic.size(); }
    static constexpr std::size_t recordSize() { return N - velMorlPluginMetadataMagic.size(); }
};

namespace VelMorlPluginMetadataDetail {

constexpr std::size_t headSize(std::uint64_t value)
{
    return value < 24 ? 1 : value <= 0xff ? 2 : value <= 0xffff ? 3 : value <= 0xffffffff ? 5 : 9;
}

constexpr std::size_t textSize(std::size_t length) { return headSize(length) + length; }

template <std::size_t N>
struct Writer
{
    std::array<unsigned char, N> bytes{};
    std::size_t pos = 0;

    constexpr void put(unsigned value) { bytes[pos++] = static_cast<unsigned char>(value); }
    constexpr void head(unsigned majorType, std::uint64_t value)
    {
        const std::size_t size = headSize(value);
        const unsigned info = size == 1 ? unsigned(value) : size == 2 ? 24 : size == 3 ? 25 : size == 5 ? 26 : 27;
        put((majorType << 5) | info);
        for (std::size_t i = size - 1; i > 0; --i)
            put(unsigned(value >> (8 * (i - 1))) & 0xff);
    }
    constexpr void text(std::string_view value)
    {
        head(3, value.size());
        for (char c : value)
            put(static_cast<unsigned char>(c));
    }
};

} // namespace VelMorlPluginMetadataDetail

// The metadata image of an extension plugin built against this engine: class name and module URIs as
// string literals, for example velMorlMakePluginMetadata("MyPlugin", "My.Module").
template <std::size_t ClassN, std::size_t... UriN>
constexpr auto velMorlMakePluginMetadata(const char (&className)[ClassN], const char (&...uris)[UriN])
{
    using namespace VelMorlPluginMetadataDetail;
    constexpr std::string_view uriKey = "uri";
    constexpr std::size_t size =
        velMorlPluginMetadataMagic.size() + 4 + 1 + 1 + textSize(velMorlExtensionInterfaceId.size()) + 1 +
        textSize(ClassN - 1) + textSize(uriKey.size()) + headSize(sizeof...(UriN)) + (textSize(UriN - 1) + ... + 0) + 1;
    Writer<size> out;
    for (char c : velMorlPluginMetadataMagic)
        out.put(static_cast<unsigned char>(c));
    out.put(velMorlPluginMetadataFormatVersion);
    out.put(velMorlToolkitMajorVersion);
    out.put(velMorlToolkitMinorVersion);
    out.put(velMorlPluginMetadataFlags);
    out.put(0xbf);
    out.head(0, 2);
    out.text(velMorlExtensionInterfaceId);
    out.head(0, 3);
    out.text(std::string_view(className, ClassN - 1));
    out.text(uriKey);
    out.head(4, sizeof...(UriN));
    (out.text(std::string_view(uris, UriN - 1)), ...);
    out.put(0xff);
    return VelMorlPluginMetadataImage<size>{out.bytes};
}
