/*
 * Turns a URL into a compiled document type and answers later requests from a map keyed by the
 * URL's text. A miss marks its slot as loading, takes a compiled unit or else reads, parses and
 * compiles the source, stores the outcome even when it failed, and calls itself again to answer
 * from the map. The mark is how a document that needs itself is noticed.
 */
#include "runtime/document_cache.h"

#include <velk/resource.h>
#include <velk/morl/compiled_document.h>
#include <velk/morl/parser.h>

#include "analysis/document_type.h"

namespace {

VelMorlLocatedError located(std::string url, VelMorlLocation loc, std::string message)
{
    return {std::move(url), int(loc.line), int(loc.column), std::move(message)};
}

} // namespace

std::shared_ptr<VelMorlDocumentType>
VelMorlDocumentCache::documentType(const VelUrl &url, std::vector<VelMorlLocatedError> *errors, Failure *failure)
{
    const std::string key = url.toString();
    const auto fail = [&](Failure why) {
        if (failure)
            *failure = why;
        return nullptr;
    };
    if (const auto it = m_documents.find(key); it != m_documents.end()) {
        if (it->second.loading) {
            if (failure)
                ++m_usesInUse;
            else if (errors)
                errors->push_back(located(key, {}, "Document " + key + " uses itself as a type"));
            return fail(Failure::InUse);
        }
        const Slot &slot = it->second;
        if (errors)
            errors->insert(errors->end(), slot.errors.begin(), slot.errors.end());
        if (errors && !failure && slot.failure == Failure::NoFile) {
            const VelUrl file(key);
            errors->push_back(located(key, {}, "No such file " + (file.isLocalFile() ? file.toLocalFile() : key)));
        }
        return slot.type ? slot.type : fail(slot.failure);
    }
    // Set before compiling, since a use of this same URL from within must find the mark instead of
    // loading it again.
    m_documents[key].loading = true;
    const int usesInUse = m_usesInUse;
    Slot loaded;
    std::string source;
    if (auto compiled = velMorlLoadCompiledDocument(url)) {
        loaded.type = VelMorlDocumentType::compile(m_engine, std::move(compiled->document), loaded.errors,
                                                   std::move(compiled->nativeBindings));
    } else if (!velReadFile(key, &source)) {
        loaded.failure = Failure::NoFile;
    } else if (VelMorlParseResult parsed = velMorlParse(source, key); !parsed.ok()) {
        loaded.errors = std::move(parsed.errors);
    } else {
        loaded.type = VelMorlDocumentType::compile(m_engine, std::move(parsed.document), loaded.errors);
    }
    // If A uses B and B uses A, the use that finds A loading raises the count from 0 to 1 when it
    // passes failure, so B and A, having no type, both end as Recursion.
    if (!loaded.type && loaded.failure == Failure::None)
        loaded.failure = m_usesInUse != usesInUse ? Failure::Recursion : Failure::Errors;
    m_documents[key] = std::move(loaded);
    return documentType(url, errors, failure); // as for a document loaded before
}
