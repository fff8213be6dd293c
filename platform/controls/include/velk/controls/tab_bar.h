#pragma once

#include <velk/controls/container.h>

// The tab bar template (`TabBar`): a container of tab buttons, one of them checked: the current one.
// `currentIndex` checks its tab and unchecks the others; a tab that becomes checked (a click) becomes current.
// The content size is that of the tabs side by side, `spacing` apart: each counts its set width and height,
// else its implicit ones. In the theme's navigation font.
class VEL_EXPORT VelSkivTabBar : public VelSkivContainer
{
    VEL_OBJECT(VelSkivTabBar)

public:
    explicit VelSkivTabBar(VelSkivItem *parent = nullptr);
    ~VelSkivTabBar() override;

protected:
    void entriesChanged() override;
    void currentChanged() override;
    void watchEntry(VelSkivItem *item, std::vector<VelConnection> &watches) override;

private:
    void measureTabs();

    VelConnection m_spacingChanged;
};
