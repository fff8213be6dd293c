/*
 * Redirects an import of the controls module to the module of the selected style, through an
 * initializer registered with the engine class.
 */
#include <velk/controls/style_selection.h>

#include <optional>

#include <velk/env.h>
#include <velk/morl/engine.h>

// The engine's own style name wins over the environment variable; the fallback applies if both are
// empty or unset.
std::string VelSkivStyleSelection::style(const VelMorlEngine &engine)
{
    if (!engine.styleName().empty())
        return engine.styleName();
    if (std::optional<std::string> name = velgetenv("VELK_SKIV_CONTROLS_STYLE"); name && !name->empty())
        return *name;
    return std::string(fallbackStyle);
}

std::string VelSkivStyleSelection::moduleOf(std::string_view style)
{
    return std::string(controlsModule) + '.' + std::string(style);
}

void VelSkivStyleSelection::install(VelMorlEngine &engine)
{
    // The resolver belongs to the engine, so the redirect never outlives it.
    engine.importResolver().setModuleRedirect(std::string(controlsModule),
                                              [&engine] { return moduleOf(style(engine)); });
}

namespace {

// The comma expression exists to run addInitializer during static initialization; the bool is just
// its carrier.
const bool installedOnEveryEngine = (VelMorlEngine::addInitializer(&VelSkivStyleSelection::install), true);

} // namespace
