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

std::shared_ptr<VelMorlDocumentType> VelMorlDocumentCache::documentType(const VelUrl &url,
                                                                         std::vector<VelMorlLocatedError> *errors)
{
    const std::string key = url.toString();
    const auto report = [&](const Slot &slot) {
        if (errors)
            errors->insert(errors->end(), slot.errors.begin(), slot.errors.end());
    };
    if (const auto it = m_documents.find(key); it != m_documents.end()) {
        if (it->second.loading) {
            if (errors)
                errors->push_back(located(key, {}, "Document " + key + " uses itself as a type"));
            return nullptr;
        }
        report(it->second);
        return it->second.type;
    }
    m_documents[key].loading = true;
    Slot loaded;
    std::string source;
    if (auto compiled = velMorlLoadCompiledDocument(url)) {
        loaded.type = VelMorlDocumentType::compile(m_engine, std::move(compiled->document), loaded.errors,
                                                   std::move(compiled->nativeBindings));
    } else if (!velReadFile(key, &source)) {
        loaded.errors.push_back(located(key, {}, "No such file " + key));
    } else if (VelMorlParseResult parsed = velMorlParse(source, key); !parsed.ok()) {
        loaded.errors = std::move(parsed.errors);
    } else {
        loaded.type = VelMorlDocumentType::compile(m_engine, std::move(parsed.document), loaded.errors);
    }
    Slot &slot = m_documents[key];
    slot = std::move(loaded);
    report(slot);
    return slot.type;
}
