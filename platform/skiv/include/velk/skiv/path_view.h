#pragma once

#include <optional>
#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>
#include <velk/skiv/animation.h>
#include <velk/skiv/delegate_maker.h>
#include <velk/skiv/item.h>

class VelMorlComponent;
class VelSkivPath;

// Shows the entries of `model` (read as VelSkivModelEntries) along `path`: an item made from `delegate` for
// each entry that lies on the path, centred on its point there, `pathItemCount` entries to the path's length
// (all of them when not set). The current entry rests in the middle of the preferred highlight range
// (fractions of the path, 0 to 1); the others follow it at their distance in entries, and those that fall
// off either end have no item.
//
// `offset` is how far, in entries, the items have moved along the path from entry 0 being current: moving
// them forward brings the entries before the current one to the highlight. With `wrap` the entries form a
// ring (offset in 0 to count); without it, the first and the last entry are as far as the highlight goes.
// `currentIndex` is the entry nearest the highlight (-1 without entries); setting it moves that entry there.
//
// A press and a drag along the path spin the entries with the pointer; on release they settle on the
// nearest entry, animated on the clock of the engine that made the view. `moving` holds from the first
// move of a drag until the entries have settled.
class VEL_EXPORT VelSkivPathView : public VelSkivItem
{
    VEL_OBJECT(VelSkivPathView)

public:
    static constexpr double settleDuration = 200;

    explicit VelSkivPathView(VelSkivItem *parent = nullptr);
    ~VelSkivPathView() override;

    VelVariant model() const { return m_model; }
    void setModel(const VelVariant &model);
    VelMorlComponent *delegate() const { return m_maker.delegate(); }
    void setDelegate(VelMorlComponent *delegate);
    VelSkivPath *path() const;
    void setPath(VelSkivPath *path);
    int count() const { return m_count; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    VelSkivItem *currentItem() const { return itemAtIndex(m_currentIndex); }
    double offset() const;
    void setOffset(double offset);
    int pathItemCount() const { return m_pathItemCount; }
    void setPathItemCount(int count);
    void resetPathItemCount();
    double preferredHighlightBegin() const { return m_highlightBegin; }
    void setPreferredHighlightBegin(double fraction);
    double preferredHighlightEnd() const { return m_highlightEnd; }
    void setPreferredHighlightEnd(double fraction);
    bool wraps() const { return m_wrap; }
    void setWrap(bool wrap);
    bool isMoving() const { return m_moving; }

    // The item shown for the entry, or null while the entry is off the path.
    VelSkivItem *itemAtIndex(int index) const;
    // The entry an item of the view shows, -1 for any other item.
    int indexOfItem(const VelSkivItem *item) const;
    // How far the current position lies past the entry, in entries (positive for the entries before it):
    // where its item lies while shown, else the short way round the ring when wrapping.
    double displacementOf(int index) const;

    // Places the items again, for what the view does not hear of itself (a subclass's item sizes).
    void relayout();

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PATH_VIEW_SIGNALS(X)                                 \
    X(ModelChanged, modelChanged)                                     \
    X(DelegateChanged, delegateChanged)                               \
    X(PathChanged, pathChanged)                                       \
    X(CountChanged, countChanged)                                     \
    X(CurrentIndexChanged, currentIndexChanged)                       \
    X(CurrentItemChanged, currentItemChanged)                         \
    X(OffsetChanged, offsetChanged)                                   \
    X(PathItemCountChanged, pathItemCountChanged)                     \
    X(PreferredHighlightBeginChanged, preferredHighlightBeginChanged) \
    X(PreferredHighlightEndChanged, preferredHighlightEndChanged)     \
    X(WrapChanged, wrapChanged)                                       \
    X(MovingChanged, movingChanged)
    enum Signal { VEL_SKIV_PATH_VIEW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Called for each shown item before it is centred on its point: a view that sizes its items does it here.
    virtual void placingItem(VelSkivItem *item, int index, double displacement);

    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;

private:
    struct Shown
    {
        int index;
        VelPointer<VelSkivItem> item;
        double displacement = 0; // where it lies: positive before the highlight
    };

    // The position of the highlight among the entries (entry 0 at 0), fractional while moving.
    void setPosition(double position);
    double normalized(double position) const;
    // The entry nearest the position becomes current; itemsRemade: the current item changed in any case.
    void updateCurrent(bool itemsRemade);
    void modelOrDelegateChanged();
    void clearItems();
    void layoutItems();
    void layoutOnce();
    // The step along the path between two entries, in its own units.
    double entrySpacing() const;
    int entriesAlongPath() const;
    void setMoving(bool moving);
    void settle();

    VelVariant m_model;
    VelSkivDelegateMaker m_maker{true};
    VelPointer<VelSkivPath> m_path;
    VelConnection m_pathConnection;
    std::vector<Shown> m_shown;
    int m_count = 0;
    int m_currentIndex = -1;
    int m_requestedIndex = 0;              // kept for when the entries arrive
    std::optional<double> m_pendingOffset; // set before the view was complete
    double m_position = 0;
    int m_pathItemCount = -1;
    double m_highlightBegin = 0;
    double m_highlightEnd = 0;
    bool m_wrap = true;
    bool m_moving = false;
    bool m_laying = false;
    bool m_layoutAgain = false;
    // A drag: where the press was (in the view), the position then, and whether it has moved.
    bool m_pressed = false;
    VelSkivPoint m_pressPoint;
    double m_pressPosition = 0;
    VelSkivAnimationTicker m_settling;
};
