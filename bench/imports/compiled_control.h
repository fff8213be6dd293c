#pragma once

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <velk/url.h>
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

    // The URL of type's document in the plugin's resources.
    static VelUrl documentUrl(const std::string &type);

    bool isReady() const { return m_ready; }
    VelObject *create() { return m_component.create(); }

private:
    VelMorlEngine m_engine;
    VelMorlComponent m_application;
    VelMorlComponent m_component;
    std::unique_ptr<VelObject> m_first;
    bool m_ready = false;
};

// The control types of the style's module listing as the build lays it out, each once, in the listing's order.
std::vector<std::string> listedControlTypes();

// Registers the benchmark NAME/TYPE, run(state, TYPE), for every listed type.
void registerForEveryListedType(const std::string &name, void (*run)(benchmark::State &, const std::string &));
