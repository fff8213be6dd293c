#pragma once

#include <ostream>

class VelObject;
class VelMorlEngine;

// Prints the objects that documents created under root (root included), one a line, two spaces of
// indentation per level: the type, "#id" when the object has one, then NAME=VALUE for every property a
// document binds or sets on it. Objects the engine did not create are skipped, their children shown in
// their place.
void velMorlPrintTree(std::ostream &out, const VelMorlEngine &engine, const VelObject &root);
