#pragma once

#include <functional>
#include <string>

#include <velk/global.h>
#include <velk/morl/value.h>

class VelObject;

// How the print form names an object: the type name a document uses for it and its id (empty when it has
// none). Supplied by the engine, which knows both.
struct VelMorlObjectLabel
{
    std::string typeName;
    std::string id;
};
// An empty namer labels objects with their class name and no id.
using VelMorlObjectNamer = std::function<VelMorlObjectLabel(const VelObject &)>;

// The value as the runner prints it:
//   numbers       as the language prints them, except that negative zero prints "-0"
//   strings       JSON-quoted: \" \\ \b \f \n \r \t, other control characters as \u00XX, broken UTF-8 as
//                 \ufffd (one per maximal broken sequence), the rest as is
//   booleans      true, false; null; undefined
//   objects       TYPE or TYPE#id, from the namer
//   callables     function NAME
//   arrays        [a,b] with the elements in these same forms ("[...]" for an array inside itself)
//   colours       #AARRGGBB in upper-case hex; the invalid colour "invalid"
//   URLs          their text, with controls and broken UTF-8 percent-encoded (%XX per byte)
//   fonts         font("Family",12px,400) with the unset parts left out and ",italic" when italic
//   other types   the variant's text, else the type name
VEL_EXPORT std::string velMorlPrintForm(const VelMorlValue &value, const VelMorlObjectNamer &namer = {});
