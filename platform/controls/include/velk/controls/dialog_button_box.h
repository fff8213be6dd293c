#pragma once

#include <string>
#include <utility>
#include <vector>

#include <velk/object.h>
#include <velk/controls/container.h>

class VelMorlComponent;
class VelSkivAbstractButton;

// The dialog button box template (`DialogButtonBox`): a container of buttons, the standard ones among them made
// from `delegate`, one for each flag of `standardButtons`, in the order of the flags, each with its usual text.
// A click on a standard button whose role accepts (OK, Save, Yes, ...) emits `accepted`, on one whose role
// rejects (Cancel, Close, No, ...) `rejected`. A flag that names no standard button is refused with a warning
// and the others apply. Changing the flags or the delegate makes the standard buttons anew.
//
// The implicit content width (and its notification) is the box's own: that of the buttons side by side, `spacing`
// apart, each at its implicit width (as VelSkivPartSize counts it), whatever the content item shows. A look that
// sizes a single button from the box's width can then count it twice without the box's width feeding back into
// its own implicit width through the content item.
//
// `position` tells whether the box heads or ends its dialog; `alignment` (reset: none) places the content item at
// its implicit size within the available space instead of filling it.
class VEL_EXPORT VelSkivDialogButtonBox : public VelSkivContainer
{
    VEL_OBJECT(VelSkivDialogButtonBox)

public:
    enum StandardButton {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        SaveAll = 0x00001000,
        Open = 0x00002000,
        Yes = 0x00004000,
        YesToAll = 0x00008000,
        No = 0x00010000,
        NoToAll = 0x00020000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Help = 0x01000000,
        Apply = 0x02000000,
        Reset = 0x04000000,
        RestoreDefaults = 0x08000000,
    };
    enum Position { Header, Footer };

    explicit VelSkivDialogButtonBox(VelSkivItem *parent = nullptr);
    ~VelSkivDialogButtonBox() override;

    int standardButtons() const { return m_standardButtons; }
    void setStandardButtons(int buttons);
    // The button made for one standard button flag, or null.
    VelSkivAbstractButton *standardButton(int button) const;
    int position() const { return m_position; }
    void setPosition(int position);
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    void resetAlignment() { setAlignment(0); }
    VelMorlComponent *delegate() const;
    void setDelegate(VelMorlComponent *delegate);
    double buttonsImplicitWidth() const { return m_buttonsWidth; }

    // The enumeration's keys, for the templates that take standard buttons too.
    static std::vector<std::pair<std::string, int>> standardButtonKeys();
    // The flags of buttons that name standard buttons; the others are reported, located at `at`.
    static int knownStandardButtons(VelObject *at, int buttons);

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_DIALOG_BUTTON_BOX_SIGNALS(X)         \
    X(StandardButtonsChanged, standardButtonsChanged) \
    X(PositionChanged, positionChanged)               \
    X(AlignmentChanged, alignmentChanged)             \
    X(DelegateChanged, delegateChanged)               \
    X(Accepted, accepted)                             \
    X(Rejected, rejected)                             \
    X(ButtonsImplicitWidthChanged, implicitContentWidthChanged)
    enum Signal { VEL_SKIV_DIALOG_BUTTON_BOX_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void layoutContent() override;
    void entriesChanged() override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;

private:
    struct Made
    {
        int flag;
        VelPointer<VelSkivAbstractButton> button;
        VelConnection clicked;
    };

    void measureButtons();
    void makeStandardButtons();
    void dropStandardButtons();
    void clicked(int flag);

    std::vector<Made> m_made;
    VelPointer<VelMorlComponent> m_delegate;
    VelConnection m_spacingChanged;
    // The button whose click is being answered; when the answer drops it, it is retired: out of the box's list
    // and item tree until the next change of buttons (or the box) takes it, as it is still handling its event.
    VelPointer<VelSkivAbstractButton> m_clicking;
    VelPointer<VelSkivAbstractButton> m_retired;
    int m_standardButtons = NoButton;
    int m_position = Footer;
    int m_alignment = 0;
    double m_buttonsWidth = 0;
};
