#include <velk/morl/value.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>

using namespace VelMorlValuePrivate;

namespace VelMorlValuePrivate {
std::atomic<std::size_t> cycleCandidateCount{0};

struct ArrayCell : Cell
{
    explicit ArrayCell(std::vector<VelMorlValue> v);
    ~ArrayCell();
    ArrayCell(const ArrayCell &) = delete;
    ArrayCell &operator=(const ArrayCell &) = delete;

    static constexpr std::uint32_t notCandidate = ~std::uint32_t(0);
    enum class Mark : std::uint8_t { Live, Gray, Garbage };

    std::vector<VelMorlValue> items;
    // Whether an array was ever stored in it: an array without arrays is part of no cycle.
    bool holdsArrays = false;
    // The collector's state: the place in the list of possible cycle roots, the mark and the references left
    // once those from the arrays it walked are taken off.
    Mark mark = Mark::Live;
    std::atomic<std::uint32_t> candidate{notCandidate}; // read without the lock, written under it
    std::int64_t trialRefs = 0;
};

struct VariantCell : Cell
{
    explicit VariantCell(VelVariant v) : variant(std::move(v)) {}
    const VelVariant variant;
};
} // namespace VelMorlValuePrivate

namespace {

std::atomic<std::size_t> liveArrays{0};

// Arrays some of whose holders let them go: only such an array can head a cycle of garbage. Guarded by
// candidatesMutex, since a value may be released on another thread.
std::mutex candidatesMutex;
std::vector<ArrayCell *> candidates;

bool isCandidate(const ArrayCell *cell)
{
    return cell->candidate.load(std::memory_order_relaxed) != ArrayCell::notCandidate;
}

void addCandidate(ArrayCell *cell)
{
    if (isCandidate(cell))
        return;
    const std::lock_guard lock(candidatesMutex);
    if (isCandidate(cell))
        return;
    cell->candidate.store(std::uint32_t(candidates.size()), std::memory_order_relaxed);
    candidates.push_back(cell);
    cycleCandidateCount.store(candidates.size(), std::memory_order_relaxed);
}

void removeCandidate(ArrayCell *cell)
{
    if (!isCandidate(cell))
        return;
    const std::lock_guard lock(candidatesMutex);
    const std::uint32_t place = cell->candidate.load(std::memory_order_relaxed);
    if (place == ArrayCell::notCandidate)
        return;
    ArrayCell *last = candidates.back();
    candidates[place] = last;
    last->candidate.store(place, std::memory_order_relaxed);
    candidates.pop_back();
    cell->candidate.store(ArrayCell::notCandidate, std::memory_order_relaxed);
    cycleCandidateCount.store(candidates.size(), std::memory_order_relaxed);
}

bool holdsArray(const std::vector<VelMorlValue> &items)
{
    return std::any_of(items.begin(), items.end(), [](const VelMorlValue &item) { return item.isArray(); });
}

// Arrays whose last holder went, freed one after another rather than inside each other, so that a deeply
// nested array does not exhaust the stack.
thread_local std::vector<ArrayCell *> dyingArrays;
thread_local bool freeingArrays = false;

void freeArray(ArrayCell *cell)
{
    removeCandidate(cell);
    dyingArrays.push_back(cell);
    if (freeingArrays)
        return;
    freeingArrays = true;
    while (!dyingArrays.empty()) {
        ArrayCell *dying = dyingArrays.back();
        dyingArrays.pop_back();
        const std::vector<VelMorlValue> items = std::move(dying->items);
        delete dying;
        // items go here, and any array they were the last holder of joins the list.
    }
    freeingArrays = false;
}

} // namespace

ArrayCell::ArrayCell(std::vector<VelMorlValue> v) : items(std::move(v)), holdsArrays(holdsArray(items))
{
    liveArrays.fetch_add(1, std::memory_order_relaxed);
}

ArrayCell::~ArrayCell() { liveArrays.fetch_sub(1, std::memory_order_relaxed); }

namespace {
// Shared by every empty string, so that they cost no allocation. Never freed: copies count it up like any
// cell (a wrap is harmless), releases leave it alone.
struct EmptyStringStorage
{
    StringCell cell;
    char terminator = 0;
};
constinit EmptyStringStorage theEmptyString;
} // namespace

VelMorlCallable::~VelMorlCallable() = default;

VelMorlValue::VelMorlValue(std::string_view text) : m_type(Type::String), m_payload{}
{
    if (text.empty()) {
        m_payload.string = &theEmptyString.cell;
        theEmptyString.cell.refs.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        text = text.substr(0, std::numeric_limits<std::uint32_t>::max());
    void *memory = ::operator new(sizeof(StringCell) + text.size() + 1);
    auto *cell = new (memory) StringCell;
    cell->size = std::uint32_t(text.size());
    char *data = static_cast<char *>(memory) + sizeof(StringCell);
    std::memcpy(data, text.data(), text.size());
    data[text.size()] = 0;
    m_payload.string = cell;
}

VelMorlValue VelMorlValue::fromObject(VelObject *object) noexcept
{
    if (!object)
        return null();
    VelMorlValue v(Type::Object);
    v.m_payload.object = object;
    return v;
}

VelMorlValue VelMorlValue::fromCallable(VelMorlCallable *callable) noexcept
{
    if (!callable)
        return null();
    VelMorlValue v(Type::Function);
    v.m_payload.callable = callable;
    return v;
}

VelMorlValue VelMorlValue::fromArray(std::vector<VelMorlValue> items)
{
    VelMorlValue v(Type::Array);
    v.m_payload.arrayCell = new ArrayCell(std::move(items));
    return v;
}

VelMorlValue VelMorlValue::fromColor(VelColor color) noexcept
{
    VelMorlValue v(Type::Color);
    v.m_payload.color = color;
    return v;
}

VelMorlValue VelMorlValue::wrapVariant(VelVariant variant)
{
    VelMorlValue v(Type::Variant);
    v.m_payload.variantCell = new VariantCell(std::move(variant));
    return v;
}

VelColor VelMorlValue::colorOfString() const
{
    constexpr std::uint64_t parsed = std::uint64_t(1) << 33, valid = std::uint64_t(1) << 32;
    std::uint64_t known = m_payload.string->color.load(std::memory_order_relaxed);
    if (!(known & parsed)) {
        const VelColor color = VelColor::fromString(string());
        known = parsed | (color.isValid() ? valid | color.argb() : 0);
        m_payload.string->color.fetch_or(known, std::memory_order_relaxed);
    }
    return known & valid ? VelColor(std::uint32_t(known)) : VelColor();
}

bool VelMorlValue::stringIsAscii() const
{
    constexpr std::uint64_t checked = std::uint64_t(1) << 34, ascii = std::uint64_t(1) << 35;
    std::uint64_t known = m_payload.string->color.load(std::memory_order_relaxed);
    if (!(known & checked)) {
        const std::string_view text = string();
        const bool all = std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; });
        known = checked | (all ? ascii : 0);
        m_payload.string->color.fetch_or(known, std::memory_order_relaxed);
    }
    return known & ascii;
}

const std::vector<VelMorlValue> &VelMorlValue::array() const { return m_payload.arrayCell->items; }

bool VelMorlValue::setArrayItem(std::size_t index, VelMorlValue item) const
{
    if (index >= maxArrayLength)
        return false;
    ArrayCell *cell = m_payload.arrayCell;
    if (item.isArray())
        cell->holdsArrays = true;
    if (index >= cell->items.size())
        cell->items.resize(index + 1);
    cell->items[index] = std::move(item);
    return true;
}

bool VelMorlValue::appendArrayItem(VelMorlValue item) const
{
    return setArrayItem(m_payload.arrayCell->items.size(), std::move(item));
}

std::size_t VelMorlValue::arrayCount() { return liveArrays.load(std::memory_order_relaxed); }

// Trial deletion: the references that arrays reachable from the candidates hold on each other are taken off
// their counts; an array left with none is held only from inside the cycles, so it and everything it reaches
// that is in the same state is garbage. Counts are never changed, only copied into trialRefs.
void VelMorlValue::collectCyclesNow()
{
    std::vector<ArrayCell *> roots;
    {
        const std::lock_guard lock(candidatesMutex);
        roots.swap(candidates);
        for (ArrayCell *root : roots)
            root->candidate.store(ArrayCell::notCandidate, std::memory_order_relaxed);
        cycleCandidateCount.store(0, std::memory_order_relaxed);
    }
    using Mark = ArrayCell::Mark;
    const auto forEachChild = [](ArrayCell *cell, auto &&visit) {
        if (cell->holdsArrays)
            for (const VelMorlValue &item : cell->items)
                if (item.isArray())
                    visit(item.m_payload.arrayCell);
    };
    std::vector<ArrayCell *> stack;
    const auto gray = [&](ArrayCell *cell) {
        if (cell->mark == Mark::Gray)
            return;
        cell->mark = Mark::Gray;
        cell->trialRefs = cell->refs.load(std::memory_order_relaxed);
        stack.push_back(cell);
    };
    for (ArrayCell *root : roots)
        gray(root);
    std::vector<ArrayCell *> walked;
    while (!stack.empty()) {
        ArrayCell *cell = stack.back();
        stack.pop_back();
        walked.push_back(cell);
        forEachChild(cell, [&](ArrayCell *child) {
            gray(child);
            --child->trialRefs;
        });
    }
    // What something outside holds is live, and so is all it reaches; the rest of the walked arrays is
    // garbage.
    for (ArrayCell *cell : walked) {
        if (cell->mark != Mark::Gray || cell->trialRefs <= 0)
            continue;
        cell->mark = Mark::Live;
        stack.push_back(cell);
        while (!stack.empty()) {
            ArrayCell *live = stack.back();
            stack.pop_back();
            forEachChild(live, [&](ArrayCell *child) {
                if (child->mark != Mark::Live) {
                    child->mark = Mark::Live;
                    stack.push_back(child);
                }
            });
        }
    }
    std::vector<ArrayCell *> garbage;
    for (ArrayCell *cell : walked) {
        if (cell->mark == Mark::Gray) {
            cell->mark = Mark::Garbage;
            garbage.push_back(cell);
        }
    }
    // Held while their contents go, so that none is freed from inside another; then freed as any array.
    for (ArrayCell *cell : garbage)
        cell->refs.fetch_add(1, std::memory_order_relaxed);
    for (ArrayCell *cell : garbage)
        std::vector<VelMorlValue>().swap(cell->items);
    for (ArrayCell *cell : garbage) {
        cell->mark = Mark::Live;
        cell->refs.store(0, std::memory_order_relaxed);
        freeArray(cell);
    }
}

const VelVariant &VelMorlValue::variant() const { return m_payload.variantCell->variant; }

bool VelMorlValue::sameReference(const VelMorlValue &other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::Object: return m_payload.object == other.m_payload.object;
    case Type::Function: return m_payload.callable == other.m_payload.callable;
    case Type::String:
    case Type::Array:
    case Type::Variant: return m_payload.cell == other.m_payload.cell;
    default: return false;
    }
}

void VelMorlValue::release() noexcept
{
    Cell *cell = m_payload.cell;
    if (cell == &theEmptyString.cell)
        return;
    if (cell->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        if (m_type == Type::Array && static_cast<ArrayCell *>(cell)->holdsArrays)
            addCandidate(static_cast<ArrayCell *>(cell));
        return;
    }
    switch (m_type) {
    case Type::String:
        static_cast<StringCell *>(cell)->~StringCell();
        ::operator delete(cell);
        break;
    case Type::Array: freeArray(static_cast<ArrayCell *>(cell)); break;
    case Type::Variant: delete static_cast<VariantCell *>(cell); break;
    default: break;
    }
}
