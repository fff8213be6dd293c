#pragma once

#include <string>
#include <vector>

class VelMetaObject;
class VelObject;
class VelMorlListPropertyBase;
class VelVariant;

// How the engine fills a property, from its type.
enum class VelMorlPropertyShape {
    Value,       // a value: numbers, text, colours, value types, enumerations
    Object,      // a pointer to an object of a class
    Component,   // a VelMorlComponent pointer: objects assigned to it become components
    ObjectList,  // a VelMorlListProperty<T>: objects are appended
    VariantList, // a list declared in a document (list<T>)
    Variant,     // any value (var)
};

VelMorlPropertyShape velMorlPropertyShape(int typeId);
// The class of the objects a property of the type holds (Object and ObjectList), or null.
const VelMetaObject *velMorlPropertyObjectClass(int typeId);
// The type as documents name it: "real", "int", "bool", "string", "color", "url", "font", "var", "list",
// the class name of an object type.
std::string velMorlTypeDisplayName(int typeId);
// The list that a VelMorlListProperty value (read from a property of an ObjectList shape) stands for; the owner
// keeps the list, the value only reaches it.
const VelMorlListPropertyBase &velMorlList(const VelVariant &listValue);
// Its objects.
std::vector<VelObject *> velMorlListItems(const VelVariant &listValue);
