/*
 * Shows a model's entries as delegate items along a path and lets the user drag them. The state
 * behind it all is m_position, a fractional entry index that lies at the highlight; offset and
 * currentIndex are derived from it. Setters, drags and the settling animation go through
 * setPosition(), which normalizes, lays out and then updates the current entry. Layout creates
 * items just for entries on the path and reuses those that left it. Signals and delegates can run
 * handlers that destroy the view, hence the guards after them.
 */
#include <velk/skiv/path_view.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/value_print_form.h>
#include <velk/morl/warning.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/model_entries.h>
#include <velk/skiv/path.h>

const VelMetaObject VelSkivPathView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPathView>("VelSkivPathView", &VelSkivItem::staticMetaObject)
        .classInfo("DefaultProperty", "delegate")
        .signals({VEL_SKIV_PATH_VIEW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("itemAtIndex", &VelSkivPathView::itemAtIndex, {"index"})
        .property("model", &VelSkivPathView::model, &VelSkivPathView::setModel, "modelChanged")
        .property("delegate", &VelSkivPathView::delegate, &VelSkivPathView::setDelegate, "delegateChanged")
        .property("path", &VelSkivPathView::path, &VelSkivPathView::setPath, "pathChanged")
        .readOnlyProperty("count", &VelSkivPathView::count, "countChanged")
        .property("currentIndex", &VelSkivPathView::currentIndex, &VelSkivPathView::setCurrentIndex,
                  "currentIndexChanged")
        .readOnlyProperty("currentItem", &VelSkivPathView::currentItem, "currentItemChanged")
        .property("offset", &VelSkivPathView::offset, &VelSkivPathView::setOffset, "offsetChanged")
        .property("pathItemCount", &VelSkivPathView::pathItemCount, &VelSkivPathView::setPathItemCount,
                  &VelSkivPathView::resetPathItemCount, "pathItemCountChanged")
        .property("preferredHighlightBegin", &VelSkivPathView::preferredHighlightBegin,
                  &VelSkivPathView::setPreferredHighlightBegin, "preferredHighlightBeginChanged")
        .property("preferredHighlightEnd", &VelSkivPathView::preferredHighlightEnd,
                  &VelSkivPathView::setPreferredHighlightEnd, "preferredHighlightEndChanged")
        .property("wrap", &VelSkivPathView::wraps, &VelSkivPathView::setWrap, "wrapChanged")
        .readOnlyProperty("moving", &VelSkivPathView::isMoving, "movingChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPathView, VelSkivItem)

namespace {

// Rounds of layout that handlers (a delegate's completion) may ask for before the view gives up on them.
constexpr int maxLayoutRounds = 8;

std::string number(double value) { return velMorlPrintForm(VelMorlValue(value)); }

} // namespace

VelSkivPathView::VelSkivPathView(VelSkivItem *parent) : VelSkivItem(parent) {}

VelSkivPathView::~VelSkivPathView()
{
    m_laying = true; // the items' destruction handlers lay out nothing any more
    VelObject::disconnect(m_pathConnection);
    clearItems();
}

void VelSkivPathView::setModel(const VelVariant &model)
{
    if (model == m_model)
        return;
    m_model = model;
    velEmit(this, ModelChanged);
    modelOrDelegateChanged();
}

void VelSkivPathView::setDelegate(VelMorlComponent *delegate)
{
    if (delegate == m_maker.delegate())
        return;
    m_maker.setDelegate(delegate);
    velEmit(this, DelegateChanged);
    modelOrDelegateChanged();
}

VelSkivPath *VelSkivPathView::path() const { return m_path.data(); }

void VelSkivPathView::setPath(VelSkivPath *path)
{
    if (path == m_path.data())
        return;
    // Changes of the former path must no longer lay out this view.
    VelObject::disconnect(m_pathConnection);
    m_path = path;
    if (path)
        m_pathConnection = VelObject::connect(path, "changed", this, [this](void **) { layoutItems(); });
    velEmit(this, PathChanged);
    layoutItems();
}

void VelSkivPathView::setCurrentIndex(int index)
{
    // Before completion the number of entries is not known, so only negative values are refused; a
    // value too large is cut to the last entry in modelOrDelegateChanged().
    const bool outside = index < 0 || (isComponentComplete() && index >= m_count && m_count > 0);
    if (outside) {
        velMorlObjectWarning(this, "currentIndex " + std::to_string(index) + " is not an entry of the " +
                                       std::to_string(m_count) + " of the model; it stays " +
                                       std::to_string(m_currentIndex));
        return;
    }
    m_requestedIndex = index;
    // The request is remembered and applied once the model has entries.
    if (!isComponentComplete() || m_count == 0)
        return;
    // A settling still under way would pull the position off again.
    m_settling.stop();
    setPosition(index);
    setMoving(m_pressed && m_moving);
}

double VelSkivPathView::offset() const
{
    // The offset runs against the position: with 5 wrapping entries, position 2 reads as offset 3.
    // Position 0 reads as 0, not as 5.
    if (!m_wrap || m_position == 0)
        return -m_position;
    return m_count - m_position;
}

void VelSkivPathView::setOffset(double offset)
{
    if (!std::isfinite(offset))
        return;
    // Until completion m_count is not set and normalizing would lose the value, so it waits in
    // m_pendingOffset.
    if (isComponentComplete())
        setPosition(-offset);
    else
        m_pendingOffset = offset;
}

void VelSkivPathView::setPathItemCount(int count)
{
    // This refuses -1 too; resetPathItemCount() is the way back to a path that holds the whole
    // model.
    if (count < 1) {
        velMorlObjectWarning(this, "a pathItemCount of " + std::to_string(count) +
                                       " puts no entry on the path; it stays " + std::to_string(m_pathItemCount));
        return;
    }
    if (velUpdateProperty(this, PathItemCountChanged, m_pathItemCount, count))
        layoutItems();
}

void VelSkivPathView::resetPathItemCount()
{
    if (velUpdateProperty(this, PathItemCountChanged, m_pathItemCount, -1))
        layoutItems();
}

void VelSkivPathView::setPreferredHighlightBegin(double fraction)
{
    // Written as a negated range test so that NaN is refused as well.
    if (!(fraction >= 0 && fraction <= 1)) {
        velMorlObjectWarning(this, "preferredHighlightBegin " + number(fraction) +
                                       " lies off the path (0 to 1); it stays " + number(m_highlightBegin));
        return;
    }
    if (velUpdateProperty(this, PreferredHighlightBeginChanged, m_highlightBegin, fraction))
        layoutItems();
}

void VelSkivPathView::setPreferredHighlightEnd(double fraction)
{
    if (!(fraction >= 0 && fraction <= 1)) {
        velMorlObjectWarning(this, "preferredHighlightEnd " + number(fraction) +
                                       " lies off the path (0 to 1); it stays " + number(m_highlightEnd));
        return;
    }
    if (velUpdateProperty(this, PreferredHighlightEndChanged, m_highlightEnd, fraction))
        layoutItems();
}

void VelSkivPathView::setWrap(bool wrap)
{
    if (!velUpdateProperty(this, WrapChanged, m_wrap, wrap))
        return;
    // The offset reads differently, and the position may lie past the last entry now.
    m_position = normalized(m_position);
    const VelPointer<VelSkivPathView> guard(this);
    velEmit(this, OffsetChanged);
    if (guard)
        layoutItems();
    if (guard)
        updateCurrent(false);
}

VelSkivItem *VelSkivPathView::itemAtIndex(int index) const
{
    // Only entries with an item on the path are found; others give null.
    for (const Shown &shown : m_shown)
        if (shown.index == index)
            return shown.item.data();
    return nullptr;
}

int VelSkivPathView::indexOfItem(const VelSkivItem *item) const
{
    for (const Shown &shown : m_shown)
        if (item && shown.item.data() == item)
            return shown.index;
    return -1;
}

double VelSkivPathView::displacementOf(int index) const
{
    // Layout has already chosen the place of a shown entry, so its stored value wins over a fresh
    // calculation.
    for (const Shown &shown : m_shown)
        if (shown.index == index)
            return shown.displacement;
    // Positive for entries before the position, negative for those after it. Wrapping takes the
    // shorter way round: at position 0 of 5, entry 4 gives -4, which becomes 1.
    const double d = m_position - index;
    return m_wrap && m_count > 0 ? std::remainder(d, m_count) : d;
}

void VelSkivPathView::componentComplete()
{
    VelSkivItem::componentComplete();
    modelOrDelegateChanged();
}

// A hook that layoutOnce() calls before it positions an item. The item's size is read afterwards,
// so an override may still change it.
void VelSkivPathView::placingItem(VelSkivItem *, int, double) {}

void VelSkivPathView::relayout() { layoutItems(); }

// --- position ---

double VelSkivPathView::normalized(double position) const
{
    // This also keeps std::fmod from dividing by zero and std::clamp from getting an upper bound
    // of -1.
    if (m_count == 0)
        return 0;
    if (!m_wrap)
        return std::clamp(position, 0.0, double(m_count - 1));
    // The result of std::fmod keeps the sign: with 5 entries, -1 stays -1 and becomes 4 below.
    double p = std::fmod(position, m_count);
    if (p < 0)
        p += m_count;
    // Adding the count to a tiny negative value can round to the count itself, which is outside
    // the range.
    return p >= m_count ? 0 : p;
}

void VelSkivPathView::setPosition(double position)
{
    const double p = normalized(position);
    if (!velSameValue(p, m_position)) {
        m_position = p;
        const VelPointer<VelSkivPathView> guard(this);
        velEmit(this, OffsetChanged);
        if (guard)
            layoutItems();
        if (!guard)
            return;
    }
    // Runs after layout, so that handlers of the current item's signal find it in place. It runs
    // for an unchanged position too.
    updateCurrent(false);
}

void VelSkivPathView::updateCurrent(bool itemsRemade)
{
    // Past the middle between the last and the first entry the index wraps: 4.6 of 5 rounds to 5,
    // which becomes 0.
    const int index = m_count == 0 ? -1 : int(std::lround(m_position)) % m_count;
    const bool changed = index != m_currentIndex;
    m_currentIndex = index;
    // An empty model leaves the request alone, so the entry can become current again when the
    // model is refilled.
    if (index >= 0)
        m_requestedIndex = index;
    const VelPointer<VelSkivPathView> guard(this);
    if (changed)
        velEmit(this, CurrentIndexChanged);
    if (guard && (changed || itemsRemade))
        velEmit(this, CurrentItemChanged);
}

void VelSkivPathView::modelOrDelegateChanged()
{
    if (!isComponentComplete())
        return;
    // A settling aims at a position among the former entries, so it must end before they are
    // replaced.
    m_settling.stop();
    setMoving(false);
    clearItems();
    const VelSkivModelEntries entries(m_model);
    // Sizes come as doubles and a numeric model may exceed the int range, where the conversion
    // would be undefined.
    const int count = int(std::min(entries.size(), double(INT_MAX)));
    const bool counted = count != m_count;
    m_count = count;
    // The entry asked for stays current where the model still has it.
    m_position = count == 0 ? 0 : std::min(m_requestedIndex, count - 1);
    // An offset set before completion wins over the requested index, and the exchange makes it
    // count once. Offset 1 of 5 wrapping entries gives position 4.
    if (m_pendingOffset)
        m_position = normalized(-*std::exchange(m_pendingOffset, std::nullopt));
    const VelPointer<VelSkivPathView> guard(this);
    if (counted)
        velEmit(this, CountChanged);
    if (guard)
        velEmit(this, OffsetChanged);
    if (guard)
        layoutItems();
    // The current item is another one now, whatever the index.
    if (guard)
        updateCurrent(true);
}

// --- items ---

void VelSkivPathView::clearItems()
{
    // The list is emptied before anything is deleted, so destruction handlers that call back find
    // no half-deleted items in it.
    std::vector<Shown> shown;
    shown.swap(m_shown);
    for (Shown &s : shown)
        delete s.item.data();
}

int VelSkivPathView::entriesAlongPath() const { return m_pathItemCount > 0 ? m_pathItemCount : m_count; }

// The distance between neighbours in path units, such as 50 for 6 entries on a length of 300. It
// is 0 when there is nothing to space out, and the drag code treats that as not draggable.
double VelSkivPathView::entrySpacing() const
{
    return m_path && entriesAlongPath() > 0 ? m_path->length() / entriesAlongPath() : 0;
}

void VelSkivPathView::layoutItems()
{
    // A request made during layout is only noted; the running loop below starts another round, so
    // layoutOnce() is not entered twice.
    if (m_laying) {
        m_layoutAgain = true;
        return;
    }
    // One batch: the items' own layouts settle once, after all of them.
    const VelMorlEngine::OperationScope operation;
    const VelPointer<VelSkivPathView> guard(this);
    m_laying = true;
    for (int round = 0; round < maxLayoutRounds; ++round) {
        m_layoutAgain = false;
        layoutOnce();
        // The view is gone, so not even m_laying may be reset.
        if (!guard)
            return;
        if (!m_layoutAgain)
            break;
    }
    m_laying = false;
}

void VelSkivPathView::layoutOnce()
{
    if (!isComponentComplete())
        return;
    if (!m_path || m_count == 0 || !m_maker.delegate()) {
        clearItems();
        return;
    }
    const double along = entriesAlongPath();
    // Only the middle of the preferred range counts: 0.4 and 0.6 put the current position at 0.5
    // of the path.
    const double highlight = (m_highlightBegin + m_highlightEnd) / 2;
    // The entries whose place lies on the path: between highlight * along entries before the current
    // position and (1 - highlight) * along after it.
    const auto first = long(std::ceil(m_position - highlight * along - 1e-9));
    // The 1e-9 keeps an entry exactly on an end of the path from being lost to rounding. At
    // position 2 with highlight 0.5 and 4 entries along the path, first is 0 and last is 4.
    const auto last = long(std::floor(m_position + (1 - highlight) * along + 1e-9));
    // Each with its displacement: where it lies counts, so a wrapping entry that lies on the path twice
    // (fewer entries than the path holds) shows where it is nearer the highlight.
    std::vector<std::pair<int, double>> wanted;
    const auto consider = [&](int index, double displacement) {
        // The place as a fraction of the path: with highlight 0.5 and 4 entries along it, the
        // entry after the current one has displacement -1 and t = 0.75.
        const double t = highlight - displacement / along;
        const auto same = [index](const auto &w) { return w.first == index; };
        if (t >= -1e-9 && t <= 1 + 1e-9 && std::none_of(wanted.begin(), wanted.end(), same))
            wanted.emplace_back(index, displacement);
    };
    // The range covers the whole cycle, so each entry is considered once, at its shorter distance,
    // instead of once per lap.
    if (m_wrap && last - first + 1 >= m_count) {
        for (int i = 0; i < m_count; ++i)
            consider(i, std::remainder(m_position - i, m_count));
    } else {
        for (long j = first; j <= last; ++j) {
            // The % operator keeps the sign, so the count is added before the second one: -1 of 5
            // becomes 4.
            const long i = m_wrap ? ((j % m_count) + m_count) % m_count : j;
            // Without wrapping, the range may reach beyond either end of the model.
            if (i >= 0 && i < m_count)
                consider(int(i), m_position - double(j));
        }
    }

    // Items of entries that left the path serve the entries that came onto it.
    std::vector<VelSkivItem *> spare;
    std::erase_if(m_shown, [&](const Shown &s) {
        // An item destroyed elsewhere is just dropped; its entry gets another one below if it is
        // still wanted.
        if (!s.item)
            return true;
        const auto same = [&s](const auto &w) { return w.first == s.index; };
        if (std::any_of(wanted.begin(), wanted.end(), same))
            return false;
        spare.push_back(s.item.data());
        return true;
    });
    const VelSkivModelEntries entries(m_model);
    const VelPointer<VelSkivPathView> guard(this);
    for (const auto &[index, displacement] : wanted) {
        // An entry that stays on the path keeps its item and just gets its new displacement.
        if (itemAtIndex(index)) {
            for (Shown &s : m_shown)
                if (s.index == index)
                    s.displacement = displacement;
            continue;
        }
        VelSkivItem *item = nullptr;
        if (!spare.empty()) {
            item = spare.back();
            spare.pop_back();
            m_maker.reassign(item, index, entries.at(std::size_t(index)));
        } else {
            item = m_maker.make(this, index, entries.at(std::size_t(index)), this);
        }
        // Making or reassigning an item may destroy the view or ask for another layout, and then
        // the wanted list is out of date.
        if (!guard || m_layoutAgain)
            return;
        if (item)
            m_shown.push_back({index, item, displacement});
    }
    // Only items that no arriving entry could use are deleted.
    for (VelSkivItem *item : spare)
        delete item;

    // By distance rather than by fraction: whole entries land on whole units of the path.
    const double length = m_path->length();
    for (const Shown &s : m_shown) {
        VelSkivItem *item = s.item.data();
        if (!item)
            continue;
        placingItem(item, s.index, s.displacement);
        if (!guard || m_layoutAgain)
            return;
        // With highlight 0.5, 4 entries along and a length of 200, displacement -1 gives (2 + 1) *
        // 50 = 150.
        const VelSkivPoint at = m_path->pointAtDistance((highlight * along - s.displacement) * length / along);
        // The item's centre, not its corner, lies on the point.
        item->setLayoutX(at.x - item->width() / 2);
        item->setLayoutY(at.y - item->height() / 2);
    }
}

// --- dragging ---

void VelSkivPathView::setMoving(bool moving) { velUpdateProperty(this, MovingChanged, m_moving, moving); }

void VelSkivPathView::mousePressEvent(VelSkivInputEvent *event)
{
    // With nothing to drag, the press is left to others.
    if (m_count == 0 || entrySpacing() <= 0) {
        event->ignore();
        return;
    }
    // A press catches the entries while they settle. m_moving then stays set, so the release
    // settles them again even without a drag.
    m_settling.stop();
    m_pressed = true;
    m_pressPoint = event->position();
    // Moves are measured from this position and m_pressPoint rather than added up, so rounding
    // does not accumulate.
    m_pressPosition = m_position;
}

void VelSkivPathView::mouseMoveEvent(VelSkivInputEvent *event)
{
    if (!m_pressed)
        return;
    // The pointer's way along the path's direction, from its start to its end, in entries.
    const VelSkivPoint start = m_path ? m_path->pointAt(0) : VelSkivPoint{};
    const VelSkivPoint end = m_path ? m_path->endPoint() : VelSkivPoint{};
    const double chord = std::hypot(end.x - start.x, end.y - start.y);
    const double spacing = entrySpacing();
    // A path that ends where it starts gives no direction to drag along.
    if (chord <= 0 || spacing <= 0)
        return;
    const VelSkivPoint at = event->position();
    // Projects the pointer's way onto the line from start to end; movement across that line counts
    // as 0.
    const double along =
        ((at.x - m_pressPoint.x) * (end.x - start.x) + (at.y - m_pressPoint.y) * (end.y - start.y)) / chord;
    const VelPointer<VelSkivPathView> guard(this);
    // Moving towards the path's end lowers the position, so the entries follow the pointer: 100
    // units at a spacing of 50 take position 3 to 1.
    setPosition(m_pressPosition - along / spacing);
    // A click without movement does not count as moving, so settle() has nothing to animate.
    if (guard && along != 0)
        setMoving(true);
}

void VelSkivPathView::mouseReleaseEvent(VelSkivInputEvent *) { settle(); }

void VelSkivPathView::mouseUngrabEvent(VelSkivInputEvent *) { settle(); }

void VelSkivPathView::settle()
{
    // A release and a lost grab both come here; whichever is second finds m_pressed cleared.
    if (!m_pressed)
        return;
    m_pressed = false;
    if (!m_moving)
        return;
    // Towards the nearest entry, the short way; easing out so the entries slow down as they arrive.
    const double from = m_position;
    // The target may equal the count: 4.6 of 5 heads for 5, which setPosition() turns into 0,
    // instead of running back through all entries.
    const double to = std::round(from);
    m_settling.start(this, [this, from, to](double elapsed) {
        // Capped at 1, so a late step still lands exactly on the target.
        const double s = std::min(elapsed / settleDuration, 1.0);
        const VelPointer<VelSkivPathView> guard(this);
        // Halfway through the time, s = 0.5 gives 1 - 0.25, so three quarters of the way are done.
        setPosition(from + (to - from) * (1 - (1 - s) * (1 - s)));
        // Returning true ends the animation; false asks for another step.
        if (!guard)
            return true;
        if (s < 1)
            return false;
        setMoving(false);
        return true;
    });
}
