#pragma once

#include <cstdint>

#include <velk/color.h>
#include <velk/variant.h>
#include <velk/controls/attached_property_propagator.h>

#include "estrel_colors.h"

// The attached object Estrel: one object's theme, accent, foreground and background, the palette that
// follows from the theme, and the accent colour of each named Color. Values that were not assigned on the
// object itself come from the nearest styled ancestor; a change is handed down before it is notified, so
// notifications fire from the deepest descendant upwards.
class VelSkivEstrelStyle : public VelSkivAttachedPropertyPropagator
{
    VEL_OBJECT(VelSkivEstrelStyle)

public:
    enum Theme : int { Light, Dark, System };
    enum Color : int {
        Lime,
        Green,
        Emerald,
        Teal,
        Cyan,
        Cobalt,
        Indigo,
        Violet,
        Pink,
        Magenta,
        Crimson,
        Red,
        Orange,
        Amber,
        Yellow,
        Brown,
        Olive,
        Steel,
        Mauve,
        Taupe,
    };

    explicit VelSkivEstrelStyle(VelObject *parent = nullptr);
    ~VelSkivEstrelStyle() override;

    // The engine's attached-object factory: a new style object attached to object.
    static VelObject *attachedStyleFactory(VelObject *object);

    Theme theme() const { return Theme(m_theme); }
    void setTheme(Theme theme);
    void resetTheme();

    VelVariant accent() const;
    void setAccent(const VelVariant &accent);
    void resetAccent();

    VelVariant foreground() const;
    void setForeground(const VelVariant &foreground);
    void resetForeground();

    VelVariant background() const;
    void setBackground(const VelVariant &background);
    void resetBackground();

    // The accent-table entry of color; the invalid colour for a value outside the enumeration.
    VelColor color(Color color) const;

    // The palette colour estrelPalette[Index] in the object's theme.
    template <int Index>
    VelColor paletteColor() const
    {
        return VelColor(isDark() ? estrelPalette[Index].dark : estrelPalette[Index].light);
    }

    void attachedParentUpdated(VelSkivAttachedPropertyPropagator *newParent) override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ESTREL_STYLE_SIGNALS(X)    \
    X(ThemeChanged, themeChanged)           \
    X(AccentChanged, accentChanged)         \
    X(ForegroundChanged, foregroundChanged) \
    X(BackgroundChanged, backgroundChanged) \
    X(PaletteChanged, paletteChanged)
    enum Signal { VEL_SKIV_ESTREL_STYLE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    // The accent, foreground and background share their handling; see the definitions.
    struct ColorField;
    static const ColorField accentField;
    static const ColorField foregroundField;
    static const ColorField backgroundField;

    // Emits the signals in order; false once a handler destroyed this object.
    template <typename... Signals>
    bool notify(const SequenceGuard &guard, Signals... signals);
    bool isDark() const { return m_theme == Dark; }
    VelSkivEstrelStyle *styleParent() const;
    bool colorFromVariant(const VelVariant &value, const char *propertyName, std::uint32_t *argb) const;
    // step(child) for each attached Estrel child; false once this object was destroyed.
    template <typename Step>
    bool passDown(SequenceGuard &guard, Step step);

    // Inherit steps: nothing happens for an own value or an equal one.
    void takeTheme(std::int32_t theme);
    void takeColor(const ColorField &field, std::uint32_t argb, bool present);
    // Store, pass down, notify; nothing when the value is the stored one.
    void changeTheme(std::int32_t theme);
    void changeColor(const ColorField &field, std::uint32_t argb, bool present);
    void assignColor(const ColorField &field, const VelVariant &value);
    void resetColor(const ColorField &field, std::uint32_t defaultArgb, bool defaultPresent);

    bool themeSetHere;
    bool accentSetHere;
    bool foregroundSetHere;
    bool backgroundSetHere;
    bool foregroundPresent; // the stored foreground is shown; else the theme decides
    bool backgroundPresent;
    std::int32_t m_theme;   // Light or Dark; any other value reads as Light
    std::uint32_t m_accent; // 0xAARRGGBB, as the three below
    std::uint32_t m_foreground;
    std::uint32_t m_background;
};
