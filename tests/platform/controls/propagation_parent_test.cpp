// Attached properties pass along the visual parents of items, from a window's content to the window, and from
// a popup's item to the popup and on to its parent item, wherever the popup's item lies.

#include <memory>

#include <gtest/gtest.h>

#include <velk/metaobject_builder.h>
#include <velk/skiv/item.h>
#include <velk/skiv/window.h>
#include <velk/controls/attached_property_propagator.h>
#include <velk/controls/popup.h>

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

TEST(PropagationParent, GoesFromAnOpenPopupsItemsToThePopupNotToTheOverlay)
{
    VelSkivWindow window;
    window.setWidth(200);
    window.setHeight(100);
    auto *anchor = new VelSkivItem(window.contentItem());
    auto *popup = new VelSkivPopup(anchor);
    auto *inner = new VelSkivItem(popup->contentItem());
    auto *overlayProbe = new VisualPropagatorProbe(window.overlay());
    auto *anchorProbe = new VisualPropagatorProbe(anchor);
    auto *probe = new VisualPropagatorProbe(inner);
    EXPECT_EQ(probe->attachedParent(), anchorProbe);

    auto *popupProbe = new VisualPropagatorProbe(popup);
    EXPECT_EQ(probe->attachedParent(), popupProbe);
    popup->open();
    ASSERT_EQ(popup->popupItem()->parentItem(), window.overlay());
    EXPECT_EQ(probe->attachedParent(), popupProbe);
    EXPECT_EQ(popupProbe->attachedParent(), anchorProbe);
    EXPECT_TRUE(overlayProbe->attachedChildren().empty());

    // Another parent item gives the popup's style object another parent; its items keep the popup's.
    auto *other = new VelSkivItem(window.contentItem());
    auto *otherProbe = new VisualPropagatorProbe(other);
    popup->setParentItem(other);
    EXPECT_EQ(popupProbe->attachedParent(), otherProbe);
    EXPECT_EQ(probe->attachedParent(), popupProbe);
    popup->close();
    EXPECT_EQ(probe->attachedParent(), popupProbe);
}

} // namespace
