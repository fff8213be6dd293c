#pragma once

#include <velk/variant.h>
#include <velk/controls/estrel_indicator.h>

// The check box's indicator (`CheckIndicator`): a square box; checked it shows a check mark, partially
// checked a bar (as `checkState` tells).
class VEL_EXPORT VelSkivCheckIndicator : public VelSkivEstrelIndicator
{
    VEL_OBJECT(VelSkivCheckIndicator)

public:
    explicit VelSkivCheckIndicator(VelSkivItem *parent = nullptr);

    VelObject *control() const { return controlObject(); }
    void setControl(VelObject *control) { setControlObject(control); }
};

// The radio button's indicator (`RadioIndicator`): a ring with a dot when checked. Its control is an untyped
// value, as a delegate hands it; a value that is no object counts as no control.
class VEL_EXPORT VelSkivRadioIndicator : public VelSkivEstrelIndicator
{
    VEL_OBJECT(VelSkivRadioIndicator)

public:
    explicit VelSkivRadioIndicator(VelSkivItem *parent = nullptr);

    VelVariant control() const { return m_control; }
    void setControl(const VelVariant &control);

private:
    VelVariant m_control;
};

// The switch's indicator (`SwitchIndicator`): a track with a knob, at the leading end when off and at the
// trailing end when on. `knobPosition` is the knob's place along the track from its left end (0) to its
// right end (1), so a mirrored switch that is on has its knob at 0.
class VEL_EXPORT VelSkivSwitchIndicator : public VelSkivEstrelIndicator
{
    VEL_OBJECT(VelSkivSwitchIndicator)

public:
    explicit VelSkivSwitchIndicator(VelSkivItem *parent = nullptr);

    VelObject *control() const { return controlObject(); }
    void setControl(VelObject *control) { setControlObject(control); }
    double knobPosition() const;
};
