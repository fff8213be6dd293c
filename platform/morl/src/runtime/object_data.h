#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <velk/object.h>
#include <velk/variant.h>

#include "runtime/binding_index.h"
#include "runtime/binding_storage.h"
#include "runtime/held_objects.h"
#include "runtime/inline_vector.h"

class VelMorlEngine;
class VelMorlDocumentType;
class VelMorlSignalHandler;
class VelMetaProperty;
class VelMorlCallable;
struct VelMorlContext;

// One declaration that made or shaped the object: the node of a document, in the context it was created in.
// An object of a document-backed type has one layer per document, the type's document first.
struct VelMorlObjectLayer
{
    VelMorlDocumentType *document = nullptr;
    int node = 0;
    std::shared_ptr<VelMorlContext> context;
};

// A property that a document binds or sets on the object (or on one of its attached or group objects), for
// the runner's listing. The names are the documents' own, which the object's layers keep alive.
struct VelMorlAssignmentRecord
{
    std::string_view name;
    bool ownObject = false;       // set on the object itself, which outlives the record
    VelPointer<VelObject> target; // else the attached or group object set
    const VelMetaProperty *property = nullptr;
    std::string_view field;
};

// What the engine keeps for each object it creates, in the object's extension: the storage of the
// properties that documents declare on it and the objects they hold, the declarations it came from, the
// bindings and handlers those declared, which of those bindings drive its own properties, and the callables
// they handed out.
class VelMorlObjectData final : public VelObjectExtension
{
public:
    VelMorlObjectData(VelMorlEngine *engine, const VelObject *object);
    ~VelMorlObjectData() override;

    VelMorlEngine *engine;
    const VelObject *object; // whose data this is
    std::vector<VelVariant> slots;
    VelMorlHeldObjects heldObjects; // the objects the slots hold, watched for their destruction
    // Declared before the bindings, which refer to their contexts. Most objects come from one declaration.
    VelMorlInlineVector<VelMorlObjectLayer, 1> layers;
    VelMorlBindingStorage bindings;
    VelMorlBindingIndex ownPropertyBindings;
    // Bindings that other objects' declarations made on its properties (through group paths), listed by
    // address elsewhere; while there are none, looking a binding up needs only the own list.
    int bindingsFromOthers = 0;
    std::vector<std::unique_ptr<VelMorlSignalHandler>> handlers;
    // In the order made; a record of a name made again replaces the earlier one in its place.
    std::vector<VelMorlAssignmentRecord> assigned;
    std::vector<std::unique_ptr<VelMorlCallable>> callables;
    // Required properties not initialised yet, while the object is being created.
    std::vector<std::string> requiredPending;

    const VelMorlObjectLayer &outermost() const { return layers.back(); }
    // Stops every binding and handler of the object (it is being destroyed).
    void shutDown();
};

// The engine's data of an object it created; null for any other object.
VelMorlObjectData *velMorlObjectData(const VelObject *object);
// The same for an object known to carry it (declared-property accessors).
inline VelMorlObjectData *velMorlObjectDataOf(const VelObject *object)
{
    return static_cast<VelMorlObjectData *>(object->extension());
}
