/*
 * Connects to the named signals on construction and appends a signal's name to a list whenever it
 * fires, so the list shows the order of firing and not that of the arguments. The handlers hold
 * the list jointly with the counter, and the destructor disconnects them.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <velk/object.h>

// Records, in order, which of some signals of an object fired while it lives.
class SignalCounter
{
public:
    SignalCounter(const VelObject *sender, std::initializer_list<const char *> signals)
        : m_fired(std::make_shared<std::vector<std::string>>())
    {
        for (const char *signal : signals) {
            const int index = sender->effectiveMetaObject()->indexOfSignal(signal);
            m_connections.push_back(
                VelObject::connect(sender, index, nullptr,
                                   [fired = m_fired, name = std::string(signal)](void **) { fired->push_back(name); }));
        }
    }
    ~SignalCounter()
    {
        for (const VelConnection &c : m_connections)
            VelObject::disconnect(c);
    }
    // A copy would share the list and disconnect the same connections a second time.
    SignalCounter(const SignalCounter &) = delete;
    SignalCounter &operator=(const SignalCounter &) = delete;

    const std::vector<std::string> &fired() const { return *m_fired; }
    void clear() { m_fired->clear(); }

private:
    std::shared_ptr<std::vector<std::string>> m_fired;
    std::vector<VelConnection> m_connections;
};
