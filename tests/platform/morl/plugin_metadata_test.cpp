/*
 * Checks the reader and the compile-time builder of plugin metadata: a four-byte header followed
 * by one CBOR map, with a twelve-byte magic before it in the built image. Small helpers assemble
 * the CBOR byte by byte, and the shared entries made from them feed a table of accepted records
 * and one of broken records. The accepted table serves twice, once whole and once cut at each
 * shorter length. The last test overwrites the style record one byte at a time.
 */
#include <velk/morl/plugin_metadata.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes a CBOR item head: the major type in the top three bits, the length or count in the low
// five. It covers values up to 255 only; a larger one would lose its high bits in the cast.
Bytes head(unsigned majorType, std::size_t value)
{
    // Values up to 23 fit in the head byte itself: head(3, 3) gives 0x63, the start of the text
    // "uri".
    if (value < 24)
        return {static_cast<unsigned char>((majorType << 5) | value)};
    // A low part of 24 says that one more byte holds the value: the 42 characters of interfaceId
    // give 0x78 0x2a.
    return {static_cast<unsigned char>((majorType << 5) | 24), static_cast<unsigned char>(value)};
}

Bytes text(std::string_view s) { return head(3, s.size()) + Bytes(s.begin(), s.end()); }

// The same text as an indefinite-length string of two chunks.
Bytes chunked(std::string_view s)
{
    // "uri" becomes 7f, "u", "ri", ff. CBOR wants each chunk to be valid UTF-8 by itself, so a
    // split inside a multi-byte character would spoil the record; the strings used here are ASCII.
    return Bytes{0x7f} + text(s.substr(0, s.size() / 2)) + text(s.substr(s.size() / 2)) + Bytes{0xff};
}

Bytes concat(const std::vector<Bytes> &parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out = out + p;
    return out;
}

Bytes indefiniteMap(const std::vector<Bytes> &entries) { return Bytes{0xbf} + concat(entries) + Bytes{0xff}; }
// The head declares pairs, so each element of entries must be one key with its value: three
// entries give 0xa3.
Bytes definiteMap(const std::vector<Bytes> &entries) { return head(5, entries.size()) + concat(entries); }

// These strings come first because constants in one file are initialised in order of definition,
// and the entries below are built from them.
const std::string interfaceId = "dev.velk.Morl.EngineExtensionInterface/1.0";
const std::string className = "VelkSkivControls2EstrelStylePlugin";
const std::string moduleUri = "VelkSkiv.Controls.Estrel";

// Format version 1, toolkit major 6, minor 6, flags 2.
const Bytes header = {0x01, 0x06, 0x06, 0x02};
const Bytes idEntry = Bytes{0x02} + text(interfaceId);
const Bytes classEntry = Bytes{0x03} + text(className);
const Bytes uriEntry = text("uri") + Bytes{0x81} + text(moduleUri);

// The style plugin's record, byte for byte.
const Bytes styleRecord = Bytes{0x01, 0x06, 0x06, 0x02, 0xbf} + Bytes{0x02} + text(interfaceId) + Bytes{0x03} +
                          text(className) + text("uri") + Bytes{0x81} + text(moduleUri) + Bytes{0xff};

VelMorlPluginMetadataResult parse(const Bytes &record)
{
    return velMorlParsePluginMetadata(record.data(), record.size());
}

struct AcceptedCase
{
    const char *name;
    Bytes record;
    int minor;
    int flags;
    std::vector<std::string> uris;
};

std::vector<AcceptedCase> acceptedCases()
{
    const std::vector<std::string> one = {moduleUri};
    // Key order, definite or indefinite lengths and integer width must not change the result. The
    // row with unknown keys has two near misses: 0x43 starts a byte string spelling "uri", and
    // "url" is a text key of the same length. Its key 4 holds a map with an open array, [1,
    // [null]], to be skipped as a whole. An empty uri array is valid, unlike a missing one.
    return {
        {"the style's record", styleRecord, 6, 2, one},
        {"definite-length map", header + definiteMap({idEntry, classEntry, uriEntry}), 6, 2, one},
        {"chunked strings in another key order",
         header + indefiniteMap({chunked("uri") + Bytes{0x81} + chunked(moduleUri), Bytes{0x03} + chunked(className),
                                 Bytes{0x02} + chunked(interfaceId)}),
         6, 2, one},
        {"unknown keys are skipped, a byte-string \"uri\" among them",
         header + indefiniteMap({Bytes{0x04} + definiteMap({text("deep") + Bytes{0x9f, 0x01, 0x81, 0xf6, 0xff}}),
                                 idEntry, Bytes{0x20} + text("negative key"), Bytes{0x43, 'u', 'r', 'i', 0x00},
                                 classEntry, text("url") + Bytes{0x00}, uriEntry}),
         6, 2, one},
        {"key 2 in a wider integer encoding",
         header + indefiniteMap({Bytes{0x18, 0x02} + text(interfaceId), classEntry, uriEntry}), 6, 2, one},
        {"older minor and other flags", Bytes{0x01, 0x06, 0x00, 0x00} + indefiniteMap({idEntry, classEntry, uriEntry}),
         0, 0, one},
        {"indefinite uri array of two",
         header +
             indefiniteMap({idEntry, classEntry, text("uri") + Bytes{0x9f} + text("A.B") + text("C") + Bytes{0xff}}),
         6,
         2,
         {"A.B", "C"}},
        {"empty uri array", header + indefiniteMap({idEntry, classEntry, text("uri") + Bytes{0x80}}), 6, 2, {}},
    };
}

TEST(PluginMetadata, AcceptsEveryEncodingOfAGoodRecord)
{
    for (const AcceptedCase &c : acceptedCases()) {
        SCOPED_TRACE(c.name);
        const VelMorlPluginMetadataResult result = parse(c.record);
        // Has to be an ASSERT: the lines below dereference metadata, which a failed parse leaves
        // unset.
        ASSERT_TRUE(result) << result.error << " at " << result.errorOffset;
        EXPECT_TRUE(result.error.empty());
        EXPECT_EQ(result.metadata->formatVersion, 1);
        EXPECT_EQ(result.metadata->major, 6);
        EXPECT_EQ(result.metadata->minor, c.minor);
        EXPECT_EQ(result.metadata->flags, c.flags);
        EXPECT_EQ(result.metadata->interfaceId, interfaceId);
        EXPECT_EQ(result.metadata->className, className);
        EXPECT_EQ(result.metadata->uris, c.uris);
    }
}

TEST(PluginMetadata, BuilderEmitsTheStyleRecordBehindTheMagic)
{
    // Being constexpr, the image is made by the compiler, so a builder that no longer worked in
    // constant expressions would break the build.
    static constexpr auto image =
        velMorlMakePluginMetadata("VelkSkivControls2EstrelStylePlugin", "VelkSkiv.Controls.Estrel");
    EXPECT_TRUE(velMorlPluginMetadataHasMagic(image.record()));
    EXPECT_EQ(velMorlPluginMetadataMagic, "VELKMETADATA");
    EXPECT_EQ(velMorlExtensionInterfaceId, interfaceId);

    const Bytes expected = Bytes{'V', 'E', 'L', 'K', 'M', 'E', 'T', 'A', 'D', 'A', 'T', 'A'} + styleRecord;
    EXPECT_EQ(Bytes(image.bytes.begin(), image.bytes.end()), expected);
    // record() points past the magic and recordSize() leaves it out: 119 of the 131 bytes belong
    // to the record.
    EXPECT_EQ(image.record(), image.bytes.data() + 12);
    EXPECT_EQ(image.recordSize(), styleRecord.size());
    EXPECT_TRUE(velMorlParsePluginMetadata(image.record(), image.recordSize()));
}

TEST(PluginMetadata, MagicCheckLooksAtTheTwelveBytesBeforeTheRecord)
{
    // The check looks twelve bytes back from its argument, so the leading 'x' keeps the call with
    // record - 1 inside the buffer: from index 12 it reaches index 0.
    const Bytes placed = Bytes{'x', 'V', 'E', 'L', 'K', 'M', 'E', 'T', 'A', 'D', 'A', 'T', 'A'} + styleRecord;
    const unsigned char *record = placed.data() + 13;
    EXPECT_TRUE(velMorlPluginMetadataHasMagic(record));
    EXPECT_FALSE(velMorlPluginMetadataHasMagic(record - 1));
    EXPECT_FALSE(velMorlPluginMetadataHasMagic(nullptr));
    // Index 0 is the 'x', so the magic stands at 1 to 12. Flipping bit 0x20 turns a capital into
    // its small letter, so case must count at each position.
    for (std::size_t i = 1; i <= 12; ++i) {
        Bytes damaged = placed;
        damaged[i] ^= 0x20;
        EXPECT_FALSE(velMorlPluginMetadataHasMagic(damaged.data() + 13)) << "byte " << i - 1;
    }
}

struct BrokenCase
{
    const char *name;
    Bytes record;
    std::string error;
    std::optional<std::size_t> offset; // unset where only libcbor knows the exact position
};

std::vector<BrokenCase> brokenCases()
{
    const Bytes body = indefiniteMap({idEntry, classEntry, uriEntry});
    // There is no closing 0xff: rows that use this add their own third entry and ending. Header
    // and entries take 87 bytes, the base of the computed offsets.
    const Bytes entries = Bytes{0xbf} + idEntry + classEntry;
    // The parentheses matter: they give 70 bytes of 0x81, one-item arrays inside one another,
    // where braces would give two bytes.
    const Bytes deepNesting = Bytes(70, 0x81) + Bytes{0x00};
    // Offsets 0 to 2 point at the wrong header byte, while errors of content, such as a missing or
    // duplicate key, are placed at 4, the start of the map. Structural errors with a known
    // position point at the offending byte. In the nesting row the map is level 1 and the first
    // 0x81, at offset 88, is level 2, so level 65 starts 63 bytes on, at 151.
    return {
        {"format version 2", Bytes{0x02, 0x06, 0x06, 0x02} + body, "unsupported metadata format version 2", 0},
        {"major 5", Bytes{0x01, 0x05, 0x06, 0x02} + body, "plugin built for toolkit major 5", 1},
        {"major 7", Bytes{0x01, 0x07, 0x00, 0x02} + body, "plugin built for toolkit major 7", 1},
        {"minor 7", Bytes{0x01, 0x06, 0x07, 0x02} + body, "plugin built for toolkit 6.7, newer than 6.6", 2},
        {"wrong interface identifier",
         header +
             indefiniteMap({Bytes{0x02} + text("dev.velk.Morl.EngineExtensionInterface/2.0"), classEntry, uriEntry}),
         "wrong interface identifier: dev.velk.Morl.EngineExtensionInterface/2.0", 4},
        {"interface identifier not text", header + indefiniteMap({Bytes{0x02, 0x01}, classEntry, uriEntry}),
         "interface identifier is not a text string", 4},
        {"missing key 2", header + indefiniteMap({classEntry, uriEntry}), "missing interface identifier", 4},
        {"missing key 3", header + indefiniteMap({idEntry, uriEntry}), "missing class name", 4},
        {"class name as bytes", header + indefiniteMap({idEntry, Bytes{0x03, 0x41, 'X'}, uriEntry}),
         "class name is not a text string", 4},
        {"missing uri", header + indefiniteMap({idEntry, classEntry}), "missing uri list", 4},
        {"uri not an array", header + indefiniteMap({idEntry, classEntry, text("uri") + text(moduleUri)}),
         "uri is not an array", 4},
        {"uri entry not text",
         header + indefiniteMap({idEntry, classEntry, text("uri") + Bytes{0x82} + text(moduleUri) + Bytes{0x01}}),
         "uri entry 1 is not a text string", 4},
        {"duplicate key 3", header + indefiniteMap({idEntry, classEntry, classEntry, uriEntry}), "duplicate key 3", 4},
        {"not a map", header + Bytes{0x81} + text(moduleUri), "metadata is not a CBOR map", 4},
        {"reserved additional information", header + Bytes{0x1c}, "malformed CBOR: invalid item", 4},
        {"lone break", header + Bytes{0xff}, "malformed CBOR: break outside an indefinite-length item", 4},
        {"break inside a definite array", header + entries + text("uri") + Bytes{0x82} + text(moduleUri) + Bytes{0xff},
         "malformed CBOR: break outside an indefinite-length item",
         header.size() + entries.size() + text("uri").size() + 1 + text(moduleUri).size()},
        {"key without a value", header + entries + Bytes{0x04, 0xff}, "malformed CBOR: map key without a value",
         header.size() + entries.size() + 1},
        {"array declaring 2^36 items", header + entries + text("uri") + Bytes{0x9b, 0, 0, 0, 0x10, 0, 0, 0, 0, 0xff},
         "malformed CBOR: a container declares more items than the data holds",
         header.size() + entries.size() + text("uri").size()},
        {"map declaring 2^32 pairs", header + Bytes{0xbb, 0, 0, 0, 1, 0, 0, 0, 0},
         "malformed CBOR: a container declares more items than the data holds", 4},
        {"nesting 71 levels deep", header + entries + Bytes{0x04} + deepNesting + Bytes{0xff},
         "malformed CBOR: nesting deeper than 64 levels", header.size() + entries.size() + 1 + 63},
        {"text chunk that is not text", header + indefiniteMap({idEntry, Bytes{0x03, 0x7f, 0x01, 0xff}, uriEntry}),
         "malformed CBOR", std::nullopt},
        {"trailing byte after the map", styleRecord + Bytes{0x00}, "trailing bytes after the metadata map",
         styleRecord.size()},
        {"second item after the map", styleRecord + text("x"), "trailing bytes after the metadata map",
         styleRecord.size()},
    };
}

TEST(PluginMetadata, RejectsBrokenRecordsWithALocatedError)
{
    for (const BrokenCase &c : brokenCases()) {
        SCOPED_TRACE(c.name);
        const VelMorlPluginMetadataResult result = parse(c.record);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.metadata);
        EXPECT_EQ(result.error, c.error);
        // Rows without an offset are held only to the bound below, which also admits the position
        // just past the last byte.
        if (c.offset) {
            EXPECT_EQ(result.errorOffset, *c.offset);
        }
        EXPECT_LE(result.errorOffset, c.record.size());
    }
}

TEST(PluginMetadata, RejectsEveryTruncation)
{
    // A null pointer gets the same error even though the length given, 10, would cover the header.
    EXPECT_EQ(velMorlParsePluginMetadata(nullptr, 10).error, "metadata too short");
    for (const AcceptedCase &c : acceptedCases()) {
        SCOPED_TRACE(c.name);
        for (std::size_t length = 0; length < c.record.size(); ++length) {
            const VelMorlPluginMetadataResult result = velMorlParsePluginMetadata(c.record.data(), length);
            ASSERT_FALSE(result) << "length " << length;
            // A cut through a definite container leaves fewer bytes than the items it declares.
            if (length <= 4) {
                // The four header bytes alone are not enough: at least one byte of the map must
                // follow.
                EXPECT_EQ(result.error, "metadata too short");
            } else {
                EXPECT_THAT(result.error,
                            testing::AnyOf("malformed CBOR: data ends inside an item",
                                           "malformed CBOR: a container declares more items than the data holds"))
                    << "length " << length;
            }
            EXPECT_LE(result.errorOffset, length);
        }
    }
}

// Every single-byte change of the record gives either metadata or an error, never both and never a crash.
TEST(PluginMetadata, SurvivesEverySingleByteChange)
{
    Bytes record = styleRecord;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const unsigned char original = record[i];
        // The counter is an int because an unsigned char would wrap from 255 to 0 and never end
        // the loop.
        for (int value = 0; value < 256; ++value) {
            record[i] = static_cast<unsigned char>(value);
            const VelMorlPluginMetadataResult result = parse(record);
            // Holds when exactly one of the two is true; a changed record may still parse.
            ASSERT_NE(bool(result), !result.error.empty()) << "byte " << i << " = " << value;
        }
        // Put back before moving on, so that the record never differs from the good one in more
        // than one byte.
        record[i] = original;
    }
}

} // namespace
