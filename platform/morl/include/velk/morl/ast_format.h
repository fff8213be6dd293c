#pragma once

#include <string>

#include <velk/global.h>
#include <velk/morl/ast.h>

// Renders script back as text with every compound expression parenthesised ("(a + (b * c))"), for
// debugging and tests. Statements end with ";" and blocks are written "{ s1 s2 }". The text parses
// again to the same tree, and rendering that tree gives the same text.
VEL_EXPORT std::string velMorlExprToString(const VelMorlDocument &document, VelMorlNodeId expr);
VEL_EXPORT std::string velMorlStmtToString(const VelMorlDocument &document, VelMorlNodeId stmt);
