#pragma once

#include <cstddef>

#include <velk/global.h>

class VelObject;

// What an engine extension plugin exports, under these undecorated names:
//   VelPluginMetaData velk_plugin_query_metadata_v2();  its metadata record (velk/morl/plugin_metadata.h)
//   VelObject *velk_plugin_instance();                  its plugin object, a VelMorlExtensionPlugin
struct VelPluginMetaData
{
    const unsigned char *data; // the record's format-version byte, right behind the magic
    std::size_t size;          // through the record's last byte
};

using VelPluginQueryMetadataFunction = VelPluginMetaData (*)();
using VelPluginInstanceFunction = VelObject *(*)();

inline constexpr const char velPluginQueryMetadataSymbol[] = "velk_plugin_query_metadata_v2";
inline constexpr const char velPluginInstanceSymbol[] = "velk_plugin_instance";

// For the plugin's definitions: VEL_PLUGIN_EXPORT VelPluginMetaData velk_plugin_query_metadata_v2() { ... }
#define VEL_PLUGIN_EXPORT extern "C" VEL_EXPORT
