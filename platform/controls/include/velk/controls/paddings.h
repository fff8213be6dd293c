#pragma once

#include <optional>

#include <velk/property_update.h>
#include <velk/skiv/item.h>

// The padding and inset signals of whatever dresses itself as a control, in the order VelSkivPaddings reports
// changes in: an owner starts its signal list with them, so that its signals stay numbered alike.
#define VEL_SKIV_PADDING_SIGNALS(X)                       \
    X(PaddingChanged, paddingChanged)                     \
    X(HorizontalPaddingChanged, horizontalPaddingChanged) \
    X(VerticalPaddingChanged, verticalPaddingChanged)     \
    X(TopPaddingChanged, topPaddingChanged)               \
    X(LeftPaddingChanged, leftPaddingChanged)             \
    X(RightPaddingChanged, rightPaddingChanged)           \
    X(BottomPaddingChanged, bottomPaddingChanged)         \
    X(TopInsetChanged, topInsetChanged)                   \
    X(LeftInsetChanged, leftInsetChanged)                 \
    X(RightInsetChanged, rightInsetChanged)               \
    X(BottomInsetChanged, bottomInsetChanged)

// A control's paddings and insets. A side that is not set follows its horizontal or vertical padding, which
// follows `padding`; resetting one makes it follow again. The setters answer which resolved values moved, one
// bit per signal in the order above, which emit() turns into those signals.
class VelSkivPaddings
{
public:
    enum Side { Top, Left, Right, Bottom };
    enum Moved : unsigned {
        PaddingMoved = 1u << 0,
        HorizontalMoved = 1u << 1,
        VerticalMoved = 1u << 2,
        SidesMoved = 0xfu << 3,
        InsetsMoved = 0xfu << 7,
    };

    double padding() const { return m_padding; }
    double horizontal() const { return m_horizontal.value_or(m_padding); }
    double vertical() const { return m_vertical.value_or(m_padding); }
    double side(Side side) const
    {
        return m_sides[side].value_or(side == Top || side == Bottom ? vertical() : horizontal());
    }
    double inset(Side side) const { return m_insets[side]; }

    unsigned setPadding(double padding)
    {
        if (velSameValue(padding, m_padding))
            return 0;
        return change(m_padding, padding) | PaddingMoved;
    }
    unsigned setHorizontal(std::optional<double> padding) { return change(m_horizontal, padding); }
    unsigned setVertical(std::optional<double> padding) { return change(m_vertical, padding); }
    unsigned setSide(Side side, std::optional<double> padding) { return change(m_sides[side], padding); }
    unsigned setInset(Side side, double inset)
    {
        if (velSameValue(m_insets[side], inset))
            return 0;
        m_insets[side] = inset;
        return 1u << (ResolvedCount + side);
    }

    // Emits sender's signal for each moved value; paddingChanged is the first of sender's padding signals.
    template <class C>
    static void emit(C *sender, int paddingChanged, unsigned moved)
    {
        for (int value = 0; value < ResolvedCount + 4; ++value)
            if (moved & (1u << value))
                velEmit(sender, paddingChanged + value);
    }

    // Places a background at the insets of an owner of the given size, sized to the owner less its insets,
    // keeping what was set on the background explicitly.
    void placeBackground(VelSkivItem *background, double width, double height) const
    {
        if (!background)
            return;
        if (!background->isXSet())
            background->setLayoutX(m_insets[Left]);
        if (!background->isYSet())
            background->setLayoutY(m_insets[Top]);
        if (!background->isWidthSet())
            background->setLayoutWidth(width - m_insets[Left] - m_insets[Right]);
        if (!background->isHeightSet())
            background->setLayoutHeight(height - m_insets[Top] - m_insets[Bottom]);
    }

private:
    // padding, horizontal, vertical, then the sides: the order of the Moved bits.
    static constexpr int ResolvedCount = 7;
    struct Resolved
    {
        double value[ResolvedCount];
    };
    Resolved resolved() const
    {
        return {{m_padding, horizontal(), vertical(), side(Top), side(Left), side(Right), side(Bottom)}};
    }

    template <class T, class U>
    unsigned change(T &field, const U &value)
    {
        const Resolved before = resolved();
        field = value;
        const Resolved after = resolved();
        unsigned moved = 0;
        for (int i = 1; i < ResolvedCount; ++i)
            if (!velSameValue(before.value[i], after.value[i]))
                moved |= 1u << i;
        return moved;
    }

    double m_padding = 0;
    std::optional<double> m_horizontal;
    std::optional<double> m_vertical;
    std::optional<double> m_sides[4];
    double m_insets[4] = {0, 0, 0, 0};
};
