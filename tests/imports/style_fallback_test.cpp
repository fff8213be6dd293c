// Which control a document gets: `import VelkSkiv.Controls` goes to the selected style (the engine's, else
// the environment's, else Tabor), and the Estrel listing's import of Tabor serves the types it has no
// document for. Tabor's controls are the plain templates.

#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/type_registry.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/application_window.h>
#include <velk/controls/busy_indicator.h>
#include <velk/controls/button.h>
#include <velk/controls/check_box.h>
#include <velk/controls/check_delegate.h>
#include <velk/controls/combo_box.h>
#include <velk/controls/control.h>
#include <velk/controls/delay_button.h>
#include <velk/controls/dial.h>
#include <velk/controls/dialog.h>
#include <velk/controls/dialog_button_box.h>
#include <velk/controls/drawer.h>
#include <velk/controls/frame.h>
#include <velk/controls/group_box.h>
#include <velk/controls/horizontal_header_view.h>
#include <velk/controls/item_delegate.h>
#include <velk/controls/label.h>
#include <velk/controls/menu.h>
#include <velk/controls/menu_bar.h>
#include <velk/controls/menu_bar_item.h>
#include <velk/controls/menu_item.h>
#include <velk/controls/menu_separator.h>
#include <velk/controls/page.h>
#include <velk/controls/page_indicator.h>
#include <velk/controls/pane.h>
#include <velk/controls/popup.h>
#include <velk/controls/progress_bar.h>
#include <velk/controls/radio_button.h>
#include <velk/controls/radio_delegate.h>
#include <velk/controls/range_slider.h>
#include <velk/controls/round_button.h>
#include <velk/controls/scroll_bar.h>
#include <velk/controls/scroll_indicator.h>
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
#include <velk/controls/vertical_header_view.h>

#include "style_document_fixture.h"

namespace {

// Serves as the expected provider in the table and as the module that the last test imports and
// looks its types up in.
constexpr const char taborModule[] = "VelkSkiv.Controls.Tabor";
// Rows that import this module by name leave the style and the environment unset, so they test the
// listing alone. Rows that reach Estrel by selection import VelkSkiv.Controls instead.
constexpr const char estrelModule[] = "VelkSkiv.Controls.Estrel";

// One row of the table: the first fields up to `type` are the input, the last three are what must
// come out. Rows are filled by position and many neighbouring fields are plain strings, so two
// swapped values still compile; keep the order when adding a field.
struct FallbackCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    // Handed to the engine in every case, also when empty. A style given here wins over the
    // environment, as the last row shows with Tabor here and Estrel there.
    const char *style;                      // the engine's selected style; empty: none
    // Optional because unset and set to nothing are different inputs: std::nullopt leaves the
    // variable unset, "" sets it to an empty value. Both must end at Tabor.
    std::optional<std::string> environment; // VELK_SKIV_CONTROLS_STYLE
    // Either VelkSkiv.Controls, where the selected style decides, or the Estrel module by name,
    // where no selection is involved.
    const char *module;                     // what the document imports
    // Kept as text because it is used twice: pasted into the import statement and parsed for the
    // direct lookup in the resolver.
    const char *version;                    // and at which version; empty: none
    // The element name that is written into the document and later looked up in the imported
    // module.
    const char *type;
    // Checked by inheritance, so one value fits both a bare template and a document whose root is
    // that template. It therefore does not tell the two modules apart.
    const VelMetaObject *templateClass; // the template the control is made of
    // The field that settles which module won where the parts cannot: StackView, SplitView and
    // SelectionRectangle read [null,null] from either module, and the text types give the same
    // error from either.
    const char *servedBy;               // the module whose type the name stands for
    // Compared as a whole string. For a type that lacks one of the two properties it is the error
    // text of the evaluation instead of a list.
    const char *parts;                  // [background, contentItem] as the runner prints them
};

// GoogleTest finds this overload through the type's namespace, so it has to stay beside
// FallbackCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const FallbackCase &c, std::ostream *out) { *out << c.name; }

// Both properties exist but hold nothing, as in a template that no document has filled.
const char *const plain = "[null,null]";
// Shared by the Estrel buttons, delegates and menu entries that have a rectangle behind an icon
// with text. TabButton differs, with null for its background, and spells its value out.
const char *const estrelButton = "[Rectangle,IconLabel]";
// The expression names background first, so that is the name the error reports and contentItem is
// not reached.
const char *const windowParts = "error: background is not defined"; // a window is no control
// Here background resolves and the evaluation fails at the second name, which shows that the text
// types do have a background property.
const char *const textParts = "error: contentItem is not defined";  // the text is the item itself
// The same text as for the text fields, kept apart because the reason differs and either may
// change without the other.
const char *const labelParts = "error: contentItem is not defined"; // a label is a text
// The same text as for the window, again with its own reason: the evaluation stops at the first
// name.
const char *const headerParts = "error: background is not defined"; // a header is a table view

// Most types come as a pair, one row that must end at Tabor with no style selected and one that
// must end at the Estrel document. The AbstractButton and Control rows show the fallback: Estrel
// is imported or selected, yet the provider is Tabor. Versions vary from row to row so that
// lookups at several versions are covered; "2.15" means minor version fifteen. To cover a new
// Estrel document, add a row that expects estrelModule and the parts the document sets.
const FallbackCase fallbackCases[] = {
    {"AbstractButtonThroughEstrelIsTabors", "", std::nullopt, estrelModule, "", "AbstractButton",
     &VelSkivAbstractButton::staticMetaObject, taborModule, plain},
    {"ControlThroughEstrelAtTwoFifteen", "", std::nullopt, estrelModule, "2.15", "Control",
     &VelSkivControl::staticMetaObject, taborModule, plain},
    {"ControlThroughEstrelAtSixSix", "", std::nullopt, estrelModule, "6.6", "Control",
     &VelSkivControl::staticMetaObject, taborModule, plain},
    {"ButtonThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "Button",
     &VelSkivButton::staticMetaObject, estrelModule, estrelButton},
    {"NoStyleGivesTaborsButton", "", std::nullopt, "VelkSkiv.Controls", "", "Button", &VelSkivButton::staticMetaObject,
     taborModule, plain},
    {"EmptyEnvironmentGivesTaborsButton", "", "", "VelkSkiv.Controls", "6.6", "Button",
     &VelSkivButton::staticMetaObject, taborModule, plain},
    {"TaborServesTheTwoVersions", "", std::nullopt, "VelkSkiv.Controls", "2.15", "AbstractButton",
     &VelSkivAbstractButton::staticMetaObject, taborModule, plain},
    {"StyleEstrelGivesEstrelsButton", "Estrel", std::nullopt, "VelkSkiv.Controls", "", "Button",
     &VelSkivButton::staticMetaObject, estrelModule, estrelButton},
    {"EnvironmentEstrelGivesEstrelsButton", "", "Estrel", "VelkSkiv.Controls", "6.6", "Button",
     &VelSkivButton::staticMetaObject, estrelModule, estrelButton},
    {"StyleEstrelStillLeavesAbstractButtonToTabor", "Estrel", std::nullopt, "VelkSkiv.Controls", "", "AbstractButton",
     &VelSkivAbstractButton::staticMetaObject, taborModule, plain},
    {"NoStyleGivesTaborsToolButton", "", std::nullopt, "VelkSkiv.Controls", "", "ToolButton",
     &VelSkivToolButton::staticMetaObject, taborModule, plain},
    {"ToolButtonThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "6.0", "ToolButton",
     &VelSkivToolButton::staticMetaObject, estrelModule, estrelButton},
    {"RoundButtonThroughEstrelAtTwoOneIsItsDocument", "", std::nullopt, estrelModule, "2.1", "RoundButton",
     &VelSkivRoundButton::staticMetaObject, estrelModule, estrelButton},
    {"TabButtonThroughEstrelHasNoBackground", "", std::nullopt, estrelModule, "", "TabButton",
     &VelSkivTabButton::staticMetaObject, estrelModule, "[null,IconLabel]"},
    {"NoStyleGivesTaborsDelayButton", "", std::nullopt, "VelkSkiv.Controls", "", "DelayButton",
     &VelSkivDelayButton::staticMetaObject, taborModule, plain},
    {"DelayButtonThroughEstrelAtTwoTwoIsItsDocument", "", std::nullopt, estrelModule, "2.2", "DelayButton",
     &VelSkivDelayButton::staticMetaObject, estrelModule, "[Rectangle,Text]"},
    {"NoStyleGivesTaborsCheckBoxWithoutAnIndicator", "", std::nullopt, "VelkSkiv.Controls", "", "CheckBox",
     &VelSkivCheckBox::staticMetaObject, taborModule, plain},
    {"CheckBoxThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "", "CheckBox",
     &VelSkivCheckBox::staticMetaObject, estrelModule, "[null,Text]"},
    {"RadioButtonThroughEstrelIsItsDocument", "Estrel", std::nullopt, "VelkSkiv.Controls", "2.0", "RadioButton",
     &VelSkivRadioButton::staticMetaObject, estrelModule, "[null,Text]"},
    {"SwitchThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "6.0", "Switch",
     &VelSkivSwitch::staticMetaObject, estrelModule, "[null,Text]"},
    {"NoStyleGivesTaborsDial", "", std::nullopt, "VelkSkiv.Controls", "", "Dial", &VelSkivDial::staticMetaObject,
     taborModule, plain},
    {"DialThroughEstrelIsItsDocumentWithoutContent", "", std::nullopt, estrelModule, "6.0", "Dial",
     &VelSkivDial::staticMetaObject, estrelModule, "[Rectangle,null]"},
    {"NoStyleGivesTaborsProgressBar", "", std::nullopt, "VelkSkiv.Controls", "", "ProgressBar",
     &VelSkivProgressBar::staticMetaObject, taborModule, plain},
    {"ProgressBarThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "ProgressBar",
     &VelSkivProgressBar::staticMetaObject, estrelModule, "[Rectangle,ProgressBarImpl]"},
    {"NoStyleGivesTaborsBusyIndicator", "", std::nullopt, "VelkSkiv.Controls", "6.6", "BusyIndicator",
     &VelSkivBusyIndicator::staticMetaObject, taborModule, plain},
    {"BusyIndicatorThroughEstrelIsItsDocument", "Estrel", std::nullopt, "VelkSkiv.Controls", "", "BusyIndicator",
     &VelSkivBusyIndicator::staticMetaObject, estrelModule, "[null,BusyIndicatorImpl]"},
    {"NoStyleGivesTaborsPageIndicator", "", std::nullopt, "VelkSkiv.Controls", "", "PageIndicator",
     &VelSkivPageIndicator::staticMetaObject, taborModule, plain},
    {"PageIndicatorThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "PageIndicator",
     &VelSkivPageIndicator::staticMetaObject, estrelModule, "[null,Row]"},
    {"NoStyleGivesTaborsScrollBar", "", std::nullopt, "VelkSkiv.Controls", "", "ScrollBar",
     &VelSkivScrollBar::staticMetaObject, taborModule, plain},
    {"ScrollBarThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "6.0", "ScrollBar",
     &VelSkivScrollBar::staticMetaObject, estrelModule, "[Rectangle,Rectangle]"},
    {"NoStyleGivesTaborsScrollIndicator", "", std::nullopt, "VelkSkiv.Controls", "2.0", "ScrollIndicator",
     &VelSkivScrollIndicator::staticMetaObject, taborModule, plain},
    {"ScrollIndicatorThroughEstrelIsItsDocument", "Estrel", std::nullopt, "VelkSkiv.Controls", "", "ScrollIndicator",
     &VelSkivScrollIndicator::staticMetaObject, estrelModule, "[null,Rectangle]"},
    {"NoStyleGivesTaborsTumbler", "", std::nullopt, "VelkSkiv.Controls", "", "Tumbler",
     &VelSkivTumbler::staticMetaObject, taborModule, plain},
    {"TumblerThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "Tumbler",
     &VelSkivTumbler::staticMetaObject, estrelModule, "[null,TumblerView]"},
    {"NoStyleGivesTaborsSlider", "", std::nullopt, "VelkSkiv.Controls", "", "Slider", &VelSkivSlider::staticMetaObject,
     taborModule, plain},
    {"NoStyleGivesTaborsRangeSlider", "", std::nullopt, "VelkSkiv.Controls", "2.0", "RangeSlider",
     &VelSkivRangeSlider::staticMetaObject, taborModule, plain},
    {"NoStyleGivesTaborsSpinBox", "", std::nullopt, "VelkSkiv.Controls", "2.0", "SpinBox",
     &VelSkivSpinBox::staticMetaObject, taborModule, plain},
    {"SpinBoxThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "SpinBox",
     &VelSkivSpinBox::staticMetaObject, estrelModule, "[Rectangle,TextInput]"},
    {"NoStyleGivesTaborsComboBox", "", std::nullopt, "VelkSkiv.Controls", "", "ComboBox",
     &VelSkivComboBox::staticMetaObject, taborModule, plain},
    {"ComboBoxThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "ComboBox",
     &VelSkivComboBox::staticMetaObject, estrelModule, "[Rectangle,TextField]"},
    {"NoStyleGivesTaborsApplicationWindow", "", std::nullopt, "VelkSkiv.Controls", "", "ApplicationWindow",
     &VelSkivApplicationWindow::staticMetaObject, taborModule, windowParts},
    {"ApplicationWindowThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "ApplicationWindow",
     &VelSkivApplicationWindow::staticMetaObject, estrelModule, windowParts},
    {"NoStyleGivesTaborsItemDelegate", "", std::nullopt, "VelkSkiv.Controls", "", "ItemDelegate",
     &VelSkivItemDelegate::staticMetaObject, taborModule, plain},
    {"ItemDelegateThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "ItemDelegate",
     &VelSkivItemDelegate::staticMetaObject, estrelModule, estrelButton},
    {"NoStyleGivesTaborsCheckDelegate", "", std::nullopt, "VelkSkiv.Controls", "", "CheckDelegate",
     &VelSkivCheckDelegate::staticMetaObject, taborModule, plain},
    {"CheckDelegateThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "6.0", "CheckDelegate",
     &VelSkivCheckDelegate::staticMetaObject, estrelModule, estrelButton},
    {"NoStyleGivesTaborsRadioDelegate", "", std::nullopt, "VelkSkiv.Controls", "", "RadioDelegate",
     &VelSkivRadioDelegate::staticMetaObject, taborModule, plain},
    {"RadioDelegateThroughEstrelIsItsDocument", "Estrel", std::nullopt, "VelkSkiv.Controls", "2.0", "RadioDelegate",
     &VelSkivRadioDelegate::staticMetaObject, estrelModule, estrelButton},
    {"NoStyleGivesTaborsSwitchDelegate", "", std::nullopt, "VelkSkiv.Controls", "6.6", "SwitchDelegate",
     &VelSkivSwitchDelegate::staticMetaObject, taborModule, plain},
    {"SwitchDelegateThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "SwitchDelegate",
     &VelSkivSwitchDelegate::staticMetaObject, estrelModule, estrelButton},
    {"NoStyleGivesTaborsSwipeDelegate", "", std::nullopt, "VelkSkiv.Controls", "", "SwipeDelegate",
     &VelSkivSwipeDelegate::staticMetaObject, taborModule, plain},
    {"SwipeDelegateThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "SwipeDelegate",
     &VelSkivSwipeDelegate::staticMetaObject, estrelModule, estrelButton},
    {"NoStyleGivesTaborsPaneWithItsOwnContentItem", "", std::nullopt, "VelkSkiv.Controls", "", "Pane",
     &VelSkivPane::staticMetaObject, taborModule, "[null,VelSkivItem]"},
    {"PaneThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "Pane", &VelSkivPane::staticMetaObject,
     estrelModule, "[Rectangle,VelSkivItem]"},
    {"NoStyleGivesTaborsFrame", "", std::nullopt, "VelkSkiv.Controls", "", "Frame", &VelSkivFrame::staticMetaObject,
     taborModule, "[null,VelSkivItem]"},
    {"FrameThroughEstrelIsItsDocument", "Estrel", std::nullopt, "VelkSkiv.Controls", "6.0", "Frame",
     &VelSkivFrame::staticMetaObject, estrelModule, "[Rectangle,VelSkivItem]"},
    {"NoStyleGivesTaborsPage", "", std::nullopt, "VelkSkiv.Controls", "", "Page", &VelSkivPage::staticMetaObject,
     taborModule, "[null,VelSkivItem]"},
    {"PageThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "6.0", "Page", &VelSkivPage::staticMetaObject,
     estrelModule, "[Rectangle,VelSkivItem]"},
    {"NoStyleGivesTaborsGroupBox", "", std::nullopt, "VelkSkiv.Controls", "", "GroupBox",
     &VelSkivGroupBox::staticMetaObject, taborModule, "[null,VelSkivItem]"},
    {"GroupBoxThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "GroupBox",
     &VelSkivGroupBox::staticMetaObject, estrelModule, "[Rectangle,VelSkivItem]"},
    {"NoStyleGivesTaborsTextField", "", std::nullopt, "VelkSkiv.Controls", "", "TextField",
     &VelSkivTextField::staticMetaObject, taborModule, textParts},
    {"TextFieldThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "TextField",
     &VelSkivTextField::staticMetaObject, estrelModule, textParts},
    {"NoStyleGivesTaborsTextArea", "", std::nullopt, "VelkSkiv.Controls", "", "TextArea",
     &VelSkivTextArea::staticMetaObject, taborModule, textParts},
    {"TextAreaThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "6.0", "TextArea",
     &VelSkivTextArea::staticMetaObject, estrelModule, textParts},
    {"NoStyleGivesTaborsLabel", "", std::nullopt, "VelkSkiv.Controls", "", "Label", &VelSkivLabel::staticMetaObject,
     taborModule, labelParts},
    {"LabelThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "Label", &VelSkivLabel::staticMetaObject,
     estrelModule, labelParts},
    {"NoStyleGivesTaborsSelectionRectangle", "", std::nullopt, "VelkSkiv.Controls", "", "SelectionRectangle",
     &VelSkivSelectionRectangle::staticMetaObject, taborModule, plain},
    {"SelectionRectangleThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "6.0", "SelectionRectangle",
     &VelSkivSelectionRectangle::staticMetaObject, estrelModule, plain},
    {"NoStyleGivesTaborsToolBarWithItsOwnContentItem", "", std::nullopt, "VelkSkiv.Controls", "", "ToolBar",
     &VelSkivToolBar::staticMetaObject, taborModule, "[null,VelSkivItem]"},
    {"ToolBarThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "ToolBar",
     &VelSkivToolBar::staticMetaObject, estrelModule, "[Rectangle,VelSkivItem]"},
    {"NoStyleGivesTaborsToolSeparator", "", std::nullopt, "VelkSkiv.Controls", "", "ToolSeparator",
     &VelSkivToolSeparator::staticMetaObject, taborModule, plain},
    {"ToolSeparatorThroughEstrelAtTwoOneIsItsDocument", "", std::nullopt, estrelModule, "2.1", "ToolSeparator",
     &VelSkivToolSeparator::staticMetaObject, estrelModule, "[null,Rectangle]"},
    {"NoStyleGivesTaborsTabBar", "", std::nullopt, "VelkSkiv.Controls", "", "TabBar", &VelSkivTabBar::staticMetaObject,
     taborModule, plain},
    {"NoStyleGivesTaborsStackView", "", std::nullopt, "VelkSkiv.Controls", "", "StackView",
     &VelSkivStackView::staticMetaObject, taborModule, plain},
    {"StackViewThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "StackView",
     &VelSkivStackView::staticMetaObject, estrelModule, plain},
    {"NoStyleGivesTaborsScrollView", "", std::nullopt, "VelkSkiv.Controls", "", "ScrollView",
     &VelSkivScrollView::staticMetaObject, taborModule, "[null,VelSkivFlickable]"},
    {"ScrollViewThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "ScrollView",
     &VelSkivScrollView::staticMetaObject, estrelModule, "[null,VelSkivFlickable]"},
    {"NoStyleGivesTaborsSplitView", "", std::nullopt, "VelkSkiv.Controls", "", "SplitView",
     &VelSkivSplitView::staticMetaObject, taborModule, plain},
    {"SplitViewThroughEstrelAtTwoThirteenIsItsDocument", "", std::nullopt, estrelModule, "2.13", "SplitView",
     &VelSkivSplitView::staticMetaObject, estrelModule, plain},
    {"NoStyleGivesTaborsPopup", "", std::nullopt, "VelkSkiv.Controls", "", "Popup", &VelSkivPopup::staticMetaObject,
     taborModule, "[null,VelSkivItem]"},
    {"PopupThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "Popup", &VelSkivPopup::staticMetaObject,
     estrelModule, "[Rectangle,VelSkivItem]"},
    {"NoStyleGivesTaborsToolTip", "", std::nullopt, "VelkSkiv.Controls", "", "ToolTip",
     &VelSkivToolTip::staticMetaObject, taborModule, "[null,VelSkivItem]"},
    {"ToolTipThroughEstrelIsItsDocument", "Estrel", std::nullopt, "VelkSkiv.Controls", "6.0", "ToolTip",
     &VelSkivToolTip::staticMetaObject, estrelModule, "[Rectangle,Text]"},
    {"NoStyleGivesTaborsDrawer", "", std::nullopt, "VelkSkiv.Controls", "", "Drawer", &VelSkivDrawer::staticMetaObject,
     taborModule, "[null,VelSkivItem]"},
    {"DrawerThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "Drawer",
     &VelSkivDrawer::staticMetaObject, estrelModule, "[Rectangle,VelSkivItem]"},
    {"NoStyleGivesTaborsMenuItem", "", std::nullopt, "VelkSkiv.Controls", "", "MenuItem",
     &VelSkivMenuItem::staticMetaObject, taborModule, plain},
    {"MenuItemThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "MenuItem",
     &VelSkivMenuItem::staticMetaObject, estrelModule, estrelButton},
    {"NoStyleGivesTaborsMenuSeparator", "", std::nullopt, "VelkSkiv.Controls", "", "MenuSeparator",
     &VelSkivMenuSeparator::staticMetaObject, taborModule, plain},
    {"MenuSeparatorThroughEstrelIsItsDocument", "Estrel", std::nullopt, "VelkSkiv.Controls", "2.1", "MenuSeparator",
     &VelSkivMenuSeparator::staticMetaObject, estrelModule, "[Rectangle,Rectangle]"},
    {"NoStyleGivesTaborsMenuBarItem", "", std::nullopt, "VelkSkiv.Controls", "", "MenuBarItem",
     &VelSkivMenuBarItem::staticMetaObject, taborModule, plain},
    {"MenuBarItemThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.3", "MenuBarItem",
     &VelSkivMenuBarItem::staticMetaObject, estrelModule, estrelButton},
    {"NoStyleGivesTaborsHorizontalHeaderView", "", std::nullopt, "VelkSkiv.Controls", "", "HorizontalHeaderView",
     &VelSkivHorizontalHeaderView::staticMetaObject, taborModule, headerParts},
    {"HorizontalHeaderViewThroughEstrelAtTwoFifteenIsItsDocument", "", std::nullopt, estrelModule, "2.15",
     "HorizontalHeaderView", &VelSkivHorizontalHeaderView::staticMetaObject, estrelModule, headerParts},
    {"NoStyleGivesTaborsVerticalHeaderView", "", std::nullopt, "VelkSkiv.Controls", "", "VerticalHeaderView",
     &VelSkivVerticalHeaderView::staticMetaObject, taborModule, headerParts},
    {"VerticalHeaderViewThroughEstrelIsItsDocument", "Estrel", std::nullopt, "VelkSkiv.Controls", "6.0",
     "VerticalHeaderView", &VelSkivVerticalHeaderView::staticMetaObject, estrelModule, headerParts},
    {"NoStyleGivesTaborsDialog", "", std::nullopt, "VelkSkiv.Controls", "", "Dialog", &VelSkivDialog::staticMetaObject,
     taborModule, "[null,VelSkivItem]"},
    {"DialogThroughEstrelAtTwoOneIsItsDocument", "", std::nullopt, estrelModule, "2.1", "Dialog",
     &VelSkivDialog::staticMetaObject, estrelModule, "[Rectangle,VelSkivItem]"},
    {"NoStyleGivesTaborsDialogButtonBox", "", std::nullopt, "VelkSkiv.Controls", "", "DialogButtonBox",
     &VelSkivDialogButtonBox::staticMetaObject, taborModule, plain},
    {"DialogButtonBoxThroughEstrelAtTwoOneIsItsDocument", "", std::nullopt, estrelModule, "2.1", "DialogButtonBox",
     &VelSkivDialogButtonBox::staticMetaObject, estrelModule, "[Rectangle,ListView]"},
    {"NoStyleGivesTaborsMenu", "", std::nullopt, "VelkSkiv.Controls", "", "Menu", &VelSkivMenu::staticMetaObject,
     taborModule, "[null,VelSkivItem]"},
    {"MenuThroughEstrelIsItsDocument", "", std::nullopt, estrelModule, "2.0", "Menu", &VelSkivMenu::staticMetaObject,
     estrelModule, "[Rectangle,ListView]"},
    {"NoStyleGivesTaborsMenuBar", "", std::nullopt, "VelkSkiv.Controls", "", "MenuBar",
     &VelSkivMenuBar::staticMetaObject, taborModule, plain},
    {"MenuBarThroughEstrelAtTwoThreeIsItsDocument", "", std::nullopt, estrelModule, "2.3", "MenuBar",
     &VelSkivMenuBar::staticMetaObject, estrelModule, "[Rectangle,Row]"},
    {"StyleTaborWinsOverTheEnvironment", "Tabor", "Estrel", "VelkSkiv.Controls", "", "Button",
     &VelSkivButton::staticMetaObject, taborModule, plain},
};

// Takes the cleared environment and the document loading from StyleDocument and adds the table row
// as parameter. SetUp() runs before the test body, so a variable the row sets afterwards stays in
// force.
class StyleFallback : public StyleDocument, public ::testing::WithParamInterface<FallbackCase>
{};

// Asks the same question twice. First a document is compiled and the created control is examined,
// then the import resolver is asked directly which module the name stands for; the second step is
// needed because many controls look alike from both modules.
TEST_P(StyleFallback, GivesTheSelectedStylesControl)
{
    // A reference is enough, since GoogleTest keeps the parameter alive for as long as the test
    // runs.
    const FallbackCase &c = GetParam();
    // Has to come before load(), which makes the engine: whenever the style is looked up after
    // that, the row's value is already in place. SetUp() has cleared the variable, and a row with
    // std::nullopt leaves it so.
    env.set("VELK_SKIV_CONTROLS_STYLE", c.environment);
    // For the row with version 2.15 and AbstractButton this gives "import VelkSkiv.Controls 2.15"
    // followed by "AbstractButton { id: control }". An empty version leaves only a trailing space,
    // which makes it an import without a version. The leading std::string makes each + join text
    // rather than add to a pointer.
    const std::string source =
        std::string("import VelkSkiv\nimport ") + c.module + ' ' + c.version + '\n' + c.type + " { id: control }\n";
    // A fatal check, because the next lines use `root`. load() returns null when the document does
    // not compile or cannot be created, and the collected errors are then printed with the
    // failure.
    ASSERT_TRUE(load(source, c.style)) << testing::PrintToString(errors());
    // Uses inherits() and not equality so that a control whose document extends the template
    // passes as well as the template itself. The class name is printed to show what was made
    // instead.
    EXPECT_TRUE(root->effectiveMetaObject()->inherits(c.templateClass)) << root->effectiveMetaObject()->className();
    // The names need no prefix because the control is the root of the document. An unknown name
    // comes back as text starting with "error:", so types without these properties go through the
    // same comparison as the others.
    EXPECT_EQ(eval("[background, contentItem]"), c.parts);

    // Text that does not parse falls back to a default-constructed version. The same value goes to
    // the import and to the type lookup below, so both ask for one version.
    const VelMorlVersion version = VelMorlVersion::parse(c.version).value_or(VelMorlVersion());
    // Goes through the engine that made the document, so its selected style applies here too: for
    // VelkSkiv.Controls the resolver has to make the same choice as the document's import did.
    const auto imported = engine->importResolver().importModule(c.module, version);
    // Stops before `module` is dereferenced below, and prints the resolver's own error.
    ASSERT_TRUE(imported) << imported.error.toString();
    // Looks the element name up as an import would see it, so a type that Estrel takes over from
    // Tabor is found through the Estrel module.
    const std::optional<VelMorlTypeRef> type = imported.module->findType(c.type, version);
    // The optional is empty when the module has no such type at this version, and reading it on
    // the next line would then be undefined.
    ASSERT_TRUE(type);
    // The found type carries the module that provides it, which can differ from the imported one:
    // AbstractButton imported through Estrel must name Tabor, while Button must name Estrel.
    EXPECT_EQ(type->module, c.servedBy);
    // Comes last so that messages from the direct import count as well as those from loading.
    // ElementsAre() without arguments matches only an empty list and prints the messages if there
    // are some.
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

// Names each test after its row, as in
// Documents/StyleFallback.GivesTheSelectedStylesControl/NoStyleGivesTaborsDial; without the lambda
// GoogleTest would number them, and the numbers would shift when a row is inserted.
INSTANTIATE_TEST_SUITE_P(Documents, StyleFallback, ::testing::ValuesIn(fallbackCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Each template of the control set is a Tabor control: the same class, creatable alike, from the same version.
TEST_F(StyleDocument, TaborServesEveryTemplate)
{
    // No document is loaded in this test, so it makes the engine itself, without an import
    // directory or a style name.
    engine = std::make_unique<VelMorlEngine>();
    // Tabor is imported before the registry is asked for its types, and a failed import ends the
    // test here instead of showing up as a failure of the first template.
    ASSERT_TRUE(engine->importResolver().importModule(taborModule));
    // One registry holds the entries of both modules, so they can be compared side by side without
    // creating a control.
    const VelMorlTypeRegistry &registry = VelMorlTypeRegistry::instance();
    // The list comes from the registry and not from this test, so a template registered later is
    // covered without a change here.
    const auto templates = registry.types("VelkSkiv.Templates");
    // With an empty list the loop would run zero times and the test would pass having compared
    // nothing.
    ASSERT_THAT(templates, testing::Not(testing::IsEmpty()));
    // Goes from the templates to Tabor, not the other way round: a type that only Tabor has would
    // not be noticed here.
    for (const VelMorlTypeEntry *templateType : templates) {
        // Adds the element name to every failure reported in this pass of the loop; the checks
        // below do not say which type they were looking at.
        SCOPED_TRACE(templateType->elementName);
        // Asks at the version in which the template first appeared, because a document that
        // imports that version must already get the control from Tabor.
        const VelMorlTypeEntry *tabor =
            registry.findType(taborModule, templateType->elementName, templateType->addedIn);
        // The pointer is used below, so this check is fatal. It leaves the whole test and not just
        // this pass: the first template that Tabor lacks ends the run, and later ones are not
        // reported.
        ASSERT_NE(tabor, nullptr);
        // Compares addresses, so the two entries must share one meta-object. A subclass made for
        // Tabor would fail here even if it behaved the same.
        EXPECT_EQ(tabor->metaObject(), templateType->metaObject());
        // The lookup alone does not prove equal first versions, so they are compared. From here on
        // the checks are not fatal, and all differences of one type are listed together.
        EXPECT_EQ(tabor->addedIn, templateType->addedIn);
        // Holds for both kinds of entry: a type that documents cannot create as a template must
        // not become creatable through Tabor, nor the reverse.
        EXPECT_EQ(tabor->creatable, templateType->creatable);
        // Compared for creatable types too, so the two entries agree on the reason whatever the
        // flag above says.
        EXPECT_EQ(tabor->noCreationReason, templateType->noCreationReason);
    }
}

} // namespace
