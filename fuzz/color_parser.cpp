// Colour texts come from documents, the environment and settings files.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <velk/color.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const VelColor color = VelColor::fromString(text);
    if (color.isValid()) {
        // A valid colour reads back from its own name, and the name is always the 9-character form.
        const std::string name = color.name();
        if (name.size() != 9 || VelColor::fromString(name) != color)
            std::abort();
    } else if (!color.name().empty() || color.argb() != 0) {
        std::abort();
    }
    return 0;
}
