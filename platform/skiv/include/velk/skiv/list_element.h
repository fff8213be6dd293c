#pragma once

#include <velk/global.h>
#include <velk/object.h>

// `ListElement`: one entry of a ListModel. The properties that a document declares on it are its roles.
class VEL_EXPORT VelSkivListElement : public VelObject
{
    VEL_OBJECT(VelSkivListElement)

public:
    explicit VelSkivListElement(VelObject *parent = nullptr);
    ~VelSkivListElement() override;
};
