/*
 * Copies the state of a button into a cached look made of check state, flags and colours.
 * setControlObject() subscribes to the button and to the Estrel object attached to it, and those
 * signals all end in update(), which rebuilds the look and emits lookChanged only if it differs.
 * The connections belong to the current control, so they are dropped before another one is watched
 * and again on destruction.
 */
#include <velk/controls/estrel_indicator.h>

#include <span>

#include <velk/metaobject_builder.h>
#include <velk/morl/type_registry.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/check_state_model.h>

// The properties share one notification because they are replaced together as a single look.
const VelMetaObject VelSkivEstrelIndicator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivEstrelIndicator>("VelSkivEstrelIndicator", &VelSkivItem::staticMetaObject)
        .signals({VEL_SKIV_ESTREL_INDICATOR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("checkState", &VelSkivEstrelIndicator::checkState, "lookChanged")
        .readOnlyProperty("down", &VelSkivEstrelIndicator::isDown, "lookChanged")
        .readOnlyProperty("hovered", &VelSkivEstrelIndicator::isHovered, "lookChanged")
        .readOnlyProperty("borderColor", &VelSkivEstrelIndicator::borderColor, "lookChanged")
        .readOnlyProperty("fillColor", &VelSkivEstrelIndicator::fillColor, "lookChanged")
        .readOnlyProperty("markColor", &VelSkivEstrelIndicator::markColor, "lookChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivEstrelIndicator, VelSkivItem)

namespace {

// Signal indices by name, found once per class: the indicators are made with every toggle.
template <std::size_t N>
struct SignalSet
{
    SignalSet(const VelMetaObject &metaObject, const char *const (&names)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            indices[i] = metaObject.indexOfSignal(names[i]);
    }
    int indices[N];
};

const auto &buttonSignals()
{
    // A local static is filled on the first call, when the button's meta-object has been built; at
    // namespace scope the order of initialisation between source files would not be guaranteed.
    static const SignalSet set(
        VelSkivAbstractButton::staticMetaObject,
        {"checkedChanged", "downChanged", "hoveredChanged", "enabledChanged", "mirroredChanged"});
    return set.indices;
}

const VelMorlTypeEntry *estrelStyleType()
{
    return VelMorlTypeRegistry::instance().findType("VelkSkiv.Controls.Estrel", "Estrel");
}

// The signals of the Estrel object that change its colours; its class comes with the plugin, so the set
// is looked up again when the plugin brings another.
std::span<const int> styleSignals(const VelMetaObject &metaObject)
{
    // One cache serves all indicators, keyed by the address of the meta-object. The returned span
    // points into it, so it has to be used up before a call with another meta-object overwrites
    // the indices.
    static const VelMetaObject *known = nullptr;
    static int indices[4];
    if (known != &metaObject) {
        const char *const names[] = {"themeChanged", "accentChanged", "foregroundChanged", "paletteChanged"};
        for (int i = 0; i < 4; ++i)
            indices[i] = metaObject.indexOfSignal(names[i]);
        known = &metaObject;
    }
    return indices;
}

} // namespace

VelSkivEstrelIndicator::VelSkivEstrelIndicator(double implicitWidth, double implicitHeight, VelSkivItem *parent)
    : VelSkivItem(parent)
{
    setImplicitSize(implicitWidth, implicitHeight);
}

VelSkivEstrelIndicator::~VelSkivEstrelIndicator()
{
    for (const VelConnection &connection : m_connections)
        VelObject::disconnect(connection);
}

const VelSkivAbstractButton *VelSkivEstrelIndicator::button() const
{
    return velobject_cast<VelSkivAbstractButton>(m_control.data());
}

// Returns false, without any signal, when the object is the one already watched.
// VelSkivRadioIndicator::setControl() relies on that result to decide whether it must notify
// itself.
bool VelSkivEstrelIndicator::setControlObject(VelObject *control)
{
    if (control == m_control.data())
        return false;
    // The former control and style may live on, and their signals would otherwise keep triggering
    // update() here.
    for (const VelConnection &connection : m_connections)
        VelObject::disconnect(connection);
    m_connections.clear();
    m_control = control;
    // Cleared up front so that a control that is not a button does not keep the colours of the
    // previous one.
    m_style = nullptr;
    if (const auto *button = velobject_cast<VelSkivAbstractButton>(control)) {
        watch(control, buttonSignals());
        // A partial state is notified by the class that has one (check box, check delegate).
        if (button->checkStateModel()) {
            // The index is looked up on the control's own meta-object, because the signal is
            // declared by different classes.
            const int checkStateChanged = control->effectiveMetaObject()->indexOfSignal("checkStateChanged");
            watch(control, std::span(&checkStateChanged, 1));
        }
        const VelMorlTypeEntry *styleType = estrelStyleType();
        // Without a registered style type the indicator still follows the button's state, but
        // lookOf() leaves the colours at their defaults.
        m_style = styleType ? styleType->attachedObject(control) : nullptr;
        if (m_style)
            watch(m_style.data(), styleSignals(*m_style->effectiveMetaObject()));
    }
    // Handlers of controlChanged run before update() and therefore still read the look of the
    // former control.
    velEmit(this, ControlChanged);
    update();
    return true;
}

void VelSkivEstrelIndicator::watch(VelObject *sender, std::span<const int> signals)
{
    // The lambda captures nothing and gets the indicator back as a void pointer, so the cast must
    // name the same class as the pointer passed to connect() below.
    const auto update = [](void *indicator, void **) { static_cast<VelSkivEstrelIndicator *>(indicator)->update(); };
    for (const int signal : signals)
        m_connections.push_back(VelObject::connect(sender, signal, update, this, this));
}

VelSkivEstrelIndicator::Look VelSkivEstrelIndicator::lookOf(const VelSkivAbstractButton &button) const
{
    Look look;
    // A check state model can report more than on and off, so it takes precedence over
    // isChecked().
    if (const VelSkivCheckStateModel *checkStates = button.checkStateModel())
        look.checkState = checkStates->checkState();
    else
        look.checkState = button.isChecked() ? VelSkivCheckStateModel::Checked : VelSkivCheckStateModel::Unchecked;
    look.down = button.isDown();
    look.hovered = button.isHovered();
    look.mirrored = button.isMirrored();
    if (!m_style)
        return look;
    const auto colour = [this](const char *name) { return m_style->property(name).toColor(); };
    // Everything but Unchecked counts as on, so a partial state takes the same colours as a
    // checked one.
    const bool on = look.checkState != VelSkivCheckStateModel::Unchecked;
    if (!button.isEnabled()) {
        look.border = colour(on ? "baseLowColor" : "baseMediumLowColor");
        look.fill = on ? colour("baseLowColor") : VelColor(0);
        look.mark = colour("baseMediumLowColor");
    } else {
        // The order is a priority: on beats down, and down beats hovered. An unchecked button that
        // is both pressed and hovered gets baseMediumColor.
        look.border = on             ? colour("accent")
                      : look.down    ? colour("baseMediumColor")
                      : look.hovered ? colour("baseHighColor")
                                     : colour("baseMediumHighColor");
        // Here down comes before on, so a checked button held down has an accent border around a
        // baseMediumColor fill.
        look.fill = look.down ? colour("baseMediumColor") : on ? colour("accent") : VelColor(0);
        look.mark = on ? colour("chromeWhiteColor") : colour("baseMediumHighColor");
    }
    return look;
}

void VelSkivEstrelIndicator::update()
{
    const VelSkivAbstractButton *control = button();
    // With no button to follow, the look falls back to a default one, which also resets what an
    // earlier control left.
    const Look look = control ? lookOf(*control) : Look();
    if (look == m_look)
        return;
    // Stored before the signal, so that handlers read the new values.
    m_look = look;
    velEmit(this, LookChanged);
}
