#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/morl/ast.h>

// The native function of one binding: the body of `void f(VelMorlBindingContext *ctx, void *result)` and the
// return type its table entry announces ("Double", "Bool" or "Variant", the VelMetaType enumerator).
struct VelMorlNativeFunction
{
    std::string body;
    std::string returnType;
};

// Translates binding expressions into C++ over the shared value operations and the native calling
// interface, in the interpreter's order of evaluation. Names and members are read through the engine's
// resolution of the document; a name that the binding's own object declares with a number or boolean type
// (which the engine resolves to that property before anything else) is read unboxed. Methods of objects
// (`Color.transparent(c, 0.5)`, `child.twice(x)`) are called through the calling interface. Parts that have
// no translation of their own (calls by a plain name, names unknown to Math, indexing, array literals, `in`,
// `instanceof`) are evaluated by the interpreter in place. A binding that is a handler or a statement block, that assigns or
// declares a function, or that would be left to the interpreter as a whole, gets no native function.
class VelMorlNativeCodeGenerator
{
public:
    explicit VelMorlNativeCodeGenerator(const VelMorlDocument &document) : m_doc(document) {}

    // The native function of each binding, by binding index (VelMorlDocument::bindingsInOrder()).
    std::vector<std::optional<VelMorlNativeFunction>> generate();

private:
    enum class Type { Number, Int32, UInt32, Bool, Value };
    struct Code
    {
        std::string text;
        Type type = Type::Value;
        bool interpreted = false; // the whole expression is the interpreter's
    };

    void collect(const VelMorlObject &object);
    std::optional<VelMorlNativeFunction> function(const VelMorlBinding &binding);
    bool compilable(VelMorlNodeId expr) const;
    bool readsOnly(VelMorlNodeId expr) const;
    Code expression(VelMorlNodeId id);
    Code interpreted(VelMorlNodeId id) const;
    Code literal(const VelMorlExpr &e);
    Code name(VelMorlNodeId id, const VelMorlExpr &e) const;
    Code member(VelMorlNodeId id, const VelMorlExpr &e);
    Code index(VelMorlNodeId id, const VelMorlExpr &e);
    Code call(VelMorlNodeId id, const VelMorlExpr &e);
    Code methodCall(VelMorlNodeId id, const VelMorlExpr &e);
    Code unary(const VelMorlExpr &e);
    static Code called(const std::string &call, int result);
    Code chain(VelMorlNodeId id);
    Code link(VelMorlNodeId id, Code left);
    Code binary(VelMorlNodeId id, const VelMorlExpr &e, const Code &a);
    Code logical(const VelMorlExpr &e, const Code &a);
    Code conditional(const VelMorlExpr &e);
    Code sequence(const VelMorlExpr &e);

    static bool isNumeric(Type type) { return type != Type::Bool && type != Type::Value; }
    static Type common(Type a, Type b);
    static std::string cppType(Type type);
    static std::string as(Type type, const std::string &text, Type from);

    const VelMorlDocument &m_doc;
    std::vector<std::optional<VelMorlNativeFunction>> m_functions;
    std::map<std::string, Type, std::less<>> m_declared; // of the object whose bindings are being translated
    std::string m_statics;                               // the function's call-site caches and constants
};
