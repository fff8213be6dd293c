#pragma once

#include <memory>
#include <vector>

#include <velk/object.h>
#include <velk/variant.h>

class VelMorlObjectData;

// The objects that an object's declared properties hold (an object property, a var holding an object, a list
// and any list inside it), each watched for its destruction: the property then holds null in the object's place
// and notifies, so that it never hands out a destroyed object and what reads it re-evaluates.
class VelMorlHeldObjects
{
public:
    VelMorlHeldObjects() = default;
    VelMorlHeldObjects(const VelMorlHeldObjects &) = delete;
    VelMorlHeldObjects &operator=(const VelMorlHeldObjects &) = delete;
    ~VelMorlHeldObjects();

    // Watches the objects that the slot now holds, in place of those it held before; an object already being
    // destroyed is replaced by null at once. notify is the property's change signal.
    void hold(VelMorlObjectData &owner, int slot, int notify);

private:
    struct Watch
    {
        int slot;
        int notify;
        const VelObject *object;
        VelConnection connection;
    };
    struct Watches
    {
        std::vector<Watch> list;
        // Which slots have watches: most writes, and every first one, need no look through them.
        std::vector<bool> slots;
    };

    void release(int slot);
    static void objectDestroyed(void *data, void **args);

    std::unique_ptr<Watches> m_watches; // made for the first object held: most objects hold none
};
