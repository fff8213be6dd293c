#pragma once

#include <string>

#include <velk/global.h>
#include <velk/object.h>

class VelSkivItem;

// A named state of an item (an entry of its `states`). The item is in the first of its states whose `when`
// holds, and back in the default state "" when none holds any more; a transition of the item may animate
// the change.
class VEL_EXPORT VelSkivState : public VelObject
{
    VEL_OBJECT(VelSkivState)

public:
    explicit VelSkivState(VelObject *parent = nullptr);
    ~VelSkivState() override;

    const std::string &name() const { return m_name; }
    void setName(const std::string &name);
    bool when() const { return m_when; }
    void setWhen(bool when);

    // The item whose state this is; it hears of every change of `when`.
    void setItem(VelSkivItem *item);

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_STATE_SIGNALS(X) X(NameChanged, nameChanged) X(WhenChanged, whenChanged)
    enum Signal { VEL_SKIV_STATE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    std::string m_name;
    bool m_when = false;
    VelPointer<VelSkivItem> m_item;
};
