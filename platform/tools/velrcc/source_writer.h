#pragma once

#include <string>

#include <velk/resource_tree.h>

// The C++ source of one resource set: its three tables as constant arrays and a static object that registers
// them at load and unregisters them at unload. `name` (an identifier) keeps the symbols of several sets apart,
// also in unity builds. The set unregisters with the zlib feature when it holds packed files or when
// announceZlib asks for it.
std::string velRccSource(const VelResourceTables &tables, const std::string &name, const std::string &origin,
                         bool announceZlib);
