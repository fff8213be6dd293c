#pragma once

#include <optional>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/skiv/item.h>
#include <velk/controls/part_size.h>

// The content size of a container (a pane, a page, and what is built on them): along each side the size set
// on the container; else the content item's implicit size; else, while the content item holds exactly one
// child item, that child's implicit size, so that a container around a single item takes that item's size.
// Implicit sizes count as VelSkivPartSize counts them. It follows the content item, its children and its one
// child, and tells the owner of each change.
class VEL_EXPORT VelSkivContentSize : private VelSkivItemChangeListener
{
public:
    // Called with the VelSkivPartSize::Change bits of the sides whose size changed.
    using Notify = void (*)(VelObject *owner, unsigned changed);

    VelSkivContentSize(VelObject *owner, Notify notify);
    ~VelSkivContentSize() override;
    VelSkivContentSize(const VelSkivContentSize &) = delete;
    VelSkivContentSize &operator=(const VelSkivContentSize &) = delete;

    double width() const { return m_size[Horizontal]; }
    double height() const { return m_size[Vertical]; }
    // A size that is not a number is refused with a warning located at the owner; resetting a side makes
    // it follow the content again.
    void setWidth(double width);
    void resetWidth();
    void setHeight(double height);
    void resetHeight();

    // The item whose size counts (null: none).
    void setContentItem(VelSkivItem *item);
    // For an owner that measures what it holds itself (a tab bar its tabs): from then on the sides that are
    // not set follow this size instead of the content item's. A side that is not a number counts as none.
    void setMeasuredSize(double width, double height);

private:
    enum Axis { Horizontal, Vertical };

    void setExplicit(Axis axis, std::optional<double> size);
    void followChild();
    void update();
    static void childrenChanged(void *self, void **args);

    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

    VelObject *m_owner;
    Notify m_notify;
    VelSkivItem *m_content = nullptr;
    VelSkivItem *m_child = nullptr; // the content item's child, while it is the only one
    VelConnection m_childrenChanged;
    VelSkivPartSize m_contentImplicit;
    VelSkivPartSize m_childImplicit;
    std::optional<double> m_explicit[2];
    std::optional<double> m_measured[2];
    double m_size[2] = {0, 0};
};
