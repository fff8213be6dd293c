#pragma once

#include <string>

#include <velk/controls/popup.h>

// The tool tip template (`ToolTip`): a popup that shows a text for the item it is declared in. open() shows it
// after `delay` milliseconds (at once for 0 or less), and once shown it closes by itself after `timeout`
// milliseconds (never for less than 0), both on the clock of its engine. By default it closes on the Escape key
// and on a press or a release outside its parent item.
class VEL_EXPORT VelSkivToolTip : public VelSkivPopup
{
    VEL_OBJECT(VelSkivToolTip)

public:
    explicit VelSkivToolTip(VelObject *parent = nullptr);
    ~VelSkivToolTip() override;

    const std::string &text() const { return m_text; }
    void setText(const std::string &text);
    int delay() const { return m_delay; }
    void setDelay(int delay);
    int timeout() const { return m_timeout; }
    void setTimeout(int timeout);

    void open() override;
    void close() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TOOL_TIP_SIGNALS(X) \
    X(TextChanged, textChanged)      \
    X(DelayChanged, delayChanged)    \
    X(TimeoutChanged, timeoutChanged)
    enum Signal { VEL_SKIV_TOOL_TIP_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    void startTimeout();

    std::string m_text;
    int m_delay = 0;
    int m_timeout = -1;
    VelSkivAnimationTicker m_delayTicker;
    VelSkivAnimationTicker m_timeoutTicker;
};
