#pragma once

#include <velk/controls/button.h>

// The round button template (`RoundButton`): a push button whose corners the style rounds by `radius`.
// Until it is set, the radius is half the smaller of the button's width and height, so the button is round
// at any size; resetting it makes it follow the size again.
class VEL_EXPORT VelSkivRoundButton : public VelSkivButton
{
    VEL_OBJECT(VelSkivRoundButton)

public:
    explicit VelSkivRoundButton(VelSkivItem *parent = nullptr);
    ~VelSkivRoundButton() override;

    double radius() const { return m_radius; }
    void setRadius(double radius);
    void resetRadius();

protected:
    void geometryChange(unsigned changed) override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ROUND_BUTTON_SIGNALS(X) X(RadiusChanged, radiusChanged)
    enum Signal { VEL_SKIV_ROUND_BUTTON_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void followSize();

    double m_radius = 0;
    bool m_radiusSet = false;
};
