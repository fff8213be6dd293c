#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <velk/url.h>
#include <velk/morl/located_error.h>

class VelMorlDocumentType;
class VelMorlEngine;

// An engine's compiled documents, by URL: loaded on first use (from a compiled unit when one is registered
// for the URL, else from source) and kept; a document that failed gives its errors again.
class VelMorlDocumentCache
{
public:
    explicit VelMorlDocumentCache(VelMorlEngine &engine) : m_engine(engine) {}
    VelMorlDocumentCache(const VelMorlDocumentCache &) = delete;
    VelMorlDocumentCache &operator=(const VelMorlDocumentCache &) = delete;

    std::shared_ptr<VelMorlDocumentType> documentType(const VelUrl &url, std::vector<VelMorlLocatedError> *errors);
    void clear() { m_documents.clear(); }

private:
    struct Slot
    {
        std::shared_ptr<VelMorlDocumentType> type;
        std::vector<VelMorlLocatedError> errors;
        bool loading = false;
    };

    VelMorlEngine &m_engine;
    std::map<std::string, Slot, std::less<>> m_documents;
};

// The engine's cache (defined beside the engine, which owns it).
VelMorlDocumentCache &velMorlDocumentCache(VelMorlEngine &engine);

inline std::shared_ptr<VelMorlDocumentType> velMorlDocumentType(VelMorlEngine &engine, const VelUrl &url,
                                                                std::vector<VelMorlLocatedError> *errors)
{
    return velMorlDocumentCache(engine).documentType(url, errors);
}
