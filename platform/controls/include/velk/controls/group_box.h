#pragma once

#include <string>

#include <velk/controls/frame.h>
#include <velk/controls/part_size.h>

// The group box template (`GroupBox`): a frame with a `title` that its `label` item shows; the look places
// the label. The implicit label size is the label's implicit size, as VelSkivPartSize counts it. In the
// theme's font for emphasized captions.
class VEL_EXPORT VelSkivGroupBox : public VelSkivFrame
{
    VEL_OBJECT(VelSkivGroupBox)

public:
    explicit VelSkivGroupBox(VelSkivItem *parent = nullptr);
    ~VelSkivGroupBox() override;

    const std::string &title() const { return m_title; }
    void setTitle(const std::string &title);
    VelSkivItem *label() const { return m_label; }
    void setLabel(VelSkivItem *label);
    double implicitLabelWidth() const { return m_labelSize.width(); }
    double implicitLabelHeight() const { return m_labelSize.height(); }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_GROUP_BOX_SIGNALS(X)                       \
    X(TitleChanged, titleChanged)                           \
    X(LabelChanged, labelChanged)                           \
    X(ImplicitLabelWidthChanged, implicitLabelWidthChanged) \
    X(ImplicitLabelHeightChanged, implicitLabelHeightChanged)
    enum Signal { VEL_SKIV_GROUP_BOX_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    void updateLabelSize();

    std::string m_title;
    VelSkivItem *m_label = nullptr;
    VelSkivPartSize m_labelSize;
};
