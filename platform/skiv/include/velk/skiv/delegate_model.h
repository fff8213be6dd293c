#pragma once

#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>

class VelMorlComponent;
class VelSkivItem;

// `DelegateModel`: a model together with the delegate that makes its entries' items. A view given one as its
// model shows the inner model's entries, each made from this delegate rather than the view's own, and
// announces each item it makes (itemCreated).
class VEL_EXPORT VelSkivDelegateModel : public VelObject
{
    VEL_OBJECT(VelSkivDelegateModel)

public:
    explicit VelSkivDelegateModel(VelObject *parent = nullptr);
    ~VelSkivDelegateModel() override;

    VelVariant model() const { return m_model; }
    void setModel(const VelVariant &model);
    VelMorlComponent *delegate() const { return m_delegate.data(); }
    void setDelegate(VelMorlComponent *delegate);
    // Called by a view for each item it makes from the delegate, so that the owner can wire the item up.
    void announceItem(VelSkivItem *item);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_DELEGATE_MODEL_SIGNALS(X) \
    X(ModelChanged, modelChanged)          \
    X(DelegateChanged, delegateChanged)    \
    X(ItemCreated, itemCreated, VEL_SIGNAL_PARAMETERS(VelSkivItem *), "item")
    enum Signal { VEL_SKIV_DELEGATE_MODEL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    VelVariant m_model;
    VelPointer<VelMorlComponent> m_delegate;
};
