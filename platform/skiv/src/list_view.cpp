/*
 * Lays a model's entries out one after another inside a flickable, with delegate items only for a
 * band around the visible part. Changes of model, delegate or item size set flags and ask for a
 * polish; updatePolish() then runs layout(), while scrolling runs it at once through
 * viewportChanged(). layout() places either the items of an item list or a band of made ones, then
 * updates the content length and the current item. Made items circulate between m_band and m_pool,
 * and m_layingOut keeps a layout from starting inside another.
 */
#include <velk/skiv/list_view.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/script_ops.h>
#include <velk/morl/warning.h>
#include <velk/skiv/item_list.h>
#include <velk/skiv/list_model.h>
#include <velk/skiv/list_view_attached.h>

const VelMetaObject VelSkivListView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivListView>("VelSkivListView", &VelSkivFlickable::staticMetaObject)
        .enumeration("Orientation", {{"Horizontal", Horizontal}, {"Vertical", Vertical}})
        .enumeration("HighlightRangeMode", {{"NoHighlightRange", NoHighlightRange},
                                            {"ApplyRange", ApplyRange},
                                            {"StrictlyEnforceRange", StrictlyEnforceRange}})
        .enumeration("SnapMode", {{"NoSnap", NoSnap}, {"SnapToItem", SnapToItem}, {"SnapOneItem", SnapOneItem}})
        .signals({VEL_SKIV_LIST_VIEW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("itemAtIndex", &VelSkivListView::itemAtIndex, {"index"})
        .property("model", &VelSkivListView::model, &VelSkivListView::setModel, "modelChanged")
        .property("delegate", &VelSkivListView::delegate, &VelSkivListView::setDelegate, "delegateChanged")
        .readOnlyProperty("count", &VelSkivListView::count, "countChanged")
        .property("currentIndex", &VelSkivListView::currentIndex, &VelSkivListView::setCurrentIndex,
                  "currentIndexChanged")
        .readOnlyProperty("currentItem", &VelSkivListView::currentItem, "currentItemChanged")
        .property("spacing", &VelSkivListView::spacing, &VelSkivListView::setSpacing, "spacingChanged")
        .property("orientation", &VelSkivListView::orientation, &VelSkivListView::setOrientation, "orientationChanged",
                  0, "Orientation")
        .property("highlightRangeMode", &VelSkivListView::highlightRangeMode, &VelSkivListView::setHighlightRangeMode,
                  "highlightRangeModeChanged", 0, "HighlightRangeMode")
        .property("preferredHighlightBegin", &VelSkivListView::preferredHighlightBegin,
                  &VelSkivListView::setPreferredHighlightBegin, "preferredHighlightBeginChanged")
        .property("preferredHighlightEnd", &VelSkivListView::preferredHighlightEnd,
                  &VelSkivListView::setPreferredHighlightEnd, "preferredHighlightEndChanged")
        .property("highlightMoveDuration", &VelSkivListView::highlightMoveDuration,
                  &VelSkivListView::setHighlightMoveDuration, "highlightMoveDurationChanged")
        .property("snapMode", &VelSkivListView::snapMode, &VelSkivListView::setSnapMode, "snapModeChanged", 0,
                  "SnapMode")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivListView, VelSkivFlickable)

namespace {

// A highlight move without a duration of its own runs at this speed.
constexpr double highlightMoveVelocity = 400; // pixels per second

// Returns true when the value is refused, so a setter leaves before it stores anything. A NaN let
// through would spread to each position computed from it.
bool refusesNonFinite(const VelObject *view, const char *property, double value)
{
    if (std::isfinite(value))
        return false;
    velMorlObjectWarning(view, std::string(property) + ": " + velMorlNumberToString(value) +
                                   " is not a finite number; the value stays");
    return true;
}

// Takes the keys to run from 0 to last without gaps. It guards against a plain number cast to the
// enumeration.
bool refusesKey(const VelObject *view, const char *property, int value, int last)
{
    if (value >= 0 && value <= last)
        return false;
    velMorlObjectWarning(view, std::string(property) + ": " + std::to_string(value) +
                                   " is not one of its keys; the value stays");
    return true;
}

} // namespace

VelSkivListView::VelSkivListView(VelSkivItem *parent) : VelSkivFlickable(parent) {}

VelSkivListView::~VelSkivListView()
{
    // The items outlive the listener: listed items go on, made ones go with the content item after this.
    m_layingOut = true;
    for (const Placed &placed : m_band)
        if (placed.item)
            placed.item->removeChangeListener(this);
    for (const VelPointer<VelSkivItem> &item : m_pool)
        if (item)
            item->removeChangeListener(this);
}

VelObject *VelSkivListView::attachedFactory(VelObject *attachee) { return new VelSkivListViewAttached(attachee); }

// --- properties ---

void VelSkivListView::setModel(const VelVariant &model)
{
    if (model == m_model)
        return;
    m_model = model;
    // Has to run before followModel(), which reads the m_entryModel chosen here.
    followDelegateModel();
    followModel();
    velEmit(this, ModelChanged);
}

// Looks behind a delegate model: its own model supplies the entries and its delegate makes the
// items. With any other model, the value itself supplies the entries and the view's own delegate
// is used.
void VelSkivListView::followDelegateModel()
{
    // Only a variant that holds an object pointer is cast; a number or a list leaves this null.
    auto *delegateModel = (m_model.metaType().flags() & VelMetaType::PointerToObject)
                              ? velobject_cast<VelSkivDelegateModel>(m_model.toObject())
                              : nullptr;
    if (delegateModel != m_delegateModel.data()) {
        for (VelConnection &connection : m_delegateModelConnections)
            VelObject::disconnect(connection);
        m_delegateModel = delegateModel;
        if (delegateModel) {
            // A new model inside the delegate model leaves m_model as it is, so only the entries
            // are read again and modelChanged is not emitted.
            m_delegateModelConnections[0] = VelObject::connect(delegateModel, "modelChanged", this, [this](void **) {
                m_entryModel = m_delegateModel->model();
                followModel();
            });
            m_delegateModelConnections[1] = VelObject::connect(
                delegateModel, "delegateChanged", this, [this](void **) { useDelegate(m_delegateModel->delegate()); });
            // Its entries go with it.
            m_delegateModelConnections[2] = VelObject::connect(delegateModel, "destroyed", this, [this](void **) {
                // The pointer is cleared first and the entries are emptied, because m_model still
                // holds the variant that named the object; then the view's own delegate takes
                // over.
                m_delegateModel = nullptr;
                m_entryModel = VelVariant();
                useDelegate(m_ownDelegate.data());
                followModel();
            });
        }
    }
    m_entryModel = delegateModel ? delegateModel->model() : m_model;
    useDelegate(delegateModel ? delegateModel->delegate() : m_ownDelegate.data());
}

// Reads the entries afresh from m_entryModel, follows whichever list object they come from, and
// marks the whole band for rebuilding.
void VelSkivListView::followModel()
{
    m_entries = VelSkivModelEntries(m_entryModel);
    followItemList(m_entries.itemList());
    followListModel(m_entries.listModel());
    // Kept as a double until it is capped, as converting a number beyond int's range is undefined.
    double size = m_entries.size();
    if (size > maxCount) {
        velMorlObjectWarning(this, "the ListView's model has " + velMorlNumberToString(size) +
                                       " entries, more than it shows; it shows the first " +
                                       velMorlNumberToString(maxCount));
        size = maxCount;
    }
    // Other entries may suit a delegate that failed before, so it gets another try.
    m_delegateFailed = false;
    // m_rebuild makes placeBand() give up its present items; m_resettle makes updatePolish() bring
    // the content back within its bounds after the layout.
    m_rebuild = m_resettle = true;
    relayoutLater();
    const int before = m_count;
    m_count = int(size);
    if (m_count != before)
        velEmit(this, CountChanged);
}

// A null list only drops the old connections. The same list again keeps the ones it has.
void VelSkivListView::followItemList(VelSkivItemList *list)
{
    if (list == m_itemList.data())
        return;
    for (VelConnection &connection : m_listConnections)
        VelObject::disconnect(connection);
    m_itemList = list;
    if (!list)
        return;
    const char *signals[] = {"itemInserted", "itemRemoved", "itemMoved"};
    for (std::size_t i = 0; i < std::size(signals); ++i)
        m_listConnections[i] = VelObject::connect(list, signals[i], this, [this](void **) { entriesChanged(); });
}

void VelSkivListView::followListModel(VelSkivListModel *model)
{
    if (model == m_listModel.data())
        return;
    for (VelConnection &connection : m_listModelConnections)
        VelObject::disconnect(connection);
    m_listModel = model;
    if (!model)
        return;
    // Its elements are the entries' role objects and go right after they leave it: the items made for them go
    // first, so that no binding reads a role object that is gone, and are made again as the view lays out.
    m_listModelConnections[0] = VelObject::connect(model, "countChanged", this, [this](void **) {
        destroyDelegateItems();
        entriesChanged();
    });
    // Its entries go with it.
    m_listModelConnections[1] = VelObject::connect(model, "destroyed", this, [this](void **) {
        // Emptied before entriesChanged() reads the size, so that nothing asks the destroyed model
        // for it.
        m_entries = VelSkivModelEntries();
        entriesChanged();
    });
}

void VelSkivListView::entriesChanged()
{
    // Entries that come and go move the others: laid out afresh, as for another model.
    const int before = m_count;
    // Capped before the conversion to int, here without the warning that followModel() gives.
    m_count = int(std::min(m_entries.size(), maxCount));
    m_rebuild = m_resettle = true;
    relayoutLater();
    if (m_count != before)
        velEmit(this, CountChanged);
}

void VelSkivListView::setDelegate(VelMorlComponent *delegate)
{
    if (delegate == m_ownDelegate.data())
        return;
    m_ownDelegate = delegate;
    // While a delegate model is set, its delegate stays in use; this one is only stored, and taken
    // up when that model goes.
    if (!m_delegateModel)
        useDelegate(delegate);
    velEmit(this, DelegateChanged);
}

void VelSkivListView::useDelegate(VelMorlComponent *delegate)
{
    if (delegate == m_maker.delegate())
        return;
    // Pooled items were made by the old delegate and cannot stand in for the new one's, so they
    // are deleted rather than reused.
    destroyDelegateItems();
    m_maker.setDelegate(delegate);
    m_delegateFailed = false;
    m_rebuild = m_resettle = true;
    relayoutLater();
}

// Any index is accepted, also -1 or one past the end; such an index has no item and moves nothing.
void VelSkivListView::setCurrentIndex(int index)
{
    if (!velUpdateProperty(this, CurrentIndexChanged, m_currentIndex, index))
        return;
    updateCurrentItem();
    // When the index follows the user's motion, moving the content to suit the index would work
    // against that motion.
    if (!m_followingMotion)
        applyHighlightRange(true);
}

void VelSkivListView::setSpacing(double spacing)
{
    if (refusesNonFinite(this, "spacing", spacing))
        return;
    // No rebuild is needed: the band keeps its items and placeBand() only moves them apart by the
    // new spacing.
    if (velUpdateProperty(this, SpacingChanged, m_spacing, spacing))
        relayoutLater();
}

void VelSkivListView::setOrientation(Orientation orientation)
{
    if (orientation != Horizontal && orientation != Vertical) {
        velMorlObjectWarning(this, "orientation: " + std::to_string(int(orientation)) +
                                       " is neither Horizontal nor Vertical; the value stays");
        return;
    }
    if (orientation == m_orientation)
        return;
    // The content follows the view's size across the orientation again.
    if (orientation == Vertical)
        setContentWidth(-1);
    else
        setContentHeight(-1);
    // Switched only after the reset above, which gives up the length that updateContentLength()
    // set along the old orientation. From here on that method sets the other dimension.
    m_orientation = orientation;
    // The band's positions were measured along the old orientation, so none of them can be kept.
    m_rebuild = m_resettle = true;
    velEmit(this, OrientationChanged);
    relayoutLater();
}

void VelSkivListView::setHighlightRangeMode(HighlightRangeMode mode)
{
    if (refusesKey(this, "highlightRangeMode", mode, StrictlyEnforceRange))
        return;
    if (velUpdateProperty(this, HighlightRangeModeChanged, m_rangeMode, mode))
        applyHighlightRange(true);
}

void VelSkivListView::setPreferredHighlightBegin(double begin)
{
    if (refusesNonFinite(this, "preferredHighlightBegin", begin))
        return;
    if (velUpdateProperty(this, PreferredHighlightBeginChanged, m_highlightBegin, begin))
        applyHighlightRange(true);
}

void VelSkivListView::setPreferredHighlightEnd(double end)
{
    if (refusesNonFinite(this, "preferredHighlightEnd", end))
        return;
    if (velUpdateProperty(this, PreferredHighlightEndChanged, m_highlightEnd, end))
        applyHighlightRange(true);
}

// A negative duration is kept as it is and means that the move's time follows from its distance,
// see applyHighlightRange().
void VelSkivListView::setHighlightMoveDuration(int duration)
{
    velUpdateProperty(this, HighlightMoveDurationChanged, m_highlightMoveDuration, duration);
}

void VelSkivListView::setSnapMode(SnapMode mode)
{
    if (refusesKey(this, "snapMode", mode, SnapOneItem))
        return;
    // Nothing moves now; restingPosition() reads the mode when it is next asked where a motion
    // should end.
    velUpdateProperty(this, SnapModeChanged, m_snapMode, mode);
}

VelSkivItem *VelSkivListView::itemAtIndex(int index) const
{
    // Null covers three cases: an empty band, an entry outside it, and an entry whose item has
    // been destroyed.
    if (m_band.empty() || index < m_band.front().index || index > m_band.back().index)
        return nullptr;
    // The band's indexes run without gaps, so the offset from the front is the slot: in a band of
    // 5 to 9, index 7 is slot 2.
    return m_band[std::size_t(index - m_band.front().index)].item.data();
}

int VelSkivListView::indexOfItem(const VelSkivItem *item) const
{
    for (const Placed &placed : m_band)
        if (placed.item.data() == item)
            return placed.index;
    return -1;
}

void VelSkivListView::componentComplete()
{
    // Comes first, since layout() and applyHighlightRange() do nothing until the component is
    // complete.
    VelSkivFlickable::componentComplete();
    m_resettle = false; // the first layout is settled here
    layout();
    // The first position is taken without animation, so the view does not open with a scroll to
    // its current entry.
    applyHighlightRange(false);
}

// --- geometry along the orientation ---

double VelSkivListView::position() const { return m_orientation == Vertical ? contentY() : contentX(); }

double VelSkivListView::extent(const VelSkivItem *item) const
{
    if (!item)
        return 0;
    return m_orientation == Vertical ? item->height() : item->width();
}

// Exact for entries in the band, an estimate for the others. m_averageExtent includes one spacing
// per entry, so it is the step from one entry's start to the next.
double VelSkivListView::entryPosition(int index) const
{
    if (m_band.empty())
        return index * m_averageExtent;
    const Placed &front = m_band.front(), &back = m_band.back();
    // With the band's front at index 10 and position 1000 and an average of 50, index 7 is put at
    // 1000 - 3 * 50 = 850.
    if (index < front.index)
        return front.position - (front.index - index) * m_averageExtent;
    // The entry right after the band starts one spacing past its end, and only those beyond it are
    // estimated: with the back at index 14 ending at 1245 and a spacing of 5, index 16 is put at
    // 1250 + 50 = 1300.
    if (index > back.index)
        return end(back) + m_spacing + (index - back.index - 1) * m_averageExtent;
    return m_band[std::size_t(index - front.index)].position;
}

double VelSkivListView::entryExtent(int index) const
{
    if (const VelSkivItem *item = itemAtIndex(index))
        return extent(item);
    // Takes the spacing out of the average again, 50 - 5 = 45, and stays at 0 when a large spacing
    // would make it negative.
    return std::max(0.0, m_averageExtent - m_spacing);
}

void VelSkivListView::place(VelSkivItem *item, double position)
{
    if (m_orientation == Vertical) {
        item->setLayoutX(0);
        item->setLayoutY(position);
    } else {
        item->setLayoutX(position);
        item->setLayoutY(0);
    }
}

// --- layout ---

void VelSkivListView::relayoutLater() { polish(); }

void VelSkivListView::updatePolish()
{
    VelSkivFlickable::updatePolish();
    layout();
    // Before completion m_resettle stays set, and componentComplete() settles the first layout
    // itself.
    if (!m_resettle || !isComponentComplete())
        return;
    m_resettle = false;
    // Other entries: content left past their end comes back within it, unless the user is moving it.
    const double now = position(), bounded = std::clamp(now, 0.0, maximumContentPosition(axis()));
    // If the furthest position is now 100, content left at 1500 jumps to 100 with no animation.
    if (bounded != now && !isMoving())
        moveContentTo(axis(), bounded, 0);
    if (m_rangeMode != NoHighlightRange)
        applyHighlightRange(true);
}

// Lays out right away instead of at the next polish, so that followUserMotion() searches a band
// that matches the new position.
void VelSkivListView::viewportChanged()
{
    VelSkivFlickable::viewportChanged();
    // A view whose size follows its content grows while it lays out: it lays out again for the new size.
    if (m_layingOut) {
        relayoutLater();
        return;
    }
    layout();
    if (m_rangeMode == StrictlyEnforceRange && isMoving())
        followUserMotion();
}

void VelSkivListView::geometryChange(unsigned changed)
{
    VelSkivFlickable::geometryChange(changed);
    const unsigned along =
        m_orientation == Vertical ? VelSkivItemChangeListener::Height : VelSkivItemChangeListener::Width;
    // Only the size along the orientation decides where the range can hold the current entry;
    // other changes leave the content where it is.
    if ((changed & along) && m_rangeMode != NoHighlightRange)
        applyHighlightRange(true);
}

// The single way into a layout pass. Making items runs handlers that may destroy the view, hence
// the guard before any member is touched again.
void VelSkivListView::layout()
{
    if (!isComponentComplete() || m_layingOut)
        return;
    const VelPointer<VelSkivListView> guard(this);
    m_layingOut = true;
    if (m_entries.kind() == VelSkivModelEntries::Kind::Items)
        placeItemList();
    else
        placeBand();
    if (!guard)
        return;
    // Still under m_layingOut: a viewport change caused by the new length then asks for a polish
    // instead of laying out recursively.
    updateContentLength();
    m_layingOut = false;
    // Emits a signal, so it waits until the band is complete and the flag is down.
    updateCurrentItem();
}

// Places each listed item, visible or not, as these items exist already. The old band is set aside
// to find those that are no longer listed.
void VelSkivListView::placeItemList()
{
    std::deque<Placed> before;
    before.swap(m_band);
    m_rebuild = false;
    std::unordered_set<const VelSkivItem *> listed;
    double position = 0;
    for (VelSkivItem *item : m_itemList->items()) {
        listed.insert(item);
        if (item->parentItem() != contentItem())
            item->setParentItem(contentItem());
        item->addChangeListener(this);
        place(item, position);
        m_band.push_back({int(m_band.size()), item, position, false});
        position += extent(item) + m_spacing;
    }
    // Delegate items left from an earlier model go to the pool here, which is why the pool is
    // emptied only afterwards.
    for (Placed &placed : before)
        if (!listed.count(placed.item.data()))
            release(placed);
    // Delegate items have no use while the entries are items of their own.
    destroyPool();
    // Each item added its trailing spacing: three items of 40 with a spacing of 10 end at 150, an
    // average of 50.
    m_averageExtent = m_band.empty() ? 0 : position / double(m_band.size());
}

// Keeps the items that still fall in the band, drops those that left it, then fills it forward and
// backward. A band that cannot be kept is released first.
void VelSkivListView::placeBand()
{
    // A destroyed item leaves a null pointer in its slot, and the steps below need an item in each
    // one.
    const bool destroyed = std::any_of(m_band.begin(), m_band.end(), [](const Placed &p) { return !p.item; });
    // The last condition catches items of an item list that was the model before; they are not
    // this view's to reuse.
    if (m_rebuild || destroyed || !m_maker.delegate() || m_count == 0 || (!m_band.empty() && !m_band.front().own)) {
        releaseBand();
        m_rebuild = false;
    }
    if (!m_maker.delegate() || m_count == 0)
        return;
    // The entries follow one another as their items' extents are now.
    for (std::size_t i = 1; i < m_band.size(); ++i) {
        // The front entry keeps its position and the rest are stacked after it, so an item that
        // grew pushes the later ones along.
        m_band[i].position = end(m_band[i - 1]) + m_spacing;
        place(m_band[i].item.data(), m_band[i].position);
    }
    // Half a view is kept ready on either side: a view of 400 at position 1000 has a band from 800
    // to 1600.
    const double viewStart = position(), length = viewLength(axis()), cache = length / 2;
    const double bandStart = viewStart - cache, bandEnd = viewStart + length + cache;
    // Items are released before new ones are acquired, so that those scrolled out at one end come
    // back at the other. A long jump can empty the band altogether.
    while (!m_band.empty() && end(m_band.front()) < bandStart) {
        release(m_band.front());
        m_band.pop_front();
    }
    while (!m_band.empty() && m_band.back().position > bandEnd) {
        release(m_band.back());
        m_band.pop_back();
    }
    const VelPointer<VelSkivListView> guard(this);
    // Handlers of a new item may destroy the view or change its model; a change is laid out afresh later.
    const auto interrupted = [this, &guard] { return !guard || m_rebuild; };
    if (m_band.empty()) {
        // Starts at the entry estimated to lie at the band's start: 800 with an average of 50
        // gives index 16, placed at 800. Without an average yet, it starts at entry 0.
        const int start =
            m_averageExtent > 0
                ? int(std::clamp(std::floor(std::max(0.0, bandStart) / m_averageExtent), 0.0, double(m_count - 1)))
                : 0;
        VelSkivItem *item = acquire(start);
        if (interrupted() || !item)
            return;
        m_band.push_back({start, item, start * m_averageExtent, true});
        place(item, m_band.back().position);
    }
    // maxBandItems ends the loop for entries of no extent, which would never reach the band's end.
    while (int(m_band.size()) < maxBandItems && m_band.back().index < m_count - 1 &&
           end(m_band.back()) + m_spacing <= bandEnd) {
        VelSkivItem *item = acquire(m_band.back().index + 1);
        if (interrupted() || !item)
            return;
        m_band.push_back({m_band.back().index + 1, item, end(m_band.back()) + m_spacing, true});
        place(item, m_band.back().position);
    }
    while (int(m_band.size()) < maxBandItems && m_band.front().index > 0 && m_band.front().position > bandStart) {
        // Acquired before its position is known, since that depends on its extent: before a front
        // at 800, an item of 45 with a spacing of 5 starts at 750.
        VelSkivItem *item = acquire(m_band.front().index - 1);
        if (interrupted() || !item)
            return;
        m_band.push_front({m_band.front().index - 1, item, m_band.front().position - m_spacing - extent(item), true});
        place(item, m_band.front().position);
    }
    // A band placed by estimate starts elsewhere than the first entry once that shows; while nothing moves the
    // content, the content moves with the correction so that the view shows the same entries.
    if (m_band.front().index == 0 && m_band.front().position != 0 && !isMoving()) {
        // If entry 0 came out at -30, each item and the content position move by +30, and the
        // picture stays the same.
        const double shift = m_band.front().position;
        for (Placed &placed : m_band) {
            placed.position -= shift;
            place(placed.item.data(), placed.position);
        }
        if (m_orientation == Vertical)
            setContentY(contentY() - shift);
        else
            setContentX(contentX() - shift);
    }
    // A pool as large as the band is enough for scrolling; what a formerly larger band left over
    // is deleted.
    while (m_pool.size() > m_band.size()) {
        delete m_pool.back().data();
        m_pool.pop_back();
    }
    // The added spacing makes it one per item: five items of 45 with gaps of 5 span 245, and 250 /
    // 5 = 50.
    m_averageExtent = (end(m_band.back()) - m_band.front().position + m_spacing) / double(m_band.size());
}

// Gives the item for an entry, a pooled one if possible and otherwise a new one. Null means that
// there is none, and the caller has to end its pass.
VelSkivItem *VelSkivListView::acquire(int index)
{
    if (index < 0 || index >= m_count || m_delegateFailed)
        return nullptr;
    const VelVariant entry = m_entries.at(std::size_t(index));
    while (!m_pool.empty()) {
        // Taken out of the pool before the handlers run, and held by a tracking pointer that turns
        // null if they destroy it.
        const VelPointer<VelSkivItem> item = m_pool.back();
        m_pool.pop_back();
        if (!item)
            continue;
        // The handlers of the new entry's values may destroy the item.
        m_maker.reassign(item.data(), index, entry);
        if (!item)
            continue;
        // Undoes the hiding done by release().
        item->setVisible(true);
        return item.data();
    }
    const VelPointer<VelSkivListView> guard(this);
    VelSkivItem *item = m_maker.make(this, index, entry, contentItem());
    if (!guard)
        return nullptr;
    if (!item) {
        // Remembered so that a broken delegate is not tried again at each scroll step; another
        // delegate or model clears it.
        m_delegateFailed = true;
        return nullptr;
    }
    ++m_created;
    if (m_delegateModel) {
        // What the owner wires up may destroy the view or the item.
        const VelPointer<VelSkivItem> made(item);
        m_delegateModel->announceItem(item);
        if (!guard || !made)
            return nullptr;
    }
    // Added once, when the item is made. It stays while the item is pooled, which is why the
    // destructor goes through the pool as well.
    item->addChangeListener(this);
    return item;
}

// Made items are hidden and pooled for reuse; items of an item list are let go but not deleted,
// since the view does not own them.
void VelSkivListView::release(Placed &placed)
{
    VelSkivItem *item = placed.item.data();
    if (!item)
        return;
    if (placed.own) {
        item->setVisible(false);
        m_pool.emplace_back(item);
        return;
    }
    // An entry that left the item list leaves the view.
    item->removeChangeListener(this);
    // An item that has been given another parent meanwhile keeps it.
    if (item->parentItem() == contentItem())
        item->setParentItem(nullptr);
}

void VelSkivListView::releaseBand()
{
    std::deque<Placed> band;
    // Swapped out first, so that whatever runs while the items are released finds an empty band
    // rather than one half taken apart.
    band.swap(m_band);
    for (Placed &placed : band)
        release(placed);
}

void VelSkivListView::destroyDelegateItems()
{
    // Releasing moves the band's made items into the pool, so emptying the pool then deletes them
    // all.
    releaseBand();
    destroyPool();
}

void VelSkivListView::destroyPool()
{
    std::vector<VelPointer<VelSkivItem>> pool;
    pool.swap(m_pool);
    // Each deletion reaches itemDestroyed(), which only asks for a polish. Deleting a null pointer
    // does nothing.
    for (const VelPointer<VelSkivItem> &item : pool)
        delete item.data();
}

void VelSkivListView::updateContentLength()
{
    double length = 0;
    if (!m_band.empty()) {
        const Placed &back = m_band.back();
        // The known end plus an estimate for the entries after it: a band ending at 1245 with
        // index 14 of 20 entries gives 1245 + 5 * 50 = 1495.
        length = std::max(0.0, end(back) + (m_count - 1 - back.index) * m_averageExtent);
    }
    if (m_orientation == Vertical)
        setContentHeight(length);
    else
        setContentWidth(length);
}

// The current item is null while its entry lies outside the band, so scrolling alone can change it
// although the index stays.
void VelSkivListView::updateCurrentItem()
{
    VelSkivItem *item = itemAtIndex(m_currentIndex);
    if (item == m_currentItem.data())
        return;
    m_currentItem = item;
    velEmit(this, CurrentItemChanged);
}

// --- the current entry and the highlight band ---

void VelSkivListView::applyHighlightRange(bool animate)
{
    if (!isComponentComplete() || m_currentIndex < 0 || m_currentIndex >= m_count)
        return;
    const bool range = m_rangeMode != NoHighlightRange;
    const double begin = range ? m_highlightBegin : 0;
    const double bandEnd = range ? m_highlightEnd : viewLength(axis());
    const double start = entryPosition(m_currentIndex), size = entryExtent(m_currentIndex), now = position();
    // An entry larger than the range is aligned with its begin. With a range of 100 to 200 and the
    // content at 0, an entry from 500 to 545 gives 545 - 200 = 345.
    double target = now;
    if (start - now < begin || size > bandEnd - begin)
        target = start - begin;
    else if (start + size - now > bandEnd)
        target = start + size - bandEnd;
    target = std::clamp(target, 0.0, maximumContentPosition(axis()));
    if (target == now)
        return;
    double duration = 0;
    // A duration of 0 jumps. A negative one is replaced by the distance at the fixed speed: 800
    // pixels take 2000 ms.
    if (animate)
        duration = m_highlightMoveDuration >= 0 ? m_highlightMoveDuration
                                                : std::abs(target - now) / highlightMoveVelocity * 1000;
    moveContentTo(axis(), target, duration);
}

void VelSkivListView::followUserMotion()
{
    // The entry under the range's begin becomes current. The spacing after an entry counts as part
    // of it, so no gap between entries is left without one; beyond the first or last the index
    // stays.
    const double probe = position() + m_highlightBegin;
    for (const Placed &placed : m_band) {
        if (placed.position <= probe && probe < end(placed) + m_spacing) {
            m_followingMotion = true;
            setCurrentIndex(placed.index);
            m_followingMotion = false;
            // Leaves the loop at once, since handlers of the new index may have changed the band
            // it runs over.
            return;
        }
    }
}

// Ends a motion along the orientation at an entry's start; across it, without snapping or without
// entries, the base class decides.
double VelSkivListView::restingPosition(VelSkivNamespace::Orientation orientation, double position) const
{
    if (orientation != axis() || m_snapMode == NoSnap || m_count == 0)
        return VelSkivFlickable::restingPosition(orientation, position);
    // The entry boundary nearest the position: among the band's, and the estimated ones around it elsewhere.
    double best = 0, distance = std::numeric_limits<double>::infinity();
    const double last = maximumContentPosition(orientation);
    const auto consider = [&](double boundary) {
        // Entries near the end cannot be scrolled to the view's start, so their boundary becomes
        // the furthest position.
        boundary = std::clamp(boundary, 0.0, last);
        if (std::abs(boundary - position) < distance) {
            distance = std::abs(boundary - position);
            best = boundary;
        }
    };
    for (const Placed &placed : m_band)
        consider(placed.position);
    if (m_averageExtent > 0) {
        const double origin = m_band.empty() ? 0 : m_band.front().position;
        const int first = m_band.empty() ? 0 : m_band.front().index;
        // With the front at index 10 and 1000, an average of 50 and a position of 1630, this is 10
        // + 13 = 23. Its neighbours are tried too, as the band's real extents differ from the
        // average.
        const double estimate = first + std::round((position - origin) / m_averageExtent);
        // Compared as doubles, so an estimate far outside the entries is discarded before the
        // conversion to int.
        for (double index : {estimate - 1, estimate, estimate + 1})
            if (index >= 0 && index < m_count)
                consider(entryPosition(int(index)));
    }
    return best;
}

// --- the items' changes ---

void VelSkivListView::itemGeometryChanged(VelSkivItem *, unsigned changed)
{
    const unsigned along =
        m_orientation == Vertical ? VelSkivItemChangeListener::Height : VelSkivItemChangeListener::Width;
    // Only an extent along the orientation moves the entries after it. Changes during a layout ask
    // for no further one.
    if ((changed & along) && !m_layingOut)
        relayoutLater();
}

// The band is left alone here; the next layout finds the null slot and rebuilds.
void VelSkivListView::itemDestroyed(VelSkivItem *) { relayoutLater(); }
