/*
 * Gives the two attached slots the type of scroll indicators, leaving the tie to the view and the
 * change signals to the base class.
 */
#include <velk/controls/scroll_indicator_attached.h>

#include <velk/metaobject_builder.h>
#include <velk/controls/scroll_indicator.h>

const VelMetaObject VelSkivScrollIndicatorAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivScrollIndicatorAttached>("VelSkivScrollIndicatorAttached",
                                                         &VelSkivScrollAttached::staticMetaObject)
        .property("vertical", &VelSkivScrollIndicatorAttached::vertical, &VelSkivScrollIndicatorAttached::setVertical,
                  "verticalChanged")
        .property("horizontal", &VelSkivScrollIndicatorAttached::horizontal,
                  &VelSkivScrollIndicatorAttached::setHorizontal, "horizontalChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivScrollIndicatorAttached, VelSkivScrollAttached)

VelSkivScrollIndicatorAttached::VelSkivScrollIndicatorAttached(VelObject *attachee) : VelSkivScrollAttached(attachee) {}

VelSkivScrollIndicatorAttached::~VelSkivScrollIndicatorAttached() = default;

VelObject *VelSkivScrollIndicatorAttached::create(VelObject *attachee)
{
    // The attachee is passed down through the base constructors and becomes the parent of the new
    // object.
    return new VelSkivScrollIndicatorAttached(attachee);
}

VelSkivScrollIndicator *VelSkivScrollIndicatorAttached::vertical() const
{
    // An unchecked cast that relies on setVertical, which takes indicators only, being the way
    // this slot is filled. Null stays null.
    return static_cast<VelSkivScrollIndicator *>(control(VelSkivNamespace::Vertical));
}

void VelSkivScrollIndicatorAttached::setVertical(VelSkivScrollIndicator *indicator)
{
    // The base class compares with the current indicator and emits verticalChanged for a different
    // one, so nothing is emitted here.
    setControl(VelSkivNamespace::Vertical, indicator);
}

VelSkivScrollIndicator *VelSkivScrollIndicatorAttached::horizontal() const
{
    return static_cast<VelSkivScrollIndicator *>(control(VelSkivNamespace::Horizontal));
}

void VelSkivScrollIndicatorAttached::setHorizontal(VelSkivScrollIndicator *indicator)
{
    setControl(VelSkivNamespace::Horizontal, indicator);
}
