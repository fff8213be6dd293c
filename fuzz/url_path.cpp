// URLs and paths come from documents (imports, sources, images), listings and the command line. The input is
// a text, and optionally after a NUL a reference resolved against it as base. The normalised forms are fixed
// points: reading a URL's text again gives the same URL, cleaning a clean path changes nothing, and a local
// file's path survives the trip through a file URL.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <velk/dir.h>
#include <velk/url.h>

namespace {

void checkUrl(const VelUrl &url)
{
    if (url.isValid() == url.toString().empty() || VelUrl(url.toString()) != url)
        std::abort();
    url.path(VelUrl::Decoded);
    const std::string local = url.toLocalFile();
    if (url.isLocalFile() && !url.hasAuthority() && !local.empty() &&
        VelUrl::fromLocalFile(local).toLocalFile() != local)
        std::abort();
}

void checkPath(std::string_view path)
{
    const std::string clean = VelDir::cleanPath(path);
    if (clean.empty() != path.empty() || VelDir::cleanPath(clean) != clean)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t end = input.find('\0');
    const std::string_view text = input.substr(0, end);

    const VelUrl url(text);
    checkUrl(url);
    checkPath(text);
    const VelUrl file = VelUrl::fromLocalFile(text);
    checkUrl(file);
    if (!text.empty() && file.toLocalFile() != text)
        std::abort();
    if (end != std::string_view::npos)
        checkUrl(url.resolved(VelUrl(input.substr(end + 1))));
    return 0;
}
