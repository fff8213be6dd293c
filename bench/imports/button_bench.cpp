// A Button of the Estrel style made from the plugin's compiled document, against the same five objects
// (button, content, background, hover border, attached style object) built and given the same values by
// hand; and the other buttons of the icon-label family, the delay button and the toggles from their compiled
// documents, to compare with the Button. Each iteration creates and destroys one button. The counters give what
// one button takes: its objects, its bindings and the heap it keeps (allocations and usable bytes, from this
// binary's operator new).

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include <velk/skiv/rectangle.h>
#include <velk/controls/button.h>
#include <velk/controls/color_helper.h>
#include <velk/controls/icon.h>
#include <velk/controls/icon_label.h>
#include <velk/testing/binding_probe.h>

#include "allocation_counter.h"
#include "compiled_control.h"
#include "estrel_colors.h"
#include "estrel_style.h"
#include "style_defaults.h"

namespace {

// Indexes into estrelPalette, passed as template arguments to paletteColor. The assertions below
// stop the build if the palette's order changes under them.
constexpr int baseLowColor = 6;
constexpr int baseMediumLowColor = 9;
static_assert(std::string_view(estrelPalette[baseLowColor].name) == "baseLowColor");
static_assert(std::string_view(estrelPalette[baseMediumLowColor].name) == "baseMediumLowColor");

// The objects of the tree (root included) and the bindings the engine keeps on them.
void countTree(VelObject *object, int &objects, int &bindings)
{
    // Counts the object itself, then recurses: a root with two childless children adds 3. The
    // totals accumulate, so the caller starts them at zero; object must not be null.
    ++objects;
    bindings += int(VelMorlBindingProbe::bindingsOf(object).size());
    for (VelObject *child : object->children())
        countTree(child, objects, bindings);
}

// What one more button made by make() keeps, as counters.
template <typename Make>
void reportFootprint(benchmark::State &state, Make make)
{
    // Declared outside the counting block so that the button outlives the counter: the heap is
    // read while the button is still alive, and its destruction is not counted.
    std::unique_ptr<VelObject> button;
    AllocationCount heap;
    {
        // The block closes the count before countTree runs, so that whatever walking the tree
        // allocates stays out of the button's figures.
        AllocationCounter counter;
        button.reset(make());
        heap = counter.count();
    }
    int objects = 0, bindings = 0;
    countTree(button.get(), objects, bindings);
    state.counters["objects"] = objects;
    state.counters["bindings"] = bindings;
    state.counters["allocations"] = double(heap.allocations);
    state.counters["retainedBytes"] = double(heap.retainedBytes);
}

// The control `type` made from its document in the plugin.
void fromCompiledDocument(benchmark::State &state, const std::string &type)
{
    // Loading happens here, outside the timed loop, which covers only making and destroying an
    // instance.
    CompiledControl control(type);
    if (!control.isReady()) {
        state.SkipWithError("the document did not load");
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<VelObject> button(control.create());
        benchmark::DoNotOptimize(button.get());
    }
    // Runs after the loop, so that allocations made once, for the first instance, are not charged
    // to this one.
    reportFootprint(state, [&] { return control.create(); });
}

// Each control from its compiled document (fromCompiledDocument/CONTROL).
BENCHMARK_CAPTURE(fromCompiledDocument, Button, "Button");
BENCHMARK_CAPTURE(fromCompiledDocument, ToolButton, "ToolButton");
BENCHMARK_CAPTURE(fromCompiledDocument, RoundButton, "RoundButton");
BENCHMARK_CAPTURE(fromCompiledDocument, TabButton, "TabButton");
BENCHMARK_CAPTURE(fromCompiledDocument, DelayButton, "DelayButton");
BENCHMARK_CAPTURE(fromCompiledDocument, CheckBox, "CheckBox");
BENCHMARK_CAPTURE(fromCompiledDocument, RadioButton, "RadioButton");
BENCHMARK_CAPTURE(fromCompiledDocument, Switch, "Switch");
BENCHMARK_CAPTURE(fromCompiledDocument, Dial, "Dial");
BENCHMARK_CAPTURE(fromCompiledDocument, ProgressBar, "ProgressBar");
BENCHMARK_CAPTURE(fromCompiledDocument, ScrollBar, "ScrollBar");
BENCHMARK_CAPTURE(fromCompiledDocument, ScrollIndicator, "ScrollIndicator");
BENCHMARK_CAPTURE(fromCompiledDocument, BusyIndicator, "BusyIndicator");
BENCHMARK_CAPTURE(fromCompiledDocument, PageIndicator, "PageIndicator");
BENCHMARK_CAPTURE(fromCompiledDocument, Tumbler, "Tumbler");
BENCHMARK_CAPTURE(fromCompiledDocument, Slider, "Slider");
BENCHMARK_CAPTURE(fromCompiledDocument, RangeSlider, "RangeSlider");
BENCHMARK_CAPTURE(fromCompiledDocument, ApplicationWindow, "ApplicationWindow");
BENCHMARK_CAPTURE(fromCompiledDocument, ItemDelegate, "ItemDelegate");
BENCHMARK_CAPTURE(fromCompiledDocument, CheckDelegate, "CheckDelegate");
BENCHMARK_CAPTURE(fromCompiledDocument, RadioDelegate, "RadioDelegate");
BENCHMARK_CAPTURE(fromCompiledDocument, SwitchDelegate, "SwitchDelegate");
BENCHMARK_CAPTURE(fromCompiledDocument, SwipeDelegate, "SwipeDelegate");
BENCHMARK_CAPTURE(fromCompiledDocument, Pane, "Pane");
BENCHMARK_CAPTURE(fromCompiledDocument, Label, "Label");
BENCHMARK_CAPTURE(fromCompiledDocument, SelectionRectangle, "SelectionRectangle");
BENCHMARK_CAPTURE(fromCompiledDocument, StackView, "StackView");
BENCHMARK_CAPTURE(fromCompiledDocument, SplitView, "SplitView");
BENCHMARK_CAPTURE(fromCompiledDocument, Page, "Page");
BENCHMARK_CAPTURE(fromCompiledDocument, Frame, "Frame");
BENCHMARK_CAPTURE(fromCompiledDocument, GroupBox, "GroupBox");
BENCHMARK_CAPTURE(fromCompiledDocument, SpinBox, "SpinBox");
BENCHMARK_CAPTURE(fromCompiledDocument, ComboBox, "ComboBox");
BENCHMARK_CAPTURE(fromCompiledDocument, TextField, "TextField");
BENCHMARK_CAPTURE(fromCompiledDocument, TextArea, "TextArea");
BENCHMARK_CAPTURE(fromCompiledDocument, ToolBar, "ToolBar");
BENCHMARK_CAPTURE(fromCompiledDocument, ToolSeparator, "ToolSeparator");
BENCHMARK_CAPTURE(fromCompiledDocument, TabBar, "TabBar");
BENCHMARK_CAPTURE(fromCompiledDocument, Popup, "Popup");
BENCHMARK_CAPTURE(fromCompiledDocument, ToolTip, "ToolTip");
BENCHMARK_CAPTURE(fromCompiledDocument, Drawer, "Drawer");

// The document's values, computed once each as its bindings compute them on creation.
VelObject *buttonByHand(const VelSkivColorHelper &color)
{
    auto *button = new VelSkivButton;
    // The style object is attached to the button and supplies the colours below, so it has to
    // exist before the first of them is read.
    auto *style = static_cast<VelSkivEstrelStyle *>(VelSkivEstrelStyle::attachedStyleFactory(button));

    button->setPadding(8);
    // Derived from the padding just set: 8 - 4 = 4 above and below, against 8 at the sides.
    button->setVerticalPadding(button->padding() - 4);
    button->setSpacing(8);
    VelSkivIcon *icon = button->icon();
    icon->setWidth(20);
    icon->setHeight(20);
    // The foreground at full strength when enabled, at 0.2 when disabled.
    icon->setColor(color.transparent(style->foreground(), button->isEnabled() ? 1.0 : 0.2));

    // The button is the parent here and of the background, and the background that of the border;
    // the caller deletes only the button.
    auto *content = new VelSkivIconLabel(button);
    content->setSpacing(button->spacing());
    content->setMirrored(button->isMirrored());
    content->setDisplay(VelSkivIconLabel::Display(button->display()));
    // The icon is passed on once its size and colour are set, as the content is given values here
    // and no bindings that would follow later changes.
    content->setIcon(icon);
    content->setText(button->text());
    content->setFont(button->font());
    button->setContentItem(content);
    // Uses the content's own enabled state, read after it has become the button's content item.
    content->setColor(color.transparent(style->foreground(), content->isEnabled() ? 1.0 : 0.2));

    auto *background = new VelSkivRectangle(button);
    background->setImplicitSize(32, 32);
    // Hidden only for a flat button that is neither down, checked nor highlighted.
    background->setVisible(!button->isFlat() || button->isDown() || button->isChecked() || button->isHighlighted());
    const bool accented = button->isEnabled() && (button->isHighlighted() || button->isChecked());
    // Down wins over the accent: a button both pressed and checked takes baseMediumLowColor. A
    // disabled one never gets the accent, even when checked. The accent must hold a VelColor,
    // since the result of get is dereferenced.
    background->setColor(button->isDown() ? style->paletteColor<baseMediumLowColor>()
                         : accented       ? *style->accent().get<VelColor>()
                                          : style->paletteColor<baseLowColor>());
    button->setBackground(background);

    auto *border = new VelSkivRectangle(background);
    // A copy of the background's size at this moment, taken after setBackground; a later resize
    // would not reach the border.
    border->setWidth(background->width());
    border->setHeight(background->height());
    // The fill is fully transparent, so that only the 2 wide outline shows over the background
    // when hovered.
    border->setColor(VelColor(0x00000000));
    border->setVisible(border->isEnabled() && button->isHovered());
    border->border()->setWidth(2);
    border->border()->setColor(style->paletteColor<baseMediumLowColor>());

    // Comes last because it needs both parts installed. The larger need wins: with zero insets,
    // the 32 wide background loses to a 40 wide content with paddings of 8, giving 56.
    button->setImplicitWidth(std::max(button->implicitBackgroundWidth() + button->leftInset() + button->rightInset(),
                                      button->implicitContentWidth() + button->leftPadding() + button->rightPadding()));
    // Same rule for the height: a 20 high content with paddings of 4 needs 28, so the background's
    // 32 decides.
    button->setImplicitHeight(
        std::max(button->implicitBackgroundHeight() + button->topInset() + button->bottomInset(),
                 button->implicitContentHeight() + button->topPadding() + button->bottomPadding()));
    return button;
}

void BM_ButtonByHand(benchmark::State &state)
{
    restoreBuiltInDefaults();
    // Made once and shared by all iterations, so its construction is not part of a button's time.
    const VelSkivColorHelper color;
    for (auto _ : state) {
        std::unique_ptr<VelObject> button(buttonByHand(color));
        benchmark::DoNotOptimize(button.get());
    }
    // The same report as for the compiled documents, so the counters of both can be set side by
    // side.
    reportFootprint(state, [&] { return buttonByHand(color); });
}
BENCHMARK(BM_ButtonByHand);

} // namespace
