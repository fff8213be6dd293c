#include <velk/morl/compiled_unit.h>

#include <algorithm>

#include <zlib.h>

#include "units/compiled_unit_format.h"

using namespace VelMorlUnitFormat;

std::uint32_t VelMorlUnitFormat::checksum(std::span<const unsigned char> unit)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    std::span<const unsigned char> rest = unit.subspan(headerSize);
    // zlib takes lengths as uInt.
    while (!rest.empty()) {
        const std::size_t n = std::min<std::size_t>(rest.size(), 1u << 30);
        crc = crc32(crc, rest.data(), uInt(n));
        rest = rest.subspan(n);
    }
    return std::uint32_t(crc);
}

void velMorlSealCompiledUnit(std::span<unsigned char> unit)
{
    if (unit.size() < headerSize)
        return;
    store32(unit.data() + sizeOffset, std::uint32_t(unit.size()));
    store32(unit.data() + checksumOffset, checksum(unit));
}

std::size_t velMorlCompiledUnitSize(const unsigned char *unit)
{
    // Byte by byte, so that a short block that is no unit is not read past its first difference.
    for (std::size_t i = 0; i < sizeof magic; ++i)
        if (unit[i] != static_cast<unsigned char>(magic[i]))
            return 0;
    if (load32(unit + sizeof magic) != version)
        return headerSize;
    return load32(unit + sizeOffset);
}
