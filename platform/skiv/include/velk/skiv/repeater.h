#pragma once

#include <vector>

#include <velk/variant.h>
#include <velk/skiv/item.h>

class VelMorlComponent;

// Creates one item from `delegate` for each entry of `model` (a number n: the entries 0 to n - 1; a list:
// its values; another value: that value alone) and places them in its parent item, after the items there.
// Each item sees `index` and `modelData`, as required properties when it declares them, else as context
// names. The repeater owns its items; they follow it to another parent item and are made again when the
// model or the delegate changes.
class VEL_EXPORT VelSkivRepeater : public VelSkivItem
{
    VEL_OBJECT(VelSkivRepeater)

public:
    explicit VelSkivRepeater(VelSkivItem *parent = nullptr);
    ~VelSkivRepeater() override;

    VelVariant model() const { return m_model; }
    void setModel(const VelVariant &model);
    VelMorlComponent *delegate() const { return m_delegate; }
    void setDelegate(VelMorlComponent *delegate);
    int count() const { return int(m_items.size()); }
    VelSkivItem *itemAt(int index) const;

    void componentComplete() override;

protected:
    enum Signal { ModelChanged, DelegateChanged, CountChanged, ItemAdded, ItemRemoved };

    void childEvent(VelChildEvent *event) override;
    void itemChange(Change change, VelSkivItem *other) override;

private:
    void regenerate();
    void clear();

    VelVariant m_model;
    VelPointer<VelMorlComponent> m_delegate;
    std::vector<VelPointer<VelSkivItem>> m_items;
    unsigned m_generation = 0; // of the items, made again by each regeneration
    bool m_creating = false;
};
