/*
 * Registers the base type of text validators with the metaobject system, together with the three
 * verdicts they can give: Invalid, Intermediate and Acceptable.
 */
#include <velk/skiv/validator.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivValidator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivValidator>("VelSkivValidator", &VelObject::staticMetaObject)
        .enumeration("State", {{"Invalid", Invalid}, {"Intermediate", Intermediate}, {"Acceptable", Acceptable}})
        .signals({VEL_SKIV_VALIDATOR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivValidator, VelObject)

VelSkivValidator::VelSkivValidator(VelObject *parent) : VelObject(parent) {}

VelSkivValidator::~VelSkivValidator() = default;
