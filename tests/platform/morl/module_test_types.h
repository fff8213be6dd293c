#pragma once

#include <string>
#include <vector>

#include <velk/object.h>

// Native types for the module, type and import tests.

// Shared record of what happened, in order.
std::vector<std::string> &velModuleTestLog();

// "MORL.Element" = "Item"; records its destruction in velModuleTestLog.
class VelModuleTestItem : public VelObject
{
    VEL_OBJECT(VelModuleTestItem)

public:
    using VelObject::VelObject;
    ~VelModuleTestItem() override;
};

// The same element name, added in version 1.3 ("MORL.AddedInVersion" = "259").
class VelModuleTestItemV13 : public VelModuleTestItem
{
    VEL_OBJECT(VelModuleTestItemV13)

public:
    using VelModuleTestItem::VelModuleTestItem;
};

// Shaped like a style's attached object: "MORL.Element" = "Style", attached, not creatable, added in 2.0;
// enumerations Theme { Light, Dark, System } and Color { Red = 0, Blue = 7 }.
class VelModuleTestStyle : public VelObject
{
    VEL_OBJECT(VelModuleTestStyle)

public:
    using VelObject::VelObject;
    static VelObject *attachedFactory(VelObject *attachee);
};

// A plain class without class infos, for registrations in C++.
class VelModuleTestPlain : public VelObject
{
    VEL_OBJECT(VelModuleTestPlain)

public:
    using VelObject::VelObject;
    static VelObject *singletonFactory(class VelMorlEngine *engine);
};
