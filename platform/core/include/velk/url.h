#pragma once

#include <string>
#include <string_view>

#include <velk/global.h>

// A URL split into its parts: scheme ":" ["//" authority] path ["?" query] ["#" fragment]. A text without a
// valid scheme is a relative reference. The path is kept percent-encoded; path(Decoded) resolves every
// valid escape. Schemes in use: "file", "velres" (resources, "velres:/dir/file"), and plain relative
// references.
class VEL_EXPORT VelUrl
{
public:
    enum PathForm { Encoded, Decoded };

    VelUrl() = default;
    explicit VelUrl(std::string_view text);
    // "file:///abs/path" for an absolute path, "file:rel/path" for a relative one; characters that would
    // end the path or that a URL cannot hold are percent-encoded.
    static VelUrl fromLocalFile(std::string_view path);

    bool isValid() const { return !m_text.empty(); }
    bool isEmpty() const { return m_text.empty(); }
    bool isRelative() const { return m_scheme.empty(); }
    // Schemes are kept as written; this test, like the RFC, ignores their case.
    bool isLocalFile() const;

    // Lower case, as schemes compare case-insensitively.
    const std::string &scheme() const { return m_scheme; }
    const std::string &authority() const { return m_authority; }
    std::string path(PathForm form = Encoded) const;
    const std::string &query() const { return m_query; }
    const std::string &fragment() const { return m_fragment; }
    bool hasAuthority() const { return m_hasAuthority; }
    bool hasQuery() const { return m_hasQuery; }
    bool hasFragment() const { return m_hasFragment; }

    // The local file path of a file URL (decoded; "//host/path" for a host other than "localhost"), else
    // empty.
    std::string toLocalFile() const;
    // The normalised text: the scheme in lower case, percent-escapes in upper-case hex, the parts
    // recomposed.
    const std::string &toString() const { return m_text; }
    // The reference resolved against this URL as base (RFC 3986, section 5.2).
    VelUrl resolved(const VelUrl &relative) const;

    // Resolves every "%XX" escape; an invalid one ("%zz", a trailing "%") stays as it is.
    static std::string percentDecoded(std::string_view text);

    bool operator==(const VelUrl &other) const { return m_text == other.m_text; }

private:
    void rebuild();

    std::string m_text;
    std::string m_scheme;
    std::string m_authority;
    std::string m_path;
    std::string m_query;
    std::string m_fragment;
    bool m_hasAuthority = false;
    bool m_hasQuery = false;
    bool m_hasFragment = false;
};
