/*
 * Holds a model and a delegate for others to use and announces when either is replaced. It creates
 * no items itself: whoever does so reports them through announceItem().
 */
#include <velk/skiv/delegate_model.h>

#include <velk/metaobject_builder.h>
#include <velk/morl/component.h>
#include <velk/skiv/item.h>

const VelMetaObject VelSkivDelegateModel::staticMetaObject =
    VelMetaObjectBuilder<VelSkivDelegateModel>("VelSkivDelegateModel", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_DELEGATE_MODEL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("model", &VelSkivDelegateModel::model, &VelSkivDelegateModel::setModel, "modelChanged")
        .property("delegate", &VelSkivDelegateModel::delegate, &VelSkivDelegateModel::setDelegate, "delegateChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivDelegateModel, VelObject)

VelSkivDelegateModel::VelSkivDelegateModel(VelObject *parent) : VelObject(parent) {}

VelSkivDelegateModel::~VelSkivDelegateModel() = default;

void VelSkivDelegateModel::setModel(const VelVariant &model)
{
    // Setting an equal value emits nothing, so listeners do not start over needlessly.
    if (model == m_model)
        return;
    m_model = model;
    velEmit(this, ModelChanged);
}

void VelSkivDelegateModel::setDelegate(VelMorlComponent *delegate)
{
    // Compared by identity, so another component with the same content counts as a change.
    if (delegate == m_delegate.data())
        return;
    m_delegate = delegate;
    velEmit(this, DelegateChanged);
}

// The item is only passed on to the listeners; no reference to it is stored.
void VelSkivDelegateModel::announceItem(VelSkivItem *item) { velEmit(this, ItemCreated, item); }
