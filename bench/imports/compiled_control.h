#pragma once

#include <memory>
#include <string>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>

// A control of the Estrel style made from the plugin's compiled document, as often as asked, in an engine on
// the build's import directory.
class CompiledControl
{
public:
    // Loads the plugin through an application that imports the style, then the document of type; the
    // errors go to standard error.
    explicit CompiledControl(const std::string &type);

    bool isReady() const { return m_ready; }
    VelObject *create() { return m_component.create(); }

private:
    VelMorlEngine m_engine;
    VelMorlComponent m_application;
    VelMorlComponent m_component;
    std::unique_ptr<VelObject> m_first;
    bool m_ready = false;
};
