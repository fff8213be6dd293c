#pragma once

#include <string>
#include <string_view>

#include <velk/url.h>
#include <velk/variant.h>
#include <velk/morl/ast.h>
#include <velk/morl/value.h>

class VelObject;
class VelMetaProperty;
class VelMorlPropertyValueInterceptor;
class VelMorlBindingContext;

// Where an assignment stands in a document: relative URLs resolve against url, warnings carry the place.
struct VelMorlAssignSite
{
    const VelUrl *url = nullptr;
    VelMorlLocation loc;
    // Where the text stands when it is not in the document at url (evaluated text).
    const char *source = nullptr;
    // When set, a value that cannot be assigned is reported here instead of warned: the caller fails with it.
    std::string *unassignable = nullptr;

    // "PLACE" of the site, and "PLACE: MESSAGE" of the context's pending error, at the place the code that
    // failed gave (a statement of a function), else at the site.
    std::string locationText() const;
    std::string errorText(const VelMorlBindingContext &ctx) const;
    // Warns of the message at the site, or hands it to unassignable.
    void reportUnassignable(std::string message) const;
};

// The script value of a property, read without tracking.
VelMorlValue velMorlReadProperty(const VelObject *object, const VelMetaProperty &property);

// The value converted for a property of the type, as assignments convert it: int as ToInt32, real and the
// other numbers from numbers and booleans only, bool by truthiness, string from any value by ToString (null as
// "null", an object as its class name), colours from colours and colour text, URLs from URLs and text (resolved
// against base), enumerations from numbers and key names, objects from objects of the class or null, var from
// anything. False when the value cannot convert.
bool velMorlConvertForProperty(const VelMorlValue &value, const VelMetaProperty &property, const VelUrl *base,
                               VelVariant &out);
// "Unable to assign VALUE-TYPE to PROPERTY-TYPE"
std::string velMorlConversionMessage(const VelMorlValue &value, int typeId);
// The value's type as messages name it: "number", "string", "[undefined]", an object's type, ...
std::string velMorlValueTypeName(const VelMorlValue &value);

// Assigns to the property of target (or to a field of its value type), as bindings and script do:
// undefined resets the property (its reset, else the type's default value); a value that cannot convert is
// warned about with the site's location and changes nothing; an interceptor on the property receives the
// converted value instead of the property. List properties take an array of objects (or one) in place of
// their contents. False when nothing could be assigned.
bool velMorlAssignProperty(VelObject *target, const VelMetaProperty &property, std::string_view field,
                           const VelMorlValue &value, const VelMorlAssignSite &site);
// Appends an object to a list property (a VelMorlListProperty, or a list a document declares), or sets a
// singular property to it. False when the object cannot join: not of the list's element class, say. A
// VelMorlListProperty's notify signal is emitted after the append unless its owner takes appends itself.
bool velMorlAppendToList(VelObject *target, const VelMetaProperty &property, VelObject *item);
// Writes an already converted value, bypassing interceptors.
void velMorlWriteConverted(VelObject *target, const VelMetaProperty &property, const VelVariant &value);

// From now on, assignments to the property go to the interceptor, until interceptorObject is destroyed.
void velMorlSetInterceptor(VelObject *target, int propertyIndex, VelMorlPropertyValueInterceptor *interceptor,
                           VelObject *interceptorObject);
