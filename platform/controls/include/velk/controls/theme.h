#pragma once

#include <array>
#include <optional>

#include <velk/font.h>
#include <velk/global.h>

// The control set's theme: the default font of each font scope. A control takes its default font from the
// scope of its kind; a style sets the fonts when it prepares the theme.
class VEL_EXPORT VelSkivTheme
{
public:
    enum Scope : int {
        System = 0, // every control whose scope has no font of its own
        Label = 1,
        Button = 2,     // push and tool buttons
        Toggle = 3,     // check boxes, radio buttons, switches
        Emphasized = 4, // captions that stand out from the text around them: group box titles
        TextInput = 5,  // text fields, text areas, spin boxes, editable combo boxes
        ItemView = 6,   // delegates, list and header cells
        Menu = 7,       // menus and their items
        MenuBar = 8,
        ToolBar = 9,
        ToolTip = 10,
        Tumbler = 11,
        Dialog = 12,     // dialog titles and button boxes
        Navigation = 13, // large titles that navigate between pages: tab bars
    };
    static constexpr int ScopeCount = 14;

    // The process-wide theme of the control set.
    static VelSkivTheme *instance();

    // A scope outside the enumeration is warned about and ignored.
    void setFont(Scope scope, const VelFont &font);
    // The scope's font; else the System scope's; else the process default font.
    VelFont font(Scope scope) const;

private:
    std::array<std::optional<VelFont>, ScopeCount> m_fonts;
};
