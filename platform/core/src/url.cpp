/*
 * Splits URL text into scheme, authority, path, query and fragment, and builds new URLs from local
 * paths or by resolving a relative reference as RFC 3986 describes. The components are held
 * percent-encoded and are decoded only when a caller asks for the decoded path or a local file
 * name. The full text is derived from them by rebuild(), so code that sets components must call it
 * last. Separate flags tell an empty authority, query or fragment from an absent one.
 */
#include <velk/url.h>

#include <algorithm>

#include "ascii.h"

namespace {

bool isEscapeAt(std::string_view text, std::size_t at)
{
    // A "%" without two hex digits after it, as in "50%" or "%zz", is ordinary text rather than an
    // error.
    return at + 2 < text.size() && text[at] == '%' && velHexDigitValue(text[at + 1]) >= 0 &&
           velHexDigitValue(text[at + 2]) >= 0;
}

// Upper-case hex in every valid escape, the one spelling RFC 3986 (6.2.2.1) calls normal.
std::string withNormalEscapes(std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i + 2 < out.size(); ++i) {
        if (isEscapeAt(out, i)) {
            out[i + 1] = velUpperHexDigits[velHexDigitValue(out[i + 1])];
            out[i + 2] = velUpperHexDigits[velHexDigitValue(out[i + 2])];
            i += 2;
        }
    }
    return out;
}

bool isSchemeChar(char c, bool first)
{
    const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first)
        return alpha;
    return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool isValidScheme(std::string_view scheme)
{
    if (scheme.empty())
        return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (!isSchemeChar(scheme[i], i == 0))
            return false;
    }
    return true;
}

// Drops the last segment of out together with the "/" before it (RFC 3986, 5.2.4, steps C and D).
void dropLastSegment(std::string &out)
{
    const std::size_t slash = out.rfind('/');
    out.erase(slash == std::string::npos ? 0 : slash);
}

// Moves segments from in to out one at a time, each with the slash before it. For "/a/b/../c", out
// grows to "/a/b", "/../" cuts it back to "/a", and "/c" makes it "/a/c".
std::string removeDotSegments(std::string_view in)
{
    std::string out;
    while (!in.empty()) {
        if (in.starts_with("../")) {
            in.remove_prefix(3);
        } else if (in.starts_with("./")) {
            in.remove_prefix(2);
        } else if (in.starts_with("/./")) {
            in.remove_prefix(2);
        } else if (in == "/.") {
            in = "/";
        } else if (in.starts_with("/../")) {
            in.remove_prefix(3);
            dropLastSegment(out);
        } else if (in == "/..") {
            in = "/";
            dropLastSegment(out);
        } else if (in == "." || in == "..") {
            in = {};
        } else {
            // The search starts at 1 so that a leading slash belongs to the segment; this also
            // means that at least one character is consumed.
            std::size_t end = in.find('/', 1);
            if (end == std::string_view::npos)
                end = in.size();
            out.append(in.substr(0, end));
            in.remove_prefix(end);
        }
    }
    return out;
}

// Escaping "%" lets a name such as "a%20b" survive the decoding in toLocalFile(). Bytes from 0x80
// up are left as they are.
bool needsEscapeInLocalPath(unsigned char c) { return c <= 0x20 || c == 0x7f || c == '%' || c == '?' || c == '#'; }

} // namespace

// The parser keeps the scheme's case, so "FILE:" has to match here too.
bool VelUrl::isLocalFile() const { return velAsciiEqualsIgnoringCase(m_scheme, "file"); }

VelUrl::VelUrl(std::string_view text)
{
    std::string_view rest = text;
    // A colon ends a scheme only when it comes before any "/", "?" or "#": "a/b:c" is all path,
    // and so is "1a:b", as a scheme starts with a letter.
    const std::size_t colon = rest.find_first_of(":/?#");
    if (colon != std::string_view::npos && rest[colon] == ':' && isValidScheme(rest.substr(0, colon))) {
        // Kept as written: consumers such as the compiled-document lookup compare schemes exactly.
        m_scheme = std::string(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    if (rest.starts_with("//")) {
        m_hasAuthority = true;
        const std::size_t end = std::min(rest.find_first_of("/?#", 2), rest.size());
        m_authority = withNormalEscapes(rest.substr(2, end - 2));
        rest.remove_prefix(end);
    }
    const std::size_t pathEnd = std::min(rest.find_first_of("?#"), rest.size());
    m_path = withNormalEscapes(rest.substr(0, pathEnd));
    rest.remove_prefix(pathEnd);
    if (rest.starts_with('?')) {
        m_hasQuery = true;
        const std::size_t end = std::min(rest.find('#'), rest.size());
        m_query = withNormalEscapes(rest.substr(1, end - 1));
        rest.remove_prefix(end);
    }
    if (rest.starts_with('#')) {
        m_hasFragment = true;
        m_fragment = withNormalEscapes(rest.substr(1));
    }
    rebuild();
}

VelUrl VelUrl::fromLocalFile(std::string_view path)
{
    VelUrl url;
    if (path.empty())
        return url;
    url.m_scheme = "file";
    url.m_hasAuthority = path.front() == '/';
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (needsEscapeInLocalPath(byte)) {
            url.m_path.push_back('%');
            url.m_path.push_back(velUpperHexDigits[byte >> 4]);
            url.m_path.push_back(velUpperHexDigits[byte & 0xf]);
        } else {
            url.m_path.push_back(c);
        }
    }
    url.rebuild();
    return url;
}

std::string VelUrl::path(PathForm form) const { return form == Decoded ? percentDecoded(m_path) : m_path; }

std::string VelUrl::toLocalFile() const
{
    if (!isLocalFile())
        return {};
    std::string local;
    // A host other than localhost is kept as a prefix: authority "srv" with path "/x" gives
    // "//srv/x". Query and fragment are ignored.
    if (!m_authority.empty() && m_authority != "localhost") {
        local = "//";
        local += percentDecoded(m_authority);
    }
    local += percentDecoded(m_path);
    return local;
}

// Against a base with path "/a/b" and query "q", the reference "c" gives path "/a/c" without a
// query, "?x" gives "/a/b?x", and an empty one gives "/a/b?q". The fragment comes from the
// reference alone, even when it has none.
VelUrl VelUrl::resolved(const VelUrl &relative) const
{
    const VelUrl &r = relative;
    VelUrl t;
    if (!r.m_scheme.empty()) {
        t = r;
        t.m_path = removeDotSegments(r.m_path);
    } else {
        if (r.m_hasAuthority) {
            t.m_hasAuthority = true;
            t.m_authority = r.m_authority;
            t.m_path = removeDotSegments(r.m_path);
            t.m_hasQuery = r.m_hasQuery;
            t.m_query = r.m_query;
        } else {
            if (r.m_path.empty()) {
                t.m_path = m_path;
                const VelUrl &q = r.m_hasQuery ? r : *this;
                t.m_hasQuery = q.m_hasQuery;
                t.m_query = q.m_query;
            } else {
                if (r.m_path.front() == '/') {
                    t.m_path = removeDotSegments(r.m_path);
                } else if (m_hasAuthority && m_path.empty()) {
                    // Without the slash the first segment would run into the authority when the
                    // text is rebuilt.
                    t.m_path = removeDotSegments("/" + r.m_path);
                } else {
                    // Replaces what follows the base's last slash: "/a/b" with "../c" merges to
                    // "/a/../c", which reduces to "/c".
                    const std::size_t slash = m_path.rfind('/');
                    const std::string merged =
                        (slash == std::string::npos ? std::string() : m_path.substr(0, slash + 1)) + r.m_path;
                    t.m_path = removeDotSegments(merged);
                }
                t.m_hasQuery = r.m_hasQuery;
                t.m_query = r.m_query;
            }
            t.m_hasAuthority = m_hasAuthority;
            t.m_authority = m_authority;
        }
        t.m_scheme = m_scheme;
    }
    t.m_hasFragment = r.m_hasFragment;
    t.m_fragment = r.m_fragment;
    t.rebuild();
    return t;
}

std::string VelUrl::percentDecoded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One pass only: "%2541" becomes "%41", not "A", because the produced "%" is not looked at
        // again.
        if (isEscapeAt(text, i)) {
            out.push_back(char(velHexDigitValue(text[i + 1]) << 4 | velHexDigitValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void VelUrl::rebuild()
{
    m_text.clear();
    if (!m_scheme.empty()) {
        m_text += m_scheme;
        m_text += ':';
    }
    if (m_hasAuthority) {
        m_text += "//";
        m_text += m_authority;
    } else if (m_path.starts_with("//")) {
        // Without this the path's first segment would read back as an authority.
        m_text += "/.";
    }
    m_text += m_path;
    if (m_hasQuery) {
        m_text += '?';
        m_text += m_query;
    }
    if (m_hasFragment) {
        m_text += '#';
        m_text += m_fragment;
    }
}
