#include <velk/morl/value.h>

#include <cstring>
#include <limits>
#include <new>

using namespace VelMorlValuePrivate;

namespace VelMorlValuePrivate {
struct ArrayCell : Cell
{
    explicit ArrayCell(std::vector<VelMorlValue> v) : items(std::move(v)) {}
    std::vector<VelMorlValue> items;
};
struct VariantCell : Cell
{
    explicit VariantCell(VelVariant v) : variant(std::move(v)) {}
    const VelVariant variant;
};
} // namespace VelMorlValuePrivate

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
    if (!known) {
        const VelColor color = VelColor::fromString(string());
        known = parsed | (color.isValid() ? valid | color.argb() : 0);
        m_payload.string->color.store(known, std::memory_order_relaxed);
    }
    return known & valid ? VelColor(std::uint32_t(known)) : VelColor();
}

const std::vector<VelMorlValue> &VelMorlValue::array() const
{
    return m_payload.arrayCell->items;
}

std::vector<VelMorlValue> &VelMorlValue::mutableArray() const
{
    return m_payload.arrayCell->items;
}

const VelVariant &VelMorlValue::variant() const
{
    return m_payload.variantCell->variant;
}

bool VelMorlValue::sameReference(const VelMorlValue &other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::Object:
        return m_payload.object == other.m_payload.object;
    case Type::Function:
        return m_payload.callable == other.m_payload.callable;
    case Type::String:
    case Type::Array:
    case Type::Variant:
        return m_payload.cell == other.m_payload.cell;
    default:
        return false;
    }
}

void VelMorlValue::release() noexcept
{
    Cell *cell = m_payload.cell;
    if (cell == &theEmptyString.cell)
        return;
    if (cell->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    switch (m_type) {
    case Type::String:
        static_cast<StringCell *>(cell)->~StringCell();
        ::operator delete(cell);
        break;
    case Type::Array:
        delete static_cast<ArrayCell *>(cell);
        break;
    case Type::Variant:
        delete static_cast<VariantCell *>(cell);
        break;
    default:
        break;
    }
}
