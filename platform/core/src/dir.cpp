#include <velk/dir.h>

#include <vector>

std::string VelDir::cleanPath(std::string_view path)
{
    if (path.empty())
        return {};

    // A resource path ":/x" is the prefix ":" before the absolute path "/x".
    std::string_view prefix;
    if (path.size() >= 2 && path[0] == ':' && path[1] == '/') {
        prefix = path.substr(0, 1);
        path.remove_prefix(1);
    }
    const bool absolute = path.front() == '/';

    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        start = end + 1;
        if (segment.empty() || segment == ".")
            continue;
        if (segment == "..") {
            if (!segments.empty() && segments.back() != "..")
                segments.pop_back();
            else if (!absolute)
                segments.push_back(segment); // nothing to climb out of: a relative path keeps it
            continue;                        // an absolute one stays at the root
        }
        segments.push_back(segment);
    }

    // A relative path that cancels out completely ("a/..", "./") names the current directory.
    if (!absolute && segments.empty())
        return ".";

    std::string cleaned(prefix);
    if (absolute)
        cleaned.push_back('/');
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0)
            cleaned.push_back('/');
        cleaned.append(segments[i]);
    }
    return cleaned;
}
