#pragma once

#include <string>
#include <string_view>

#include <velk/global.h>

// Binds a module's name to the function that registers its versions and types, for as long as the object
// lives: a plugin or a built-in layer keeps one as a static. The engine runs the function when the module is
// first imported or its plugin is loaded, once, and again only after the binding was undone and made anew.
// Destroying the object forgets everything the module registered, so that no entry outlives the code it
// points into.
class VEL_EXPORT VelMorlModuleRegistration
{
public:
    VelMorlModuleRegistration(const char *uri, void (*registerFunction)());
    ~VelMorlModuleRegistration();
    VEL_DISABLE_COPY(VelMorlModuleRegistration)

private:
    std::string m_uri;
    void (*m_function)();
};

// Whether a registration function is bound to the module in this process.
VEL_EXPORT bool velMorlHasModuleRegistration(std::string_view uri);
// Runs the module's bound registration function unless it has run since it was bound. False when no function
// is bound to the module.
VEL_EXPORT bool velMorlEnsureModuleRegistered(std::string_view uri);
