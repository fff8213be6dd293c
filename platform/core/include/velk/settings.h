#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/variant.h>

// Settings read from an INI file: groups ("[name]" sections) of keys with string values. Names and keys
// compare exactly. A VelSettings is either the whole file, whose own keys are those before the first
// section, or one group of it (group()); values are shared, not copied.
//
// Only a regular file of at most maxFileSize bytes is read. A missing, unreadable, too large or not regular
// file (a directory, a device, a pipe) gives no settings and a warning "settings file FILE not read: WHY;
// going on without settings". A line that is not a section, a "key = value" (or "key: value") pair, a
// comment or blank, and a line of 200 bytes or more or holding a NUL byte, is skipped with a warning
// "FILE:LINE: malformed settings line skipped"; the lines after it are still read. A key given again
// replaces its value; an indented line that continues the previous key's value is appended to it after a
// newline.
class VEL_EXPORT VelSettings
{
public:
    static constexpr std::size_t maxFileSize = 1024 * 1024;

    // No settings.
    VelSettings();
    explicit VelSettings(const std::string &fileName);
    // Settings from INI text; sourceName stands for the file in warnings.
    static VelSettings fromText(std::string_view text, std::string_view sourceName = "<text>");

    // Whether a file was read (possibly an empty one).
    bool isLoaded() const { return m_data != nullptr; }
    const std::string &fileName() const;
    // The group's name; empty for the whole file.
    const std::string &groupName() const { return m_group; }

    // The group of the file (groups do not nest: the name is looked up in the whole file), or null when
    // the file has no such group.
    std::shared_ptr<const VelSettings> group(std::string_view name) const;
    // The names of the file's groups, sorted, without the unnamed one.
    std::vector<std::string> childGroups() const;
    // The keys of this group, sorted.
    std::vector<std::string> keys() const;

    // The value of a key of this group as a string variant; an invalid variant when the key is absent.
    VelVariant value(std::string_view key) const;
    VelVariant value(std::string_view group, std::string_view key) const;

private:
    using Group = std::map<std::string, std::string, std::less<>>;
    struct Data
    {
        std::string fileName;
        std::map<std::string, Group, std::less<>> groups;
    };

    VelSettings(std::shared_ptr<const Data> data, std::string group);
    const Group *ownGroup() const;

    std::shared_ptr<const Data> m_data;
    std::string m_group;
};
