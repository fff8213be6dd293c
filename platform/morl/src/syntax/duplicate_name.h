#pragma once

#include <string>
#include <string_view>

#include <velk/morl/ast.h>

// The error at the second declaration of a name: `Duplicate WHAT "NAME" (first declared at LINE:COLUMN)`.
inline std::string velMorlDuplicateName(std::string_view what, std::string_view name, VelMorlLocation first)
{
    return "Duplicate " + std::string(what) + " \"" + std::string(name) + "\" (first declared at " +
           std::to_string(first.line) + ':' + std::to_string(first.column) + ')';
}
