// Font weights that documents name: the compiled document's native bindings agree with the interpreter, and
// both store and read back the weights' numbers.

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <velk/morl/compiled_document_entry.h>
#include <velk/morl/registration.h>
#include <velk/testing/native_binding_check.h>

#include "document_fixture.h"

// The table ends with an entry whose url is null; the lookup below walks it without a length and
// relies on that.
extern const VelMorlCompiledDocumentEntry velSkivTestNativeDocuments[];

namespace {

using namespace VelMorlPrivate;

const CompiledDocumentRecord *lookupTestDocuments(const VelUrl &url)
{
    // Compares addresses as text, so a document is found only under exactly the string stored in
    // the table.
    for (const VelMorlCompiledDocumentEntry *entry = velSkivTestNativeDocuments; entry->url; ++entry)
        if (url.toString() == entry->url)
            return entry->record;
    return nullptr;
}

class FontWeights : public SkivDocument
{
protected:
    void SetUp() override { ASSERT_EQ(morlregister(CompiledUnitLookupRegistration, &hook), 0); }
    // The base class tears down first, while the lookup is still registered; only then is the hook
    // taken out.
    void TearDown() override
    {
        SkivDocument::TearDown();
        morlunregister(CompiledUnitLookupRegistration, &hook);
    }

    // Registration is given this member's address, and the same pointer takes it out again, so it
    // has to live as long as the registration does.
    CompiledUnitLookupRecord hook{0, &lookupTestDocuments};
};

TEST_F(FontWeights, AreStoredAndReadBackAsTheirNumbersNativelyAndInterpreted)
{
    const std::string url = "file://" VELK_TEST_DATA_DIR "/native/FontWeights.morl";
    std::ifstream file(VELK_TEST_DATA_DIR "/native/FontWeights.morl");
    const std::string source{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The compiled round creates the document by its address, which the lookup can match; the
    // interpreted round loads the same file's text.
    for (const bool compiled : {true, false}) {
        SCOPED_TRACE(compiled ? "compiled" : "interpreted");
        ASSERT_TRUE(compiled ? instantiate(std::make_unique<VelMorlEngine>(), VelUrl(url)) : load(source))
            << testing::PrintToString(errors());
        const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
        // Guards the test itself: without native bindings the compiled round would only repeat the
        // interpreted one.
        EXPECT_EQ(check.checked > 0, compiled);
        EXPECT_TRUE(check.mismatches.empty()) << testing::PrintToString(check.mismatches);
        EXPECT_EQ(eval("[demi.font.weight, chosenWeight, demiReadsBack, demiIsBold]"), "[600,400,true,true]");
        // Changing the weight makes the bindings run again, and chosenWeight goes from 400 to 600;
        // the second check below compares the native results for this new state.
        eval("weight = Font.Normal");
        EXPECT_EQ(eval("[chosenWeight, chosen.font.weight === Font.DemiBold]"), "[600,true]");
        EXPECT_TRUE(velMorlCheckNativeBindings(root.get()).mismatches.empty());
    }
}

} // namespace
