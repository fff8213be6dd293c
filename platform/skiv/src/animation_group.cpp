/*
 * Plays a list of animations one after another or together, by driving them through prepareRun(),
 * beginRun(), setCurrentTime() and endRun(). A group marks its animations as driven, which makes
 * them refuse a start of their own, and derives its loop length from their total durations. Each
 * tick is shared out as local times, and an animation that has ended is skipped until a new loop
 * or run clears its flags.
 */
#include <velk/skiv/animation_group.h>

#include <algorithm>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivAnimationGroup::staticMetaObject =
    VelMetaObjectBuilder<VelSkivAnimationGroup>("VelSkivAnimationGroup", &VelSkivAbstractAnimation::staticMetaObject)
        .classInfo("DefaultProperty", "animations")
        .readOnlyProperty("animations", &VelSkivAnimationGroup::animations)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivAnimationGroup, VelSkivAbstractAnimation)

const VelMetaObject VelSkivSequentialAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSequentialAnimation>("VelSkivSequentialAnimation",
                                                     &VelSkivAnimationGroup::staticMetaObject)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSequentialAnimation, VelSkivAnimationGroup)

const VelMetaObject VelSkivParallelAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivParallelAnimation>("VelSkivParallelAnimation", &VelSkivAnimationGroup::staticMetaObject)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivParallelAnimation, VelSkivAnimationGroup)

VelSkivAnimationGroup::VelSkivAnimationGroup(VelObject *parent) : VelSkivAbstractAnimation(parent) {}

VelSkivAnimationGroup::~VelSkivAnimationGroup() = default;

VelMorlListProperty<VelSkivAbstractAnimation> VelSkivAnimationGroup::animations() const
{
    // The list works directly on m_animations, so what is appended through it bypasses
    // addAnimation(). The cast is needed because the property getter is const while the list can
    // be changed.
    auto *self = const_cast<VelSkivAnimationGroup *>(this);
    return VelMorlListProperty<VelSkivAbstractAnimation>(self, &self->m_animations);
}

void VelSkivAnimationGroup::addAnimation(VelSkivAbstractAnimation *animation) { m_animations.push_back(animation); }

void VelSkivAnimationGroup::prepareRun(const VelSkivAnimationActions &actions, bool reversed)
{
    // The base call resets the group's own flags; the loop then passes the same actions and
    // direction down, through nested groups too. Marking as driven again covers animations added
    // after completion.
    VelSkivAbstractAnimation::prepareRun(actions, reversed);
    m_reversed = reversed;
    for (VelSkivAbstractAnimation *animation : m_animations) {
        animation->setDriven(true);
        animation->prepareRun(actions, reversed);
    }
}

// The engine appends the animations without telling; by now they are all there.
void VelSkivAnimationGroup::componentComplete()
{
    // This has to come before the base call, which may start the group.
    for (VelSkivAbstractAnimation *animation : m_animations)
        animation->setDriven(true);
    VelSkivAbstractAnimation::componentComplete();
}

// Each loop runs the animations afresh; what they captured at the first begin stays.
void VelSkivAnimationGroup::loopRestarted()
{
    // The qualified call bypasses overrides on purpose: it clears only the begun and ended flags,
    // so an override does not replace what it prepared with the empty actions given here.
    for (VelSkivAbstractAnimation *animation : m_animations)
        animation->VelSkivAbstractAnimation::prepareRun({}, false);
}

double VelSkivSequentialAnimation::loopDuration() const
{
    // One endless animation makes the sum infinite, and those after it are not reached.
    double sum = 0;
    for (const VelSkivAbstractAnimation *animation : animationList())
        sum += animation->totalDuration();
    return sum;
}

void VelSkivSequentialAnimation::updateCurrentTime(double loopTime)
{
    const auto &list = animationList();
    // With animations of 100 and 200, time 150 gives the first its full 100 and ends it, moves the
    // offset to 100, and gives the second 50.
    double offset = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        VelSkivAbstractAnimation *animation = list[isReversed() ? list.size() - 1 - i : i];
        const double local = loopTime - offset;
        if (local < 0)
            break;
        // Each animation begins only when its turn comes, so it starts from what the ones before
        // it left behind.
        animation->beginRun();
        const double length = animation->totalDuration();
        // An ended animation still takes up its length, or the later ones would run ahead of their
        // time.
        if (animation->hasEnded()) {
            offset += length;
            continue;
        }
        animation->setCurrentTime(std::min(local, length));
        // When the time equals the length, the loop goes on: this animation ends and the next
        // begins in the same tick with a local time of 0. Animations of length 0 are thus
        // completed in passing.
        if (local < length)
            break;
        animation->endRun();
        offset += length;
    }
}

double VelSkivParallelAnimation::longest(const std::vector<VelSkivAbstractAnimation *> &animations)
{
    // An empty list gives 0.
    double longest = 0;
    for (const VelSkivAbstractAnimation *animation : animations)
        longest = std::max(longest, animation->totalDuration());
    return longest;
}

bool VelSkivParallelAnimation::advanceTogether(const std::vector<VelSkivAbstractAnimation *> &animations, double time)
{
    // Times are clamped for each animation. With lengths 100 and 300, time 150 ends the first at
    // 100, sets the second to 150 and returns false. An empty list returns true.
    bool allEnded = true;
    for (VelSkivAbstractAnimation *animation : animations) {
        if (animation->hasEnded())
            continue;
        animation->beginRun();
        const double length = animation->totalDuration();
        animation->setCurrentTime(std::min(time, length));
        if (time >= length)
            animation->endRun();
        else
            allEnded = false;
    }
    return allEnded;
}

double VelSkivParallelAnimation::loopDuration() const { return longest(animationList()); }

// The result is not needed here, since the group's end follows from its duration.
void VelSkivParallelAnimation::updateCurrentTime(double loopTime) { advanceTogether(animationList(), loopTime); }
