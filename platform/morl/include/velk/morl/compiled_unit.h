#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include <velk/global.h>
#include <velk/morl/ast.h>
#include <velk/morl/parser.h>

// The engine's compiled-unit format: a parsed document stored so that loading it skips the lexer and the
// parser. A unit is one little-endian byte block:
//
//   header   "MORLUNIT", format version, total size in bytes, CRC-32 of everything after the header
//   sections each a four-letter tag and a byte length, in this order:
//            STRS  string table; its first entries are the document's interned script strings, in order
//            DOCU  the source text (for spans and messages) and the number of script bindings
//            IMPS  imports          PRAG  pragmas
//            EXPR  expression pool  STMT  statement pool  FUNC  functions  LIST  node lists
//            TREE  the object tree in pre-order; every script binding carries its binding index, which
//                  is its position in VelMorlDocument::bindingsInOrder()
//
// Reading checks the header, every length and index, and that the script is a tree of the shapes the parser
// produces, nested within bounds, so that whatever walks a parsed document may walk a loaded one.

// The unit for a document that the parser produced.
VEL_EXPORT std::vector<unsigned char> velMorlWriteCompiledUnit(const VelMorlDocument &document);

// The document stored in bytes (which may hold more than the unit), with url as its URL; or one error that
// names the first fault and its byte offset.
VEL_EXPORT VelMorlParseResult velMorlReadCompiledUnit(std::span<const unsigned char> bytes, std::string_view url);

// The unit's size as its header declares it, for a unit known only by its address: 0 when the bytes do not
// start with the unit magic, the header's size when the format version is another (reading then says which).
VEL_EXPORT std::size_t velMorlCompiledUnitSize(const unsigned char *unit);

// Rewrites the header's size and checksum for the bytes as they are: for tools and tests that edit a unit.
VEL_EXPORT void velMorlSealCompiledUnit(std::span<unsigned char> unit);
