#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Layout constants and byte codecs of the compiled-unit format (see velk/morl/compiled_unit.h).
namespace VelMorlUnitFormat {

inline constexpr char magic[8] = {'M', 'O', 'R', 'L', 'U', 'N', 'I', 'T'};
inline constexpr std::uint32_t version = 1;
inline constexpr std::size_t sizeOffset = 12;
inline constexpr std::size_t checksumOffset = 16;
inline constexpr std::size_t headerSize = 20;

constexpr std::uint32_t tag(const char (&name)[5])
{
    return std::uint32_t(std::uint8_t(name[0])) | std::uint32_t(std::uint8_t(name[1])) << 8 |
           std::uint32_t(std::uint8_t(name[2])) << 16 | std::uint32_t(std::uint8_t(name[3])) << 24;
}
inline constexpr std::uint32_t stringsTag = tag("STRS");
inline constexpr std::uint32_t documentTag = tag("DOCU");
inline constexpr std::uint32_t importsTag = tag("IMPS");
inline constexpr std::uint32_t pragmasTag = tag("PRAG");
inline constexpr std::uint32_t exprsTag = tag("EXPR");
inline constexpr std::uint32_t stmtsTag = tag("STMT");
inline constexpr std::uint32_t functionsTag = tag("FUNC");
inline constexpr std::uint32_t listsTag = tag("LIST");
inline constexpr std::uint32_t treeTag = tag("TREE");

// Member flags.
inline constexpr std::uint8_t memberDefault = 1;
inline constexpr std::uint8_t memberRequired = 2;
inline constexpr std::uint8_t memberReadonly = 4;
inline constexpr std::uint8_t memberHasBinding = 8;
inline constexpr std::uint8_t memberHasObject = 16;

inline std::uint32_t load32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
inline void store32(unsigned char *p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// CRC-32 of the bytes after the header.
std::uint32_t checksum(std::span<const unsigned char> unit);

class Writer
{
public:
    std::vector<unsigned char> bytes;

    void u8(std::uint8_t v) { bytes.push_back(v); }
    void u32(std::uint32_t v)
    {
        const std::size_t at = bytes.size();
        bytes.resize(at + 4);
        store32(bytes.data() + at, v);
    }
    void i32(std::int32_t v) { u32(std::uint32_t(v)); }
    void f64(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        u32(std::uint32_t(bits));
        u32(std::uint32_t(bits >> 32));
    }
    void text(std::string_view s)
    {
        u32(std::uint32_t(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    // Starts a section; end it with endSection(returned offset).
    std::size_t beginSection(std::uint32_t sectionTag)
    {
        u32(sectionTag);
        u32(0);
        return bytes.size();
    }
    void endSection(std::size_t start) { store32(bytes.data() + start - 4, std::uint32_t(bytes.size() - start)); }
};

// Reads within a byte range; the first read past its end fails the reader, and every later read gives 0.
class Reader
{
public:
    Reader(const unsigned char *begin, const unsigned char *end, std::size_t baseOffset)
        : m_p(begin), m_end(end), m_base(baseOffset), m_begin(begin)
    {}

    bool ok() const { return !m_failed; }
    bool atEnd() const { return m_p == m_end; }
    std::size_t remaining() const { return std::size_t(m_end - m_p); }
    // The unit offset of the next byte, for messages.
    std::size_t offset() const { return m_base + std::size_t(m_p - m_begin); }

    std::uint8_t u8()
    {
        if (!take(1))
            return 0;
        return m_p[-1];
    }
    std::uint32_t u32()
    {
        if (!take(4))
            return 0;
        return load32(m_p - 4);
    }
    std::int32_t i32() { return std::int32_t(u32()); }
    double f64()
    {
        const std::uint64_t low = u32();
        const std::uint64_t high = u32();
        return std::bit_cast<double>(low | high << 32);
    }
    std::string_view text()
    {
        const std::uint32_t size = u32();
        if (!take(size))
            return {};
        return {reinterpret_cast<const char *>(m_p - size), size};
    }
    // A reader over the next size bytes, which this one skips.
    Reader sub(std::uint32_t size)
    {
        const std::size_t at = offset();
        if (!take(size))
            return Reader(m_p, m_p, at);
        return Reader(m_p - size, m_p, at);
    }
    // A count of items of at least itemSize bytes each: fails when they cannot fit, so that a bad count
    // never makes the reader allocate for items that are not there.
    std::uint32_t count(std::size_t itemSize)
    {
        const std::uint32_t n = u32();
        if (n > remaining() / itemSize)
            m_failed = true;
        return m_failed ? 0 : n;
    }
    void fail() { m_failed = true; }

private:
    bool take(std::size_t n)
    {
        if (m_failed || n > remaining()) {
            m_failed = true;
            return false;
        }
        m_p += n;
        return true;
    }

    const unsigned char *m_p;
    const unsigned char *m_end;
    std::size_t m_base;
    const unsigned char *m_begin;
    bool m_failed = false;
};

} // namespace VelMorlUnitFormat
