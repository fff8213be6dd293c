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
// the display name of an object type's class, "list<Item>" for a list of objects.
std::string velMorlTypeDisplayName(int typeId);
// A class as documents name it: the element name of the class or of its nearest registered base ("Item" for
// VelSkivItem and for a class a document derives from it), else its class name.
std::string velMorlClassDisplayName(const VelMetaObject *metaObject);
// The list that a VelMorlListProperty value (read from a property of an ObjectList shape) stands for; the owner
// keeps the list, the value only reaches it.
const VelMorlListPropertyBase &velMorlList(const VelVariant &listValue);
// Its objects.
std::vector<VelObject *> velMorlListItems(const VelVariant &listValue);
