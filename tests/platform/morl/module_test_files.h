#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <velk/resource_tree.h>

// Files for the import tests: a fresh directory on disk, and resource sets, both removed at the end.
class VelModuleTestFiles
{
public:
    VelModuleTestFiles();
    ~VelModuleTestFiles();
    VelModuleTestFiles(const VelModuleTestFiles &) = delete;
    VelModuleTestFiles &operator=(const VelModuleTestFiles &) = delete;

    const std::filesystem::path &root() const { return m_root; }
    // Writes a file below the root, making its directories; gives its path.
    std::string write(const std::string &relative, const std::string &text) const;
    // Registers one resource set with the files (resource path, contents).
    void addResources(const std::vector<std::pair<std::string, std::string>> &files);

private:
    std::filesystem::path m_root;
    std::vector<VelResourceTables> m_sets;
};
