#pragma once

#include <string>
#include <vector>

#include <velk/color.h>
#include <velk/font.h>
#include <velk/object.h>
#include <velk/url.h>
#include <velk/morl/component.h>
#include <velk/morl/list_property.h>
#include <velk/morl/parser_status.h>
#include <velk/morl/property_value_interceptor.h>
#include <velk/morl/property_value_source.h>

// Native types of the module "MorlTest" (version 1.0) for the runtime tests, registered when the module is
// first imported.

// What the test types saw happen on the calling thread, in order.
std::vector<std::string> &velRuntimeTestLog();

// A group object: `border.width`.
class VelRuntimeTestBorder : public VelObject
{
    VEL_OBJECT(VelRuntimeTestBorder)

public:
    using VelObject::VelObject;
    double width() const { return m_width; }
    void setWidth(double width);
    VelColor color() const { return m_color; }
    void setColor(VelColor color);

private:
#define VEL_RUNTIME_TEST_BORDER_SIGNALS(X) X(WidthChanged, widthChanged) X(ColorChanged, colorChanged)
    enum Signal { VEL_RUNTIME_TEST_BORDER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    double m_width = 1;
    VelColor m_color;
};

// "Item": properties of every kind the engine converts to, a group object, a default list, a signal with an
// argument, methods, and the parser status (logged as "begin" and "complete NAME").
class VelRuntimeTestItem : public VelObject, public VelMorlParserStatus
{
    VEL_OBJECT(VelRuntimeTestItem)

public:
    enum Mode { Low = 0, High = 5 };
    static constexpr double naturalWidth = 100;

    explicit VelRuntimeTestItem(VelObject *parent = nullptr);

    double width() const { return m_width; }
    void setWidth(double width);
    void resetWidth() { setWidth(naturalWidth); }
    double height() const { return m_height; }
    void setHeight(double height);
    int count() const { return m_count; }
    void setCount(int count);
    std::string label() const { return m_label; }
    void setLabel(std::string label);
    bool flag() const { return m_flag; }
    void setFlag(bool flag);
    VelColor tint() const { return m_tint; }
    void setTint(VelColor tint);
    VelUrl source() const { return m_source; }
    void setSource(VelUrl source);
    VelFont font() const { return m_font; }
    void setFont(VelFont font);
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    VelRuntimeTestItem *other() const { return m_other; }
    void setOther(VelRuntimeTestItem *other);
    VelRuntimeTestItem *control() const { return m_control; }
    void setControl(VelRuntimeTestItem *control);
    VelRuntimeTestBorder *border() const { return m_border; }
    std::vector<VelObject *> &data() { return m_data; }
    int ticks() const { return m_ticks; }
    // Counts calls without notifying, so that bindings can show how often they ran.
    void tick() { ++m_ticks; }
    double twice(double value) const { return 2 * value; }
    std::string modeName(Mode mode) const { return mode == Low ? "Low" : mode == High ? "High" : "other"; }
    void click(int button);

    void classBegin() override;
    void componentComplete() override;

private:
#define VEL_RUNTIME_TEST_ITEM_SIGNALS(X) \
    X(WidthChanged, widthChanged)        \
    X(HeightChanged, heightChanged)      \
    X(CountChanged, countChanged)        \
    X(LabelChanged, labelChanged)        \
    X(FlagChanged, flagChanged)          \
    X(TintChanged, tintChanged)          \
    X(SourceChanged, sourceChanged)      \
    X(FontChanged, fontChanged)          \
    X(ModeChanged, modeChanged)          \
    X(OtherChanged, otherChanged)        \
    X(ControlChanged, controlChanged)    \
    X(Clicked, clicked, VEL_SIGNAL_PARAMETERS(int), "button")
    enum Signal { VEL_RUNTIME_TEST_ITEM_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    double m_width = naturalWidth;
    double m_height = 0;
    int m_count = 0;
    std::string m_label;
    bool m_flag = false;
    VelColor m_tint;
    VelUrl m_source;
    VelFont m_font;
    Mode m_mode = Low;
    VelPointer<VelRuntimeTestItem> m_other;
    VelPointer<VelRuntimeTestItem> m_control;
    VelRuntimeTestBorder *m_border;
    std::vector<VelObject *> m_data;
    int m_ticks = 0;
};

// "Panel": an Item by inheritance, for casts to a base class.
class VelRuntimeTestPanel : public VelRuntimeTestItem
{
    VEL_OBJECT(VelRuntimeTestPanel)

public:
    using VelRuntimeTestItem::VelRuntimeTestItem;
};

// The attached type "Tag" (`Tag.level: 2`), with the enumeration Mode { Low = 0, High = 5 }.
class VelRuntimeTestTag : public VelObject
{
    VEL_OBJECT(VelRuntimeTestTag)

public:
    using VelObject::VelObject;
    static VelObject *attach(VelObject *object);
    int level() const { return m_level; }
    void setLevel(int level);
    void resetLevel() { setLevel(-1); }

private:
#define VEL_RUNTIME_TEST_TAG_SIGNALS(X) X(LevelChanged, levelChanged)
    enum Signal { VEL_RUNTIME_TEST_TAG_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    int m_level = -1;
};

// The singleton "Helper": scale(value, factor), and join(text, count) that shows how a text and an int
// argument arrived ("text*count").
class VelRuntimeTestHelper : public VelObject
{
    VEL_OBJECT(VelRuntimeTestHelper)

public:
    using VelObject::VelObject;
    static VelObject *create(class VelMorlEngine *engine);
    double scale(double value, double factor) const { return value * factor; }
    std::string join(const std::string &text, int count) const { return text + "*" + std::to_string(count); }
};

// "Follow on prop { to: ... }": a value source that writes its `to` into the target whenever it changes.
class VelRuntimeTestFollow : public VelObject, public VelMorlPropertyValueSource
{
    VEL_OBJECT(VelRuntimeTestFollow)

public:
    using VelObject::VelObject;
    double to() const { return m_to; }
    void setTo(double to);
    void setTarget(VelObject *object, int propertyIndex) override;

private:
#define VEL_RUNTIME_TEST_FOLLOW_SIGNALS(X) X(ToChanged, toChanged)
    enum Signal { VEL_RUNTIME_TEST_FOLLOW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    double m_to = 0;
    VelPointer<VelObject> m_target;
    int m_property = -1;
};

// "Doubler on prop { }": an interceptor that stores twice each value assigned to the property.
class VelRuntimeTestDoubler : public VelObject, public VelMorlPropertyValueInterceptor
{
    VEL_OBJECT(VelRuntimeTestDoubler)

public:
    using VelObject::VelObject;
    void setTarget(VelObject *object, int propertyIndex) override;
    void write(const VelVariant &value) override;

private:
    VelPointer<VelObject> m_target;
    int m_property = -1;
};

class VelRuntimeTestItem;
VEL_DECLARE_METATYPE(VelMorlListProperty<VelRuntimeTestItem>)

// "Shelf": list properties of both kinds. `items` (the default property) is kept by the shelf's own
// functions, which log "append N" (N the count after) and "clear" and notify itemsChanged; `plain` is a
// vector the engine fills, notified under plainChanged. contents() hands out `items` as a method result. The
// parser status logs "shelf complete N".
class VelRuntimeTestShelf : public VelObject, public VelMorlParserStatus
{
    VEL_OBJECT(VelRuntimeTestShelf)

public:
    using VelObject::VelObject;
    VelMorlListProperty<VelRuntimeTestItem> items() const;
    VelMorlListProperty<VelRuntimeTestItem> plain() const;
    VelMorlListProperty<VelRuntimeTestItem> contents() const { return items(); }

    void classBegin() override {}
    void componentComplete() override;

private:
#define VEL_RUNTIME_TEST_SHELF_SIGNALS(X) X(ItemsChanged, itemsChanged) X(PlainChanged, plainChanged)
    enum Signal { VEL_RUNTIME_TEST_SHELF_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    std::vector<VelPointer<VelRuntimeTestItem>> m_items;
    std::vector<VelRuntimeTestItem *> m_plain;
};

// "Loader": creates its `delegate` component (the default property) from C++ as a view would, with `index` as an initial property
// and `modelData` as a context property; the new object is `item`.
class VelRuntimeTestLoader : public VelObject
{
    VEL_OBJECT(VelRuntimeTestLoader)

public:
    using VelObject::VelObject;
    VelMorlComponent *delegate() const { return m_delegate; }
    void setDelegate(VelMorlComponent *component) { m_delegate = component; }
    VelObject *item() const { return m_item; }
    void load(int index);

private:
#define VEL_RUNTIME_TEST_LOADER_SIGNALS(X) X(ItemChanged, itemChanged)
    enum Signal { VEL_RUNTIME_TEST_LOADER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelPointer<VelMorlComponent> m_delegate;
    VelPointer<VelObject> m_item;
};
