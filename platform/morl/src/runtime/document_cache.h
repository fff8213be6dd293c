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

    // Why a document is not there. NoFile and InUse (the document is being loaded: it uses itself, directly
    // or through others) come without errors: the caller reports them where it names the document. Errors
    // come with the document's errors; Recursion too, when they all follow from a use of a document in use,
    // which its user reported already.
    enum class Failure { None, NoFile, InUse, Errors, Recursion };

    // The document, or null with its errors added to errors. Without failure to tell why, a missing or used
    // document gives an unlocated error.
    std::shared_ptr<VelMorlDocumentType> documentType(const VelUrl &url, std::vector<VelMorlLocatedError> *errors,
                                                      Failure *failure = nullptr);
    void clear() { m_documents.clear(); }

private:
    struct Slot
    {
        std::shared_ptr<VelMorlDocumentType> type;
        std::vector<VelMorlLocatedError> errors;
        Failure failure = Failure::None;
        bool loading = false;
    };

    VelMorlEngine &m_engine;
    std::map<std::string, Slot, std::less<>> m_documents;
    int m_usesInUse = 0; // InUse failures handed to callers that report them
};

// The engine's cache (defined beside the engine, which owns it).
VelMorlDocumentCache &velMorlDocumentCache(VelMorlEngine &engine);

inline std::shared_ptr<VelMorlDocumentType> velMorlDocumentType(VelMorlEngine &engine, const VelUrl &url,
                                                                std::vector<VelMorlLocatedError> *errors,
                                                                VelMorlDocumentCache::Failure *failure = nullptr)
{
    return velMorlDocumentCache(engine).documentType(url, errors, failure);
}
