#pragma once

#include <string>

class VelObject;

// A warning about an object on the general message log, after the object's declaration "URL:LINE:COLUMN: "
// when the engine recorded one (object may be null).
void velSkivWarning(const VelObject *object, const std::string &message);
