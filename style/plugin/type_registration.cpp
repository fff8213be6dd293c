#include "type_registration.h"

#include <velk/metatype.h>
#include <velk/morl/type_registration.h>

#include "estrel_style.h"

namespace {

constexpr char moduleUri[] = "VelkSkiv.Controls.Estrel";

// The style has no custom parser.
void *noCustomParser() { return nullptr; }

} // namespace

void morl_register_types_VelkSkiv_Controls_Estrel()
{
    morlRegisterModule(moduleUri, 2, 0);
    morlRegisterModule(moduleUri, 2, 254);
    morlRegisterModule(moduleUri, 6, 0);

    // Attached parents are handed around as the propagation base's pointer type.
    VelMetaType::fromType<VelSkivAttachedPropertyPropagator *>();

    using Style = VelSkivEstrelStyle;
    VelMorlPrivate::RegisterTypeAndRevisions record{
        .structVersion = 3,
        .typeId = VelMetaType::fromType<Style *>(),
        .listId = velMorlListType<Style>(),
        .objectSize = int(sizeof(Style)),
        .create = &VelMorlPrivate::createInto<Style>,
        .userdata = nullptr,
        .uri = moduleUri,
        .versionMajor = 6,
        .versionMinor = 0,
        .metaObject = &Style::staticMetaObject,
        .classInfoMetaObject = &Style::staticMetaObject,
        .attachedPropertiesFunction = &Style::attachedStyleFactory,
        .attachedPropertiesMetaObject = &Style::staticMetaObject,
        .parserStatusCast = -1,
        .valueSourceCast = -1,
        .valueInterceptorCast = -1,
        .finalizerCast = -1,
        .customParserFactory = &noCustomParser,
        .extension = nullptr,
    };
    VelMorlPrivate::morlregister(VelMorlPrivate::TypeAndRevisionsRegistration, &record);

    morlRegisterModule(moduleUri, 6, 6);
}
