#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <velk/object.h>
#include <velk/morl/binding_context.h>
#include <velk/morl/value.h>

#include "analysis/script_unit.h"
#include "runtime/property_assignment.h"

class VelMorlDependencyCapture;
struct VelMorlContext;

// The local slots of one run of a function or block, and the frame of the function around it.
struct VelMorlFrame
{
    std::vector<VelMorlValue> slots;
    std::shared_ptr<VelMorlFrame> parent;
};

// A function of a document as a value: a function expression (closing over the frame it was made in), or a
// member function taken from its object. Owned by the object it runs on.
class VelMorlScriptFunction : public VelMorlCallable
{
public:
    VelMorlScriptFunction(VelMorlDocumentType *document, std::uint32_t function, VelObject *scope,
                          std::shared_ptr<VelMorlContext> context, std::shared_ptr<VelMorlFrame> parent);
    Kind kind() const override { return Kind::Document; }
    std::string_view name() const override;
    VelMorlValue call(const VelMorlValue &thisValue, std::span<const VelMorlValue> args) override;
    // The call, with the reads recorded in capture; a failure becomes the caller's pending error, or is warned
    // when there is no caller.
    VelMorlValue invoke(std::span<const VelMorlValue> args, VelMorlDependencyCapture *capture,
                        VelMorlBindingContext *caller);
    // Whether it is the function of the document in that context, closing over that frame.
    bool is(const VelMorlDocumentType *document, std::uint32_t function, const VelMorlContext *context,
            const VelMorlFrame *parent) const
    {
        return m_document == document && m_function == function && m_context.get() == context &&
               m_parent.get() == parent;
    }

private:
    VelMorlDocumentType *m_document;
    std::uint32_t m_function;
    VelPointer<VelObject> m_scope;
    std::shared_ptr<VelMorlContext> m_context;
    std::shared_ptr<VelMorlFrame> m_parent;
};

// Runs script over the syntax tree with its names resolved, every operation through the shared value
// operations and every read through the binding context.
class VelMorlInterpreter
{
public:
    VelMorlInterpreter(VelMorlBindingContext &context, const VelMorlScriptUnit &unit, const VelMorlAssignSite &site,
                       VelMorlDependencyCapture *capture);

    // A binding's value, or a handler's run: the expression's value, or what the block returns (undefined
    // when it returns nothing). args fill the code's first slots (a handler's signal arguments); a handler
    // whose expression is a function calls it with them.
    VelMorlValue runCode(VelMorlNodeId expr, VelMorlNodeId block, VelMorlCodeFrame frame,
                         std::span<const VelMorlValue> args, bool handler);
    // Calls a function of the unit.
    VelMorlValue call(std::uint32_t function, std::span<const VelMorlValue> args, std::shared_ptr<VelMorlFrame> parent);

private:
    // While an interpreter is the outermost, the budget of steps it and those it starts share is its own; once
    // it and its frames are gone, cycles of arrays they let go of are collected.
    struct Evaluation
    {
        Evaluation()
        {
            if (depth++ == 0)
                steps = 0;
        }
        ~Evaluation()
        {
            if (--depth == 0)
                VelMorlValue::collectCycles();
        }
        Evaluation(const Evaluation &) = delete;
        Evaluation &operator=(const Evaluation &) = delete;

        // Per thread, as engines on other threads evaluate apart (see runtime/per_thread.h).
        [[gnu::tls_model("initial-exec")]] static inline thread_local int depth = 0;
        [[gnu::tls_model("initial-exec")]] static inline thread_local std::uint64_t steps = 0;
    };
    enum class Flow { Normal, Return, Break, Continue };
    struct Reference
    {
        enum class Kind { None, Local, Property, Array } kind = Kind::None;
        VelMorlValue *slot = nullptr;
        VelObject *object = nullptr;
        const VelMetaProperty *property = nullptr;
        std::string field;
        VelMorlValue array;
        std::size_t index = 0;
    };

    VelMorlValue eval(VelMorlNodeId id);
    VelMorlValue identifier(VelMorlNodeId id);
    VelMorlValue member(VelMorlNodeId id);
    VelMorlValue memberOf(const VelMorlValue &base, std::string_view name, const VelMorlResolvedName &resolved);
    VelMorlValue index(VelMorlNodeId id);
    VelMorlValue callExpression(VelMorlNodeId id);
    VelMorlValue callValue(const VelMorlValue &callee, std::span<const VelMorlValue> args);
    VelMorlValue callMember(const VelMorlValue &base, std::string_view name, std::span<const VelMorlValue> args,
                            VelMorlLocation loc);
    // Calls a method of the object; an argument it refuses is warned at loc.
    VelMorlValue invokeMethod(VelObject *object, int method, std::span<const VelMorlValue> args, VelMorlLocation loc);
    VelMorlValue callDocumentFunction(VelObject *object, VelMorlDocumentType *document, int node,
                                      std::uint32_t function, std::span<const VelMorlValue> args);
    VelMorlValue unary(const VelMorlExpr &e);
    VelMorlValue chain(const VelMorlExpr &top);
    VelMorlValue longChain(const VelMorlExpr &top);
    VelMorlValue link(const VelMorlExpr &e, const VelMorlValue &left);
    VelMorlValue assign(const VelMorlExpr &e);
    VelMorlValue update(const VelMorlExpr &e);
    VelMorlValue closure(std::uint32_t function);
    Reference reference(VelMorlNodeId id);
    VelMorlValue read(const Reference &ref);
    void write(const Reference &ref, const VelMorlValue &value);
    Flow exec(VelMorlNodeId id);
    VelMorlValue &local(const VelMorlResolvedName &resolved);
    VelMorlValue stringValue(std::uint32_t id) const;
    VelMorlValue scriptError(std::string message);
    // Takes a step from the evaluation's budget: false once it is spent.
    static bool spendStep();

    Evaluation m_evaluation; // first, so that it ends last
    VelMorlBindingContext &m_ctx;
    const VelMorlScriptUnit &m_unit;
    const VelMorlDocument &m_ast;
    VelMorlAssignSite m_site;
    VelMorlDependencyCapture *m_capture;
    std::shared_ptr<VelMorlFrame> m_frame;
    VelMorlValue m_returnValue;
};

// Assigns as script does: the property's binding is removed first; read-only properties refuse.
bool velMorlScriptAssign(VelObject *target, const VelMetaProperty &property, std::string_view field,
                         const VelMorlValue &value, const VelMorlAssignSite &site, std::string &error);
