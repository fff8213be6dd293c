/*
 * Checks how VelUrl splits, decodes, resolves and converts URLs, mostly from tables of literal
 * text. A test walks each table and puts the row's input in a scoped trace, so that a failure
 * names its row. The checks are non-fatal, so one bad row does not hide the rest. Several tests
 * also read the produced text back in, to show that text and parts agree.
 */
#include <gtest/gtest.h>

#include <velk/url.h>

namespace {

// The flags tell an absent part from an empty one: "x:?#" has a query and a fragment, both empty,
// while "x:" would have neither.
struct ParseCase
{
    std::string_view text;
    std::string_view scheme;
    bool hasAuthority;
    std::string_view authority;
    std::string_view path;
    bool hasQuery;
    std::string_view query;
    bool hasFragment;
    std::string_view fragment;
    // What toString() must give. It differs from the input only where a well-formed escape has
    // lower-case digits.
    std::string_view normalised;
};

// A scheme needs a leading letter and a colon before any slash, so "1a:b", ":foo" and "a/b:c" are
// all path, while "c:/x" has the scheme "c". The first "#" ends the search for a query, which
// leaves "f?g" whole as a fragment. Letter case in scheme and host is kept.
const ParseCase parseCases[] = {
    {"velres:/a/b/c.morl", "velres", false, "", "/a/b/c.morl", false, "", false, "", "velres:/a/b/c.morl"},
    {"file:///abs/path", "file", true, "", "/abs/path", false, "", false, "", "file:///abs/path"},
    {"http://h:80/p?q=1#f", "http", true, "h:80", "/p", true, "q=1", true, "f", "http://h:80/p?q=1#f"},
    {"HTTP://Host/p", "HTTP", true, "Host", "/p", false, "", false, "", "HTTP://Host/p"},
    {"c:/x", "c", false, "", "/x", false, "", false, "", "c:/x"},
    {"a+b-c.d:x", "a+b-c.d", false, "", "x", false, "", false, "", "a+b-c.d:x"},
    {"a/b:c", "", false, "", "a/b:c", false, "", false, "", "a/b:c"},
    {"1a:b", "", false, "", "1a:b", false, "", false, "", "1a:b"},
    {":foo", "", false, "", ":foo", false, "", false, "", ":foo"},
    {"d.png", "", false, "", "d.png", false, "", false, "", "d.png"},
    {"?q", "", false, "", "", true, "q", false, "", "?q"},
    {"#f?g", "", false, "", "", false, "", true, "f?g", "#f?g"},
    {"x:?#", "x", false, "", "", true, "", true, "", "x:?#"},
    {"s://", "s", true, "", "", false, "", false, "", "s://"},
    {"s:p%2fq%zz%", "s", false, "", "p%2Fq%zz%", false, "", false, "", "s:p%2Fq%zz%"},
    {"", "", false, "", "", false, "", false, "", ""},
};

TEST(VelUrlTest, SplitsIntoParts)
{
    for (const ParseCase &c : parseCases) {
        SCOPED_TRACE(std::string(c.text));
        const VelUrl url(c.text);
        EXPECT_EQ(url.scheme(), c.scheme);
        // Relative means having no scheme; an authority or a leading slash in the path does not
        // matter.
        EXPECT_EQ(url.isRelative(), c.scheme.empty());
        EXPECT_EQ(url.hasAuthority(), c.hasAuthority);
        EXPECT_EQ(url.authority(), c.authority);
        // Without an argument, path() keeps escapes and only raises their digits to upper case:
        // "p%2fq%zz%" reads as "p%2Fq%zz%". Decoding here would turn the escaped slash into a
        // separator.
        EXPECT_EQ(url.path(), c.path);
        EXPECT_EQ(url.hasQuery(), c.hasQuery);
        EXPECT_EQ(url.query(), c.query);
        EXPECT_EQ(url.hasFragment(), c.hasFragment);
        EXPECT_EQ(url.fragment(), c.fragment);
        EXPECT_EQ(url.toString(), c.normalised);
        // Malformed escapes and missing schemes do not make a URL invalid; in this table only the
        // empty text does.
        EXPECT_EQ(url.isValid(), !c.text.empty());
    }
}

struct DecodeCase
{
    std::string_view encoded;
    std::string_view decoded;
};

// Decoding is a single pass from left to right, and a "%" without two hex digits after it stays.
// In "%%41" the first "%" is kept and "%41" becomes "A", giving "%A". In "%4%41" the result "%4A"
// is not decoded again. The last row passes a length because its decoded text is one NUL byte,
// which would otherwise end the literal at once.
const DecodeCase decodeCases[] = {
    {"/a%2Fb", "/a/b"},
    {"/a%2fb", "/a/b"},
    {"%41%42c", "ABc"},
    {"%c3%a9", "\xc3\xa9"},
    {"%zz", "%zz"},
    {"a%", "a%"},
    {"a%4", "a%4"},
    {"%%41", "%A"},
    {"%4%41", "%4A"},
    {"100%25", "100%"},
    {"%00", std::string_view("\0", 1)},
};

TEST(VelUrlTest, DecodesPathEscapes)
{
    for (const DecodeCase &c : decodeCases) {
        SCOPED_TRACE(std::string(c.encoded));
        EXPECT_EQ(VelUrl::percentDecoded(c.encoded), c.decoded);
        // The same text must decode alike as part of a URL. The scheme in front keeps the row from
        // being read as anything but a path, as no row holds "?" or "#".
        EXPECT_EQ(VelUrl("velres:" + std::string(c.encoded)).path(VelUrl::Decoded), c.decoded);
    }
}

struct ResolveCase
{
    std::string_view base;
    std::string_view reference;
    std::string_view target;
};

// For "../../../g" the base path "/b/c/d;p" loses its last segment, then each ".." removes one
// more; the one too many stops at the root, giving "/g". A bare "?y" keeps the base path and
// replaces the query, and "#s" keeps both. A reference with a scheme ignores the base even if the
// schemes match, so "http:g" stays as it is.
const ResolveCase resolveCases[] = {
    // The normal and abnormal examples of RFC 3986, section 5.4.
    {"http://a/b/c/d;p?q", "g:h", "g:h"},
    {"http://a/b/c/d;p?q", "g", "http://a/b/c/g"},
    {"http://a/b/c/d;p?q", "./g", "http://a/b/c/g"},
    {"http://a/b/c/d;p?q", "g/", "http://a/b/c/g/"},
    {"http://a/b/c/d;p?q", "/g", "http://a/g"},
    {"http://a/b/c/d;p?q", "//g", "http://g"},
    {"http://a/b/c/d;p?q", "?y", "http://a/b/c/d;p?y"},
    {"http://a/b/c/d;p?q", "g?y", "http://a/b/c/g?y"},
    {"http://a/b/c/d;p?q", "#s", "http://a/b/c/d;p?q#s"},
    {"http://a/b/c/d;p?q", "g?y#s", "http://a/b/c/g?y#s"},
    {"http://a/b/c/d;p?q", ";x", "http://a/b/c/;x"},
    {"http://a/b/c/d;p?q", "", "http://a/b/c/d;p?q"},
    {"http://a/b/c/d;p?q", ".", "http://a/b/c/"},
    {"http://a/b/c/d;p?q", "..", "http://a/b/"},
    {"http://a/b/c/d;p?q", "../g", "http://a/b/g"},
    {"http://a/b/c/d;p?q", "../..", "http://a/"},
    {"http://a/b/c/d;p?q", "../../g", "http://a/g"},
    {"http://a/b/c/d;p?q", "../../../g", "http://a/g"},
    {"http://a/b/c/d;p?q", "../../../../g", "http://a/g"},
    {"http://a/b/c/d;p?q", "/./g", "http://a/g"},
    {"http://a/b/c/d;p?q", "/../g", "http://a/g"},
    {"http://a/b/c/d;p?q", "g.", "http://a/b/c/g."},
    {"http://a/b/c/d;p?q", "..g", "http://a/b/c/..g"},
    {"http://a/b/c/d;p?q", "./../g", "http://a/b/g"},
    {"http://a/b/c/d;p?q", "./g/.", "http://a/b/c/g/"},
    {"http://a/b/c/d;p?q", "g/../h", "http://a/b/c/h"},
    {"http://a/b/c/d;p?q", "g;x=1/../y", "http://a/b/c/y"},
    {"http://a/b/c/d;p?q", "g?y/./x", "http://a/b/c/g?y/./x"},
    {"http://a/b/c/d;p?q", "g#s/../x", "http://a/b/c/g#s/../x"},
    {"http://a/b/c/d;p?q", "http:g", "http:g"},
    // A base with an authority and no path.
    {"http://a", "g", "http://a/g"},
    // Documents and their images.
    {"velres:/a/b/c.morl", "d.png", "velres:/a/b/d.png"},
    {"velres:/a/b/c.morl", "images/x@2x.png", "velres:/a/b/images/x@2x.png"},
    {"velres:/a/b/c.morl", "../x", "velres:/a/x"},
    {"velres:/a/b/c.morl", "../../../x", "velres:/x"},
    {"velres:/a/b/c.morl", "/y/./z", "velres:/y/z"},
    {"velres:/a/b/c.morl", "file:///etc/x/../y", "file:///etc/y"},
    {"file:///home/u/app.morl", "Button.morl", "file:///home/u/Button.morl"},
    {"velres:/a", "/.//x", "velres:/.//x"}, // the path's "//" must not read back as an authority
};

TEST(VelUrlTest, ResolvesReferences)
{
    for (const ResolveCase &c : resolveCases) {
        SCOPED_TRACE(std::string(c.base) + " + " + std::string(c.reference));
        const VelUrl target = VelUrl(c.base).resolved(VelUrl(c.reference));
        EXPECT_EQ(target.toString(), c.target);
        // Catches a target whose parts are right but whose text would split differently.
        EXPECT_EQ(VelUrl(target.toString()), target) << "the text reads back as the same URL";
    }
}

struct LocalFileCase
{
    std::string_view path;
    std::string_view url;
};

// A space, "#", "%" and "?" are escaped, since the last three would otherwise be read as URL
// syntax: "c%d?" becomes "c%25d%3F". Bytes beyond ASCII pass through unescaped, and a relative
// path gets no "//", or its first segment would become the host.
const LocalFileCase localFileCases[] = {
    {"/abs/path", "file:///abs/path"}, {"/tmp/a b#c%d?.morl", "file:///tmp/a%20b%23c%25d%3F.morl"}, {"/", "file:///"},
    {"rel/path", "file:rel/path"},     {"/\xc3\xa9t\xc3\xa9", "file:///\xc3\xa9t\xc3\xa9"},
};

TEST(VelUrlTest, LocalFilesRoundTrip)
{
    for (const LocalFileCase &c : localFileCases) {
        SCOPED_TRACE(std::string(c.path));
        const VelUrl url = VelUrl::fromLocalFile(c.path);
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.toString(), c.url);
        EXPECT_EQ(url.toLocalFile(), c.path);
        // Starts from the written text, so parsing is checked apart from what fromLocalFile()
        // built.
        EXPECT_EQ(VelUrl(c.url).toLocalFile(), c.path);
    }
    // An empty path gives an invalid URL, not a bare "file:".
    EXPECT_FALSE(VelUrl::fromLocalFile("").isValid());
}

TEST(VelUrlTest, ReadsLocalFileSpellings)
{
    EXPECT_EQ(VelUrl("file:/abs/path").toLocalFile(), "/abs/path");
    // The scheme is matched without regard to case, and escapes are decoded for the file system.
    EXPECT_EQ(VelUrl("FILE:///abs/p%20q").toLocalFile(), "/abs/p q");
    // "localhost" counts as no host, but any other host is kept in front of the path, as the next
    // check shows.
    EXPECT_EQ(VelUrl("file://localhost/abs").toLocalFile(), "/abs");
    EXPECT_EQ(VelUrl("file://server/share/x").toLocalFile(), "//server/share/x");
    // Anything without the file scheme gives an empty path, even when its path looks local.
    EXPECT_EQ(VelUrl("velres:/abs/path").toLocalFile(), "");
    EXPECT_EQ(VelUrl("/abs/path").toLocalFile(), "");
}

} // namespace
