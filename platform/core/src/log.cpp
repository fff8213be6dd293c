#include <velk/log.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace {

struct HandlerSlot
{
    std::mutex mutex;
    // Shared so that a message being delivered keeps its handler alive while another thread replaces it.
    std::shared_ptr<const VelMessageHandler> handler;
};

HandlerSlot &slot()
{
    static HandlerSlot instance;
    return instance;
}

} // namespace

void velDefaultMessageHandler(VelMsgType, const VelMessageContext &context, const std::string &text)
{
    // One write per message so that lines from several threads do not interleave.
    std::string line;
    if (context.category != "default") {
        line.append(context.category);
        line.append(": ");
    }
    line.append(text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

VelMessageHandler velInstallMessageHandler(VelMessageHandler handler)
{
    auto next = handler ? std::make_shared<const VelMessageHandler>(std::move(handler)) : nullptr;
    HandlerSlot &s = slot();
    std::lock_guard lock(s.mutex);
    auto previous = std::exchange(s.handler, std::move(next));
    return previous ? *previous : VelMessageHandler();
}

void velMessage(VelMsgType type, std::string_view category, std::string_view text)
{
    std::shared_ptr<const VelMessageHandler> handler;
    {
        HandlerSlot &s = slot();
        std::lock_guard lock(s.mutex);
        handler = s.handler;
    }
    // Called outside the lock: a handler may log or install another handler itself.
    const VelMessageContext context{category};
    const std::string message(text);
    if (handler)
        (*handler)(type, context, message);
    else
        velDefaultMessageHandler(type, context, message);
}
