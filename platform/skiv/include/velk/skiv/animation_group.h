#pragma once

#include <vector>

#include <velk/skiv/animation.h>

// Animations that run other animations: `animations`, the default property, in declaration order.
class VEL_EXPORT VelSkivAnimationGroup : public VelSkivAbstractAnimation
{
    VEL_OBJECT(VelSkivAnimationGroup)

public:
    explicit VelSkivAnimationGroup(VelObject *parent = nullptr);
    ~VelSkivAnimationGroup() override;

    VelMorlListProperty<VelSkivAbstractAnimation> animations() const;
    const std::vector<VelSkivAbstractAnimation *> &animationList() const { return m_animations; }
    void addAnimation(VelSkivAbstractAnimation *animation);

    void prepareRun(const VelSkivAnimationActions &actions, bool reversed) override;
    void componentComplete() override;

protected:
    void loopRestarted() override;
    bool isReversed() const { return m_reversed; }

private:
    std::vector<VelSkivAbstractAnimation *> m_animations;
    bool m_reversed = false;
};

// Runs its animations one after the other (the other way round when a reversible transition runs back).
class VEL_EXPORT VelSkivSequentialAnimation : public VelSkivAnimationGroup
{
    VEL_OBJECT(VelSkivSequentialAnimation)

public:
    using VelSkivAnimationGroup::VelSkivAnimationGroup;
    double loopDuration() const override;

protected:
    void updateCurrentTime(double loopTime) override;
};

// Runs its animations together.
class VEL_EXPORT VelSkivParallelAnimation : public VelSkivAnimationGroup
{
    VEL_OBJECT(VelSkivParallelAnimation)

public:
    using VelSkivAnimationGroup::VelSkivAnimationGroup;
    double loopDuration() const override;

    // Moves each animation to time (at most to its end), beginning and ending them on the way; true once all
    // have ended. What a transition does with its animations too.
    static bool advanceTogether(const std::vector<VelSkivAbstractAnimation *> &animations, double time);
    static double longest(const std::vector<VelSkivAbstractAnimation *> &animations);

protected:
    void updateCurrentTime(double loopTime) override;
};
