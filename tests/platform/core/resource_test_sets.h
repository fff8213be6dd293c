/*
 * Builds in-memory resource tables from plain lists of paths and contents, and can keep them
 * registered while an object lives. velTestTables() feeds the builder, and VelTestResourceSet
 * holds the result so that its raw pointers stay valid from registration to the matching call in
 * the destructor.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velk/resource.h>
#include <velk/resource_tree.h>

struct VelTestFile
{
    std::string path;
    std::string contents;
    bool packed = false;
};

inline VelResourceTables velTestTables(const std::vector<VelTestFile> &files)
{
    VelResourceTreeBuilder builder;
    std::string error;
    // A refused file fails the test without stopping the loop, so the tables then hold the
    // remaining files.
    for (const VelTestFile &file : files)
        EXPECT_TRUE(builder.addFile(file.path, file.contents, file.packed, &error)) << file.path << ": " << error;
    VelResourceTables tables;
    EXPECT_TRUE(builder.build(&tables, &error)) << error;
    return tables;
}

// A set built from files and registered for the lifetime of the object.
class VelTestResourceSet
{
public:
    explicit VelTestResourceSet(const std::vector<VelTestFile> &files) : m_tables(velTestTables(files))
    {
        m_registered = velRegisterResourceData(3, tree(), names(), data());
        EXPECT_TRUE(m_registered);
    }
    ~VelTestResourceSet()
    {
        // Runs before m_tables is destroyed, while the three pointers still address live bytes.
        if (m_registered) {
            EXPECT_TRUE(velUnregisterResourceData(3, tree(), names(), data()));
        }
    }
    VEL_DISABLE_COPY(VelTestResourceSet)

    const unsigned char *tree() const { return m_tables.tree.data(); }
    const unsigned char *names() const { return m_tables.names.data(); }
    const unsigned char *data() const { return m_tables.data.data(); }
    // For tests that unregister the set themselves.
    void forget() { m_registered = false; }

private:
    VelResourceTables m_tables;
    bool m_registered = false;
};
