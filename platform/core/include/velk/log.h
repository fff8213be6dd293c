#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <velk/global.h>

enum class VelMsgType { Debug, Info, Warning, Critical };

struct VelMessageContext
{
    std::string_view category = "default";
};

// Receives every message of the general log. The default handler writes one line per message to
// standard error: the text alone for the default category, else "category: text".
using VelMessageHandler = std::function<void(VelMsgType, const VelMessageContext &, const std::string &)>;

// Installs a process-wide handler and returns the previous one (empty when it was the default); an empty
// handler restores the default.
VEL_EXPORT VelMessageHandler velInstallMessageHandler(VelMessageHandler handler);
// The default handler itself, for handlers that pass some messages on.
VEL_EXPORT void velDefaultMessageHandler(VelMsgType type, const VelMessageContext &context, const std::string &text);

VEL_EXPORT void velMessage(VelMsgType type, std::string_view category, std::string_view text);
inline void velDebug(std::string_view text) { velMessage(VelMsgType::Debug, "default", text); }
inline void velInfo(std::string_view text) { velMessage(VelMsgType::Info, "default", text); }
inline void velWarning(std::string_view text) { velMessage(VelMsgType::Warning, "default", text); }
inline void velCritical(std::string_view text) { velMessage(VelMsgType::Critical, "default", text); }
