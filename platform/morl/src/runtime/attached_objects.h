#pragma once

class VelObject;
struct VelMorlTypeEntry;

// The attached object of the type for the object: one per object and attached type, made on first use by
// the type's attached-object factory, as a child of the object. Null when the type offers none, or when the
// factory gives none.
VelObject *velMorlAttachedObject(VelObject *object, const VelMorlTypeEntry *type);
