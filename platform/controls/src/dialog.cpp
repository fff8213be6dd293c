#include <velk/controls/dialog.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/controls/control_support.h>
#include <velk/controls/dialog_button_box.h>

#include "part_size_signals.h"

const VelMetaObject VelSkivDialog::staticMetaObject =
    VelMetaObjectBuilder<VelSkivDialog>("VelSkivDialog", &VelSkivPopup::staticMetaObject)
        .signals({VEL_SKIV_DIALOG_SIGNALS(VEL_SIGNAL_ENTRY)})
        .enumeration("StandardButton", VelSkivDialogButtonBox::standardButtonKeys(), true)
        .enumeration("StandardCode", {{"Rejected", Rejected}, {"Accepted", Accepted}})
        .property("title", &VelSkivDialog::title, &VelSkivDialog::setTitle, "titleChanged")
        .property("header", &VelSkivDialog::header, &VelSkivDialog::setHeader, "headerChanged")
        .property("footer", &VelSkivDialog::footer, &VelSkivDialog::setFooter, "footerChanged")
        .property("standardButtons", &VelSkivDialog::standardButtons, &VelSkivDialog::setStandardButtons,
                  "standardButtonsChanged")
        .property("result", &VelSkivDialog::result, &VelSkivDialog::setResult, "resultChanged")
        .readOnlyProperty("implicitHeaderWidth", &VelSkivDialog::implicitHeaderWidth, "implicitHeaderWidthChanged")
        .readOnlyProperty("implicitHeaderHeight", &VelSkivDialog::implicitHeaderHeight, "implicitHeaderHeightChanged")
        .readOnlyProperty("implicitFooterWidth", &VelSkivDialog::implicitFooterWidth, "implicitFooterWidthChanged")
        .readOnlyProperty("implicitFooterHeight", &VelSkivDialog::implicitFooterHeight, "implicitFooterHeightChanged")
        .method("accept", &VelSkivDialog::accept)
        .method("reject", &VelSkivDialog::reject)
        .method("done", &VelSkivDialog::done, {"result"})
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivDialog, VelSkivPopup)

// Follows the header and the footer: their implicit sizes, whether they show, and their going.
class VelSkivDialog::Parts : public VelSkivItemChangeListener
{
public:
    explicit Parts(VelSkivDialog *dialog) : m_dialog(dialog) {}

private:
    void itemImplicitSizeChanged(VelSkivItem *) override { m_dialog->partChanged(); }
    void itemVisibilityChanged(VelSkivItem *) override { m_dialog->partChanged(); }
    void itemDestroyed(VelSkivItem *item) override { m_dialog->partDestroyed(item); }

    VelSkivDialog *m_dialog;
};

VelSkivDialog::VelSkivDialog(VelObject *parent) : VelSkivPopup(parent), m_parts(std::make_unique<Parts>(this))
{
    static const int spacingChanged = staticMetaObject.indexOfSignal("spacingChanged");
    VelObject::connect(this, spacingChanged, this, [this](void **) { layoutContent(); });
}

VelSkivDialog::~VelSkivDialog()
{
    for (const VelConnection &connection : m_boxSignals)
        VelObject::disconnect(connection);
    for (VelSkivItem *part : {m_header, m_footer})
        if (part)
            part->removeChangeListener(m_parts.get());
}

void VelSkivDialog::setTitle(const std::string &title) { velUpdateProperty(this, TitleChanged, m_title, title); }

void VelSkivDialog::setHeader(VelSkivItem *header) { replace(m_header, header, HeaderChanged); }

void VelSkivDialog::setFooter(VelSkivItem *footer) { replace(m_footer, footer, FooterChanged); }

void VelSkivDialog::replace(VelSkivItem *&slot, VelSkivItem *item, int signal)
{
    if (!velSkivReplacePart(popupItem(), m_parts.get(), slot, item, 1))
        return;
    velEmit(this, signal);
    handOutStandardButtons();
    partChanged();
}

void VelSkivDialog::partChanged()
{
    updatePartSizes();
    layoutContent();
}

void VelSkivDialog::partDestroyed(VelSkivItem *part)
{
    if (part == m_header) {
        m_header = nullptr;
        velEmit(this, HeaderChanged);
    } else if (part == m_footer) {
        m_footer = nullptr;
        velEmit(this, FooterChanged);
    }
    handOutStandardButtons();
    partChanged();
}

void VelSkivDialog::updatePartSizes()
{
    const auto shown = [](const VelSkivItem *part) { return part && part->isVisible() ? part : nullptr; };
    const unsigned header = m_headerSize.update(shown(m_header));
    const unsigned footer = m_footerSize.update(shown(m_footer));
    velSkivEmitPartSizeChanges(this, header, ImplicitHeaderWidthChanged, ImplicitHeaderHeightChanged);
    velSkivEmitPartSizeChanges(this, footer, ImplicitFooterWidthChanged, ImplicitFooterHeightChanged);
}

void VelSkivDialog::setStandardButtons(int buttons)
{
    if (velUpdateProperty(this, StandardButtonsChanged, m_standardButtons,
                          VelSkivDialogButtonBox::knownStandardButtons(this, buttons)))
        handOutStandardButtons();
}

// The footer's box takes the buttons, else the header's; the box answers for the dialog.
void VelSkivDialog::handOutStandardButtons()
{
    for (VelConnection &connection : m_boxSignals)
        VelObject::disconnect(connection);
    auto *box = velobject_cast<VelSkivDialogButtonBox>(m_footer);
    if (box)
        box->setPosition(VelSkivDialogButtonBox::Footer);
    if (auto *header = velobject_cast<VelSkivDialogButtonBox>(m_header)) {
        header->setPosition(VelSkivDialogButtonBox::Header);
        if (!box)
            box = header;
    }
    if (!box)
        return;
    if (m_standardButtons != 0 || box->standardButtons() != 0)
        box->setStandardButtons(m_standardButtons);
    m_boxSignals[0] = VelObject::connect(box, "accepted", this, [this](void **) { accept(); });
    m_boxSignals[1] = VelObject::connect(box, "rejected", this, [this](void **) { reject(); });
}

void VelSkivDialog::setResult(int result) { velUpdateProperty(this, ResultChanged, m_result, result); }

void VelSkivDialog::done(int result)
{
    setResult(result);
    close();
    if (result == Accepted)
        velEmit(this, WasAccepted);
    else if (result == Rejected)
        velEmit(this, WasRejected);
}

void VelSkivDialog::layoutContent()
{
    VelSkivPopupItem *item = popupItem();
    item->layoutPaneContent();
    const double above = partTerm(m_headerSize.height());
    const double below = partTerm(m_footerSize.height());
    if (VelSkivItem *content = contentItem()) {
        if (!content->isYSet())
            content->setLayoutY(item->topPadding() + above);
        if (!content->isHeightSet())
            content->setLayoutHeight(std::max(0.0, item->availableHeight() - above - below));
    }
    const auto place = [item](VelSkivItem *part, double y) {
        if (!part->isXSet())
            part->setLayoutX(0);
        if (!part->isYSet())
            part->setLayoutY(y);
        if (!part->isWidthSet())
            part->setLayoutWidth(item->width());
    };
    if (m_header)
        place(m_header, 0);
    if (m_footer)
        place(m_footer, item->height() - m_footer->height());
}
