#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "estrel_plugin.h"

namespace {

// The names of the symbols that the library defines in its dynamic symbol table.
std::set<std::string> exportedSymbols()
{
    const std::string command = std::string(VELK_NM) + " -D --defined-only --format=posix " + estrelPluginPath;
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    std::set<std::string> names;
    if (!pipe)
        return names;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        names.insert(name);
    }
    return names;
}

std::string demangled(const std::string &name)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> text(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 ? text.get() : name;
}

TEST(EstrelPluginExports, ExactlyTheThreeEntryPoints)
{
    std::set<std::string> names = exportedSymbols();
    // The instance and metadata functions under their plain names, the registration function decorated as a
    // C++ function without arguments.
    EXPECT_EQ(names.erase("velk_plugin_instance"), 1u);
    EXPECT_EQ(names.erase("velk_plugin_query_metadata_v2"), 1u);
    std::set<std::string> readable;
    for (const std::string &name : names)
        readable.insert(demangled(name));
    EXPECT_EQ(readable, std::set<std::string>{"morl_register_types_VelkSkiv_Controls_Estrel()"});
    EXPECT_EQ(names.count("morl_register_types_VelkSkiv_Controls_Estrel"), 0u);
}

} // namespace
