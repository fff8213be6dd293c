#pragma once

#include <string>
#include <string_view>

// FreeType faces opened once per (file, face index) and kept, with per-size metrics and advances, since
// text measurement runs for every text item and binding that reads a width.
namespace VelFontFaces {

double height(const std::string &file, int faceIndex, double pixelSize);
double horizontalAdvance(const std::string &file, int faceIndex, double pixelSize, std::string_view utf8);
// Closes every face; the font configuration changed, so files may have gone.
void clear();

} // namespace VelFontFaces
