#include "component_item.h"

#include <string>

#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/skiv/item.h>

namespace {

// A template that makes items as it completes may be made by one of them (a stack view whose first page is a
// stack view with that first page): such creations nest only so deep, as the objects of one document do.
constexpr int maxNesting = 64;
thread_local int t_nesting = 0;

struct Nesting
{
    Nesting() { ++t_nesting; }
    ~Nesting() { --t_nesting; }
    Nesting(const Nesting &) = delete;
    Nesting &operator=(const Nesting &) = delete;
};

} // namespace

VelSkivItem *velSkivCreateItem(VelMorlComponent &component, VelSkivItem *owner, std::string_view what,
                               std::string_view consequence)
{
    std::string message = std::string(what) + ": the component ";
    VelObject *made = nullptr;
    if (t_nesting >= maxNesting) {
        message += "makes items that nest too deeply";
    } else {
        const Nesting nesting;
        made = component.create(owner);
        if (auto *item = velobject_cast<VelSkivItem>(made))
            return item;
        message += made ? "makes a " + velMorlObjectTypeName(*made) + ", not an item" : "cannot be instantiated";
        for (const std::string &error : component.errorStrings())
            message += "; " + error;
    }
    if (!consequence.empty())
        message += "; " + std::string(consequence);
    velMorlObjectWarning(owner, message);
    delete made;
    return nullptr;
}
