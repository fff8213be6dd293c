#pragma once

#include <string>

#include <velk/morl/ast.h>

// Checks that a document read from outside has the form the parser gives the documents it accepts: indices
// in range, every node in the shape of its kind, the script a tree (no node shared, none unused, no cycle),
// expressions no higher and objects no deeper than the parser allows and no path through the whole script
// longer than a bound, `break` and `continue` only in loops, spans within the source. Empty when it has, else
// the first fault found.
std::string velMorlValidateDocumentShape(const VelMorlDocument &document);
