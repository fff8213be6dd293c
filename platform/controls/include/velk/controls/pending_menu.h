#pragma once

#include <velk/object.h>

class VelSkivMenu;

// A menu whose entry waits for a delegate to make it, with the index the entry goes to.
struct VelSkivPendingMenu
{
    int index;
    VelPointer<VelSkivMenu> menu;
};
