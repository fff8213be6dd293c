#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class VelColor;
class VelVariant;

namespace VelMorlValuePrivate {
// How deep arrays nest in the text or variants made from them: deeper ones would exhaust the stack of the
// walks that make them (their text is then too long, their conversion fails, their print form "[...]").
constexpr std::size_t maxArrayNesting = 1000;
// The text of a value-type variant: as the script language's ToString gives it, or as the runner prints it.
// The two differ only for colours: "#rrggbb"/"#aarrggbb" against "#AARRGGBB".
enum class VariantTextForm { Script, Print };
void appendVariantText(std::string &out, const VelVariant &variant, VariantTextForm form);
void appendColorText(std::string &out, const VelColor &color, VariantTextForm form);
// text in double quotes, with the escapes of JSON.
void appendJsonQuoted(std::string &out, std::string_view text);
} // namespace VelMorlValuePrivate
