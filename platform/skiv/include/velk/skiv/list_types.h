#pragma once

#include <velk/metatype.h>
#include <velk/morl/list_property.h>

class VelObject;
class VelSkivAbstractAnimation;
class VelSkivItem;
class VelSkivPathElement;
class VelSkivState;
class VelSkivTransition;

// The list properties of the items layer, known to the meta-type system under the names the engine gives
// list types.
VEL_DECLARE_METATYPE(VelMorlListProperty<VelObject>)
VEL_DECLARE_METATYPE(VelMorlListProperty<VelSkivItem>)
VEL_DECLARE_METATYPE(VelMorlListProperty<VelSkivState>)
VEL_DECLARE_METATYPE(VelMorlListProperty<VelSkivTransition>)
VEL_DECLARE_METATYPE(VelMorlListProperty<VelSkivAbstractAnimation>)
VEL_DECLARE_METATYPE(VelMorlListProperty<VelSkivPathElement>)
