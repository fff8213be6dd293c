#include <velk/skiv/targeted_animation.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/engine.h>
#include <velk/morl/warning.h>

const VelMetaObject VelSkivTargetedAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTargetedAnimation>("VelSkivTargetedAnimation",
                                                   &VelSkivAbstractAnimation::staticMetaObject)
        .signals({VEL_SKIV_TARGETED_ANIMATION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("target", &VelSkivTargetedAnimation::target,
                  static_cast<void (VelSkivTargetedAnimation::*)(VelObject *)>(&VelSkivTargetedAnimation::setTarget),
                  "targetChanged")
        .readOnlyProperty("targets", &VelSkivTargetedAnimation::targets)
        .property("property", &VelSkivTargetedAnimation::property, &VelSkivTargetedAnimation::setProperty,
                  "propertyChanged")
        .property("properties", &VelSkivTargetedAnimation::properties, &VelSkivTargetedAnimation::setProperties,
                  "propertiesChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTargetedAnimation, VelSkivAbstractAnimation)

VelSkivTargetedAnimation::VelSkivTargetedAnimation(VelObject *parent) : VelSkivAbstractAnimation(parent) {}

VelSkivTargetedAnimation::~VelSkivTargetedAnimation() = default;

void VelSkivTargetedAnimation::setTarget(VelObject *target)
{
    if (m_target.data() == target)
        return;
    m_target = target;
    velEmit(this, TargetChanged);
}

VelMorlListProperty<VelObject> VelSkivTargetedAnimation::targets() const
{
    auto *self = const_cast<VelSkivTargetedAnimation *>(this);
    return VelMorlListProperty<VelObject>(self, &self->m_targets);
}

void VelSkivTargetedAnimation::setProperty(const std::string &property)
{
    velUpdateProperty(this, PropertyChanged, m_property, property);
}

void VelSkivTargetedAnimation::setProperties(const std::string &properties)
{
    velUpdateProperty(this, PropertiesChanged, m_properties, properties);
}

namespace {

std::vector<std::string> propertyNames(const std::string &property, const std::string &properties)
{
    std::vector<std::string> names;
    const auto add = [&names](std::string_view text) {
        while (!text.empty()) {
            const std::size_t comma = text.find(',');
            std::string_view name = text.substr(0, comma);
            while (!name.empty() && name.front() == ' ')
                name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ')
                name.remove_suffix(1);
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.emplace_back(name);
            if (comma == std::string_view::npos)
                break;
            text.remove_prefix(comma + 1);
        }
    };
    add(property);
    add(properties);
    return names;
}

} // namespace

void VelSkivTargetedAnimation::addTrack(VelObject *target, int property, const VelSkivAnimationActions &actions)
{
    Track track;
    track.target = target;
    track.property = property;
    if (std::optional<VelVariant> own = endValue()) {
        track.to = *own;
    } else {
        const auto action = std::find_if(actions.begin(), actions.end(), [&](const VelSkivAnimationAction &a) {
            return a.target == target && a.propertyIndex == property;
        });
        if (action == actions.end())
            return;
        track.to = action->to;
    }
    m_tracks.push_back(std::move(track));
}

void VelSkivTargetedAnimation::prepareRun(const VelSkivAnimationActions &actions, bool reversed)
{
    VelSkivAbstractAnimation::prepareRun(actions, reversed);
    m_tracks.clear();

    std::vector<VelObject *> targets;
    if (m_target)
        targets.push_back(m_target);
    for (VelObject *target : m_targets)
        if (target && std::find(targets.begin(), targets.end(), target) == targets.end())
            targets.push_back(target);
    const std::vector<std::string> names = propertyNames(m_property, m_properties);

    if (targets.empty() && names.empty()) {
        if (sourceTarget())
            addTrack(sourceTarget(), sourceProperty(), actions);
        else
            for (const VelSkivAnimationAction &action : actions)
                addTrack(action.target, action.propertyIndex, actions);
        return;
    }
    if (targets.empty()) {
        if (sourceTarget())
            targets.push_back(sourceTarget());
        for (const VelSkivAnimationAction &action : actions)
            if (std::find(targets.begin(), targets.end(), action.target) == targets.end())
                targets.push_back(action.target);
    }
    for (VelObject *target : targets) {
        if (names.empty()) {
            for (const VelSkivAnimationAction &action : actions)
                if (action.target == target)
                    addTrack(target, action.propertyIndex, actions);
            continue;
        }
        for (const std::string &name : names) {
            const int index = target->effectiveMetaObject()->indexOfProperty(name);
            if (index < 0) {
                velMorlObjectWarning(this, "the animation's target " + velMorlObjectTypeName(*target) +
                                               " has no property \"" + name + "\"; it is skipped");
                continue;
            }
            addTrack(target, index, actions);
        }
    }
}

void VelSkivTargetedAnimation::write(const Track &track, const VelVariant &value)
{
    if (VelObject *target = track.target.data())
        target->effectiveMetaObject()->property(track.property).write(target, value);
}
