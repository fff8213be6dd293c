#pragma once

#include <cstdint>
#include <string>

class VelSettings;

// The process-wide defaults from which every new style object starts and to which one without a styled
// ancestor returns on reset. Plain variables: everything runs on the engine's thread.
extern std::int32_t defaultTheme;   // Light or Dark, never System
extern std::uint32_t defaultAccent; // 0xAARRGGBB, as the two below
extern std::uint32_t defaultForeground;
extern std::uint32_t defaultBackground;
extern bool hasDefaultForeground; // a foreground was configured: new objects show it in both themes
extern bool hasDefaultBackground;

// Theme Light, the Cobalt accent, black on white, nothing configured. A static initialiser of the library
// calls it at load.
void restoreBuiltInDefaults();

// A configuration value: the environment variable when it is set (even to an empty string), else the key of
// settings when there are settings, else empty.
std::string readConfigValue(const char *variable, const VelSettings *settings, const char *key);

// Re-reads the theme, accent, foreground and background from the environment and the settings group
// "Estrel". A value that gives nothing usable leaves its default as it was; unless empty, it is logged.
void loadGlobalDefaults();
