#pragma once

#include <memory>
#include <string>
#include <vector>

#include <velk/metaobject.h>

// The members a document declares on one of its objects: properties (stored in the object's engine data,
// each notifying under NAMEChanged) and signals.
struct VelMorlDeclaredProperty
{
    std::string name;
    int typeId = 0;
    bool readonly = false;
    bool isDefault = false;
};

struct VelMorlDeclaredSignal
{
    std::string name;
    std::vector<int> types;
    std::vector<std::string> names;
};

// A meta-object derived from base with the declared members; property k stores in slot slotBase + k.
std::unique_ptr<VelMetaObject> velMorlBuildDocumentMetaObject(const std::string &className, const VelMetaObject *base,
                                                              int slotBase,
                                                              const std::vector<VelMorlDeclaredProperty> &properties,
                                                              const std::vector<VelMorlDeclaredSignal> &signals);
// The value a declared property of the type starts with (and returns to on reset).
VelVariant velMorlDeclaredDefault(int typeId);
