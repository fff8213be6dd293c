#pragma once

#include <string>
#include <vector>

#include "native_code_generator.h"

struct VelMorlcNativeBinding
{
    int index;
    VelMorlNativeFunction function;
};

// The C++ source of one compiled document: its unit as constant bytes, its native binding functions, its
// NativeBindingTable (ascending binding index, closed by the empty entry) and its CompiledDocumentRecord
// under the name symbol, with the document's URL as symbol_url. The rest lives in a namespace of its own, so
// that several documents can share a translation unit.
std::string velMorlcDocumentSource(const std::vector<unsigned char> &unit,
                                   const std::vector<VelMorlcNativeBinding> &bindings, const std::string &symbol,
                                   const std::string &url, const std::string &origin);
