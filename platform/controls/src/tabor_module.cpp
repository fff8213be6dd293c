// The fallback style VelkSkiv.Controls.Tabor, built in: the control templates as they are, without looks.
// `import VelkSkiv.Controls` gives it when no other style is selected, and a style whose listing imports it
// takes from it every control it has no document for.

#include <velk/morl/module_registration.h>
#include <velk/morl/registration.h>
#include <velk/morl/type_registration.h>
#include <velk/morl/type_registry.h>
#include <velk/skiv/module_versions.h>

namespace {

constexpr const char taborModule[] = "VelkSkiv.Controls.Tabor";
constexpr const char templatesModule[] = "VelkSkiv.Templates";

// A plain control is its template: every type of the templates module, under the same name and version, so
// that each template that joins the control set is a Tabor control too.
void registerTabor()
{
    velSkivRegisterModuleVersions(taborModule);
    velMorlEnsureModuleRegistered(templatesModule);
    for (const VelMorlTypeEntry *entry : VelMorlTypeRegistry::instance().types(templatesModule)) {
        VelMorlPrivate::RegisterTypeAndRevisions record = entry->record;
        record.uri = taborModule;
        record.elementName = entry->elementName.c_str();
        record.noCreationReason = entry->creatable ? nullptr : entry->noCreationReason.c_str();
        VelMorlPrivate::morlregister(VelMorlPrivate::TypeAndRevisionsRegistration, &record);
    }
}

const VelMorlModuleRegistration taborRegistration(taborModule, &registerTabor);

} // namespace
