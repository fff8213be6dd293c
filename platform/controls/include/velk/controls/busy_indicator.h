#pragma once

#include <velk/controls/control.h>

// The busy indicator template (`BusyIndicator`): shows that work goes on while it is `running` (the default).
class VEL_EXPORT VelSkivBusyIndicator : public VelSkivControl
{
    VEL_OBJECT(VelSkivBusyIndicator)

public:
    explicit VelSkivBusyIndicator(VelSkivItem *parent = nullptr);
    ~VelSkivBusyIndicator() override;

    bool isRunning() const { return m_running; }
    void setRunning(bool running);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_BUSY_INDICATOR_SIGNALS(X) X(RunningChanged, runningChanged)
    enum Signal { VEL_SKIV_BUSY_INDICATOR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    bool m_running = true;
};
