#pragma once

#include <optional>
#include <string>
#include <string_view>

// A key as the simulated keyboard names it: a named key (Tab, Return, Space, ...) or one printable character.
struct VelSkivNamedKey
{
    int key;          // VelSkivNamespace::Key
    std::string text; // what the key types; empty for keys that type nothing
};

// The key a name stands for, or nothing for a name that is no key.
std::optional<VelSkivNamedKey> velSkivKeyFromName(std::string_view name);
