/*
 * Makes controls from the plugin's compiled documents and lists the types to do it for.
 * CompiledControl first instantiates a one-line application importing the style, then serves
 * instances from a second component on the same engine. The listing functions read the module's
 * listing file and register one benchmark per type.
 */
#include "compiled_control.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include <velk/morl/module_listing.h>

namespace {

constexpr const char documentFolder[] = "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/";
constexpr const char listingPath[] = VELK_IMPORTS_DIR "/VelkSkiv/Controls/Estrel/morldir";

} // namespace

// The application's import loads the plugin, whose resources and compiled documents then serve the URL.
CompiledControl::CompiledControl(const std::string &type)
    : m_engine({VELK_IMPORTS_DIR}), m_application(&m_engine, "import VelkSkiv.Controls.Estrel\n" + type + " {}\n",
                                                  VelUrl("file:///bench/Application.morl")),
      m_component(&m_engine, documentUrl(type))
{
    // Kept as a member, so this first instance lives as long as the control.
    m_first.reset(m_application.isError() ? nullptr : m_application.create());
    m_ready = m_first && !m_component.isError();
    if (m_ready)
        return;
    // Either component may have failed, so the errors of both are printed.
    for (const VelMorlComponent *component : {&m_application, &m_component})
        for (const std::string &error : component->errorStrings())
            std::fprintf(stderr, "%s\n", error.c_str());
}

VelUrl CompiledControl::documentUrl(const std::string &type) { return VelUrl(documentFolder + type + ".morl"); }

std::vector<std::string> listedControlTypes()
{
    std::ifstream in(listingPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const VelMorlModuleListingResult result = velMorlParseModuleListing(text.str(), listingPath);
    std::vector<std::string> types;
    // A listing that does not parse yields no types, and so no benchmarks, after printing the
    // error.
    if (!result) {
        std::fprintf(stderr, "%s\n", result.error.toString().c_str());
        return types;
    }
    // Compares only with the last name kept, so repeats must be adjacent: Button, Button, Label
    // gives two types, but Button, Label, Button gives three.
    for (const VelMorlListingType &line : result.listing->types)
        if (types.empty() || types.back() != line.name)
            types.push_back(line.name);
    return types;
}

void registerForEveryListedType(const std::string &name, void (*run)(benchmark::State &, const std::string &))
{
    // The type is copied into the registered benchmark, which runs after this list is gone.
    for (const std::string &type : listedControlTypes())
        benchmark::RegisterBenchmark((name + "/" + type).c_str(), run, type);
}
