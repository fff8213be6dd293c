#include "modules/shared_library_check.h"

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

#if UINTPTR_MAX > 0xffffffffu
using ElfHeader = Elf64_Ehdr;
using ProgramHeader = Elf64_Phdr;
constexpr unsigned char nativeClass = ELFCLASS64;
#else
using ElfHeader = Elf32_Ehdr;
using ProgramHeader = Elf32_Phdr;
constexpr unsigned char nativeClass = ELFCLASS32;
#endif

// Whether [offset, offset + length) lies within a file of the size, without overflowing.
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size)
{
    return offset <= size && length <= size - offset;
}

constexpr const char *incomplete = "is not a complete shared library";

} // namespace

std::optional<std::string> velMorlSharedLibraryFault(const std::string &path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
        return std::nullopt;
    if (!std::filesystem::is_regular_file(status))
        return "is not a regular file";
    const std::uint64_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in)
        return std::nullopt;

    unsigned char ident[EI_NIDENT] = {};
    in.read(reinterpret_cast<char *>(ident), EI_NIDENT);
    if (std::uint64_t(in.gcount()) < SELFMAG || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return "is not a shared library";
    if (ident[EI_CLASS] != nativeClass)
        return std::nullopt;
    ElfHeader header;
    in.seekg(0);
    if (!in.read(reinterpret_cast<char *>(&header), sizeof header))
        return incomplete;
    if (header.e_type != ET_DYN)
        return "is not a shared library";
    if (header.e_phentsize != sizeof(ProgramHeader) ||
        !within(header.e_phoff, std::uint64_t(header.e_phnum) * sizeof(ProgramHeader), size))
        return incomplete;

    std::vector<ProgramHeader> segments(header.e_phnum);
    in.seekg(std::streamoff(header.e_phoff));
    if (!in.read(reinterpret_cast<char *>(segments.data()), std::streamsize(segments.size() * sizeof(ProgramHeader))))
        return incomplete;
    for (const ProgramHeader &segment : segments)
        if (!within(segment.p_offset, segment.p_filesz, size))
            return incomplete;
    return std::nullopt;
}
