/*
 * Collects log messages in memory for as long as a capture lives, by installing a handler that
 * leads to receive() and putting the previous handler back at the end. Messages below the minimum
 * type pass on to that previous handler.
 */
#include <velk/log_capture.h>

VelLogCapture::VelLogCapture(VelMsgType minimum) : m_minimum(minimum)
{
    m_previous = velInstallMessageHandler([this](VelMsgType type, const VelMessageContext &context,
                                                 const std::string &text) { receive(type, context, text); });
}

// Nested captures must end in reverse order of creation, since each puts back the handler it
// found.
VelLogCapture::~VelLogCapture() { velInstallMessageHandler(std::move(m_previous)); }

void VelLogCapture::receive(VelMsgType type, const VelMessageContext &context, const std::string &text)
{
    if (type < m_minimum) {
        if (m_previous)
            m_previous(type, context, text);
        else
            velDefaultMessageHandler(type, context, text);
        return;
    }
    std::lock_guard lock(m_mutex);
    // The entry outlives the call, so the category is copied.
    m_entries.push_back({type, std::string(context.category), text});
}

std::vector<std::string> VelLogCapture::messages() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> texts;
    texts.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        texts.push_back(entry.text);
    return texts;
}

std::vector<VelLogCapture::Entry> VelLogCapture::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

void VelLogCapture::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}
