#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <velk/object.h>
#include <velk/variant.h>

#include "../platform/controls/scoped_environment.h"
#include "estrel_style.h"
#include "style_defaults.h"

// Every test starts with nothing configured, the built-in defaults and a light system.
class EstrelStyleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *variable : {"VELK_SKIV_CONTROLS_ESTREL_THEME", "VELK_SKIV_CONTROLS_ESTREL_ACCENT",
                                     "VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", "VELK_SKIV_CONTROLS_ESTREL_BACKGROUND",
                                     "VELK_SKIV_CONTROLS_CONF", "VELK_COLOR_SCHEME"})
            m_env.set(variable, std::nullopt);
        restoreBuiltInDefaults();
    }
    void TearDown() override { restoreBuiltInDefaults(); }

    // A plain object of the tree; a root is owned by the test, the others by their parents.
    VelObject *node(VelObject *parent = nullptr)
    {
        auto *object = new VelObject(parent);
        if (!parent)
            m_roots.emplace_back(object);
        return object;
    }
    // The style object of object, made as the engine makes it.
    static VelSkivEstrelStyle *styleOf(VelObject *object)
    {
        return static_cast<VelSkivEstrelStyle *>(VelSkivEstrelStyle::attachedStyleFactory(object));
    }
    // A new object below parent with a style object attached.
    VelSkivEstrelStyle *styled(VelObject *parent = nullptr) { return styleOf(node(parent)); }

    ScopedEnvironment m_env;
    std::vector<std::unique_ptr<VelObject>> m_roots;
};

// The ARGB value of a colour property read through the meta-object, as the engine reads it.
inline std::optional<std::uint32_t> colorProperty(const VelObject *object, const char *name)
{
    const VelVariant value = object->property(name);
    if (const VelColor *color = value.get<VelColor>(); color && color->isValid())
        return color->argb();
    return std::nullopt;
}

// Records the five notifications of style objects as "label.signal", in the order they fire.
class SignalLog
{
public:
    void watch(VelSkivEstrelStyle *style, const std::string &label)
    {
        for (const char *signal :
             {"themeChanged", "accentChanged", "foregroundChanged", "backgroundChanged", "paletteChanged"})
            VelObject::connect(style, signal, style,
                               [this, label, signal](void **) { events.push_back(label + "." + signal); });
    }

    std::vector<std::string> events;
};

// The four notifications of a theme change of one object, in their order.
inline std::vector<std::string> themeSignals(const std::string &label)
{
    return {label + ".themeChanged", label + ".paletteChanged", label + ".foregroundChanged",
            label + ".backgroundChanged"};
}
