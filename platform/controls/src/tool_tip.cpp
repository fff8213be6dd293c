/*
 * Shows a popup after a delay and hides it again after a timeout, using one ticker for each wait.
 * open() starts the delay ticker, whose callback opens the base popup and then starts the timeout
 * ticker. close() stops both, so it also cancels an opening that is still pending.
 */
#include <velk/controls/tool_tip.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivToolTip::staticMetaObject =
    VelMetaObjectBuilder<VelSkivToolTip>("VelSkivToolTip", &VelSkivPopup::staticMetaObject)
        .signals({VEL_SKIV_TOOL_TIP_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("text", &VelSkivToolTip::text, &VelSkivToolTip::setText, "textChanged")
        .property("delay", &VelSkivToolTip::delay, &VelSkivToolTip::setDelay, "delayChanged")
        .property("timeout", &VelSkivToolTip::timeout, &VelSkivToolTip::setTimeout, "timeoutChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivToolTip, VelSkivPopup)

VelSkivToolTip::VelSkivToolTip(VelObject *parent) : VelSkivPopup(parent)
{
    setClosePolicy(CloseOnEscape | CloseOnPressOutsideParent | CloseOnReleaseOutsideParent);
}

VelSkivToolTip::~VelSkivToolTip() = default;

void VelSkivToolTip::setText(const std::string &text) { velUpdateProperty(this, TextChanged, m_text, text); }

void VelSkivToolTip::setDelay(int delay) { velUpdateProperty(this, DelayChanged, m_delay, delay); }

void VelSkivToolTip::setTimeout(int timeout)
{
    // A new timeout restarts the countdown of a shown tip; a negative one just ends it.
    if (velUpdateProperty(this, TimeoutChanged, m_timeout, timeout) && isVisible())
        startTimeout();
}

void VelSkivToolTip::open()
{
    if (isVisible() && state() != State::Closing)
        return;
    // A tip that is still closing reopens at once, without a second delay.
    if (m_delay <= 0 || isVisible()) {
        VelSkivPopup::open();
        if (isVisible())
            startTimeout();
        return;
    }
    // Repeated calls during the wait don't restart it.
    if (m_delayTicker.isActive())
        return;
    m_delayTicker.start(this, [this](double elapsed) {
        // m_delay is read at each tick, so a change applies to a running wait.
        if (elapsed < m_delay)
            return false;
        VelSkivPopup::open();
        // The base may leave the popup hidden; then no countdown starts.
        if (isVisible())
            startTimeout();
        return true;
    });
}

void VelSkivToolTip::close()
{
    m_delayTicker.stop();
    m_timeoutTicker.stop();
    VelSkivPopup::close();
}

void VelSkivToolTip::startTimeout()
{
    m_timeoutTicker.stop();
    // Negative means no timeout, while 0 closes at the first tick.
    if (m_timeout < 0)
        return;
    m_timeoutTicker.start(this, [this](double elapsed) {
        if (elapsed < m_timeout)
            return false;
        VelSkivPopup::close(); // the ticker stops itself by returning true
        return true;
    });
}
