#include <velk/morl/module_version.h>

#include <charconv>

namespace {

std::optional<int> parseNumber(std::string_view text)
{
    int value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string VelMorlVersion::toString() const
{
    return isValid() ? std::to_string(major) + '.' + std::to_string(minor) : std::string();
}

std::optional<VelMorlVersion> VelMorlVersion::parse(std::string_view text)
{
    const auto dot = text.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const auto major = parseNumber(text.substr(0, dot));
    const auto minor = parseNumber(text.substr(dot + 1));
    if (!major || !minor)
        return std::nullopt;
    return VelMorlVersion(*major, *minor);
}
