#pragma once

#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/morl/input_simulator.h>

class VelSkivItem;

// The one path of pointer and keyboard-focus input into items, for the runner's actions and for tests; it
// is the engine's input-simulation hook from the moment the items layer is loaded.
//
// The pointer is over one item and so over all of its ancestors: moving it sends HoverLeave to the items it
// leaves (innermost first) and HoverEnter to those it enters (outermost first). A press goes to the item
// and then up its ancestors until one takes it; that item holds the press, hears of the pointer moving in
// and out of it (MouseMove) and receives the release, with isInside() telling whether the pointer is over
// it then: a release inside is a click. Focus is keyboard focus as the Tab key gives it.
class VEL_EXPORT VelSkivInputSimulator final : public VelMorlInputSimulator
{
public:
    static VelSkivInputSimulator &instance();

    // The pointer moves onto the item (a window stands for its content item).
    bool hover(VelObject *object) override;
    // The pointer leaves the item for its parent item (out of every item at the root).
    bool unhover(VelObject *object) override;
    // The pointer moves onto the item and presses.
    bool press(VelObject *object) override;
    // The pointer moves onto the item and releases.
    bool release(VelObject *object) override;
    bool focus(VelObject *object) override;
    // Takes active focus away from the item that gained it last.
    bool unfocus() override;
    bool pointer(VelObject *object, double x, double y) override;
    bool wheel(VelObject *object, double dx, double dy) override;
    bool key(const std::string &name) override;
    bool type(const std::string &text) override;
    bool preedit(const std::string &text) override;

    VelSkivItem *pressedItem() const { return m_pressed; }
    // The item stopped taking input (it was hidden or disabled): a press it holds ends without a release.
    void itemUnavailable(VelSkivItem *item);
    // The item gained active focus, whichever way.
    void focusGained(VelSkivItem *item);

private:
    VelSkivInputSimulator() = default;
    void movePointerTo(VelSkivItem *item);
    bool isUnderPointer(const VelSkivItem *item) const;

    std::vector<VelPointer<VelSkivItem>> m_underPointer; // innermost first
    VelPointer<VelSkivItem> m_pressed;
    VelPointer<VelSkivItem> m_focused;
};
