#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <velk/global.h>
#include <velk/log.h>

// Collects the messages of the general log for the lifetime of the object (tests read what was warned).
// Messages at or above the minimum level are captured, exactly as their text; lower ones go on to the
// handler that was installed before. Destruction reinstalls that handler. Captures nest: the innermost
// one receives the messages.
class VEL_EXPORT VelLogCapture
{
public:
    struct Entry
    {
        VelMsgType type;
        std::string category;
        std::string text;
    };

    explicit VelLogCapture(VelMsgType minimum = VelMsgType::Warning);
    ~VelLogCapture();
    VEL_DISABLE_COPY(VelLogCapture)

    // The captured texts, in the order they were logged.
    std::vector<std::string> messages() const;
    std::vector<Entry> entries() const;
    void clear();

private:
    void receive(VelMsgType type, const VelMessageContext &context, const std::string &text);

    VelMsgType m_minimum;
    VelMessageHandler m_previous;
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};
