/*
 * Holds a plain, non-owning pointer to the current simulator, set back to null when that simulator
 * is destroyed.
 */
#include <velk/morl/input_simulator.h>

namespace {
VelMorlInputSimulator *theSimulator = nullptr;
}

VelMorlInputSimulator::~VelMorlInputSimulator()
{
    if (theSimulator == this)
        theSimulator = nullptr;
}

VelMorlInputSimulator *VelMorlInputSimulator::instance() { return theSimulator; }

void VelMorlInputSimulator::setInstance(VelMorlInputSimulator *simulator) { theSimulator = simulator; }
