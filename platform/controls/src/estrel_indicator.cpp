#include <velk/controls/estrel_indicator.h>

#include <velk/controls/abstract_button.h>
#include <velk/controls/check_box.h>
#include <velk/metaobject_builder.h>
#include <velk/morl/type_registry.h>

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

const char *const buttonSignals[] = {"checkedChanged", "downChanged",     "hoveredChanged",
                                     "enabledChanged", "mirroredChanged", nullptr};
const char *const checkBoxSignals[] = {"checkStateChanged", nullptr};
const char *const styleSignals[] = {"themeChanged", "accentChanged", "foregroundChanged", "paletteChanged", nullptr};

// The control's attached Estrel object, when the Estrel module is there.
VelObject *estrelStyleOf(VelObject *control)
{
    const VelMorlTypeEntry *type = VelMorlTypeRegistry::instance().findType("VelkSkiv.Controls.Estrel", "Estrel");
    return type ? type->attachedObject(control) : nullptr;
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

bool VelSkivEstrelIndicator::setControlObject(VelObject *control)
{
    if (control == m_control.data())
        return false;
    for (const VelConnection &connection : m_connections)
        VelObject::disconnect(connection);
    m_connections.clear();
    m_control = control;
    m_style = nullptr;
    if (velobject_cast<VelSkivAbstractButton>(control)) {
        watch(control, buttonSignals);
        if (velobject_cast<VelSkivCheckBox>(control))
            watch(control, checkBoxSignals);
        m_style = estrelStyleOf(control);
        if (m_style)
            watch(m_style.data(), styleSignals);
    }
    velEmit(this, ControlChanged);
    update();
    return true;
}

void VelSkivEstrelIndicator::watch(VelObject *sender, const char *const *signals)
{
    for (; *signals; ++signals)
        m_connections.push_back(VelObject::connect(sender, *signals, this, [this](void **) { update(); }));
}

VelSkivEstrelIndicator::Look VelSkivEstrelIndicator::lookOf(const VelSkivAbstractButton &button) const
{
    Look look;
    if (const auto *checkBox = velobject_cast<VelSkivCheckBox>(&button))
        look.checkState = checkBox->checkState();
    else
        look.checkState = button.isChecked() ? VelSkivCheckBox::Checked : VelSkivCheckBox::Unchecked;
    look.down = button.isDown();
    look.hovered = button.isHovered();
    look.mirrored = button.isMirrored();
    if (!m_style)
        return look;
    const auto colour = [this](const char *name) { return m_style->property(name).toColor(); };
    const bool on = look.checkState != VelSkivCheckBox::Unchecked;
    if (!button.isEnabled()) {
        look.border = colour(on ? "baseLowColor" : "baseMediumLowColor");
        look.fill = on ? colour("baseLowColor") : VelColor(0);
        look.mark = colour("baseMediumLowColor");
    } else {
        look.border = on             ? colour("accent")
                      : look.down    ? colour("baseMediumColor")
                      : look.hovered ? colour("baseHighColor")
                                     : colour("baseMediumHighColor");
        look.fill = look.down ? colour("baseMediumColor") : on ? colour("accent") : VelColor(0);
        look.mark = on ? colour("chromeWhiteColor") : colour("baseMediumHighColor");
    }
    return look;
}

void VelSkivEstrelIndicator::update()
{
    const VelSkivAbstractButton *control = button();
    const Look look = control ? lookOf(*control) : Look();
    if (look == m_look)
        return;
    m_look = look;
    velEmit(this, LookChanged);
}
