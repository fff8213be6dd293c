#include "style_defaults.h"

#include <optional>

#include <velk/color.h>
#include <velk/env.h>
#include <velk/log.h>
#include <velk/settings.h>
#include <velk/controls/style_private.h>

#include "estrel_colors.h"
#include "estrel_style.h"

std::int32_t defaultTheme = 0;
std::uint32_t defaultAccent = 0;
std::uint32_t defaultForeground = 0;
std::uint32_t defaultBackground = 0;
bool hasDefaultForeground = false;
bool hasDefaultBackground = false;

void restoreBuiltInDefaults()
{
    defaultTheme = VelSkivEstrelStyle::Light;
    defaultAccent = estrelAccentColors[VelSkivEstrelStyle::Cobalt];
    defaultForeground = 0xFF000000;
    defaultBackground = 0xFFFFFFFF;
    hasDefaultForeground = false;
    hasDefaultBackground = false;
}

std::string readConfigValue(const char *variable, const VelSettings *settings, const char *key)
{
    if (std::optional<std::string> value = velgetenv(variable))
        return *value;
    if (settings)
        return settings->value(key).toByteArray().toStdString();
    return std::string();
}

// A Color name or a colour text; nullopt (logged unless empty) for anything else.
static std::optional<std::uint32_t> configuredColor(const std::string &value, const char *property)
{
    if (std::optional<std::uint32_t> accent = estrelAccentByName(value))
        return accent;
    if (value.empty())
        return std::nullopt;
    const VelColor color = VelColor::fromString(value);
    if (!color.isValid()) {
        velWarning(std::string("Estrel: unknown ") + property + " value: " + value);
        return std::nullopt;
    }
    return color.argb();
}

void loadGlobalDefaults()
{
    using Style = VelSkivEstrelStyle;
    const std::shared_ptr<const VelSettings> settings = VelSkivStylePrivate::settings("Estrel");
    const VelSettings *group = settings.get();

    const std::string theme = readConfigValue("VELK_SKIV_CONTROLS_ESTREL_THEME", group, "Theme");
    static const VelMetaEnum *const themes = Style::staticMetaObject.enumeratorByName("Theme");
    bool named = false;
    const int value = themes->keyToValue(theme, &named);
    if (named) {
        if (value == Style::System)
            defaultTheme = VelSkivStylePrivate::isDarkSystemTheme() ? Style::Dark : Style::Light;
        else
            defaultTheme = value;
    } else if (!theme.empty()) {
        velWarning("Estrel: unknown theme value: " + theme);
    }

    if (auto accent = configuredColor(readConfigValue("VELK_SKIV_CONTROLS_ESTREL_ACCENT", group, "Accent"), "accent"))
        defaultAccent = *accent;
    if (auto foreground = configuredColor(readConfigValue("VELK_SKIV_CONTROLS_ESTREL_FOREGROUND", group, "Foreground"),
                                          "foreground")) {
        defaultForeground = *foreground;
        hasDefaultForeground = true;
    }
    if (auto background = configuredColor(readConfigValue("VELK_SKIV_CONTROLS_ESTREL_BACKGROUND", group, "Background"),
                                          "background")) {
        defaultBackground = *background;
        hasDefaultBackground = true;
    }
}
