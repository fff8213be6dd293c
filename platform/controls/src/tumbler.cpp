/*
 * Selects one entry of a model through a view that is the control's content item, and also keeps a
 * valid index when there is no such view. The index asked for (m_requestedIndex) is stored apart
 * from the one reported (m_currentIndex), so a request survives an empty model or a late view.
 * Once tumbler and view are both complete, the view decides: requests go to it, and its change
 * signals bring the result back through viewIndexChanged(). Before completion, indices are only
 * stored.
 */
#include <velk/controls/tumbler.h>

#include <algorithm>
#include <climits>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/skiv/model_entries.h>
#include <velk/controls/tumbler_attached.h>
#include <velk/controls/tumbler_view.h>

const VelMetaObject VelSkivTumbler::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTumbler>("VelSkivTumbler", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_TUMBLER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("model", &VelSkivTumbler::model, &VelSkivTumbler::setModel, "modelChanged")
        .property("delegate", &VelSkivTumbler::delegate, &VelSkivTumbler::setDelegate, "delegateChanged")
        .readOnlyProperty("count", &VelSkivTumbler::count, "countChanged")
        .property("currentIndex", &VelSkivTumbler::currentIndex, &VelSkivTumbler::setCurrentIndex,
                  "currentIndexChanged")
        .readOnlyProperty("currentItem", &VelSkivTumbler::currentItem, "currentItemChanged")
        .property("visibleItemCount", &VelSkivTumbler::visibleItemCount, &VelSkivTumbler::setVisibleItemCount,
                  "visibleItemCountChanged")
        .property("wrap", &VelSkivTumbler::wraps, &VelSkivTumbler::setWrap, &VelSkivTumbler::resetWrap, "wrapChanged")
        .readOnlyProperty("moving", &VelSkivTumbler::isMoving, "movingChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTumbler, VelSkivControl)

VelSkivTumbler::VelSkivTumbler(VelSkivItem *parent) : VelSkivControl(parent)
{
    VelObject::connect(this, "contentItemChanged", this, [this](void **) { contentItemChanged(); });
    // The delegate items' height follows.
    VelObject::connect(this, "availableHeightChanged", this, [this](void **) {
        if (VelSkivTumblerView *v = view())
            v->relayout();
    });
}

VelSkivTumbler::~VelSkivTumbler()
{
    // The view's signals call lambdas that use this object's members, so they are cut before those
    // members are destroyed.
    for (const VelConnection &connection : m_viewConnections)
        VelObject::disconnect(connection);
}

VelSkivTumblerView *VelSkivTumbler::view() const { return m_view.data(); }

// Runs a change that may alter the result of wraps() and compares the result before and after.
// Only a real flip emits wrapChanged and reaches the view, so every setter that can influence
// wrapping has to make its change through here.
template <class Update>
void VelSkivTumbler::updatingWrap(Update change)
{
    const bool before = wraps();
    change();
    if (wraps() == before)
        return;
    velEmit(this, WrapChanged);
    if (VelSkivTumblerView *v = view())
        v->setWrap(wraps());
}

void VelSkivTumbler::setModel(const VelVariant &model)
{
    if (model == m_model)
        return;
    m_model = model;
    velEmit(this, ModelChanged);
    updatingWrap([this] {
        // The size is a double; it is capped before the cast because converting a value beyond the
        // int range is undefined.
        const int count = int(std::min(VelSkivModelEntries(m_model).size(), double(INT_MAX)));
        // The count is updated in any case, but the index only without a view. With
        // m_requestedIndex 5, a model of 3 entries gives index 2, and a later one of 10 gives 5
        // again, since the request itself is not lowered. An empty model gives -1.
        if (velUpdateProperty(this, CountChanged, m_count, count) && !view() && isComponentComplete())
            velUpdateProperty(this, CurrentIndexChanged, m_currentIndex,
                              count == 0 ? -1 : std::min(m_requestedIndex, count - 1));
    });
}

VelMorlComponent *VelSkivTumbler::delegate() const { return m_delegate.data(); }

void VelSkivTumbler::setDelegate(VelMorlComponent *delegate)
{
    if (delegate == m_delegate.data())
        return;
    m_delegate = delegate;
    velEmit(this, DelegateChanged);
}

void VelSkivTumbler::setCurrentIndex(int index)
{
    // The upper bound is checked only when the tumbler is complete and the model has entries.
    // Before that, an index such as 7 is kept as a request, because the model may still come.
    if (index < 0 || (isComponentComplete() && index >= m_count && m_count > 0)) {
        velMorlObjectWarning(this, "currentIndex " + std::to_string(index) + " is not an entry of the " +
                                       std::to_string(m_count) + " of the model; it stays " +
                                       std::to_string(m_currentIndex));
        return;
    }
    m_requestedIndex = index;
    if (!isComponentComplete())
        return;
    // With a view, m_currentIndex is not written here; it follows from the view's
    // currentIndexChanged.
    if (VelSkivTumblerView *v = view())
        v->setCurrentIndex(index);
    else
        velUpdateProperty(this, CurrentIndexChanged, m_currentIndex, m_count == 0 ? -1 : index);
}

VelSkivItem *VelSkivTumbler::currentItem() const
{
    const VelSkivTumblerView *v = view();
    return v ? v->currentItem() : nullptr;
}

void VelSkivTumbler::setVisibleItemCount(int count)
{
    if (count < 1) {
        velMorlObjectWarning(this, "a visibleItemCount of " + std::to_string(count) + " shows no entry; it stays " +
                                       std::to_string(m_visibleItemCount));
        return;
    }
    // The change goes through updatingWrap() because wraps() may give another result for the new
    // number.
    updatingWrap([this, count] { velUpdateProperty(this, VisibleItemCountChanged, m_visibleItemCount, count); });
    // The path holds one item more than are visible: 5 visible entries make a path of 6.
    if (VelSkivTumblerView *v = view())
        v->setPathItemCount(count + 1);
}

void VelSkivTumbler::setWrap(bool wrap)
{
    updatingWrap([this, wrap] { m_wrap = wrap; });
}

// Drops the explicit choice, so that wraps() falls back to its own rule.
void VelSkivTumbler::resetWrap()
{
    updatingWrap([this] { m_wrap.reset(); });
}

bool VelSkivTumbler::isMoving() const
{
    const VelSkivTumblerView *v = view();
    return v && v->isMoving();
}

// The base call comes first, as configureView() ends in viewIndexChanged(), which does nothing
// until isComponentComplete() is true.
void VelSkivTumbler::componentComplete()
{
    VelSkivControl::componentComplete();
    // An index set with the model is judged once both are there.
    if (m_count > 0 && m_requestedIndex >= m_count) {
        velMorlObjectWarning(this, "currentIndex " + std::to_string(m_requestedIndex) + " is not an entry of the " +
                                       std::to_string(m_count) + " of the model; it is 0");
        m_requestedIndex = 0;
    }
    if (view())
        configureView();
    else
        velUpdateProperty(this, CurrentIndexChanged, m_currentIndex, m_count == 0 ? -1 : m_requestedIndex);
}

// Moves the tumbler from its old view to the new content item. The old view is disconnected and
// released while m_view still points to it, and its moving state is read before the switch so that
// movingChanged is emitted only for a real difference.
void VelSkivTumbler::contentItemChanged()
{
    for (const VelConnection &connection : m_viewConnections)
        VelObject::disconnect(connection);
    if (VelSkivTumblerView *old = view())
        old->setTumbler(nullptr);
    const bool wasMoving = isMoving();
    // The cast gives null for a content item of another type; the tumbler then keeps its index by
    // itself.
    m_view = velobject_cast<VelSkivTumblerView>(contentItem());
    if (VelSkivTumblerView *v = view()) {
        m_viewConnections[0] =
            VelObject::connect(v, "currentIndexChanged", this, [this](void **) { viewIndexChanged(); });
        m_viewConnections[1] =
            VelObject::connect(v, "currentItemChanged", this, [this](void **) { velEmit(this, CurrentItemChanged); });
        m_viewConnections[2] =
            VelObject::connect(v, "movingChanged", this, [this](void **) { velEmit(this, MovingChanged); });
        // Before completion the view is left alone; componentComplete() configures it later.
        if (isComponentComplete())
            configureView();
    }
    if (isMoving() != wasMoving)
        velEmit(this, MovingChanged);
    velEmit(this, CurrentItemChanged);
}

// Callers must have checked that view() is not null. The tumbler is set first, since the view
// takes the delegate height from it when placing items.
void VelSkivTumbler::configureView()
{
    VelSkivTumblerView *v = view();
    v->setTumbler(this);
    v->setPathItemCount(m_visibleItemCount + 1);
    v->setWrap(wraps());
    v->setCurrentIndex(m_requestedIndex);
    // Called directly because a view already at the requested index may emit no change.
    viewIndexChanged();
}

void VelSkivTumbler::viewIndexChanged()
{
    // Until the tumbler is complete, the index it was given waits for the view.
    const VelSkivTumblerView *v = view();
    if (!v || !v->isComponentComplete() || !isComponentComplete())
        return;
    // A view without a current entry reports -1. That becomes the current index but does not
    // overwrite the request, so a request of 4 is still there when entries return.
    if (v->currentIndex() >= 0)
        m_requestedIndex = v->currentIndex();
    velUpdateProperty(this, CurrentIndexChanged, m_currentIndex, v->currentIndex());
}

// The attachee becomes the parent of the attached object, which is how
// VelSkivTumblerAttached::of() finds it again. An attachee that is not a direct child of a tumbler
// view gets an object without a tumbler.
VelObject *VelSkivTumbler::attachedFactory(VelObject *attachee)
{
    auto *attached = new VelSkivTumblerAttached(attachee);
    // Made while the view makes the item, whose parent it is, or later by a binding of a shown item.
    const auto *item = velobject_cast<VelSkivItem>(attachee);
    if (const auto *v = item ? velobject_cast<VelSkivTumblerView>(item->parent()) : nullptr) {
        attached->setTumbler(v->tumbler());
        // The view may not know the item yet and give a negative index; placingItem() then sets
        // the displacement.
        if (const int index = v->indexOfItem(item); index >= 0)
            attached->setDisplacement(v->displacementOf(index));
    }
    return attached;
}
