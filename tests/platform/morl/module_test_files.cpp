/*
 * Gives each import test a scratch directory and registered resource sets, and takes both away
 * again in the destructor.
 */
#include "module_test_files.h"

#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include <velk/resource.h>

VelModuleTestFiles::VelModuleTestFiles()
{
    // The process id separates test processes running side by side, and the counter separates
    // several objects within one process.
    static int counter = 0;
    m_root = std::filesystem::temp_directory_path() /
             ("velk-morl-modules-" + std::to_string(getpid()) + '-' + std::to_string(++counter));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
}

VelModuleTestFiles::~VelModuleTestFiles()
{
    // The sets are unregistered here, in reverse order of registration, while m_sets still owns
    // their tables; the members are destroyed only after this body.
    for (auto it = m_sets.rbegin(); it != m_sets.rend(); ++it)
        velUnregisterResourceData(VelResourceTree::FormatVersion, it->tree.data(), it->names.data(), it->data.data());
    std::filesystem::remove_all(m_root);
}

std::string VelModuleTestFiles::write(const std::string &relative, const std::string &text) const
{
    const std::filesystem::path path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

void VelModuleTestFiles::addResources(const std::vector<std::pair<std::string, std::string>> &files)
{
    VelResourceTreeBuilder builder;
    std::string error;
    // A failed assertion returns from this helper only; the calling test goes on.
    for (const auto &[path, contents] : files)
        ASSERT_TRUE(builder.addFile(path, contents, false, &error)) << error;
    VelResourceTables tables;
    ASSERT_TRUE(builder.build(&tables, &error)) << error;
    ASSERT_TRUE(velRegisterResourceData(VelResourceTree::FormatVersion, tables.tree.data(), tables.names.data(),
                                        tables.data.data()));
    m_sets.push_back(std::move(tables));
}
