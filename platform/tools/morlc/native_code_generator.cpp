#include "native_code_generator.h"

#include <cmath>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <vector>

#include <velk/morl/script_ops.h>
#include <velk/morl/script_ops_math.h>

#include "cpp_literal.h"

namespace {

using E = VelMorlExprKind;
using Op = VelMorlOp;

// The Math functions that have an inline translation, with the way the interpreter's built-in passes
// arguments to them: the first one or two through ToNumber (NaN when missing), or all of them.
struct MathFunction
{
    std::string_view name;
    std::string_view function;
    int arity; // 1, 2, or 0 for any number
};
constexpr MathFunction mathFunctions[] = {
#define VEL_MORL_MATH_INLINE(name, function, arity) {#name, #function, arity},
    VEL_MORL_MATH_FUNCTIONS(VEL_MORL_MATH_INLINE)
#undef VEL_MORL_MATH_INLINE
};

const MathFunction *mathFunction(std::string_view name)
{
    for (const MathFunction &f : mathFunctions)
        if (f.name == name)
            return &f;
    return nullptr;
}

std::string number(double d)
{
    if (std::isinf(d))
        return d > 0 ? "std::numeric_limits<double>::infinity()" : "-std::numeric_limits<double>::infinity()";
    std::ostringstream out;
    out << std::hexfloat << d;
    return out.str();
}

// A C++ string view of every byte of text (which may hold NUL).
std::string stringLiteral(std::string_view text)
{
    return "std::string_view(\"" + velMorlcEscaped(text) + "\", " + std::to_string(text.size()) + ")";
}

std::string id(VelMorlNodeId node) { return std::to_string(node); }

// The name of the function that computes an operator (<velk/morl/operators.h>).
std::string_view operationName(Op op)
{
    static constexpr std::string_view names[] = {"",
#define VEL_MORL_OP_NAME(name, text, precedence, kind, operation) #operation,
                                                 VEL_MORL_OPERATORS(VEL_MORL_OP_NAME)
#undef VEL_MORL_OP_NAME
    };
    return names[std::size_t(op)];
}

// Whether any node of the tree below expr (itself included) is one that test picks; without recursion, as
// operator chains may be of any length.
template <typename Test>
bool anyNode(const VelMorlDocument &document, VelMorlNodeId expr, Test test)
{
    std::vector<VelMorlNodeId> pending{expr};
    while (!pending.empty()) {
        const VelMorlExpr &e = document.expr(pending.back());
        pending.pop_back();
        if (test(e))
            return true;
        for (const VelMorlNodeId child : {e.a, e.b, e.c})
            if (child != VelMorlNoIndex)
                pending.push_back(child);
        for (const VelMorlNodeId item : document.items(e.list))
            pending.push_back(item);
    }
    return false;
}

// What an operator's function gives, read off its declarations: Boxed for a result that is wrapped into a value,
// None for no evaluation (or, on numbers, for a function that takes none).
enum class Result { None, Number, Int32, UInt32, Bool, Value, Boxed };

template <typename R>
constexpr Result resultOf()
{
    if constexpr (std::is_same_v<R, double>)
        return Result::Number;
    else if constexpr (std::is_same_v<R, std::int32_t>)
        return Result::Int32;
    else if constexpr (std::is_same_v<R, std::uint32_t>)
        return Result::UInt32;
    else if constexpr (std::is_same_v<R, bool>)
        return Result::Bool;
    else if constexpr (std::is_same_v<R, VelMorlValue>)
        return Result::Value;
    else if constexpr (std::is_same_v<R, VelMorlNoOperation>)
        return Result::None;
    else
        return Result::Boxed;
}

struct OperationForm
{
    Result onNumbers = Result::None;
    Result onValues = Result::None;
};

// f calls the operator's function with one or two operands; the numbers only tell how many.
template <typename F, typename... Number>
OperationForm operationForm(F, Number...)
{
    OperationForm form;
    if constexpr (std::is_invocable_v<F, Number...>)
        form.onNumbers = resultOf<std::invoke_result_t<F, Number...>>();
    form.onValues = resultOf<std::invoke_result_t<F, std::conditional_t<true, const VelMorlValue &, Number>...>>();
    if (form.onValues == Result::None)
        form.onNumbers = Result::None;
    return form;
}

OperationForm operationForm(Op op)
{
    switch (op) {
#define VEL_MORL_OP(name, text, precedence, kind, operation) \
    case Op::name: return operationForm([](const auto &a) -> decltype(operation(a)) { return operation(a); }, 0.0);
        VEL_MORL_OPERATORS(VEL_MORL_ONLY_Unary)
#undef VEL_MORL_OP
#define VEL_MORL_OP(name, text, precedence, kind, operation) \
    case Op::name:                                           \
        return operationForm(                                \
            [](const auto &a, const auto &b) -> decltype(operation(a, b)) { return operation(a, b); }, 0.0, 0.0);
        VEL_MORL_OPERATORS(VEL_MORL_ONLY_Binary)
#undef VEL_MORL_OP
    default: return {};
    }
}

} // namespace

std::vector<std::optional<VelMorlNativeFunction>> VelMorlNativeCodeGenerator::generate()
{
    m_functions.clear();
    if (m_doc.root)
        collect(*m_doc.root);
    return std::move(m_functions);
}

// Document pre-order, as bindingsInOrder() numbers the bindings.
void VelMorlNativeCodeGenerator::collect(const VelMorlObject &object)
{
    std::map<std::string, Type, std::less<>> declared;
    for (const VelMorlMember &member : object.members) {
        if (member.kind != VelMorlMemberKind::Property || member.type.isList || member.type.segments.size() != 1)
            continue;
        const std::string &type = member.type.segments[0];
        if (type == "real" || type == "double" || type == "int")
            declared[member.name] = Type::Number;
        else if (type == "bool")
            declared[member.name] = Type::Bool;
    }
    for (const VelMorlMember &member : object.members) {
        if (member.binding) {
            if (member.binding->isScript()) {
                m_declared = declared;
                m_functions.push_back(function(*member.binding));
            }
            for (const auto &value : member.binding->objects)
                collect(*value);
        }
        if (member.object)
            collect(*member.object);
    }
}

std::optional<VelMorlNativeFunction> VelMorlNativeCodeGenerator::function(const VelMorlBinding &binding)
{
    if (binding.isHandler || binding.kind != VelMorlValueKind::Expression || !compilable(binding.expr))
        return std::nullopt;
    m_statics.clear();
    const Code code = expression(binding.expr);
    if (code.interpreted)
        return std::nullopt;
    VelMorlNativeFunction function;
    function.body = m_statics;
    switch (code.type) {
    case Type::Bool:
        function.returnType = "Bool";
        function.body += "    *static_cast<bool *>(result) = " + code.text + ";\n";
        break;
    case Type::Value:
        function.returnType = "Variant";
        function.body += "    velMorlNativeStore(*ctx, result, " + code.text + ");\n";
        break;
    default:
        function.returnType = "Double";
        function.body += "    *static_cast<double *>(result) = " + as(Type::Number, code.text, code.type) + ";\n";
        break;
    }
    return function;
}

// Assignments and functions need the interpreter's frames and assignment sites: such bindings stay with it.
bool VelMorlNativeCodeGenerator::compilable(VelMorlNodeId expr) const
{
    return !anyNode(m_doc, expr, [](const VelMorlExpr &e) {
        return e.kind == E::Function || e.kind == E::Assign || e.kind == E::Update;
    });
}

// Whether evaluating the expression twice is the same as evaluating it once: it only reads.
bool VelMorlNativeCodeGenerator::readsOnly(VelMorlNodeId expr) const
{
    return !anyNode(m_doc, expr, [](const VelMorlExpr &e) { return e.kind == E::Call || e.kind == E::Object; });
}

VelMorlNativeCodeGenerator::Type VelMorlNativeCodeGenerator::common(Type a, Type b)
{
    if (a == b)
        return a;
    return isNumeric(a) && isNumeric(b) ? Type::Number : Type::Value;
}

std::string VelMorlNativeCodeGenerator::cppType(Type type)
{
    switch (type) {
    case Type::Number: return "double";
    case Type::Int32: return "std::int32_t";
    case Type::UInt32: return "std::uint32_t";
    case Type::Bool: return "bool";
    case Type::Value: break;
    }
    return "VelMorlValue";
}

// text, of type from, as a value of type to (Number, Bool or Value), through the shared conversions.
std::string VelMorlNativeCodeGenerator::as(Type to, const std::string &text, Type from)
{
    if (to == from)
        return text;
    if (to == Type::Value)
        return from == Type::Bool ? "VelMorlValue(bool(" + text + "))" : "VelMorlValue(double(" + text + "))";
    if (to == Type::Number) {
        if (from == Type::Bool)
            return "velMorlToNumber(VelMorlValue(bool(" + text + ")))";
        return from == Type::Value ? "velMorlToNumber(" + text + ")" : "double(" + text + ")";
    }
    return from == Type::Value ? "velMorlToBoolean(" + text + ")"
                               : "velMorlToBoolean(VelMorlValue(double(" + text + ")))";
}

VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::interpreted(VelMorlNodeId node) const
{
    return {"velMorlNativeEvaluate(*ctx, " + id(node) + ")", Type::Value, true};
}

VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::expression(VelMorlNodeId node)
{
    const VelMorlExpr &e = m_doc.expr(node);
    switch (e.kind) {
    case E::Number:
    case E::String:
    case E::Boolean:
    case E::Null: return literal(e);
    case E::Identifier: return name(node, e);
    case E::Array: return array(node, e);
    case E::Member: return member(node, e);
    case E::Index: return index(node, e);
    case E::Call: return call(node, e);
    case E::Unary: return unary(e);
    case E::Binary:
    case E::Logical: return chain(node);
    case E::Conditional: return conditional(e);
    case E::Sequence: return sequence(e);
    case E::Cast: {
        const Code operand = expression(e.a);
        return {"velMorlNativeCast(*ctx, " + id(node) + ", " + as(Type::Value, operand.text, operand.type) + ")",
                Type::Value};
    }
    default: return interpreted(node);
    }
}

VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::name(VelMorlNodeId node, const VelMorlExpr &e) const
{
    const auto declared = m_declared.find(m_doc.string(e.str));
    if (declared == m_declared.end())
        return {"velMorlNativeName(*ctx, " + id(node) + ")", Type::Value};
    if (declared->second == Type::Bool)
        return {"velMorlNativeBoolean(*ctx, " + id(node) + ")", Type::Bool};
    return {"velMorlNativeNumber(*ctx, " + id(node) + ")", Type::Number};
}

VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::literal(const VelMorlExpr &e)
{
    switch (e.kind) {
    case E::Number: return {number(e.number), Type::Number};
    case E::Boolean: return {e.boolean ? "true" : "false", Type::Bool};
    case E::String: {
        const std::string name = "s" + std::to_string(e.str);
        const std::string declaration =
            "    static const VelMorlValue " + name + "(" + stringLiteral(m_doc.string(e.str)) + ");\n";
        if (m_statics.find(declaration) == std::string::npos)
            m_statics += declaration;
        return {name, Type::Value};
    }
    default: return {"VelMorlValue::null()", Type::Value};
    }
}

// The elements in order, each also after an error (the interpreter goes on to the end), into a new array. An
// array of nothing but parts that the interpreter evaluates is its own as a whole: one call instead of many.
VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::array(VelMorlNodeId node, const VelMorlExpr &e)
{
    const auto items = m_doc.items(e.list);
    if (items.empty())
        return {"VelMorlValue::fromArray({})", Type::Value};
    // Named after the node: the arrays of elements that are arrays are made in lambdas inside this one.
    const std::string elements = "e" + id(node);
    std::string text = "[&]() -> VelMorlValue {\n"
                       "        std::vector<VelMorlValue> " +
                       elements +
                       ";\n"
                       "        " +
                       elements + ".reserve(" + std::to_string(items.size()) + ");\n";
    bool ownPart = false;
    for (const VelMorlNodeId item : items) {
        const Code code = expression(item);
        ownPart = ownPart || !code.interpreted;
        text += "        " + elements + ".push_back(" + as(Type::Value, code.text, code.type) + ");\n";
    }
    if (!ownPart)
        return interpreted(node);
    return {text + "        return VelMorlValue::fromArray(std::move(" + elements + "));\n    }()", Type::Value};
}

// The interpreter settles a member by the document's names first, then reads its object; an object that
// has the property is read here, anything else is the interpreter's.
VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::member(VelMorlNodeId node, const VelMorlExpr &e)
{
    if (!readsOnly(e.a))
        return interpreted(node);
    const Code base = expression(e.a);
    return {"[&]() -> VelMorlValue {\n"
            "        VelMorlValue v;\n"
            "        if (velMorlNativeResolvedMember(*ctx, " +
                id(node) +
                ", v))\n"
                "            return v;\n"
                "        return velMorlNativeMember(*ctx, " +
                id(node) + ", " + as(Type::Value, base.text, base.type) +
                ");\n"
                "    }()",
            Type::Value};
}

// a[b]: base and key read in the interpreter's order; an object's property named by the key is read here, anything
// else (arrays, strings, missing names) is the interpreter's, which evaluates base and key again: both must only
// read.
VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::index(VelMorlNodeId node, const VelMorlExpr &e)
{
    if (!readsOnly(e.a) || !readsOnly(e.b))
        return interpreted(node);
    const Code base = expression(e.a);
    const Code key = expression(e.b);
    return {"[&]() -> VelMorlValue {\n"
            "        const VelMorlValue base = " +
                as(Type::Value, base.text, base.type) +
                ";\n"
                "        const VelMorlValue key = " +
                as(Type::Value, key.text, key.type) +
                ";\n"
                "        return velMorlNativeIndex(*ctx, " +
                id(node) +
                ", base, key);\n"
                "    }()",
            Type::Value};
}

// Math.f(...): when the callee is the built-in, its arguments are evaluated in order and passed as
// numbers; a pending error gives undefined, as it makes the interpreter skip the call.
VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::call(VelMorlNodeId node, const VelMorlExpr &e)
{
    const VelMorlExpr &callee = m_doc.expr(e.a);
    if (callee.kind != E::Member)
        return interpreted(node);
    if (m_doc.expr(callee.a).kind != E::Identifier || m_doc.string(m_doc.expr(callee.a).str) != "Math")
        return methodCall(node, e);
    const MathFunction *math = mathFunction(m_doc.string(callee.str));
    if (!math)
        return interpreted(node);
    const auto args = m_doc.items(e.list);
    const std::string function = "f" + id(node);
    m_statics += "    static VelMorlCallable *const " + function + " = velMorlMathFunction(\"" +
                 std::string(math->name) + "\");\n";
    std::string text = "[&]() -> VelMorlValue {\n"
                       "        if (!velMorlNativeIsCallable(*ctx, " +
                       id(e.a) + ", " + function +
                       "))\n"
                       "            return velMorlNativeEvaluate(*ctx, " +
                       id(node) + ");\n";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Code arg = expression(args[i]);
        text += "        const double a" + std::to_string(i) + " = " + as(Type::Number, arg.text, arg.type) + ";\n";
    }
    text += "        if (ctx->hasError())\n"
            "            return VelMorlValue();\n";
    const auto argument = [&](std::size_t i) {
        return i < args.size() ? "a" + std::to_string(i) : std::string("std::numeric_limits<double>::quiet_NaN()");
    };
    std::string result;
    if (math->arity == 1) {
        result = std::string(math->function) + "(" + argument(0) + ")";
    } else if (math->arity == 2) {
        result = std::string(math->function) + "(" + argument(0) + ", " + argument(1) + ")";
    } else if (args.empty()) {
        result = std::string(math->function) + "(std::span<const double>())";
    } else {
        text += "        const double all[] = {";
        for (std::size_t i = 0; i < args.size(); ++i)
            text += (i ? ", a" : "a") + std::to_string(i);
        text += "};\n";
        result = std::string(math->function) + "(std::span<const double>(all))";
    }
    return {text + "        return VelMorlValue(" + result + ");\n    }()", Type::Value};
}

// object.name(...), where the document's names leave the member to run time: the object is evaluated, then
// (unless an error is pending) the arguments in order, and the method is called with them as values, which it
// converts to its parameter types. Any other callee (a function that a document declares, a property holding
// a function, a value that is no object) is the interpreter's; the object expression only reads, so that the
// interpreter evaluating it again sees what it would have seen.
VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::methodCall(VelMorlNodeId node, const VelMorlExpr &e)
{
    const VelMorlExpr &callee = m_doc.expr(e.a);
    if (!readsOnly(callee.a))
        return interpreted(node);
    const auto args = m_doc.items(e.list);
    const std::string method = stringLiteral(m_doc.string(callee.str));
    const Code base = expression(callee.a);
    std::string text = "[&]() -> VelMorlValue {\n"
                       "        if (!velMorlNativeIsMemberCall(*ctx, " +
                       id(e.a) +
                       "))\n"
                       "            return velMorlNativeEvaluate(*ctx, " +
                       id(node) +
                       ");\n"
                       "        const VelMorlValue base = " +
                       as(Type::Value, base.text, base.type) +
                       ";\n"
                       "        if (ctx->hasError())\n"
                       "            return VelMorlValue();\n"
                       "        if (!velMorlNativeHasMethod(base, " +
                       method + ", " + std::to_string(args.size()) +
                       "))\n"
                       "            return velMorlNativeEvaluate(*ctx, " +
                       id(node) + ");\n";
    std::string list;
    if (!args.empty()) {
        // A braced list is evaluated in order.
        text += "        const VelMorlValue args[] = {\n";
        for (const VelMorlNodeId arg : args) {
            const Code code = expression(arg);
            text += "            " + as(Type::Value, code.text, code.type) + ",\n";
        }
        text += "        };\n"
                "        if (ctx->hasError())\n"
                "            return VelMorlValue();\n";
        list = "args";
    } else {
        list = "std::span<const VelMorlValue>()";
    }
    return {text + "        return ctx->callMethod(base.object(), " + method + ", " + list + ");\n    }()",
            Type::Value};
}

VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::unary(const VelMorlExpr &e)
{
    const Code a = expression(e.a);
    switch (e.op) {
    case Op::Not: return {"(!" + as(Type::Bool, a.text, a.type) + ")", Type::Bool};
    case Op::Negate: return {"(-" + as(Type::Number, a.text, a.type) + ")", Type::Number};
    case Op::Plus: return {as(Type::Number, a.text, a.type), Type::Number};
    default: break;
    }
    const OperationForm form = operationForm(e.op);
    const bool onNumbers = form.onNumbers != Result::None && (isNumeric(a.type) || a.type == Type::Bool);
    const Type from = onNumbers ? Type::Number : Type::Value;
    return called(std::string(operationName(e.op)) + "(" + as(from, a.text, a.type) + ")",
                  int(onNumbers ? form.onNumbers : form.onValues));
}

// A call of an operator's function, typed by what it gives.
VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::called(const std::string &call, int result)
{
    switch (Result(result)) {
    case Result::Number: return {call, Type::Number};
    case Result::Int32: return {call, Type::Int32};
    case Result::UInt32: return {call, Type::UInt32};
    case Result::Bool: return {call, Type::Bool};
    case Result::Value: return {call, Type::Value};
    case Result::Boxed:
    case Result::None: break;
    }
    return {"VelMorlValue(" + call + ")", Type::Value};
}

// An operator chain's links in turn, each over the value of the one before, held in a local: the generated
// code nests no deeper for a longer chain.
VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::chain(VelMorlNodeId node)
{
    std::vector<VelMorlNodeId> links;
    m_doc.chainLinks(node, links);
    Code left = expression(m_doc.expr(links.front()).a);
    if (links.size() == 1)
        return link(links.front(), std::move(left));
    std::string locals, name;
    for (const VelMorlNodeId id : links) {
        const Code value = link(id, std::move(left));
        // The interpreter evaluates such a link with the links before it: they are not evaluated here as well.
        if (value.interpreted) {
            if (id == node)
                return value;
            locals.clear();
        }
        name = "c" + std::to_string(id);
        locals += "        auto " + name + " = " + value.text + ";\n";
        // Each link reads the one before once: a value moves on rather than being copied.
        left = {"std::move(" + name + ")", value.type};
    }
    return {"[&]() {\n" + locals + "        return " + name + ";\n    }()", left.type};
}

VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::link(VelMorlNodeId node, Code left)
{
    const VelMorlExpr &e = m_doc.expr(node);
    return e.kind == E::Logical ? logical(e, left) : binary(node, e, left);
}

// Both operands are evaluated, left first, before the operator applies (also after an error). Operands that
// are numbers, booleans or 32-bit integers stay unboxed where the operator treats them as numbers.
VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::binary(VelMorlNodeId node, const VelMorlExpr &e,
                                                                    const Code &a)
{
    const OperationForm form = operationForm(e.op);
    if (form.onValues == Result::None)
        return interpreted(node);
    const Code b = expression(e.b);
    const std::string l = "l" + id(node), r = "r" + id(node);
    const bool numbers = (isNumeric(a.type) || a.type == Type::Bool) && (isNumeric(b.type) || b.type == Type::Bool);
    const auto num = [&](const std::string &name, const Code &c) { return as(Type::Number, name, c.type); };
    const auto val = [&](const std::string &name, const Code &c) { return as(Type::Value, name, c.type); };
    const auto both = [&](const char *function) {
        return std::string(function) + "(" + num(l, a) + ", " + num(r, b) + ")";
    };
    const auto values = [&](const char *function) {
        return std::string(function) + "(" + val(l, a) + ", " + val(r, b) + ")";
    };
    const auto infix = [&](const char *op) { return num(l, a) + " " + op + " " + num(r, b); };
    const auto compare = [&](const char *op, const char *function) { return numbers ? infix(op) : values(function); };

    const std::string_view function = operationName(e.op);
    const std::string text(velMorlOpInfo(e.op).text);
    std::string result;
    Type type = Type::Number;
    switch (e.op) {
    case Op::Add:
        result = numbers ? infix("+") : values("velMorlAdd");
        type = numbers ? Type::Number : Type::Value;
        break;
    case Op::Sub:
    case Op::Mul:
    case Op::Div: result = infix(text.c_str()); break;
    case Op::Less:
    case Op::Greater:
    case Op::LessEqual:
    case Op::GreaterEqual:
        result = compare(text.c_str(), std::string(function).c_str());
        type = Type::Bool;
        break;
    case Op::Equal:
    case Op::NotEqual:
        // A boolean compares as its number.
        result = compare("==", "velMorlLooseEquals");
        type = Type::Bool;
        break;
    case Op::StrictEqual:
    case Op::StrictNotEqual:
        type = Type::Bool;
        if (a.type == Type::Bool && b.type == Type::Bool)
            result = l + " == " + r;
        else if (isNumeric(a.type) && isNumeric(b.type))
            result = infix("==");
        else if ((a.type == Type::Bool && isNumeric(b.type)) || (isNumeric(a.type) && b.type == Type::Bool))
            result = "false"; // a boolean is never strictly equal to a number
        else
            result = values("velMorlStrictEquals");
        break;
    default: {
        // Any other operator calls its function, on numbers where it takes them.
        const bool onNumbers = numbers && form.onNumbers != Result::None;
        const std::string name(function);
        const Code call = called(onNumbers ? both(name.c_str()) : values(name.c_str()),
                                 int(onNumbers ? form.onNumbers : form.onValues));
        result = call.text;
        type = call.type;
        break;
    }
    }
    if (e.op == Op::NotEqual || e.op == Op::StrictNotEqual)
        result = "!(" + result + ")";
    return {"[&]() -> " + cppType(type) +
                " {\n"
                "        [[maybe_unused]] const auto " +
                l + " = " + a.text +
                ";\n"
                "        [[maybe_unused]] const auto " +
                r + " = " + b.text +
                ";\n"
                "        return " +
                result +
                ";\n"
                "    }()",
            type};
}

// && and || give one of their operands: unboxed when both have the same kind of number or are booleans.
VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::logical(const VelMorlExpr &e, const Code &a)
{
    // Only a value can be null or undefined: otherwise the right side is never evaluated.
    if (e.op == Op::Coalesce && a.type != Type::Value)
        return a;
    const Code b = expression(e.b);
    if (e.op == Op::Coalesce) {
        return {"[&]() -> VelMorlValue {\n"
                "        const VelMorlValue left = " +
                    a.text +
                    ";\n"
                    "        return left.isNullOrUndefined() ? " +
                    as(Type::Value, b.text, b.type) +
                    " : left;\n"
                    "    }()",
                Type::Value};
    }
    const Type type = common(a.type, b.type);
    const std::string left = as(type, "left", a.type), right = as(type, b.text, b.type);
    return {"[&]() -> " + cppType(type) +
                " {\n"
                "        const auto left = " +
                a.text +
                ";\n"
                "        return " +
                as(Type::Bool, "left", a.type) + " ? " +
                (e.op == Op::And ? right + " : " + left : left + " : " + right) +
                ";\n"
                "    }()",
            type};
}

VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::conditional(const VelMorlExpr &e)
{
    const Code test = expression(e.a);
    const Code yes = expression(e.b);
    const Code no = expression(e.c);
    const Type type = common(yes.type, no.type);
    return {"(" + as(Type::Bool, test.text, test.type) + " ? " + as(type, yes.text, yes.type) + " : " +
                as(type, no.text, no.type) + ")",
            type};
}

VelMorlNativeCodeGenerator::Code VelMorlNativeCodeGenerator::sequence(const VelMorlExpr &e)
{
    const auto items = m_doc.items(e.list);
    std::string text;
    Code last;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Code item = expression(items[i]);
        if (i + 1 < items.size())
            text += "        static_cast<void>(" + item.text + ");\n";
        else
            last = std::move(item);
    }
    return {"[&]() -> " + cppType(last.type) + " {\n" + text + "        return " + last.text + ";\n    }()", last.type};
}
