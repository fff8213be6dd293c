#include "compiled_control.h"

#include <cstdio>
#include <vector>

namespace {

constexpr const char documentFolder[] = "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/";

} // namespace

// The application's import loads the plugin, whose resources and compiled documents then serve the URL.
CompiledControl::CompiledControl(const std::string &type)
    : m_engine({VELK_IMPORTS_DIR}), m_application(&m_engine, "import VelkSkiv.Controls.Estrel\n" + type + " {}\n",
                                                  VelUrl("file:///bench/Application.morl")),
      m_component(&m_engine, VelUrl(documentFolder + type + ".morl"))
{
    m_first.reset(m_application.isError() ? nullptr : m_application.create());
    m_ready = m_first && !m_component.isError();
    if (m_ready)
        return;
    for (const VelMorlComponent *component : {&m_application, &m_component})
        for (const std::string &error : component->errorStrings())
            std::fprintf(stderr, "%s\n", error.c_str());
}
