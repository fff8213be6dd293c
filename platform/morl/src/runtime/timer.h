#pragma once

#include <velk/object.h>
#include <velk/morl/parser_status.h>

// `Timer` of the built-in module VelkMorl: emits triggered() every interval milliseconds of the engine's
// clock while running (once unless repeat). Starts running only once its document is complete.
class VelMorlTimer : public VelObject, public VelMorlParserStatus
{
    VEL_OBJECT(VelMorlTimer)

public:
    explicit VelMorlTimer(VelObject *parent = nullptr);
    ~VelMorlTimer() override;

    int interval() const { return m_interval; }
    void setInterval(int interval);
    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    bool repeat() const { return m_repeat; }
    void setRepeat(bool repeat);
    bool triggeredOnStart() const { return m_triggeredOnStart; }
    void setTriggeredOnStart(bool value);

    void start() { setRunning(true); }
    void stop() { setRunning(false); }
    void restart();

    void classBegin() override {}
    void componentComplete() override;

private:
    void update();
    void fire();

    int m_interval = 1000;
    bool m_running = false;
    bool m_repeat = false;
    bool m_triggeredOnStart = false;
    bool m_complete = false;
    class VelMorlTestClock *m_clock = nullptr;
    int m_timer = 0;
};
