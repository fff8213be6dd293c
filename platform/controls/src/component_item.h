#pragma once

#include <string_view>

class VelMorlComponent;
class VelSkivItem;

// An item that a template makes from a component, as the template's child: null when the component makes
// something else or nothing, after a warning on the template that begins with what (the property or call that
// gave the component), says why, with the component's errors, and ends with consequence when there is one.
VelSkivItem *velSkivCreateItem(VelMorlComponent &component, VelSkivItem *owner, std::string_view what,
                               std::string_view consequence = {});
