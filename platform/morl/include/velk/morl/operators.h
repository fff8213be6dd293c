#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

// The script's operators, in one list from which the syntax tree's enumeration, the lexer, the parser, the
// formatter, the compiled-unit validation, the interpreter and the native code generator are all built.
//
// X(enumerator, text, precedence, kind, operation)
//   enumerator  VelMorlOp's; the order is the numbering that compiled units store: append, never reorder.
//   text        as written; a Compound operator also has the assignment form text followed by `=`.
//   precedence  of a binary or logical operator, from loosest (1) to tightest; 0 for the prefix ones.
//   kind        Unary (prefix), Update (++ and --, prefix or postfix), Binary, Compound (a binary operator
//               with an assignment form) or Logical (short-circuit: the operation tells whether the left
//               operand is the result).
//   operation   the function in <velk/morl/script_ops.h> that computes it, on values (and on numbers where
//               it has an overload for them); one returning VelMorlNoOperation has no evaluation.
//
// `??` sits below `||` so that mixing the two is seen and refused.
#define VEL_MORL_OPERATORS(X)                                   \
    X(Not, "!", 0, Unary, velMorlNot)                           \
    X(Negate, "-", 0, Unary, velMorlNegate)                     \
    X(Plus, "+", 0, Unary, velMorlUnaryPlus)                    \
    X(BitNot, "~", 0, Unary, velMorlBitNot)                     \
    X(Typeof, "typeof", 0, Unary, velMorlTypeof)                \
    X(Void, "void", 0, Unary, velMorlVoid)                      \
    X(Increment, "++", 0, Update, velMorlIncrement)             \
    X(Decrement, "--", 0, Update, velMorlDecrement)             \
    X(Mul, "*", 11, Compound, velMorlMultiply)                  \
    X(Div, "/", 11, Compound, velMorlDivide)                    \
    X(Mod, "%", 11, Compound, velMorlRemainder)                 \
    X(Add, "+", 10, Compound, velMorlAdd)                       \
    X(Sub, "-", 10, Compound, velMorlSubtract)                  \
    X(Shl, "<<", 9, Compound, velMorlShiftLeft)                 \
    X(Shr, ">>", 9, Compound, velMorlShiftRight)                \
    X(UShr, ">>>", 9, Compound, velMorlShiftRightUnsigned)      \
    X(Less, "<", 8, Binary, velMorlLessThan)                    \
    X(Greater, ">", 8, Binary, velMorlGreaterThan)              \
    X(LessEqual, "<=", 8, Binary, velMorlLessEqual)             \
    X(GreaterEqual, ">=", 8, Binary, velMorlGreaterEqual)       \
    X(In, "in", 8, Binary, velMorlIn)                           \
    X(Instanceof, "instanceof", 8, Binary, velMorlInstanceof)   \
    X(Equal, "==", 7, Binary, velMorlLooseEquals)               \
    X(NotEqual, "!=", 7, Binary, velMorlLooseNotEquals)         \
    X(StrictEqual, "===", 7, Binary, velMorlStrictEquals)       \
    X(StrictNotEqual, "!==", 7, Binary, velMorlStrictNotEquals) \
    X(BitAnd, "&", 6, Compound, velMorlBitAnd)                  \
    X(BitXor, "^", 5, Compound, velMorlBitXor)                  \
    X(BitOr, "|", 4, Compound, velMorlBitOr)                    \
    X(And, "&&", 3, Logical, velMorlAndKeepsLeft)               \
    X(Or, "||", 2, Logical, velMorlOrKeepsLeft)                 \
    X(Coalesce, "??", 1, Logical, velMorlCoalesceKeepsLeft)

// Rows of one kind only: define VEL_MORL_OP(name, text, precedence, kind, operation), then expand
// VEL_MORL_OPERATORS(VEL_MORL_ONLY_Unary) (or _Update, _Binary for Binary and Compound, _Logical).
#define VEL_MORL_ONLY_Unary(name, text, precedence, kind, operation) \
    VEL_MORL_ONLY_Unary_##kind(name, text, precedence, kind, operation)
#define VEL_MORL_ONLY_Update(name, text, precedence, kind, operation) \
    VEL_MORL_ONLY_Update_##kind(name, text, precedence, kind, operation)
#define VEL_MORL_ONLY_Binary(name, text, precedence, kind, operation) \
    VEL_MORL_ONLY_Binary_##kind(name, text, precedence, kind, operation)
#define VEL_MORL_ONLY_Logical(name, text, precedence, kind, operation) \
    VEL_MORL_ONLY_Logical_##kind(name, text, precedence, kind, operation)
#define VEL_MORL_SKIP_OP(name, text, precedence, kind, operation)
#define VEL_MORL_ONLY_Unary_Unary VEL_MORL_OP
#define VEL_MORL_ONLY_Unary_Update VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Unary_Binary VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Unary_Compound VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Unary_Logical VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Update_Unary VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Update_Update VEL_MORL_OP
#define VEL_MORL_ONLY_Update_Binary VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Update_Compound VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Update_Logical VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Binary_Unary VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Binary_Update VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Binary_Binary VEL_MORL_OP
#define VEL_MORL_ONLY_Binary_Compound VEL_MORL_OP
#define VEL_MORL_ONLY_Binary_Logical VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Logical_Unary VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Logical_Update VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Logical_Binary VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Logical_Compound VEL_MORL_SKIP_OP
#define VEL_MORL_ONLY_Logical_Logical VEL_MORL_OP

enum class VelMorlOp : std::uint8_t {
    None,
#define VEL_MORL_OP_ENUMERATOR(name, text, precedence, kind, operation) name,
    VEL_MORL_OPERATORS(VEL_MORL_OP_ENUMERATOR)
#undef VEL_MORL_OP_ENUMERATOR
};

enum class VelMorlOpKind : std::uint8_t { None, Unary, Update, Binary, Compound, Logical };

struct VelMorlOpInfo
{
    std::string_view text;
    int precedence = 0;
    VelMorlOpKind kind = VelMorlOpKind::None;

    constexpr bool isBinary() const { return kind == VelMorlOpKind::Binary || kind == VelMorlOpKind::Compound; }
};

// By enumerator, None first.
inline constexpr VelMorlOpInfo velMorlOps[] = {{"", 0, VelMorlOpKind::None},
#define VEL_MORL_OP_INFO(name, text, precedence, kind, operation) {text, precedence, VelMorlOpKind::kind},
                                               VEL_MORL_OPERATORS(VEL_MORL_OP_INFO)
#undef VEL_MORL_OP_INFO
};
inline constexpr std::size_t VelMorlOpCount = std::size(velMorlOps);

inline constexpr const VelMorlOpInfo &velMorlOpInfo(VelMorlOp op) { return velMorlOps[std::size_t(op)]; }
