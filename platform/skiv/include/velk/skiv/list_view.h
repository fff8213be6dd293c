#pragma once

#include <deque>
#include <vector>

#include <velk/variant.h>
#include <velk/skiv/delegate_maker.h>
#include <velk/skiv/delegate_model.h>
#include <velk/skiv/flickable.h>
#include <velk/skiv/model_entries.h>

class VelMorlComponent;
class VelSkivDelegateModel;
class VelSkivItemList;
class VelSkivListModel;

// `ListView`: the entries of a model laid out one after another along an orientation, with spacing, in a
// flickable content item.
//
// Delegate models (numbers, lists, single values; see VelSkivModelEntries) get items only in and near the view:
// a band half the view's length before and after it. An item that leaves the band goes to a pool, hidden, and
// comes back for another entry (required properties and context names set again, see VelSkivDelegateMaker), so
// scrolling makes and destroys nothing once the band is full. The content length along the orientation comes
// from the items in the band and estimates the others by their average extent; it is exact while every entry
// has an item. An item list's items are the entries themselves: the view places all of them and makes none. A
// DelegateModel as the model gives its own model's entries, made from its delegate instead of the view's.
//
// The current entry is kept within the highlight band [preferredHighlightBegin, preferredHighlightEnd] of the
// view (with NoHighlightRange: within the view) where the bounds allow: a change of currentIndex, of the band or
// of the view's size moves the content there over highlightMoveDuration (negative: at 400 pixels per second).
// StrictlyEnforceRange also makes the entry in the band current while the user moves the content. A snap mode
// brings drags and flicks to rest on an entry boundary.
class VEL_EXPORT VelSkivListView : public VelSkivFlickable, private VelSkivItemChangeListener
{
    VEL_OBJECT(VelSkivListView)

public:
    enum Orientation : int { Horizontal = VelSkivNamespace::Horizontal, Vertical = VelSkivNamespace::Vertical };
    enum HighlightRangeMode : int { NoHighlightRange, ApplyRange, StrictlyEnforceRange };
    enum SnapMode : int { NoSnap, SnapToItem, SnapOneItem };

    // Items kept in the band at most, so that entries of no extent cannot make the whole model at once.
    static constexpr int maxBandItems = 10000;
    // What a model of more entries is cut to.
    static constexpr double maxCount = 2147483647.0;

    explicit VelSkivListView(VelSkivItem *parent = nullptr);
    ~VelSkivListView() override;

    static VelObject *attachedFactory(VelObject *attachee);

    VelVariant model() const { return m_model; }
    void setModel(const VelVariant &model);
    VelMorlComponent *delegate() const { return m_ownDelegate.data(); }
    void setDelegate(VelMorlComponent *delegate);
    int count() const { return m_count; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    VelSkivItem *currentItem() const { return m_currentItem.data(); }
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation orientation);
    HighlightRangeMode highlightRangeMode() const { return m_rangeMode; }
    void setHighlightRangeMode(HighlightRangeMode mode);
    double preferredHighlightBegin() const { return m_highlightBegin; }
    void setPreferredHighlightBegin(double begin);
    double preferredHighlightEnd() const { return m_highlightEnd; }
    void setPreferredHighlightEnd(double end);
    int highlightMoveDuration() const { return m_highlightMoveDuration; }
    void setHighlightMoveDuration(int duration);
    SnapMode snapMode() const { return m_snapMode; }
    void setSnapMode(SnapMode mode);
    // The entry's item while it has one (always for an item list), else null.
    VelSkivItem *itemAtIndex(int index) const;
    // The entry that the item shows, or -1.
    int indexOfItem(const VelSkivItem *item) const;
    // Delegate items made so far, for tests and benchmarks that check reuse.
    int createdItemCount() const { return m_created; }

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_LIST_VIEW_SIGNALS(X)                                 \
    X(ModelChanged, modelChanged)                                     \
    X(DelegateChanged, delegateChanged)                               \
    X(CountChanged, countChanged)                                     \
    X(CurrentIndexChanged, currentIndexChanged)                       \
    X(CurrentItemChanged, currentItemChanged)                         \
    X(SpacingChanged, spacingChanged)                                 \
    X(OrientationChanged, orientationChanged)                         \
    X(HighlightRangeModeChanged, highlightRangeModeChanged)           \
    X(PreferredHighlightBeginChanged, preferredHighlightBeginChanged) \
    X(PreferredHighlightEndChanged, preferredHighlightEndChanged)     \
    X(HighlightMoveDurationChanged, highlightMoveDurationChanged)     \
    X(SnapModeChanged, snapModeChanged)
    enum Signal { VEL_SKIV_LIST_VIEW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void viewportChanged() override;
    double restingPosition(VelSkivNamespace::Orientation orientation, double position) const override;
    void geometryChange(unsigned changed) override;
    void updatePolish() override;

private:
    // An entry that has an item, at its position along the orientation in the content.
    struct Placed
    {
        int index;
        VelPointer<VelSkivItem> item;
        double position;
        bool own; // made from the delegate, rather than an item list's
    };

    VelSkivNamespace::Orientation axis() const { return VelSkivNamespace::Orientation(m_orientation); }
    double position() const;
    double extent(const VelSkivItem *item) const;
    double end(const Placed &placed) const { return placed.position + extent(placed.item.data()); }
    // The start of an entry: exact in the band, else estimated from its neighbours there.
    double entryPosition(int index) const;
    double entryExtent(int index) const;

    void followModel();
    // Follows the delegate model that m_model holds, if any, and makes items from the delegate in force.
    void followDelegateModel();
    void useDelegate(VelMorlComponent *delegate);
    void followItemList(VelSkivItemList *list);
    void followListModel(VelSkivListModel *model);
    // Entries came or went in the item list or list model: laid out afresh, as for another model.
    void entriesChanged();
    // Places the entries for the current view: the item list's, or the band of delegate items.
    void layout();
    void placeItemList();
    void placeBand();
    // Gives the entry an item (from the pool, else made); null when the delegate makes none.
    VelSkivItem *acquire(int index);
    void release(Placed &placed);
    void releaseBand();
    void destroyDelegateItems();
    void destroyPool();
    void place(VelSkivItem *item, double position);
    void updateContentLength();
    void updateCurrentItem();
    void applyHighlightRange(bool animate);
    void followUserMotion();
    void relayoutLater();

    void itemGeometryChanged(VelSkivItem *item, unsigned changed) override;
    void itemDestroyed(VelSkivItem *item) override;

    VelVariant m_model;
    VelPointer<VelSkivDelegateModel> m_delegateModel;
    VelConnection m_delegateModelConnections[3];
    VelVariant m_entryModel; // what m_entries reads: m_model, or the delegate model's model
    VelPointer<VelMorlComponent> m_ownDelegate;
    VelSkivModelEntries m_entries;
    int m_count = 0;
    VelSkivDelegateMaker m_maker{true};
    VelPointer<VelSkivItemList> m_itemList;
    VelConnection m_listConnections[3];
    VelPointer<VelSkivListModel> m_listModel;
    VelConnection m_listModelConnections[2];
    std::deque<Placed> m_band;                   // consecutive entries, by index
    std::vector<VelPointer<VelSkivItem>> m_pool; // delegate items without an entry, hidden
    double m_averageExtent = 0;                  // of the band's entries, spacing included
    int m_created = 0;
    int m_currentIndex = -1;
    VelPointer<VelSkivItem> m_currentItem;
    double m_spacing = 0;
    Orientation m_orientation = Vertical;
    HighlightRangeMode m_rangeMode = NoHighlightRange;
    double m_highlightBegin = 0;
    double m_highlightEnd = 0;
    int m_highlightMoveDuration = -1;
    SnapMode m_snapMode = NoSnap;
    bool m_layingOut = false;
    bool m_rebuild = false;        // the band's items no longer match their entries
    bool m_resettle = false;       // other entries: the content goes within bounds, the current one into view
    bool m_delegateFailed = false; // no more attempts until the delegate or the model changes
    bool m_followingMotion = false;
};
