#pragma once

#include <string>

#include <velk/global.h>

class VelObject;

// Simulated pointer and keyboard input for the runner and for tests, provided by the layer that owns the
// event path (the items layer); the engine only holds the hook. Each call drives the object through the same
// path as real input and gives false, after a warning, when the object cannot take that input.
class VEL_EXPORT VelMorlInputSimulator
{
public:
    virtual ~VelMorlInputSimulator();

    virtual bool hover(VelObject *object) = 0;
    virtual bool unhover(VelObject *object) = 0;
    virtual bool press(VelObject *object) = 0;
    // A release over the object that was pressed is a click.
    virtual bool release(VelObject *object) = 0;
    // Keyboard focus as the Tab key gives it, so with visual focus.
    virtual bool focus(VelObject *object) = 0;
    virtual bool unfocus() = 0;
    // Moves the pointer to (x, y) in the object's coordinates; with a press held it is a drag.
    virtual bool pointer(VelObject *object, double x, double y) = 0;
    // Turns the wheel over the object by (dx, dy), 120 a notch.
    virtual bool wheel(VelObject *object, double dx, double dy) = 0;
    // Presses and releases a key (Tab, Escape, Return, ..., or one printable character) for the item with
    // active focus.
    virtual bool key(const std::string &name) = 0;
    // Commits text input to the item with active focus.
    virtual bool type(const std::string &text) = 0;
    // Sets the input-method composition text of the item with active focus (empty: clears it).
    virtual bool preedit(const std::string &text) = 0;

    // The process-wide simulator (null until a layer installs one). Not owned.
    static VelMorlInputSimulator *instance();
    static void setInstance(VelMorlInputSimulator *simulator);
};
