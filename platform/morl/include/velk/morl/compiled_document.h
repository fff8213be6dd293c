#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <velk/global.h>
#include <velk/url.h>
#include <velk/morl/ast.h>
#include <velk/morl/compiled_unit_hook.h>

// A document loaded from its compiled form: the syntax tree built from the unit, and the native function of
// each binding index that has one (null for the bindings the interpreter evaluates).
struct VelMorlCompiledDocument
{
    std::unique_ptr<VelMorlDocument> document;
    std::vector<const VelMorlPrivate::NativeBindingEntry *> nativeBindings; // by binding index
};

// The document at url from the compiled form that a registered lookup hook gives for it. None when no hook
// has one, and none after a warning when the unit or the native binding table fails validation: the caller
// then compiles the document's source.
VEL_EXPORT std::optional<VelMorlCompiledDocument> velMorlLoadCompiledDocument(const VelUrl &url);
