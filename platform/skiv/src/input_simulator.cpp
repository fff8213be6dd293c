#include <velk/skiv/input_simulator.h>

#include <algorithm>
#include <string>

#include <velk/log.h>
#include <velk/morl/engine.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/item.h>
#include <velk/skiv/window.h>

namespace {

std::string label(const VelObject &object)
{
    const VelMorlObjectLabel l = VelMorlEngine::objectLabel(object);
    return l.id.empty() ? l.typeName : l.typeName + '#' + l.id;
}

// The item that takes the input for object, or null after a warning.
VelSkivItem *inputItem(const char *action, VelObject *object, bool needsEnabled)
{
    if (!object) {
        velWarning(std::string("cannot ") + action + ": no object");
        return nullptr;
    }
    VelSkivItem *item = velobject_cast<VelSkivItem>(object);
    if (auto *window = velobject_cast<VelSkivWindow>(object))
        item = window->contentItem();
    if (!item) {
        velWarning(std::string("cannot ") + action + ' ' + label(*object) + ": it is not an item");
        return nullptr;
    }
    if (!item->isVisible()) {
        velWarning(std::string("cannot ") + action + ' ' + label(*object) + ": it is not visible");
        return nullptr;
    }
    if (needsEnabled && !item->isEnabled()) {
        velWarning(std::string("cannot ") + action + ' ' + label(*object) + ": it is disabled");
        return nullptr;
    }
    return item;
}

// The simulator is the engine's hook while this library is loaded.
struct Installation
{
    Installation() { VelMorlInputSimulator::setInstance(&VelSkivInputSimulator::instance()); }
    ~Installation()
    {
        if (VelMorlInputSimulator::instance() == &VelSkivInputSimulator::instance())
            VelMorlInputSimulator::setInstance(nullptr);
    }
} installation;

} // namespace

VelSkivInputSimulator &VelSkivInputSimulator::instance()
{
    static VelSkivInputSimulator simulator;
    return simulator;
}

bool VelSkivInputSimulator::isUnderPointer(const VelSkivItem *item) const
{
    return std::any_of(m_underPointer.begin(), m_underPointer.end(),
                       [item](const VelPointer<VelSkivItem> &p) { return p.data() == item; });
}

void VelSkivInputSimulator::movePointerTo(VelSkivItem *target)
{
    std::vector<VelSkivItem *> chain;
    for (VelSkivItem *item = target; item; item = item->parentItem())
        chain.push_back(item);
    const bool same = chain.size() == m_underPointer.size() &&
                      std::equal(chain.begin(), chain.end(), m_underPointer.begin(),
                                 [](const VelSkivItem *a, const VelPointer<VelSkivItem> &b) { return a == b.data(); });
    if (same)
        return;
    std::vector<VelPointer<VelSkivItem>> old;
    old.swap(m_underPointer);
    m_underPointer.assign(chain.begin(), chain.end());

    for (const VelPointer<VelSkivItem> &left : old) {
        VelSkivItem *item = left.data();
        if (!item || std::find(chain.begin(), chain.end(), item) != chain.end())
            continue;
        item->m_underPointer = false;
        VelSkivInputEvent event(VelSkivInputEvent::HoverLeave, false);
        item->event(&event);
    }
    for (std::size_t i = m_underPointer.size(); i-- > 0;) {
        VelSkivItem *item = m_underPointer[i].data();
        if (!item || item->m_underPointer)
            continue;
        item->m_underPointer = true;
        VelSkivInputEvent event(VelSkivInputEvent::HoverEnter, true);
        item->event(&event);
    }
    if (VelSkivItem *pressed = m_pressed.data()) {
        VelSkivInputEvent event(VelSkivInputEvent::MouseMove, isUnderPointer(pressed));
        pressed->event(&event);
    }
}

bool VelSkivInputSimulator::hover(VelObject *object)
{
    const VelMorlEngine::OperationScope operation; // layouts settle before and after the action
    VelSkivItem *item = inputItem("hover", object, false);
    if (!item)
        return false;
    movePointerTo(item);
    return true;
}

bool VelSkivInputSimulator::unhover(VelObject *object)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("unhover", object, false);
    if (!item)
        return false;
    if (isUnderPointer(item))
        movePointerTo(item->parentItem());
    return true;
}

bool VelSkivInputSimulator::press(VelObject *object)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("press", object, true);
    if (!item)
        return false;
    if (VelSkivItem *pressed = m_pressed.data()) {
        velWarning("cannot press " + label(*object) + ": " + label(*pressed) + " is pressed already");
        return false;
    }
    movePointerTo(item);
    for (VelSkivItem *taker = item; taker; taker = taker->parentItem()) {
        VelSkivInputEvent event(VelSkivInputEvent::MousePress, true);
        VelPointer<VelSkivItem> guard(taker);
        taker->event(&event);
        if (event.isAccepted() && guard) {
            m_pressed = taker;
            return true;
        }
        if (!guard)
            break;
    }
    velWarning("cannot press " + label(*object) + ": nothing there takes a press");
    return false;
}

bool VelSkivInputSimulator::release(VelObject *object)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("release", object, false);
    if (!item)
        return false;
    if (!m_pressed) {
        velWarning("cannot release " + label(*object) + ": nothing is pressed");
        return false;
    }
    movePointerTo(item);
    VelSkivItem *pressed = m_pressed.data();
    if (!pressed)
        return true;
    m_pressed = nullptr;
    VelSkivInputEvent event(VelSkivInputEvent::MouseRelease, isUnderPointer(pressed));
    pressed->event(&event);
    return true;
}

void VelSkivInputSimulator::itemUnavailable(VelSkivItem *item)
{
    if (m_pressed.data() != item)
        return;
    m_pressed = nullptr;
    VelSkivInputEvent event(VelSkivInputEvent::MouseUngrab, false);
    item->event(&event);
}

bool VelSkivInputSimulator::focus(VelObject *object)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("focus", object, true);
    if (!item)
        return false;
    item->forceActiveFocus(VelSkivNamespace::TabFocusReason);
    return item->hasActiveFocus();
}

void VelSkivInputSimulator::focusGained(VelSkivItem *item) { m_focused = item; }

bool VelSkivInputSimulator::unfocus()
{
    const VelMorlEngine::OperationScope operation;
    if (VelSkivItem *item = m_focused.data())
        if (item->hasActiveFocus())
            item->setActiveFocus(false, VelSkivNamespace::OtherFocusReason);
    m_focused = nullptr;
    return true;
}

// Coordinate input is not driven yet: each action says so and changes nothing.
namespace {
bool notYet(const char *action)
{
    velWarning(std::string("cannot ") + action + ": not available in this build");
    return false;
}
} // namespace

bool VelSkivInputSimulator::pointer(VelObject *, double, double) { return notYet("move the pointer"); }
bool VelSkivInputSimulator::wheel(VelObject *, double, double) { return notYet("turn the wheel"); }
bool VelSkivInputSimulator::key(const std::string &) { return notYet("press a key"); }
bool VelSkivInputSimulator::type(const std::string &) { return notYet("type"); }
bool VelSkivInputSimulator::preedit(const std::string &) { return notYet("compose text"); }
