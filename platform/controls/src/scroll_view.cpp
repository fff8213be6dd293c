/*
 * A pane that scrolls its content in a flickable and ties up to two attached scroll bars to it.
 * The constructor installs a flickable of its own, and addContent fills it or lets an
 * application's flickable replace it while it is empty. Within this class tieBars alone links
 * bars, partners and view; it runs on completion and whenever the content item or an attached bar
 * changes. The attached object is looked up in componentComplete, so the bars stay untied until
 * then.
 */
#include <velk/controls/scroll_view.h>

#include <velk/metaobject_builder.h>
#include <velk/morl/engine.h>
#include <velk/morl/warning.h>
#include <velk/skiv/flickable.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/scroll_bar.h>
#include <velk/controls/scroll_bar_attached.h>

const VelMetaObject VelSkivScrollView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivScrollView>("VelSkivScrollView", &VelSkivPane::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivScrollView, VelSkivPane)

VelSkivScrollView::VelSkivScrollView(VelSkivItem *parent) : VelSkivPane(parent)
{
    // Remembered before the swap and deleted after it, so the pane does not hold a deleted content
    // item.
    VelSkivItem *plain = contentItem();
    m_ownView = new VelSkivFlickable(this);
    setContentItem(m_ownView.data());
    delete plain;

    static const int changed = VelSkivControl::staticMetaObject.indexOfSignal("contentItemChanged");
    // Connected only now, so the swap above does not run the handler.
    VelObject::connect(this, changed, &VelSkivScrollView::contentItemChanged, this, this);
    static const int widthChanged = VelSkivPane::staticMetaObject.indexOfSignal("contentWidthChanged");
    static const int heightChanged = VelSkivPane::staticMetaObject.indexOfSignal("contentHeightChanged");
    for (const int signal : {widthChanged, heightChanged})
        VelObject::connect(
            this, signal, [](void *view, void **) { static_cast<VelSkivScrollView *>(view)->passContentSize(); }, this,
            this);
}

VelSkivScrollView::~VelSkivScrollView() = default;

// Asked of the content item each time, so it follows any replacement. It is null when the content
// item is no flickable.
VelSkivFlickable *VelSkivScrollView::view() const { return velobject_cast<VelSkivFlickable>(contentItem()); }

void VelSkivScrollView::addContent(VelObject *object)
{
    VelSkivFlickable *own = m_ownView.data();
    auto *flickable = velobject_cast<VelSkivFlickable>(object);
    // A flickable of the application's own takes the place of the view's while that holds nothing yet.
    if (flickable && own && contentItem() == own && own->contentItem()->childItems().empty()) {
        // Replacing before deleting keeps the content item valid, and the change handler ties the
        // bars to the new flickable.
        setContentItem(flickable);
        delete own;
        return;
    }
    // Objects go into the flickable's inner item so that they scroll; with any other content item
    // the pane adds them in its own way.
    VelSkivFlickable *current = view();
    if (current)
        current->contentItem()->addData(object);
    else
        VelSkivPane::addContent(object);
}

// The extent to measure is that of the item inside the flickable, not of the flickable, which
// shows only a part of it.
VelSkivItem *VelSkivScrollView::sizedContent() const
{
    VelSkivFlickable *current = view();
    return current ? current->contentItem() : contentItem();
}

void VelSkivScrollView::passContentSize()
{
    // An application's flickable keeps the content size it was given; only the built-in one takes
    // the pane's.
    if (VelSkivFlickable *own = m_ownView.data(); own && own == contentItem()) {
        own->setContentWidth(contentWidth());
        own->setContentHeight(contentHeight());
    }
}

void VelSkivScrollView::contentItemChanged(void *view, void **)
{
    auto *self = static_cast<VelSkivScrollView *>(view);
    // Runs before the size is passed on, because the pane's content size may depend on the newly
    // chosen item.
    self->followSizedContent();
    self->passContentSize();
    if (self->contentItem() && !self->view())
        velMorlObjectWarning(self, "contentItem: " + VelMorlEngine::objectLabel(*self->contentItem()).typeName +
                                       " is not a Flickable; the scroll bars follow no view");
    self->tieBars();
}

void VelSkivScrollView::componentComplete()
{
    VelSkivPane::componentComplete();
    // The document attaches the bars while the view is created; from here on the view follows the attached
    // object's changes.
    for (VelObject *child : static_cast<const VelObject *>(this)->children())
        if (auto *attached = velobject_cast<VelSkivScrollBarAttached>(child)) {
            m_attached = attached;
            static const int signals[2] = {
                VelSkivScrollBarAttached::staticMetaObject.indexOfSignal("verticalChanged"),
                VelSkivScrollBarAttached::staticMetaObject.indexOfSignal("horizontalChanged")};
            for (int i = 0; i < 2; ++i)
                VelObject::connect(attached, signals[i], &VelSkivScrollView::barsChanged, this, this);
            break;
        }
    // Bars assigned before the connections were made sent their signals unheard, so they are tied
    // once by hand.
    tieBars();
}

void VelSkivScrollView::barsChanged(void *view, void **) { static_cast<VelSkivScrollView *>(view)->tieBars(); }

void VelSkivScrollView::tieBars()
{
    VelSkivScrollBarAttached *attached = m_attached.data();
    VelSkivFlickable *flickable = view();
    static constexpr VelSkivNamespace::Orientation orientations[2] = {VelSkivNamespace::Vertical,
                                                                      VelSkivNamespace::Horizontal};
    VelSkivScrollBar *bars[2] = {attached ? attached->vertical() : nullptr,
                                 attached ? attached->horizontal() : nullptr};
    for (int i = 0; i < 2; ++i) {
        // A bar is released only if it is in neither slot now. One that moved from vertical to
        // horizontal is kept, and the loop below turns it.
        if (VelSkivScrollBar *before = m_bars[i].data(); before && before != bars[i] && before != bars[1 - i]) {
            before->setView(nullptr);
            before->setPartner(nullptr);
        }
        m_bars[i] = bars[i];
    }
    for (int i = 0; i < 2; ++i)
        if (VelSkivScrollBar *bar = bars[i]) {
            // The orientation precedes the view because setView reads the fractions of the current
            // axis at once. The partner precedes it too, since setView ends by updating the active
            // state of the pair.
            bar->setOrientation(orientations[i]);
            bar->setPartner(bars[1 - i]);
            bar->setView(flickable);
        }
}
