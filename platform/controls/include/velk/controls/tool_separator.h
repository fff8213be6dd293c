#pragma once

#include <velk/controls/control.h>

// The tool separator template (`ToolSeparator`): a line between groups of tools, across its orientation.
// Vertical unless set, as it stands between the tools of a horizontal bar.
class VEL_EXPORT VelSkivToolSeparator : public VelSkivControl
{
    VEL_OBJECT(VelSkivToolSeparator)

public:
    explicit VelSkivToolSeparator(VelSkivItem *parent = nullptr);
    ~VelSkivToolSeparator() override;

    // Velk.Horizontal or Velk.Vertical; another value is refused with a warning.
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    bool isHorizontal() const;
    bool isVertical() const { return !isHorizontal(); }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TOOL_SEPARATOR_SIGNALS(X) X(OrientationChanged, orientationChanged)
    enum Signal { VEL_SKIV_TOOL_SEPARATOR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    int m_orientation;
};
