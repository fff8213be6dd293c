#pragma once

#include <optional>

#include <velk/object.h>
#include <velk/variant.h>
#include <velk/controls/control.h>

class VelMorlComponent;
class VelSkivTumblerView;

// The tumbler template (`Tumbler`): a wheel of the entries of `model` (read as the views read it), one of
// them current, `visibleItemCount` of them in sight. Its content item, a TumblerView, shows the entries made
// from `delegate`; the tumbler hands the view its wrapping, its current index and its count of items, and
// reads back the current index, the current item and `moving` as a drag spins the view and the clock
// settles it. Each delegate item reads its attached `Tumbler.displacement`.
//
// `wrap` follows whether the model has at least visibleItemCount entries until it is set; resetting makes it
// follow again. `currentIndex` is -1 without entries; an index outside the model and a visibleItemCount
// below 1 are refused with a warning and the value stays.
class VEL_EXPORT VelSkivTumbler : public VelSkivControl
{
    VEL_OBJECT(VelSkivTumbler)

public:
    explicit VelSkivTumbler(VelSkivItem *parent = nullptr);
    ~VelSkivTumbler() override;

    VelVariant model() const { return m_model; }
    void setModel(const VelVariant &model);
    VelMorlComponent *delegate() const;
    void setDelegate(VelMorlComponent *delegate);
    int count() const { return m_count; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    VelSkivItem *currentItem() const;
    int visibleItemCount() const { return m_visibleItemCount; }
    void setVisibleItemCount(int count);
    bool wraps() const { return m_wrap.value_or(m_count >= m_visibleItemCount); }
    void setWrap(bool wrap);
    void resetWrap();
    bool isMoving() const;
    // The height of each delegate item: the available height over visibleItemCount.
    double delegateHeight() const { return availableHeight() / m_visibleItemCount; }

    void componentComplete() override;

    static VelObject *attachedFactory(VelObject *attachee);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TUMBLER_SIGNALS(X)                     \
    X(ModelChanged, modelChanged)                       \
    X(DelegateChanged, delegateChanged)                 \
    X(CountChanged, countChanged)                       \
    X(CurrentIndexChanged, currentIndexChanged)         \
    X(CurrentItemChanged, currentItemChanged)           \
    X(VisibleItemCountChanged, visibleItemCountChanged) \
    X(WrapChanged, wrapChanged)                         \
    X(MovingChanged, movingChanged)
    enum Signal { VEL_SKIV_TUMBLER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    VelSkivTumblerView *view() const;
    void contentItemChanged();
    // Hands the view what the tumbler holds; the view's answers come back through its signals.
    void configureView();
    void viewIndexChanged();
    // Runs change, then notifies `wrap` when the wrapping it gives differs.
    template <class Update>
    void updatingWrap(Update change);

    VelVariant m_model;
    VelPointer<VelMorlComponent> m_delegate;
    int m_count = 0;
    int m_currentIndex = -1;
    int m_requestedIndex = 0; // until the entries arrive
    int m_visibleItemCount = 5;
    std::optional<bool> m_wrap;
    VelPointer<VelSkivTumblerView> m_view;
    VelConnection m_viewConnections[3];
};
