#include <velk/settings.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ini.h>

#include <velk/log.h>

namespace {

// inih parses; it is fed one line at a time so that each line can be told apart: a key line reaches the
// value handler, and any other line is parsed again on its own to tell a section header (whose group must
// exist even without keys) from a comment, a blank line or a malformed line. inih itself goes on after a
// malformed line, so later lines are read all the same.
struct Parser
{
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> &groups;
    std::string_view sourceName;
    std::string_view text;
    std::size_t position = 0;
    int lineNumber = 0;
    std::string line{};
    bool lineHandled = false;
    std::string lastSection{};
    std::string lastKey{};

    void warnMalformed() const
    {
        velWarning(std::string(sourceName) + ":" + std::to_string(lineNumber) + ": malformed settings line skipped");
    }

    static int onValue(void *user, const char *section, const char *name, const char *value)
    {
        auto &p = *static_cast<Parser *>(user);
        auto &group = p.groups[section];
        const bool indented = !p.line.empty() && (p.line.front() == ' ' || p.line.front() == '\t');
        if (indented && p.lastSection == section && p.lastKey == name) {
            std::string &joined = group[name];
            joined += '\n';
            joined += value;
        } else {
            group[name] = value;
        }
        p.lastSection = section;
        p.lastKey = name;
        p.lineHandled = true;
        return 1;
    }

    static int onProbe(void *user, const char *section, const char *, const char *)
    {
        *static_cast<std::string *>(user) = section;
        return 1;
    }

    // Called once the parser is done with the current line.
    void finishLine()
    {
        if (lineNumber == 0 || lineHandled)
            return;
        // The probe key after the line tells which section is current once the line has been read.
        std::string section;
        const std::string probe = line + "\nprobe=1\n";
        if (ini_parse_string(probe.c_str(), onProbe, &section) != 0)
            warnMalformed();
        else if (!section.empty())
            groups[section];
    }

    static char *readLine(char *buffer, int size, void *stream)
    {
        auto &p = *static_cast<Parser *>(stream);
        p.finishLine();
        if (p.position >= p.text.size())
            return nullptr;
        std::size_t end = p.text.find('\n', p.position);
        if (end == std::string_view::npos)
            end = p.text.size();
        p.line = p.text.substr(p.position, end - p.position);
        p.position = end + 1;
        ++p.lineNumber;
        p.lineHandled = false;
        // inih reads into a fixed buffer and C strings: a longer line or one holding a NUL cannot reach
        // it whole, and a cut one would be misread.
        if (p.line.size() >= std::size_t(size) || p.line.find('\0') != std::string::npos) {
            p.warnMalformed();
            p.lineHandled = true;
            buffer[0] = '\0';
            return buffer;
        }
        std::memcpy(buffer, p.line.c_str(), p.line.size() + 1);
        return buffer;
    }
};

// The whole text of a settings file, or nullopt after a warning. Only a regular file is read, so that a
// device or a pipe named by mistake neither blocks (opening does not wait for a writer) nor reads forever.
std::optional<std::string> readSettingsFile(const std::string &fileName)
{
    const auto refuse = [&fileName](const std::string &why) {
        velWarning("settings file " + fileName + " not read: " + why + "; going on without settings");
        return std::nullopt;
    };
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(std::strerror(errno));
    struct FdCloser
    {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info
    {};
    if (::fstat(fd, &info) != 0)
        return refuse(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return refuse("not a regular file");
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refuse(std::strerror(errno));
        if (n == 0)
            return text;
        // Checked while reading, as the file may grow after fstat.
        if (text.size() + std::size_t(n) > VelSettings::maxFileSize)
            return refuse("larger than " + std::to_string(VelSettings::maxFileSize) + " bytes");
        text.append(chunk, std::size_t(n));
    }
}

} // namespace

VelSettings::VelSettings() = default;

VelSettings::VelSettings(std::shared_ptr<const Data> data, std::string group)
    : m_data(std::move(data)), m_group(std::move(group))
{}

VelSettings::VelSettings(const std::string &fileName)
{
    if (const std::optional<std::string> text = readSettingsFile(fileName))
        *this = fromText(*text, fileName);
}

VelSettings VelSettings::fromText(std::string_view text, std::string_view sourceName)
{
    auto data = std::make_shared<Data>();
    data->fileName = sourceName;
    Parser parser{data->groups, sourceName, text};
    ini_parse_stream(Parser::readLine, &parser, Parser::onValue, &parser);
    return VelSettings(std::move(data), {});
}

const std::string &VelSettings::fileName() const
{
    static const std::string none;
    return m_data ? m_data->fileName : none;
}

std::shared_ptr<const VelSettings> VelSettings::group(std::string_view name) const
{
    if (!m_data || name.empty() || !m_data->groups.contains(name))
        return nullptr;
    return std::shared_ptr<const VelSettings>(new VelSettings(m_data, std::string(name)));
}

std::vector<std::string> VelSettings::childGroups() const
{
    std::vector<std::string> names;
    if (m_data) {
        for (const auto &[name, keys] : m_data->groups) {
            if (!name.empty())
                names.push_back(name);
        }
    }
    return names;
}

const VelSettings::Group *VelSettings::ownGroup() const
{
    if (!m_data)
        return nullptr;
    const auto it = m_data->groups.find(m_group);
    return it == m_data->groups.end() ? nullptr : &it->second;
}

std::vector<std::string> VelSettings::keys() const
{
    std::vector<std::string> names;
    if (const Group *g = ownGroup()) {
        for (const auto &[key, value] : *g)
            names.push_back(key);
    }
    return names;
}

VelVariant VelSettings::value(std::string_view key) const
{
    const Group *g = ownGroup();
    if (!g)
        return {};
    const auto it = g->find(key);
    return it == g->end() ? VelVariant() : VelVariant(it->second);
}

VelVariant VelSettings::value(std::string_view group, std::string_view key) const
{
    return VelSettings(m_data, std::string(group)).value(key);
}
