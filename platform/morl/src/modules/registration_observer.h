#pragma once

#include <string>

// Hands one registration event to the installed observer, if any.
void velMorlNotifyRegistration(const std::string &what, bool registered);
