#pragma once

#include <vector>

#include <velk/global.h>
#include <velk/morl/ast.h>
#include <velk/morl/located_error.h>

// The casts (`a as Q.T`) whose type the document alone shows to be unknown, with no import resolved: a
// qualifier that no import of the document declares. For the document compiler, which has no modules at hand;
// the engine finds every unknown type when it compiles the document, these with the same message.
VEL_EXPORT std::vector<VelMorlLocatedError> velMorlCheckCastTypes(const VelMorlDocument &document);
