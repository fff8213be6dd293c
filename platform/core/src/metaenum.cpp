/*
 * Translates between the keys and values of an enumeration by scanning its key list in order, so
 * the first match wins.
 */
#include <velk/metaobject.h>

VelMetaEnum::VelMetaEnum(std::string name, std::vector<std::pair<std::string, int>> keys, bool isFlag, bool isScoped)
    : m_name(std::move(name)), m_keys(std::move(keys)), m_isFlag(isFlag), m_isScoped(isScoped)
{}

int VelMetaEnum::keyToValue(std::string_view key, bool *ok) const
{
    auto single = [this](std::string_view k, int &value) {
        for (const auto &[name, v] : m_keys) {
            if (name == k) {
                value = v;
                return true;
            }
        }
        return false;
    };
    int value = 0;
    bool found = false;
    if (m_isFlag && key.find('|') != std::string_view::npos) {
        // Every part must be a key, so "A|" and "A||B" are refused.
        found = true;
        for (std::size_t start = 0; found;) {
            const auto bar = key.find('|', start);
            int part = 0;
            found = single(key.substr(start, bar == std::string_view::npos ? bar : bar - start), part);
            // With Left = 1 and Top = 32, "Left|Top" gives 1 | 32 = 33.
            value |= part;
            if (bar == std::string_view::npos)
                break;
            start = bar + 1;
        }
    } else {
        found = single(key, value);
    }
    if (ok)
        *ok = found;
    // A key may itself have the value -1, so only ok tells that apart from a failure.
    return found ? value : -1;
}

// Combined flags are not split up: 33 above gives an empty string unless one key has exactly that
// value.
std::string VelMetaEnum::valueToKey(int value) const
{
    for (const auto &[name, v] : m_keys) {
        if (v == value)
            return name;
    }
    return {};
}
