#pragma once

#include <optional>
#include <string_view>

#include <velk/variant.h>
#include <velk/morl/value.h>

// Members of value types that documents read and set one at a time (`font.pixelSize`): a font's family,
// pixelSize, pointSize, weight, italic and bold; a colour's r, g, b and a (0 to 1).
bool velMorlValueTypeHasField(int typeId, std::string_view field);
// The meta-type a field converts to; UnknownType when there is no such field.
int velMorlValueTypeFieldType(int typeId, std::string_view field);
// The meta-type of a value-type value (a colour or a variant), else UnknownType.
int velMorlValueTypeOf(const VelMorlValue &value);
// The field's value; none when the value has no such field.
std::optional<VelMorlValue> velMorlReadValueField(const VelMorlValue &value, std::string_view field);
// Sets the field (converted as an assignment to its type would be); false when it has no such field.
bool velMorlWriteValueField(VelVariant &value, std::string_view field, const VelMorlValue &fieldValue);
