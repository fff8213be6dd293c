// Attached properties pass along the visual parents of items, and from a window's content to the window.

#include <memory>

#include <gtest/gtest.h>

#include <velk/metaobject_builder.h>
#include <velk/skiv/item.h>
#include <velk/skiv/window.h>
#include <velk/controls/attached_property_propagator.h>

// Outside the unnamed namespace: its meta-object names it.
class VisualPropagatorProbe : public VelSkivAttachedPropertyPropagator
{
    VEL_OBJECT(VisualPropagatorProbe)

public:
    explicit VisualPropagatorProbe(VelObject *attachee) : VelSkivAttachedPropertyPropagator(attachee) { initialize(); }
    void attachedParentUpdated(VelSkivAttachedPropertyPropagator *) override { ++updates; }
    int updates = 0;
};

const VelMetaObject VisualPropagatorProbe::staticMetaObject =
    VelMetaObjectBuilderBase("VisualPropagatorProbe", &VelSkivAttachedPropertyPropagator::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VisualPropagatorProbe, VelSkivAttachedPropertyPropagator)

namespace {

TEST(PropagationParent, FollowsTheVisualParentRatherThanTheOwner)
{
    VelSkivItem styled;
    VelSkivItem other;
    VelObject owner;
    auto *item = new VelSkivItem;
    item->setParent(&owner);
    item->setParentItem(&styled);
    auto *top = new VisualPropagatorProbe(&styled);
    auto *elsewhere = new VisualPropagatorProbe(&other);
    auto *probe = new VisualPropagatorProbe(item);
    EXPECT_EQ(probe->attachedParent(), top);

    // A new visual parent is a new ancestry; the owner stays the same.
    item->setParentItem(&other);
    EXPECT_EQ(probe->attachedParent(), elsewhere);
    item->setParentItem(nullptr);
    EXPECT_EQ(probe->attachedParent(), nullptr);
    EXPECT_EQ(probe->updates, 3); // at initialisation and at the two moves
}

TEST(PropagationParent, GoesFromAWindowsContentToTheWindow)
{
    VelSkivWindow window;
    auto *windowProbe = new VisualPropagatorProbe(&window);
    auto *item = new VelSkivItem(window.contentItem());
    auto *probe = new VisualPropagatorProbe(item);
    EXPECT_EQ(probe->attachedParent(), windowProbe);
}

} // namespace
