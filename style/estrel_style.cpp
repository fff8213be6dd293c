#include "estrel_style.h"

#include <iterator>
#include <utility>

#include <velk/metaobject_builder.h>
#include <velk/morl/warning.h>
#include <velk/controls/style_private.h>

#include "estrel_colors.h"
#include "style_defaults.h"

namespace {

VelMetaObject buildMetaObject(std::initializer_list<VelSignalEntry> signals)
{
    using S = VelSkivEstrelStyle;
    constexpr unsigned configurable = VelMetaProperty::Final | VelMetaProperty::StdCppSet;
    VelMetaObjectBuilder<S> builder("VelSkivEstrelStyle", &VelSkivAttachedPropertyPropagator::staticMetaObject);
    builder.classInfo("MORL.Element", "Estrel")
        .classInfo("MORL.Attached", "VelSkivEstrelStyle")
        .classInfo("MORL.Creatable", "false")
        .classInfo("MORL.UncreatableReason", "")
        .classInfo("MORL.AddedInVersion", "512")
        .enumeration("Theme", {{"Light", S::Light}, {"Dark", S::Dark}, {"System", S::System}})
        .enumeration("Color",
                     {{"Lime", S::Lime},     {"Green", S::Green},     {"Emerald", S::Emerald}, {"Teal", S::Teal},
                      {"Cyan", S::Cyan},     {"Cobalt", S::Cobalt},   {"Indigo", S::Indigo},   {"Violet", S::Violet},
                      {"Pink", S::Pink},     {"Magenta", S::Magenta}, {"Crimson", S::Crimson}, {"Red", S::Red},
                      {"Orange", S::Orange}, {"Amber", S::Amber},     {"Yellow", S::Yellow},   {"Brown", S::Brown},
                      {"Olive", S::Olive},   {"Steel", S::Steel},     {"Mauve", S::Mauve},     {"Taupe", S::Taupe}})
        .signals(signals)
        .method("color", &S::color, {"color"})
        .property("theme", &S::theme, &S::setTheme, &S::resetTheme, "themeChanged", configurable, "Theme")
        .property("accent", &S::accent, &S::setAccent, &S::resetAccent, "accentChanged", configurable)
        .property("foreground", &S::foreground, &S::setForeground, &S::resetForeground, "foregroundChanged",
                  configurable)
        .property("background", &S::background, &S::setBackground, &S::resetBackground, "backgroundChanged",
                  configurable);
    [&builder]<std::size_t... I>(std::index_sequence<I...>)
    {
        (builder.readOnlyProperty(estrelPalette[I].name, &S::paletteColor<int(I)>, "paletteChanged",
                                  VelMetaProperty::Final),
         ...);
    }
    (std::make_index_sequence<std::size(estrelPalette)>());
    return builder.build();
}

} // namespace

const VelMetaObject VelSkivEstrelStyle::staticMetaObject =
    buildMetaObject({VEL_SKIV_ESTREL_STYLE_SIGNALS(VEL_SIGNAL_ENTRY)});

VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivEstrelStyle, VelSkivAttachedPropertyPropagator)

// A colour property and its bookkeeping. The accent is always shown, so it has no presence flag.
struct VelSkivEstrelStyle::ColorField
{
    const char *name;
    Signal changed;
    bool VelSkivEstrelStyle::*setHere;
    std::uint32_t VelSkivEstrelStyle::*value;
    bool VelSkivEstrelStyle::*present;
};

const VelSkivEstrelStyle::ColorField VelSkivEstrelStyle::accentField{
    "accent", AccentChanged, &VelSkivEstrelStyle::accentSetHere, &VelSkivEstrelStyle::m_accent, nullptr};
const VelSkivEstrelStyle::ColorField VelSkivEstrelStyle::foregroundField{
    "foreground", ForegroundChanged, &VelSkivEstrelStyle::foregroundSetHere, &VelSkivEstrelStyle::m_foreground,
    &VelSkivEstrelStyle::foregroundPresent};
const VelSkivEstrelStyle::ColorField VelSkivEstrelStyle::backgroundField{
    "background", BackgroundChanged, &VelSkivEstrelStyle::backgroundSetHere, &VelSkivEstrelStyle::m_background,
    &VelSkivEstrelStyle::backgroundPresent};

VelSkivEstrelStyle::VelSkivEstrelStyle(VelObject *parent)
    : VelSkivAttachedPropertyPropagator(parent), themeSetHere(false), accentSetHere(false), foregroundSetHere(false),
      backgroundSetHere(false), foregroundPresent(hasDefaultForeground), backgroundPresent(hasDefaultBackground),
      m_theme(defaultTheme), m_accent(defaultAccent), m_foreground(defaultForeground), m_background(defaultBackground)
{
    initialize();
}

VelSkivEstrelStyle::~VelSkivEstrelStyle() = default;

VelObject *VelSkivEstrelStyle::attachedStyleFactory(VelObject *object) { return new VelSkivEstrelStyle(object); }

VelVariant VelSkivEstrelStyle::accent() const { return VelColor(m_accent); }

VelVariant VelSkivEstrelStyle::foreground() const
{
    return VelColor(foregroundPresent ? m_foreground : isDark() ? 0xFFFFFFFF : 0xFF000000);
}

VelVariant VelSkivEstrelStyle::background() const
{
    return VelColor(backgroundPresent ? m_background : isDark() ? 0xFF000000 : 0xFFFFFFFF);
}

VelColor VelSkivEstrelStyle::color(Color color) const
{
    if (unsigned(color) >= estrelAccentColors.size())
        return VelColor();
    return VelColor(estrelAccentColors[std::size_t(color)]);
}

VelSkivEstrelStyle *VelSkivEstrelStyle::styleParent() const
{
    return velobject_cast<VelSkivEstrelStyle>(attachedParent());
}

template <typename Step>
bool VelSkivEstrelStyle::passDown(SequenceGuard &guard, Step step)
{
    return forEachAttachedChild(guard, [&step](VelSkivAttachedPropertyPropagator *child) {
        if (VelSkivEstrelStyle *style = velobject_cast<VelSkivEstrelStyle>(child))
            step(style);
    });
}

template <typename... Signals>
bool VelSkivEstrelStyle::notify(const SequenceGuard &guard, Signals... signals)
{
    return ((velEmit(this, signals), guard.isAlive()) && ...);
}

void VelSkivEstrelStyle::setTheme(Theme theme)
{
    std::int32_t value = theme;
    if (value == System)
        value = VelSkivStylePrivate::isDarkSystemTheme() ? Dark : Light;
    themeSetHere = true;
    changeTheme(value);
}

void VelSkivEstrelStyle::resetTheme()
{
    if (!themeSetHere)
        return;
    themeSetHere = false;
    const VelSkivEstrelStyle *parent = styleParent();
    takeTheme(parent ? parent->m_theme : defaultTheme);
}

void VelSkivEstrelStyle::takeTheme(std::int32_t theme)
{
    if (!themeSetHere)
        changeTheme(theme);
}

void VelSkivEstrelStyle::changeTheme(std::int32_t theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    SequenceGuard guard(this);
    if (!passDown(guard, [this](VelSkivEstrelStyle *child) { child->takeTheme(m_theme); }))
        return;
    // The palette and the theme-derived foreground and background follow the theme.
    notify(guard, ThemeChanged, PaletteChanged, ForegroundChanged, BackgroundChanged);
}

void VelSkivEstrelStyle::setAccent(const VelVariant &accent) { assignColor(accentField, accent); }

void VelSkivEstrelStyle::resetAccent() { resetColor(accentField, defaultAccent, true); }

void VelSkivEstrelStyle::setForeground(const VelVariant &foreground) { assignColor(foregroundField, foreground); }

void VelSkivEstrelStyle::resetForeground() { resetColor(foregroundField, defaultForeground, hasDefaultForeground); }

void VelSkivEstrelStyle::setBackground(const VelVariant &background) { assignColor(backgroundField, background); }

void VelSkivEstrelStyle::resetBackground() { resetColor(backgroundField, defaultBackground, hasDefaultBackground); }

void VelSkivEstrelStyle::assignColor(const ColorField &field, const VelVariant &value)
{
    std::uint32_t argb = 0;
    if (!colorFromVariant(value, field.name, &argb))
        return;
    this->*field.setHere = true;
    if (field.present)
        this->*field.present = true; // also when the colour equals the stored one
    changeColor(field, argb, true);
}

void VelSkivEstrelStyle::resetColor(const ColorField &field, std::uint32_t defaultArgb, bool defaultPresent)
{
    if (!(this->*field.setHere))
        return;
    this->*field.setHere = false;
    // Cleared before the inherit step, which compares colours only: an equal source colour leaves it cleared.
    if (field.present)
        this->*field.present = false;
    if (const VelSkivEstrelStyle *parent = styleParent())
        takeColor(field, parent->*field.value, !field.present || parent->*field.present);
    else
        takeColor(field, defaultArgb, defaultPresent);
}

void VelSkivEstrelStyle::takeColor(const ColorField &field, std::uint32_t argb, bool present)
{
    if (!(this->*field.setHere))
        changeColor(field, argb, present);
}

void VelSkivEstrelStyle::changeColor(const ColorField &field, std::uint32_t argb, bool present)
{
    if (argb == this->*field.value)
        return;
    this->*field.value = argb;
    if (field.present)
        this->*field.present = present;
    SequenceGuard guard(this);
    const bool alive = passDown(guard, [this, &field](VelSkivEstrelStyle *child) {
        child->takeColor(field, this->*field.value, !field.present || this->*field.present);
    });
    if (alive)
        notify(guard, field.changed);
}

bool VelSkivEstrelStyle::colorFromVariant(const VelVariant &value, const char *propertyName, std::uint32_t *argb) const
{
    if (const int *index = value.get<int>()) {
        if (unsigned(*index) >= estrelAccentColors.size()) {
            morlWarning(parent(), {"unknown Estrel.", propertyName, " value: ", *index});
            return false;
        }
        *argb = estrelAccentColors[std::size_t(*index)];
        return true;
    }
    if (std::optional<std::uint32_t> accent = estrelAccentByName(value.toByteArray().view())) {
        *argb = *accent;
        return true;
    }
    const VelColor color = VelColor::fromString(value.toString());
    if (!color.isValid()) {
        morlWarning(parent(), {"unknown Estrel.", propertyName, " value: ", value});
        return false;
    }
    *argb = color.argb();
    return true;
}

void VelSkivEstrelStyle::attachedParentUpdated(VelSkivAttachedPropertyPropagator *newParent)
{
    const VelSkivEstrelStyle *parent = velobject_cast<VelSkivEstrelStyle>(newParent);
    if (!parent)
        return;
    // Each step may destroy this object or the parent.
    SequenceGuard guard(this);
    SequenceGuard parentGuard(parent);
    const auto bothAlive = [&guard, &parentGuard] { return guard.isAlive() && parentGuard.isAlive(); };
    takeTheme(parent->m_theme);
    if (bothAlive())
        takeColor(accentField, parent->m_accent, true);
    if (bothAlive())
        takeColor(foregroundField, parent->m_foreground, parent->foregroundPresent);
    if (bothAlive())
        takeColor(backgroundField, parent->m_background, parent->backgroundPresent);
}
