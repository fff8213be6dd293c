#include "modules/registration_observer.h"

#include <utility>

#include <velk/morl/registration.h>

namespace {

// Never destroyed: plugins and built-in modules unregister from static destructors at exit.
VelMorlRegistrationObserver &observer()
{
    static auto *instance = new VelMorlRegistrationObserver;
    return *instance;
}

} // namespace

VelMorlRegistrationObserver velMorlSetRegistrationObserver(VelMorlRegistrationObserver newObserver)
{
    return std::exchange(observer(), std::move(newObserver));
}

void velMorlNotifyRegistration(const std::string &what, bool registered)
{
    if (const auto &current = observer())
        current(what.c_str(), registered);
}
