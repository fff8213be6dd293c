// The built-in modules of the control set: the templates (VelkSkiv.Templates) and the companion items
// (VelkSkiv.Controls.impl), registered when a document first imports them.

#include <velk/morl/module_registration.h>
#include <velk/morl/type_registration.h>
#include <velk/skiv/module_versions.h>
#include <velk/skiv/overlay.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/application_window.h>
#include <velk/controls/busy_indicator.h>
#include <velk/controls/button.h>
#include <velk/controls/check_box.h>
#include <velk/controls/check_delegate.h>
#include <velk/controls/color_helper.h>
#include <velk/controls/color_image.h>
#include <velk/controls/combo_box.h>
#include <velk/controls/container.h>
#include <velk/controls/control.h>
#include <velk/controls/delay_button.h>
#include <velk/controls/dial.h>
#include <velk/controls/dialog.h>
#include <velk/controls/dialog_button_box.h>
#include <velk/controls/drawer.h>
#include <velk/controls/frame.h>
#include <velk/controls/group_box.h>
#include <velk/controls/horizontal_header_view.h>
#include <velk/controls/icon_label.h>
#include <velk/controls/item_delegate.h>
#include <velk/controls/label.h>
#include <velk/controls/menu.h>
#include <velk/controls/menu_bar.h>
#include <velk/controls/menu_bar_item.h>
#include <velk/controls/menu_item.h>
#include <velk/controls/menu_separator.h>
#include <velk/controls/overlay_attached.h>
#include <velk/controls/page.h>
#include <velk/controls/page_indicator.h>
#include <velk/controls/pane.h>
#include <velk/controls/placeholder_text.h>
#include <velk/controls/popup.h>
#include <velk/controls/progress_bar.h>
#include <velk/controls/radio_button.h>
#include <velk/controls/radio_delegate.h>
#include <velk/controls/range_slider.h>
#include <velk/controls/round_button.h>
#include <velk/controls/scroll_bar.h>
#include <velk/controls/scroll_bar_attached.h>
#include <velk/controls/scroll_indicator.h>
#include <velk/controls/scroll_indicator_attached.h>
#include <velk/controls/scroll_view.h>
#include <velk/controls/selection_rectangle.h>
#include <velk/controls/slider.h>
#include <velk/controls/spin_box.h>
#include <velk/controls/split_view.h>
#include <velk/controls/stack_view.h>
#include <velk/controls/swipe_delegate.h>
#include <velk/controls/switch.h>
#include <velk/controls/switch_delegate.h>
#include <velk/controls/tab_bar.h>
#include <velk/controls/tab_button.h>
#include <velk/controls/text_area.h>
#include <velk/controls/text_field.h>
#include <velk/controls/tool_bar.h>
#include <velk/controls/tool_button.h>
#include <velk/controls/tool_separator.h>
#include <velk/controls/tool_tip.h>
#include <velk/controls/tumbler.h>
#include <velk/controls/tumbler_attached.h>
#include <velk/controls/tumbler_view.h>
#include <velk/controls/vertical_header_view.h>

namespace {

// Registers each template class under the name documents use for it, which is the string argument
// and not the C++ class name, so changing a string breaks the documents that use it. The two
// numbers before the name are the version it is registered under: Button is under 2.0 and
// SplitView under 2.13. A new control needs its header above and one call here, in the form that
// fits: a plain type, or a type with an attached object.
void registerTemplates()
{
    // One pointer serves all the calls, so the names land in the same module. It has to match the
    // string given to templatesModule below, or importing that module would register the types
    // under another one.
    const char *uri = "VelkSkiv.Templates";
    // Comes before the types, as in registerCompanionItems(), and takes the same uri as they do.
    velSkivRegisterModuleVersions(uri);
    // The base classes Control and AbstractButton are registered as well, so documents can build
    // on them directly.
    morlRegisterType<VelSkivControl>(uri, 2, 0, "Control");
    morlRegisterType<VelSkivAbstractButton>(uri, 2, 0, "AbstractButton");
    morlRegisterType<VelSkivButton>(uri, 2, 0, "Button");
    morlRegisterType<VelSkivToolButton>(uri, 2, 0, "ToolButton");
    morlRegisterType<VelSkivRoundButton>(uri, 2, 0, "RoundButton");
    morlRegisterType<VelSkivTabButton>(uri, 2, 0, "TabButton");
    // The version belongs to the type and not to its place in the list: this one is under 2.2
    // between neighbours under 2.0.
    morlRegisterType<VelSkivDelayButton>(uri, 2, 2, "DelayButton");
    morlRegisterType<VelSkivCheckBox>(uri, 2, 0, "CheckBox");
    morlRegisterType<VelSkivRadioButton>(uri, 2, 0, "RadioButton");
    morlRegisterType<VelSkivSwitch>(uri, 2, 0, "Switch");
    morlRegisterType<VelSkivDial>(uri, 2, 0, "Dial");
    morlRegisterType<VelSkivProgressBar>(uri, 2, 0, "ProgressBar");
    morlRegisterType<VelSkivBusyIndicator>(uri, 2, 0, "BusyIndicator");
    morlRegisterType<VelSkivPageIndicator>(uri, 2, 0, "PageIndicator");
    morlRegisterType<VelSkivSlider>(uri, 2, 0, "Slider");
    morlRegisterType<VelSkivRangeSlider>(uri, 2, 0, "RangeSlider");
    morlRegisterType<VelSkivSpinBox>(uri, 2, 0, "SpinBox");
    morlRegisterType<VelSkivComboBox>(uri, 2, 0, "ComboBox");
    // Registers two classes under one name: ScrollBar as an element, and VelSkivScrollBarAttached
    // for the object an item gets through the attached name. The last argument is the factory for
    // that object. ScrollIndicator below follows the same pattern.
    morlRegisterAttached<VelSkivScrollBar, VelSkivScrollBarAttached>(uri, 2, 0, "ScrollBar",
                                                                     &VelSkivScrollBarAttached::create);
    morlRegisterAttached<VelSkivScrollIndicator, VelSkivScrollIndicatorAttached>(
        uri, 2, 0, "ScrollIndicator", &VelSkivScrollIndicatorAttached::create);
    morlRegisterType<VelSkivApplicationWindow>(uri, 2, 0, "ApplicationWindow");
    morlRegisterType<VelSkivItemDelegate>(uri, 2, 0, "ItemDelegate");
    morlRegisterType<VelSkivCheckDelegate>(uri, 2, 0, "CheckDelegate");
    morlRegisterType<VelSkivRadioDelegate>(uri, 2, 0, "RadioDelegate");
    morlRegisterType<VelSkivSwitchDelegate>(uri, 2, 0, "SwitchDelegate");
    morlRegisterType<VelSkivSwipeDelegate>(uri, 2, 0, "SwipeDelegate");
    morlRegisterType<VelSkivPane>(uri, 2, 0, "Pane");
    morlRegisterType<VelSkivFrame>(uri, 2, 0, "Frame");
    morlRegisterType<VelSkivPage>(uri, 2, 0, "Page");
    morlRegisterType<VelSkivGroupBox>(uri, 2, 0, "GroupBox");
    morlRegisterType<VelSkivTextField>(uri, 2, 0, "TextField");
    morlRegisterType<VelSkivTextArea>(uri, 2, 0, "TextArea");
    morlRegisterType<VelSkivLabel>(uri, 2, 0, "Label");
    morlRegisterType<VelSkivContainer>(uri, 2, 0, "Container");
    morlRegisterType<VelSkivTabBar>(uri, 2, 0, "TabBar");
    morlRegisterType<VelSkivToolBar>(uri, 2, 0, "ToolBar");
    morlRegisterType<VelSkivToolSeparator>(uri, 2, 1, "ToolSeparator");
    morlRegisterType<VelSkivPopup>(uri, 2, 0, "Popup");
    morlRegisterType<VelSkivToolTip>(uri, 2, 0, "ToolTip");
    morlRegisterType<VelSkivDrawer>(uri, 2, 0, "Drawer");
    // Dialog and its button box share version 2.1, while Popup, ToolTip and Drawer above are under
    // 2.0.
    morlRegisterType<VelSkivDialog>(uri, 2, 1, "Dialog");
    morlRegisterType<VelSkivDialogButtonBox>(uri, 2, 1, "DialogButtonBox");
    // The text at the end marks Overlay as a name for attached use and is the explanation for a
    // document that tries to create one. ScrollBar has no such text, as it is an element too.
    morlRegisterAttached<VelSkivOverlay, VelSkivOverlayAttached>(
        uri, 2, 3, "Overlay", &VelSkivOverlayAttached::attachedFactory, "Overlay is an attached property");
    morlRegisterType<VelSkivMenuItem>(uri, 2, 0, "MenuItem");
    morlRegisterType<VelSkivMenuSeparator>(uri, 2, 1, "MenuSeparator");
    // The menu bar and its items are both under 2.3, apart from Menu and MenuItem under 2.0; keep
    // the pair on one version so that they become available together.
    morlRegisterType<VelSkivMenuBarItem>(uri, 2, 3, "MenuBarItem");
    morlRegisterType<VelSkivMenu>(uri, 2, 0, "Menu");
    morlRegisterType<VelSkivMenuBar>(uri, 2, 3, "MenuBar");
    // The factory belongs to the main class here and not to the attached class, as with Tumbler
    // below.
    morlRegisterAttached<VelSkivSelectionRectangle, VelSkivSelectionRectangleAttached>(
        uri, 2, 0, "SelectionRectangle", &VelSkivSelectionRectangle::attachedFactory);
    morlRegisterType<VelSkivStackView>(uri, 2, 0, "StackView");
    morlRegisterType<VelSkivScrollView>(uri, 2, 0, "ScrollView");
    morlRegisterType<VelSkivSplitView>(uri, 2, 13, "SplitView");
    // The attached class fills both template arguments, as there is no separate element class, and
    // the factory comes from VelSkivSplitView. The version is that of SplitView, whose handles it
    // serves.
    morlRegisterAttached<VelSkivSplitHandleAttached, VelSkivSplitHandleAttached>(
        uri, 2, 13, "SplitHandle", &VelSkivSplitView::attachedFactory, "SplitHandle is attached to split view handles");
    morlRegisterAttached<VelSkivTumbler, VelSkivTumblerAttached>(uri, 2, 0, "Tumbler",
                                                                 &VelSkivTumbler::attachedFactory);
    // The two header views share 2.15, the highest version in this list.
    morlRegisterType<VelSkivHorizontalHeaderView>(uri, 2, 15, "HorizontalHeaderView");
    morlRegisterType<VelSkivVerticalHeaderView>(uri, 2, 15, "VerticalHeaderView");
}

// These names go into a module of their own, so importing the templates alone does not bring them
// in.
void registerCompanionItems()
{
    const char *uri = "VelkSkiv.Controls.impl";
    velSkivRegisterModuleVersions(uri);
    morlRegisterType<VelSkivIconLabel>(uri, 2, 0, "IconLabel");
    morlRegisterType<VelSkivColorImage>(uri, 2, 0, "ColorImage");
    morlRegisterType<VelSkivPlaceholderText>(uri, 2, 0, "PlaceholderText");
    morlRegisterType<VelSkivTumblerView>(uri, 2, 0, "TumblerView");
    // A singleton is reached by its name and not created as an element; the factory supplies the
    // object. Documents see it as Color, though the class is VelSkivColorHelper.
    morlRegisterSingleton<VelSkivColorHelper>(uri, 2, 0, "Color", &VelSkivColorHelper::singletonFactory);
}

// Constructing these two objects only hands over a module name and a function pointer. They stand
// at namespace scope, so this happens during static initialization without a call from elsewhere.
// In a static library the linker may leave out an object file that nothing refers to, and both
// modules would then be unknown.
const VelMorlModuleRegistration templatesModule("VelkSkiv.Templates", &registerTemplates);
const VelMorlModuleRegistration companionModule("VelkSkiv.Controls.impl", &registerCompanionItems);

} // namespace
