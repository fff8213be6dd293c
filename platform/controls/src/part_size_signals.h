#pragma once

#include <velk/object.h>
#include <velk/controls/part_size.h>

// Emits sender's notifications for what an update of one of its VelSkivPartSize values changed: widthChanged
// with its Width bit, heightChanged with its Height bit.
template <class C>
void velSkivEmitPartSizeChanges(C *sender, unsigned changes, int widthChanged, int heightChanged)
{
    if (changes & VelSkivPartSize::Width)
        velEmit(sender, widthChanged);
    if (changes & VelSkivPartSize::Height)
        velEmit(sender, heightChanged);
}
