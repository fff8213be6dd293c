#pragma once

#include <velk/global.h>
#include <velk/object.h>

class VelSkivInputEvent;
class VelSkivItem;

// The base of the input handlers that a document declares inside an item (HoverHandler, TapHandler) and of
// those a template installs on an item it creates: the handler works on its parent item, and sees every
// pointer event that reaches it (hover enter, move and leave; press, move, release and ungrab) after the
// item itself did. Several handlers of one item all see each event. A press goes on to the parent item
// unless the item or one of its handlers takes it; the item that takes it gets the moves and the release.
class VEL_EXPORT VelSkivPointerHandler : public VelObject
{
    VEL_OBJECT(VelSkivPointerHandler)

public:
    explicit VelSkivPointerHandler(VelObject *parent = nullptr);
    ~VelSkivPointerHandler() override;

    // The item the handler works on: its parent, when that is an item.
    VelSkivItem *parentItem() const { return m_item.data(); }

    bool event(VelEvent *event) override;

protected:
    friend class VelSkivItem;

    // One pointer event of the parent item; true to take a press.
    virtual bool pointerEvent(VelSkivInputEvent *event);
    // The handler now works on item (null: on none).
    virtual void parentItemChanged() {}

private:
    void attach();

    VelPointer<VelSkivItem> m_item;
};
