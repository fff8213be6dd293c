// The queue of items with a pending polish, run when values become observable.

#include <velk/skiv/item.h>

#include <string>
#include <vector>

#include <velk/morl/engine.h>
#include <velk/morl/warning.h>

namespace {

constexpr int maxPolishRounds = 100;

// Pending items in the order asked; a destroyed one leaves a null behind. Per thread, as the items and the
// engine that runs them belong to one thread.
std::vector<VelSkivItem *> &polishQueue()
{
    static thread_local std::vector<VelSkivItem *> queue;
    return queue;
}

thread_local bool flushing = false;

const bool flushedByTheEngine = (VelMorlEngine::addDeferredWork(&VelSkivItem::flushPolish), true);

} // namespace

void VelSkivItem::polish()
{
    if (m_polishSlot)
        return;
    std::vector<VelSkivItem *> &queue = polishQueue();
    queue.push_back(this);
    m_polishSlot = queue.size();
}

void VelSkivItem::forgetPolish()
{
    polishQueue()[m_polishSlot - 1] = nullptr;
    m_polishSlot = 0;
}

void VelSkivItem::updatePolish() {}

void VelSkivItem::flushPolish()
{
    std::vector<VelSkivItem *> &queue = polishQueue();
    if (flushing || queue.empty())
        return;
    flushing = true;
    // A round is what was asked before it began; what its polishes ask for makes the next round.
    std::size_t begin = 0;
    for (int round = 0; begin < queue.size(); ++round) {
        const std::size_t end = queue.size();
        if (round == maxPolishRounds) {
            for (std::size_t i = begin; i < end; ++i) {
                if (VelSkivItem *item = queue[i]) {
                    item->m_polishSlot = 0;
                    velMorlObjectWarning(item, "the layout did not settle after " + std::to_string(maxPolishRounds) +
                                                   " rounds; it stays as it is");
                }
            }
            break;
        }
        for (std::size_t i = begin; i < end; ++i) {
            if (VelSkivItem *item = queue[i]) {
                queue[i] = nullptr;
                item->m_polishSlot = 0;
                item->updatePolish();
            }
        }
        begin = end;
    }
    queue.clear();
    flushing = false;
}
