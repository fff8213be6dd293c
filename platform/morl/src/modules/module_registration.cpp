#include <velk/morl/module_registration.h>

#include <algorithm>
#include <vector>

#include <velk/morl/type_registry.h>

#include "modules/registration_observer.h"

namespace {

struct Binding
{
    const VelMorlModuleRegistration *owner;
    std::string uri;
    void (*function)();
    bool ran = false;
};

// Bindings in the order they were made; the latest one of a module is the one in force. Never destroyed:
// bindings are undone from static destructors at exit.
std::vector<Binding> &bindings()
{
    static auto *instance = new std::vector<Binding>;
    return *instance;
}

Binding *activeBinding(std::string_view uri)
{
    auto &all = bindings();
    const auto it = std::find_if(all.rbegin(), all.rend(), [uri](const Binding &b) { return b.uri == uri; });
    return it == all.rend() ? nullptr : &*it;
}

} // namespace

VelMorlModuleRegistration::VelMorlModuleRegistration(const char *uri, void (*registerFunction)())
    : m_uri(uri ? uri : ""), m_function(registerFunction)
{
    bindings().push_back({this, m_uri, m_function});
    velMorlNotifyRegistration("module " + m_uri, true);
}

VelMorlModuleRegistration::~VelMorlModuleRegistration()
{
    auto &all = bindings();
    const auto it = std::find_if(all.begin(), all.end(), [this](const Binding &b) { return b.owner == this; });
    if (it == all.end())
        return;
    const bool ran = it->ran;
    all.erase(it);
    if (ran) {
        VelMorlTypeRegistry::instance().removeModule(m_uri);
        // What the module registered is gone, so a binding that remains has to register it again.
        if (Binding *next = activeBinding(m_uri))
            next->ran = false;
    }
    velMorlNotifyRegistration("module " + m_uri, false);
}

bool velMorlHasModuleRegistration(std::string_view uri) { return activeBinding(uri) != nullptr; }

bool velMorlEnsureModuleRegistered(std::string_view uri)
{
    Binding *binding = activeBinding(uri);
    if (!binding)
        return false;
    if (!binding->ran) {
        binding->ran = true;
        if (binding->function)
            binding->function();
    }
    return true;
}
