#pragma once

#include <vector>

#include <velk/variant.h>
#include <velk/skiv/delegate_maker.h>
#include <velk/skiv/item.h>

class VelMorlComponent;

// Creates one item from `delegate` for each entry of `model` (a number n: the entries 0 to n - 1; a list:
// its values; another value: that value alone) and places them in its parent item, after the items there.
// Each item sees `index` and `modelData`, as required properties when it declares them, else as context
// names (see VelSkivDelegateMaker). The repeater owns its items; they follow it to another parent item and are made again when the
// model or the delegate changes.
//
// At most maxCount items are made (a larger model gives a warning). A handler that changes the model or the
// delegate while the items are made (a delegate's completion, itemAdded) has them made again after that
// round, so that the items always follow the model; a model that changes in every round leaves the
// repeater without items after a warning.
class VEL_EXPORT VelSkivRepeater : public VelSkivItem
{
    VEL_OBJECT(VelSkivRepeater)

public:
    static constexpr std::size_t maxCount = 100000;

    explicit VelSkivRepeater(VelSkivItem *parent = nullptr);
    ~VelSkivRepeater() override;

    VelVariant model() const { return m_model; }
    void setModel(const VelVariant &model);
    VelMorlComponent *delegate() const { return m_maker.delegate(); }
    void setDelegate(VelMorlComponent *delegate);
    int count() const { return int(m_items.size()); }
    VelSkivItem *itemAt(int index) const;

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_REPEATER_SIGNALS(X)                                                    \
    X(ModelChanged, modelChanged)                                                       \
    X(DelegateChanged, delegateChanged)                                                 \
    X(CountChanged, countChanged)                                                       \
    X(ItemAdded, itemAdded, VEL_SIGNAL_PARAMETERS(int, VelSkivItem *), "index", "item") \
    X(ItemRemoved, itemRemoved, VEL_SIGNAL_PARAMETERS(int, VelSkivItem *), "index", "item")
    enum Signal { VEL_SKIV_REPEATER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void childEvent(VelChildEvent *event) override;
    void itemChange(Change change, VelSkivItem *other) override;

private:
    static constexpr int maxRounds = 8;

    void regenerate();
    // One round: the items of the current model, until done or until a handler changed the model or the
    // delegate or destroyed the repeater.
    void createItems(const VelPointer<VelSkivRepeater> &guard);
    void clear();

    VelVariant m_model;
    VelSkivDelegateMaker m_maker{false};
    std::vector<VelPointer<VelSkivItem>> m_items;
    bool m_creating = false;             // making the items
    bool m_changedWhileCreating = false; // the model or the delegate, by a handler meanwhile
    bool m_adopting = false;             // taking an item as an object child
};
