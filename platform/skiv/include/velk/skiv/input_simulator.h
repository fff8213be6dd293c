#pragma once

#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/morl/input_simulator.h>
#include <velk/skiv/point.h>

class VelSkivInputEvent;
class VelSkivItem;

// The one path of pointer, wheel, keyboard and text input into items, for the runner's actions and for tests;
// it is the engine's input-simulation hook from the moment the items layer is loaded.
//
// There is one pointer, at a point of the scene (the coordinates of the root item of the tree it was last
// moved in). It is over an item and so over all of its ancestors: moving it sends HoverLeave to the items it
// leaves (innermost first) and HoverEnter to those it enters (outermost first), then, with no press held,
// HoverMove to every item under it (innermost first), or, with a press held, MouseMove to the item that holds
// it. A press goes to the innermost item under the pointer and then up its ancestors until one takes it; that
// item holds the press, hears of the pointer moving in and out of it (MouseMove) and receives the release,
// with isInside() telling whether the pointer is over it then: a release inside is a click. A wheel turn goes
// the same way as a press, to the first item that takes it. Pointer events carry the pointer's position in
// the receiving item's coordinates and in the scene's. Hidden and disabled items receive none of this.
//
// An item that filters child mouse events (VelSkivItem::setFiltersChildMouseEvents) sees the press, moves and
// release meant for an item below it first, through childMouseEventFilter(); an outer filter before an inner
// one. A filter that takes the press holds it from then on: the item under the pointer never sees that press,
// and an item that held it gets MouseUngrab instead of the moves and the release that follow.
//
// Keys and text go to the item with active focus and up its ancestors until one takes them; a Tab (Backtab)
// that nothing takes moves active focus to the next (previous) tab stop of the tree. Focus is keyboard focus
// as the Tab key gives it.
class VEL_EXPORT VelSkivInputSimulator final : public VelMorlInputSimulator
{
public:
    static VelSkivInputSimulator &instance();

    // The pointer moves to the item's centre and is over it and its ancestors (a window stands for its
    // content item).
    bool hover(VelObject *object) override;
    // The pointer leaves the item for its parent item (out of every item at the root).
    bool unhover(VelObject *object) override;
    // Presses at the pointer when it is over the item, else at the item's centre (moving there as hover does).
    bool press(VelObject *object) override;
    // Releases at the pointer when it is over the item, else at the item's centre.
    bool release(VelObject *object) override;
    bool focus(VelObject *object) override;
    // Takes active focus away from the item that gained it last.
    bool unfocus() override;
    // The pointer moves to (x, y) of the object's coordinates, over the item there and its ancestors.
    bool pointer(VelObject *object, double x, double y) override;
    // Turns the wheel at the pointer when it is over the item, else at the item's centre.
    bool wheel(VelObject *object, double dx, double dy) override;
    // KeyPress, then KeyRelease.
    bool key(const std::string &name) override;
    // An input method event with the text as commitString.
    bool type(const std::string &text) override;
    // An input method event with the text as preeditString.
    bool preedit(const std::string &text) override;

    VelSkivItem *pressedItem() const { return m_pressed; }
    // The pointer's position in the scene.
    VelSkivPoint pointerPosition() const { return m_position; }
    // The item stopped taking input (it was hidden or disabled): a press it holds ends without a release.
    void itemUnavailable(VelSkivItem *item);
    // The item gained active focus, whichever way.
    void focusGained(VelSkivItem *item);

private:
    VelSkivInputSimulator() = default;
    // The pointer moves to a point of the scene, over the item (and its ancestors; nothing when null).
    void movePointer(VelSkivItem *item, VelSkivPoint scenePosition);
    // The pointer moves to the item's centre unless it is over the item already.
    void pointAt(VelSkivItem *item);
    // The items above child that filter their children's mouse events see the event, the outermost first; the
    // first that takes it, or null.
    VelSkivItem *filterFor(VelSkivItem *child, VelSkivInputEvent &event);
    // The item lost the press it held.
    void ungrab(VelSkivItem *item);
    bool isUnderPointer(const VelSkivItem *item) const;
    VelSkivItem *innermostUnderPointer() const;
    // The item that gained active focus last while it still has it, or null.
    VelSkivItem *activeFocusItem() const;
    // The same, or null after a warning that the action cannot be done.
    VelSkivItem *focusedFor(const std::string &action) const;
    void moveTabFocus(VelSkivItem *from, bool forward);
    // Commits the text (commit) or sets it as composition text, for the item with active focus.
    bool inputText(const char *action, const std::string &text, bool commit);

    std::vector<VelPointer<VelSkivItem>> m_underPointer; // innermost first
    VelPointer<VelSkivItem> m_pressed;
    VelPointer<VelSkivItem> m_focused;
    VelSkivPoint m_position;
};
