#include "modules/module_files.h"

#include <filesystem>

#include <velk/dir.h>
#include <velk/resource.h>

namespace VelMorlModuleFiles {

bool isResource(std::string_view location) { return VelResource::isResource(location); }

std::string join(std::string_view directory, std::string_view name)
{
    std::string path(directory);
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + std::string(name);
}

VelMorlTypeRef listedDocument(std::string_view directory, const VelMorlListingType &type)
{
    VelMorlTypeRef ref;
    ref.kind = VelMorlTypeRef::Kind::Document;
    ref.document = urlOf(join(directory, type.file));
    ref.documentSingleton = type.singleton;
    ref.version = type.version;
    ref.listingUrl = urlOf(join(directory, "morldir")).toString();
    ref.listingLine = type.line;
    ref.listingColumn = type.fileColumn;
    return ref;
}

VelUrl urlOf(std::string_view location)
{
    if (const auto path = VelResource::resourcePath(location))
        return VelUrl("velres:" + *path);
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(std::filesystem::path(location), ec);
    return VelUrl::fromLocalFile(VelDir::cleanPath(ec ? std::string(location) : absolute.string()));
}

std::optional<std::string> directoryOf(const VelUrl &url)
{
    std::string path;
    if (url.scheme() == "velres")
        path = ':' + VelDir::cleanPath(url.path(VelUrl::Decoded));
    else if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.isRelative())
        path = url.path(VelUrl::Decoded);
    else
        return std::nullopt;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string(".");
    return path.substr(0, slash == 0 || (slash == 1 && path[0] == ':') ? slash + 1 : slash);
}

std::optional<std::string> resolveDirectory(const VelUrl &url, std::string_view directory)
{
    const auto base = directoryOf(url);
    if (!base)
        return std::nullopt;
    return resolveIn(*base, directory);
}

std::string resolveIn(std::string_view directory, std::string_view path)
{
    if (isResource(path))
        return ':' + VelResource::resourcePath(path).value_or("/");
    if (!path.empty() && path.front() == '/')
        return VelDir::cleanPath(path);
    if (isResource(directory))
        return ':' + VelDir::cleanPath(VelResource::resourcePath(directory).value_or("/") + '/' + std::string(path));
    return VelDir::cleanPath(join(directory, path));
}

std::optional<std::string> read(const std::string &location)
{
    std::string contents;
    if (!velReadFile(location, &contents))
        return std::nullopt;
    return contents;
}

bool isFile(const std::string &location)
{
    if (isResource(location))
        return VelResource::exists(location) && !VelResource::isDirectory(location);
    std::error_code ec;
    return std::filesystem::is_regular_file(location, ec);
}

bool isDirectory(const std::string &location)
{
    if (isResource(location))
        return VelResource::isDirectory(location);
    std::error_code ec;
    return std::filesystem::is_directory(location, ec);
}

} // namespace VelMorlModuleFiles
