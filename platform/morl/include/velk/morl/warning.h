#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <velk/global.h>
#include <velk/variant.h>

class VelObject;

// Where in a document an object was declared. Line and column count from 1; line 0 means unknown.
struct VelMorlObjectLocation
{
    std::string url;
    int line = 0;
    int column = 0;

    bool isValid() const { return line > 0; }
};

// The runtime records the declaration of each object it creates; the record goes with the object.
VEL_EXPORT void velMorlSetObjectLocation(const VelObject *object, std::string_view url, int line, int column);
// The recorded location, or an invalid one.
VEL_EXPORT VelMorlObjectLocation velMorlObjectLocation(const VelObject *object);

// A place as the engine's messages name it: "PATH:LINE:COLUMN" for a file on disk, else "URL:LINE:COLUMN".
VEL_EXPORT std::string velMorlLocationText(std::string_view url, int line, int column);

// An object's type as messages name it: as its document wrote it ("Button"), else the name documents know
// its class by ("Item"), else its class name.
VEL_EXPORT std::string velMorlObjectTypeName(const VelObject &object);

// A warning about an object on the general message log: "PLACE: message", the object's place as
// velMorlLocationText gives it, or the message alone when the object's place is not known.
VEL_EXPORT void velMorlObjectWarning(const VelObject *object, std::string_view message);

// The engine's warning about an object, on the general message log at warning level: the object's location
// as velMorlLocationText gives it, and ':' when known, then each item, every one of these followed by one
// blank. Strings are written as they are, numbers as the script language writes them, other values as their
// text (an invalid variant as "undefined", an object as its type). So "unknown Estrel.", "accent",
// " value: ", 25 give "PATH:LINE:COLUMN: unknown Estrel. accent  value:  25 ".
VEL_EXPORT void morlWarning(const VelObject *object, std::initializer_list<VelVariant> items);
