#pragma once

#include <optional>
#include <span>
#include <string>

#include <velk/morl/value.h>

class VelMetaEnum;
class VelMetaMethod;

// The one rule by which a value becomes a value of an enumeration, for a document's literal, a script's
// assignment and a method's argument alike: a number (or a boolean) as ToInt32 gives it, or, where the
// enumeration is known, a string naming one of its keys. Nothing else converts.
std::optional<int> velMorlEnumerationValue(const VelMorlValue &value, const VelMetaEnum *enumeration);

// The first argument that cannot become the enumeration parameter it is given for (a method's parameters name
// no enumeration, so only numbers do), or that is missing: a plain message naming it and the method.
std::optional<std::string> velMorlEnumerationArgumentProblem(const VelMetaMethod &method,
                                                             std::span<const VelMorlValue> args);
