/*
 * Defines the big-endian layout of the tree, names and data tables, with helpers that read and
 * append its fields. What appendU16() and appendU32() write, readU16() and readU32() give back on
 * any host.
 */
#pragma once

// Byte layout shared by the reader and the builder of resource-tree tables (see <velk/resource_tree.h>).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace VelResourceFormat {

// Four bytes of magic, then a 32-bit count.
inline constexpr std::size_t HeaderSize = 8;
inline constexpr std::size_t NodeSize = 16;
inline constexpr std::size_t NameLengthSize = 2;
inline constexpr std::size_t DataLengthSize = 4;

inline constexpr unsigned char TreeMagic[4] = {'V', 'R', 'T', 'R'};
inline constexpr unsigned char NamesMagic[4] = {'V', 'R', 'N', 'M'};
inline constexpr unsigned char DataMagic[4] = {'V', 'R', 'D', 'T'};

// Offsets of a node's fields.
inline constexpr std::size_t NodeName = 0;
inline constexpr std::size_t NodeFlags = 4;
inline constexpr std::size_t NodeReserved = 6;
// In a directory, A is the number of children and B the index of the first; in a file, A is an
// offset into the data table and B is zero.
inline constexpr std::size_t NodeA = 8;
inline constexpr std::size_t NodeB = 12;

inline constexpr std::uint16_t DirectoryFlag = 0x0001;
inline constexpr std::uint16_t PackedFlag = 0x0002;

inline std::uint16_t readU16(const unsigned char *p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

inline std::uint32_t readU32(const unsigned char *p)
{
    // Widened before shifting, since a byte of 0x80 or more shifted by 24 would not fit a signed
    // int. The caller must ensure four readable bytes.
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

inline void appendU16(std::vector<unsigned char> &out, std::uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

inline void appendU32(std::vector<unsigned char> &out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

inline void appendBytes(std::vector<unsigned char> &out, std::span<const unsigned char> bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

} // namespace VelResourceFormat
