#pragma once

#include <string>
#include <string_view>

#include <velk/global.h>

// Raw bytes, kept apart from text so that a variant can tell the two types apart.
class VEL_EXPORT VelByteArray
{
public:
    VelByteArray() = default;
    explicit VelByteArray(std::string bytes) : m_bytes(std::move(bytes)) {}
    VelByteArray(const char *data, std::size_t size) : m_bytes(data, size) {}

    const char *data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.empty(); }
    const std::string &toStdString() const { return m_bytes; }
    std::string_view view() const { return m_bytes; }

    bool operator==(const VelByteArray &) const = default;

private:
    std::string m_bytes;
};
