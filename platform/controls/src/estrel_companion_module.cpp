// The Estrel style's companion items (VelkSkiv.Controls.Estrel.impl), registered when a document first
// imports them.

#include <velk/morl/module_registration.h>
#include <velk/morl/type_registration.h>
#include <velk/skiv/module_versions.h>
#include <velk/controls/estrel_busy_indicator_impl.h>
#include <velk/controls/estrel_focus_rectangle.h>
#include <velk/controls/estrel_indicators.h>
#include <velk/controls/estrel_progress_bar_impl.h>

namespace {

// The names given to documents drop the class prefix, so a document writes CheckIndicator for
// VelSkivCheckIndicator. Each type is registered at 2.0.
void registerEstrelCompanionItems()
{
    const char *uri = "VelkSkiv.Controls.Estrel.impl";
    velSkivRegisterModuleVersions(uri);
    morlRegisterType<VelSkivCheckIndicator>(uri, 2, 0, "CheckIndicator");
    morlRegisterType<VelSkivRadioIndicator>(uri, 2, 0, "RadioIndicator");
    morlRegisterType<VelSkivSwitchIndicator>(uri, 2, 0, "SwitchIndicator");
    morlRegisterType<VelSkivEstrelBusyIndicatorImpl>(uri, 2, 0, "BusyIndicatorImpl");
    morlRegisterType<VelSkivEstrelProgressBarImpl>(uri, 2, 0, "ProgressBarImpl");
    morlRegisterType<VelSkivEstrelFocusRectangle>(uri, 2, 0, "FocusRectangle");
}

// Constructed during static initialisation, this only hands over the function's address. The
// module name is spelled here and in the function, and the two must stay equal for an import to
// find the types.
const VelMorlModuleRegistration estrelCompanionModule("VelkSkiv.Controls.Estrel.impl", &registerEstrelCompanionItems);

} // namespace
