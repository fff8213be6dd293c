#pragma once

#include <string>

#include <velk/global.h>
#include <velk/variant.h>

class VelObject;
class VelMorlComponent;

// Context names: names that a component offers to every object it makes, which the bindings of that object
// (and of the objects declared inside it) read as unqualified names, and which can then be set per object;
// a binding that reads one is evaluated again when it changes on its own object only.
//
// An unqualified name in a binding is looked up, in this order: the code's locals; the properties, methods and
// functions declared on the binding's object; the ids of the document and of the documents its components come
// from; the built-in members of the object's type; the members of the document root; `parent`; types and
// import qualifiers; the globals (Math, console, undefined, NaN, Infinity, parseInt, ...). Only a name that none
// of these answers, in a component's content, is a context name: a property of the object or of the root, an
// id or a global of the same name shadows it, so that the common names stay resolved when the document is
// compiled. At run time a context name is looked up among the names offered to the component that made the
// object, then among those a view hands to create() (component.h), outwards through the components the
// object's component was declared in; a name found nowhere is "ReferenceError: NAME is not defined".
//
// Offered names do not reach further in: an object made from another component (one declared inside the
// object, say) sees only the names offered to its own component. Offered names apply to bound documents
// (`pragma ComponentBehavior: Bound`) as well. The interpreter and the native binding functions resolve them
// alike.

// Every object that component makes from now on has the name, at initial (an invalid variant: undefined), in its
// bindings' scope. Offering a name again replaces its initial value for the objects made after.
VEL_EXPORT void velMorlOfferContextName(VelMorlComponent *component, const std::string &name,
                                        const VelVariant &initial);

// Sets the name on an object made from such a component (or declared inside one, which shares its names):
// the bindings of that object tree that read it are evaluated again when the value changes. False, with a
// warning located at the object, when the object has no such name.
VEL_EXPORT bool velMorlSetContextName(VelObject *object, const std::string &name, const VelVariant &value);

// The name's value on the object; an invalid variant when the object has no such name.
VEL_EXPORT VelVariant velMorlContextName(const VelObject *object, const std::string &name);
