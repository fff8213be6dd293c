#pragma once

#include <span>
#include <string_view>

#include <velk/morl/value.h>

class VelMorlCallable;

// The global functions of the script: parseInt, parseFloat, isNaN, isFinite, String, Number, Boolean.
// Null for other names.
VelMorlCallable *velMorlGlobalFunction(std::string_view name);

// console.log and its kin: index of the message type for a method name (-1 for none), and the message.
int velMorlConsoleMethod(std::string_view name);
void velMorlConsoleMessage(int method, std::span<const VelMorlValue> args);
