/*
 * Holds a state's name and its when condition. A change of the condition makes the item given to
 * setItem() run updateAutoState().
 */
#include <velk/skiv/state.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/item.h>

const VelMetaObject VelSkivState::staticMetaObject =
    VelMetaObjectBuilder<VelSkivState>("VelSkivState", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_STATE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("name", &VelSkivState::name, &VelSkivState::setName, "nameChanged")
        .property("when", &VelSkivState::when, &VelSkivState::setWhen, "whenChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivState, VelObject)

VelSkivState::VelSkivState(VelObject *parent) : VelObject(parent) {}

VelSkivState::~VelSkivState() = default;

void VelSkivState::setName(const std::string &name) { velUpdateProperty(this, NameChanged, m_name, name); }

void VelSkivState::setWhen(bool when)
{
    if (!velUpdateProperty(this, WhenChanged, m_when, when))
        return;
    // Read after the whenChanged handlers have run, so an item they replaced is not the one asked.
    // The item finds the new condition already stored.
    if (VelSkivItem *item = m_item.data())
        item->updateAutoState();
}

void VelSkivState::setItem(VelSkivItem *item) { m_item = item; }
