// The built-in modules VelkSkiv and VelkSkiv.Window, registered when a document first imports them.

#include <velk/morl/module_registration.h>
#include <velk/morl/type_registration.h>
#include <velk/skiv/animation_group.h>
#include <velk/skiv/behavior.h>
#include <velk/skiv/delegate_model.h>
#include <velk/skiv/easing.h>
#include <velk/skiv/flickable.h>
#include <velk/skiv/font_namespace.h>
#include <velk/skiv/hover_handler.h>
#include <velk/skiv/image.h>
#include <velk/skiv/int_validator.h>
#include <velk/skiv/item.h>
#include <velk/skiv/layout_mirroring.h>
#include <velk/skiv/list_element.h>
#include <velk/skiv/list_model.h>
#include <velk/skiv/list_view.h>
#include <velk/skiv/list_view_attached.h>
#include <velk/skiv/module_versions.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/path.h>
#include <velk/skiv/path_line.h>
#include <velk/skiv/path_view.h>
#include <velk/skiv/pause_animation.h>
#include <velk/skiv/property_action.h>
#include <velk/skiv/property_animation.h>
#include <velk/skiv/rectangle.h>
#include <velk/skiv/repeater.h>
#include <velk/skiv/rotation.h>
#include <velk/skiv/row.h>
#include <velk/skiv/state.h>
#include <velk/skiv/table_model.h>
#include <velk/skiv/table_selection.h>
#include <velk/skiv/table_view.h>
#include <velk/skiv/tap_handler.h>
#include <velk/skiv/text.h>
#include <velk/skiv/text_edit.h>
#include <velk/skiv/text_input.h>
#include <velk/skiv/transition.h>
#include <velk/skiv/translate.h>
#include <velk/skiv/window.h>

namespace {

// Registers the types of the VelkSkiv module for version 2.0. The quoted name is the one documents
// write and does not depend on the C++ class: VelSkivItem is Item there, so changing a literal
// breaks documents while renaming a class does not.
void registerItems()
{
    const char *uri = "VelkSkiv";
    velSkivRegisterModuleVersions(uri);
    morlRegisterType<VelSkivItem>(uri, 2, 0, "Item");
    morlRegisterType<VelSkivRectangle>(uri, 2, 0, "Rectangle");
    morlRegisterType<VelSkivDelegateModel>(uri, 2, 0, "DelegateModel");
    morlRegisterType<VelSkivListModel>(uri, 2, 0, "ListModel");
    morlRegisterType<VelSkivListElement>(uri, 2, 0, "ListElement");
    morlRegisterType<VelSkivText>(uri, 2, 0, "Text");
    morlRegisterType<VelSkivTextInput>(uri, 2, 0, "TextInput");
    morlRegisterType<VelSkivTextEdit>(uri, 2, 0, "TextEdit");
    morlRegisterType<VelSkivIntValidator>(uri, 2, 0, "IntValidator");
    morlRegisterType<VelSkivImage>(uri, 2, 0, "Image");
    morlRegisterType<VelSkivRow>(uri, 2, 0, "Row");
    morlRegisterType<VelSkivRepeater>(uri, 2, 0, "Repeater");
    morlRegisterType<VelSkivFlickable>(uri, 2, 0, "Flickable");
    // ListView can be created as an element and also offers attached properties, so it names a
    // second class for the attached object and the factory that supplies it.
    morlRegisterAttached<VelSkivListView, VelSkivListViewAttached>(uri, 2, 0, "ListView",
                                                                   &VelSkivListView::attachedFactory);
    morlRegisterType<VelSkivPath>(uri, 2, 0, "Path");
    morlRegisterType<VelSkivPathLine>(uri, 2, 0, "PathLine");
    morlRegisterType<VelSkivPathView>(uri, 2, 0, "PathView");
    morlRegisterType<VelSkivTranslate>(uri, 2, 0, "Translate");
    morlRegisterType<VelSkivRotation>(uri, 2, 0, "Rotation");
    morlRegisterType<VelSkivHoverHandler>(uri, 2, 0, "HoverHandler");
    morlRegisterType<VelSkivTapHandler>(uri, 2, 0, "TapHandler");
    morlRegisterType<VelSkivTableModel>(uri, 2, 0, "TableModel");
    morlRegisterType<VelSkivTableView>(uri, 2, 0, "TableView");
    // Documents can name this type but not create it; the last argument gives the reason.
    morlRegisterUncreatableType<VelSkivTableSelection>(uri, 2, 0, "TableSelection",
                                                       "TableSelection is the selection of a TableView");
    morlRegisterType<VelSkivState>(uri, 2, 0, "State");
    morlRegisterType<VelSkivTransition>(uri, 2, 0, "Transition");
    // The abstract base is registered so that its name is known, while the concrete animations
    // below are the ones to create.
    morlRegisterUncreatableType<VelSkivAbstractAnimation>(uri, 2, 0, "Animation", "Animation is an abstract type");
    morlRegisterType<VelSkivPropertyAnimation>(uri, 2, 0, "PropertyAnimation");
    morlRegisterType<VelSkivNumberAnimation>(uri, 2, 0, "NumberAnimation");
    morlRegisterType<VelSkivColorAnimation>(uri, 2, 0, "ColorAnimation");
    morlRegisterType<VelSkivSmoothedAnimation>(uri, 2, 0, "SmoothedAnimation");
    morlRegisterType<VelSkivSequentialAnimation>(uri, 2, 0, "SequentialAnimation");
    morlRegisterType<VelSkivParallelAnimation>(uri, 2, 0, "ParallelAnimation");
    morlRegisterType<VelSkivPauseAnimation>(uri, 2, 0, "PauseAnimation");
    morlRegisterType<VelSkivPropertyAction>(uri, 2, 0, "PropertyAction");
    morlRegisterType<VelSkivBehavior>(uri, 2, 0, "Behavior");
    // The curve belongs to an animation, so a document reaches it through that animation instead
    // of creating one.
    morlRegisterUncreatableType<VelSkivEasingCurve>(uri, 2, 0, "Easing", "Easing is a group of an animation");
    // Documents see these enumerations as Velk, while C++ code uses them as VelSkivNamespace, for
    // example for Key_Tab or OtherFocusReason.
    morlRegisterUncreatableType<VelSkivNamespace>(uri, 2, 0, "Velk", "Velk holds enumerations only");
    morlRegisterUncreatableType<VelSkivFontNamespace>(uri, 2, 0, "Font", "Font holds enumerations only");
    // The same class fills both the element and the attached place, since LayoutMirroring exists
    // only as an attached object. The extra last argument, which ListView and Window do not pass,
    // gives the reason it cannot be an element.
    morlRegisterAttached<VelSkivLayoutMirroringAttached, VelSkivLayoutMirroringAttached>(
        uri, 2, 0, "LayoutMirroring", &VelSkivLayoutMirroringAttached::attachedFactory,
        "LayoutMirroring is an attached property");
}

// Window is registered under a module name of its own, so registerItems does not provide it to a
// document that imports only VelkSkiv.
void registerWindow()
{
    const char *uri = "VelkSkiv.Window";
    velSkivRegisterModuleVersions(uri);
    // Like ListView, Window is both an element and a source of attached properties, here with
    // VelSkivWindowAttached as the attached class.
    morlRegisterAttached<VelSkivWindow, VelSkivWindowAttached>(uri, 2, 0, "Window", &VelSkivWindow::attachedFactory);
}

// These objects are built during static initialization and hand over only a name and a function
// pointer; the types are registered later, on import. The name must equal the uri inside the
// function, or importing one module would register its types under another.
const VelMorlModuleRegistration itemsModule("VelkSkiv", &registerItems);
const VelMorlModuleRegistration windowModule("VelkSkiv.Window", &registerWindow);

} // namespace
