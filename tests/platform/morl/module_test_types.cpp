/*
 * Defines native classes whose meta-objects carry different class infos, for tests that register
 * and import them. Destroyed items leave an entry in the shared log.
 */
#include "module_test_types.h"

#include <velk/metaobject_builder.h>

std::vector<std::string> &velModuleTestLog()
{
    // Created at the first call and kept until the process ends, so entries stay until someone
    // clears them.
    static std::vector<std::string> log;
    return log;
}

const VelMetaObject VelModuleTestItem::staticMetaObject =
    VelMetaObjectBuilder<VelModuleTestItem>("VelModuleTestItem", &VelObject::staticMetaObject)
        .classInfo("MORL.Element", "Item")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelModuleTestItem, VelObject)

VelModuleTestItem::~VelModuleTestItem() { velModuleTestLog().push_back("~VelModuleTestItem"); }

// The version info packs major and minor into one number, major * 256 + minor: 259 is 1 * 256 + 3,
// and the 512 of the style below is 2.0. Destroying an object of this class also logs
// "~VelModuleTestItem", through its base's destructor.
const VelMetaObject VelModuleTestItemV13::staticMetaObject =
    VelMetaObjectBuilder<VelModuleTestItemV13>("VelModuleTestItemV13", &VelModuleTestItem::staticMetaObject)
        .classInfo("MORL.Element", "Item")
        .classInfo("MORL.AddedInVersion", "259")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelModuleTestItemV13, VelModuleTestItem)

const VelMetaObject VelModuleTestStyle::staticMetaObject =
    VelMetaObjectBuilder<VelModuleTestStyle>("VelModuleTestStyle", &VelObject::staticMetaObject)
        .classInfo("MORL.Element", "Style")
        .classInfo("MORL.Attached", "VelModuleTestStyle")
        .classInfo("MORL.Creatable", "false")
        .classInfo("MORL.UncreatableReason", "")
        .classInfo("MORL.AddedInVersion", "512")
        .enumeration("Theme", {{"Light", 0}, {"Dark", 1}, {"System", 2}})
        .enumeration("Color", {{"Red", 0}, {"Blue", 7}})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelModuleTestStyle, VelObject)

VelObject *VelModuleTestStyle::attachedFactory(VelObject *attachee) { return new VelModuleTestStyle(attachee); }

// With no class infos, the meta-object offers no element name; a registration has to bring its
// own.
const VelMetaObject VelModuleTestPlain::staticMetaObject =
    VelMetaObjectBuilder<VelModuleTestPlain>("VelModuleTestPlain", &VelObject::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelModuleTestPlain, VelObject)

VelObject *VelModuleTestPlain::singletonFactory(VelMorlEngine *) { return new VelModuleTestPlain; }
