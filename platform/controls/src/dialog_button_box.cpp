#include <velk/controls/dialog_button_box.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/warning.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/part_size.h>

namespace {

enum class Outcome { None, Accept, Reject };

struct StandardButtonInfo
{
    const char *key;
    int flag;
    const char *text;
    Outcome outcome;
};

// In the order of the flags, which is the order the box shows them in.
constexpr StandardButtonInfo standardButtonTable[] = {
    {"Ok", VelSkivDialogButtonBox::Ok, "OK", Outcome::Accept},
    {"Save", VelSkivDialogButtonBox::Save, "Save", Outcome::Accept},
    {"SaveAll", VelSkivDialogButtonBox::SaveAll, "Save All", Outcome::Accept},
    {"Open", VelSkivDialogButtonBox::Open, "Open", Outcome::Accept},
    {"Yes", VelSkivDialogButtonBox::Yes, "Yes", Outcome::Accept},
    {"YesToAll", VelSkivDialogButtonBox::YesToAll, "Yes to All", Outcome::Accept},
    {"No", VelSkivDialogButtonBox::No, "No", Outcome::Reject},
    {"NoToAll", VelSkivDialogButtonBox::NoToAll, "No to All", Outcome::Reject},
    {"Abort", VelSkivDialogButtonBox::Abort, "Abort", Outcome::Reject},
    {"Retry", VelSkivDialogButtonBox::Retry, "Retry", Outcome::Accept},
    {"Ignore", VelSkivDialogButtonBox::Ignore, "Ignore", Outcome::Accept},
    {"Close", VelSkivDialogButtonBox::Close, "Close", Outcome::Reject},
    {"Cancel", VelSkivDialogButtonBox::Cancel, "Cancel", Outcome::Reject},
    {"Discard", VelSkivDialogButtonBox::Discard, "Discard", Outcome::None},
    {"Help", VelSkivDialogButtonBox::Help, "Help", Outcome::None},
    {"Apply", VelSkivDialogButtonBox::Apply, "Apply", Outcome::None},
    {"Reset", VelSkivDialogButtonBox::Reset, "Reset", Outcome::None},
    {"RestoreDefaults", VelSkivDialogButtonBox::RestoreDefaults, "Restore Defaults", Outcome::None},
};

constexpr int allStandardButtons = [] {
    int all = 0;
    for (const StandardButtonInfo &info : standardButtonTable)
        all |= info.flag;
    return all;
}();

const StandardButtonInfo *standardButtonInfo(int flag)
{
    const auto *end = std::end(standardButtonTable);
    const auto *found = std::find_if(std::begin(standardButtonTable), end,
                                     [flag](const StandardButtonInfo &info) { return info.flag == flag; });
    return found == end ? nullptr : found;
}

// Where the content item lies along one side of the available space, at its size, for the alignment's flags
// of that side: at the start unless they say the end or the centre.
double aligned(int alignment, int end, int centre, double padding, double available, double size)
{
    if (alignment & end)
        return padding + available - size;
    if (alignment & centre)
        return padding + (available - size) / 2;
    return padding;
}

} // namespace

const VelMetaObject VelSkivDialogButtonBox::staticMetaObject =
    VelMetaObjectBuilder<VelSkivDialogButtonBox>("VelSkivDialogButtonBox", &VelSkivContainer::staticMetaObject)
        .signals({VEL_SKIV_DIALOG_BUTTON_BOX_SIGNALS(VEL_SIGNAL_ENTRY)})
        .enumeration("StandardButton", standardButtonKeys(), true)
        .enumeration("Position", {{"Header", Header}, {"Footer", Footer}})
        .property("standardButtons", &VelSkivDialogButtonBox::standardButtons,
                  &VelSkivDialogButtonBox::setStandardButtons, "standardButtonsChanged")
        .property("position", &VelSkivDialogButtonBox::position, &VelSkivDialogButtonBox::setPosition,
                  "positionChanged", 0, "Position")
        .property("alignment", &VelSkivDialogButtonBox::alignment, &VelSkivDialogButtonBox::setAlignment,
                  &VelSkivDialogButtonBox::resetAlignment, "alignmentChanged")
        .property("delegate", &VelSkivDialogButtonBox::delegate, &VelSkivDialogButtonBox::setDelegate,
                  "delegateChanged")
        .readOnlyProperty("implicitContentWidth", &VelSkivDialogButtonBox::buttonsImplicitWidth,
                          "implicitContentWidthChanged")
        .method("standardButton", &VelSkivDialogButtonBox::standardButton, {"button"})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivDialogButtonBox, VelSkivContainer)

VelSkivDialogButtonBox::VelSkivDialogButtonBox(VelSkivItem *parent) : VelSkivContainer(parent)
{
    static const int signal = VelSkivControl::staticMetaObject.indexOfSignal("spacingChanged");
    m_spacingChanged = VelObject::connect(
        this, signal, [](void *box, void **) { static_cast<VelSkivDialogButtonBox *>(box)->measureButtons(); }, this);
}

VelSkivDialogButtonBox::~VelSkivDialogButtonBox()
{
    VelObject::disconnect(m_spacingChanged);
    for (const Made &made : m_made)
        VelObject::disconnect(made.clicked);
}

std::vector<std::pair<std::string, int>> VelSkivDialogButtonBox::standardButtonKeys()
{
    std::vector<std::pair<std::string, int>> keys = {{"NoButton", NoButton}};
    for (const StandardButtonInfo &info : standardButtonTable)
        keys.emplace_back(info.key, info.flag);
    return keys;
}

int VelSkivDialogButtonBox::knownStandardButtons(VelObject *at, int buttons)
{
    if (const int unknown = buttons & ~allStandardButtons) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%X", unsigned(unknown));
        velMorlObjectWarning(at, std::string("standardButtons: ") + hex + " names no standard button; ignored");
    }
    return buttons & allStandardButtons;
}

void VelSkivDialogButtonBox::setStandardButtons(int buttons)
{
    if (velUpdateProperty(this, StandardButtonsChanged, m_standardButtons, knownStandardButtons(this, buttons)) &&
        isComponentComplete())
        makeStandardButtons();
}

VelSkivAbstractButton *VelSkivDialogButtonBox::standardButton(int button) const
{
    const auto found =
        std::find_if(m_made.begin(), m_made.end(), [button](const Made &made) { return made.flag == button; });
    return found == m_made.end() ? nullptr : found->button.data();
}

void VelSkivDialogButtonBox::setPosition(int position)
{
    if (position != Header && position != Footer) {
        velMorlObjectWarning(this, "position: " + std::to_string(position) + " is neither Header nor Footer");
        return;
    }
    velUpdateProperty(this, PositionChanged, m_position, position);
}

void VelSkivDialogButtonBox::setAlignment(int alignment)
{
    if (velUpdateProperty(this, AlignmentChanged, m_alignment, alignment))
        layoutContent();
}

VelMorlComponent *VelSkivDialogButtonBox::delegate() const { return m_delegate.data(); }

void VelSkivDialogButtonBox::setDelegate(VelMorlComponent *delegate)
{
    if (delegate == m_delegate.data())
        return;
    m_delegate = delegate;
    velEmit(this, DelegateChanged);
    if (isComponentComplete())
        makeStandardButtons();
}

void VelSkivDialogButtonBox::componentComplete()
{
    VelSkivContainer::componentComplete();
    makeStandardButtons();
}

void VelSkivDialogButtonBox::makeStandardButtons()
{
    dropStandardButtons();
    if (!m_delegate || m_standardButtons == NoButton)
        return;
    for (const StandardButtonInfo &info : standardButtonTable) {
        if (!(m_standardButtons & info.flag))
            continue;
        VelObject *object = m_delegate->create(this);
        auto *button = velobject_cast<VelSkivAbstractButton>(object);
        if (!button) {
            velMorlObjectWarning(this, object ? "the delegate must make buttons" : "cannot make a standard button");
            delete object;
            return;
        }
        button->setText(info.text);
        const int flag = info.flag;
        m_made.push_back(
            {flag, button, VelObject::connect(button, "clicked", this, [this, flag](void **) { clicked(flag); })});
        addItem(button);
    }
}

void VelSkivDialogButtonBox::dropStandardButtons()
{
    delete m_retired.data();
    std::vector<Made> made;
    made.swap(m_made);
    for (Made &entry : made) {
        VelObject::disconnect(entry.clicked);
        VelSkivAbstractButton *button = entry.button.data();
        if (!button)
            continue;
        if (contentModel()->indexOf(button) >= 0)
            removeItem(button);
        // The button whose click is being answered still has its event to finish.
        if (button == m_clicking.data())
            m_retired = button;
        else
            delete button;
    }
}

void VelSkivDialogButtonBox::clicked(int flag)
{
    const StandardButtonInfo *info = standardButtonInfo(flag);
    if (!info || info->outcome == Outcome::None)
        return;
    const VelPointer<VelSkivDialogButtonBox> guard(this);
    m_clicking = standardButton(flag);
    velEmit(this, info->outcome == Outcome::Accept ? Accepted : Rejected);
    if (guard)
        m_clicking = nullptr;
}

void VelSkivDialogButtonBox::layoutContent()
{
    VelSkivContainer::layoutContent();
    VelSkivItem *item = contentItem();
    if (!item || m_alignment == 0)
        return;
    const double width = std::min(item->implicitWidth(), availableWidth());
    const double height =
        std::min(item->implicitHeight() > 0 ? item->implicitHeight() : availableHeight(), availableHeight());
    if (!item->isWidthSet())
        item->setLayoutWidth(width);
    if (!item->isHeightSet())
        item->setLayoutHeight(height);
    if (!item->isXSet())
        item->setLayoutX(aligned(m_alignment, VelSkivNamespace::AlignRight, VelSkivNamespace::AlignHCenter,
                                 leftPadding(), availableWidth(), item->width()));
    if (!item->isYSet())
        item->setLayoutY(aligned(m_alignment, VelSkivNamespace::AlignBottom, VelSkivNamespace::AlignVCenter,
                                 topPadding(), availableHeight(), item->height()));
}

void VelSkivDialogButtonBox::entriesChanged()
{
    VelSkivContainer::entriesChanged();
    measureButtons();
}

void VelSkivDialogButtonBox::measureButtons()
{
    double width = 0;
    for (const VelSkivItem *button : entries())
        width += VelSkivPartSize::counted(button->implicitWidth());
    if (count() > 1)
        width += (count() - 1) * VelSkivPartSize::counted(spacing());
    velUpdateProperty(this, ButtonsImplicitWidthChanged, m_buttonsWidth, width);
}

void VelSkivDialogButtonBox::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivContainer::itemImplicitSizeChanged(item);
    if (item == contentItem() && m_alignment != 0)
        layoutContent();
}
