#pragma once

#include <span>
#include <string>
#include <string_view>

#include <velk/morl/value.h>

class VelObject;
class VelMetaObject;

// The method (or signal) of the class by name: the one with as many parameters as arguments when there are
// several, else the first; -1 when there is none.
int velMorlFindMethod(const VelMetaObject *metaObject, std::string_view name, std::size_t argumentCount);
// Calls the method with the arguments converted to its parameter types (missing ones default) and gives its
// result (undefined for none). On failure the result is undefined and error tells why. An argument that
// cannot become its enumeration parameter (velMorlEnumerationArgumentProblem) is not called with: the message
// goes to warning when one is given (the call's result is then undefined), else to error.
VelMorlValue velMorlInvokeMethod(VelObject *object, int methodIndex, std::span<const VelMorlValue> args,
                                 std::string &error, std::string *warning = nullptr);
