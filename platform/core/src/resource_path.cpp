/*
 * Recognises the two spellings of a resource path, a leading colon and a URL, and reduces both to
 * one clean absolute path.
 */
#include <velk/resource.h>

#include <velk/dir.h>
#include <velk/url.h>

namespace {

constexpr std::string_view UrlPrefix = "velres:";

} // namespace

bool VelResource::isResource(std::string_view pathOrUrl)
{
    return pathOrUrl.starts_with(':') || pathOrUrl.starts_with(UrlPrefix);
}

std::optional<std::string> VelResource::resourcePath(std::string_view pathOrUrl)
{
    std::string path;
    if (pathOrUrl.starts_with(':')) {
        // Taken literally: a percent sign stays as it is here, whereas the URL form is decoded.
        path = pathOrUrl.substr(1);
    } else if (pathOrUrl.starts_with(UrlPrefix)) {
        const VelUrl url(pathOrUrl);
        if (!url.authority().empty())
            return std::nullopt;
        path = url.path(VelUrl::Decoded);
    } else {
        return std::nullopt;
    }
    // Made absolute before cleaning, so that ".." can never climb out of the resource root.
    return VelDir::cleanPath("/" + path);
}
