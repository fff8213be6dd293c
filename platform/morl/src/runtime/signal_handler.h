#pragma once

#include <memory>

#include <velk/object.h>

#include "analysis/document_type.h"

struct VelMorlContext;

// A document's handler of a signal (`onClicked: ...`): runs the handler's code, with the signal's arguments
// under their parameter names, each time the signal is emitted. Nothing it reads is tracked.
class VelMorlSignalHandler
{
public:
    VelMorlSignalHandler(VelObject *owner, VelObject *sender, VelMorlDocumentType *document,
                         const VelMorlDocumentType::Member &member, std::shared_ptr<VelMorlContext> context);
    ~VelMorlSignalHandler();
    VEL_DISABLE_COPY(VelMorlSignalHandler)

    void disconnect();
    // Runs the code (Component.onCompleted, which has no signal).
    void run(void **args);

private:
    VelObject *m_owner;
    VelMorlDocumentType *m_document;
    const VelMorlDocumentType::Member &m_member;
    std::shared_ptr<VelMorlContext> m_context;
    VelConnection m_connection;
};
