#include "estrel_colors.h"

#include "estrel_style.h"

std::optional<std::uint32_t> estrelAccentByName(std::string_view name)
{
    static const VelMetaEnum *const colors = VelSkivEstrelStyle::staticMetaObject.enumeratorByName("Color");
    bool found = false;
    const int value = colors->keyToValue(name, &found);
    if (!found)
        return std::nullopt;
    return estrelAccentColors[std::size_t(value)];
}
