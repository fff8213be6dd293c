/*
 * Turns a script value into the text it is printed as. One recursive walk switches on the value's
 * type and appends to a single string, handing strings, colours and variants to the shared text
 * helpers in their print form. The walk carries a stack of the arrays it is currently inside,
 * which is what ends it on an array that holds itself.
 */
#include <velk/morl/value_print_form.h>

#include <algorithm>
#include <cmath>

#include <velk/object.h>
#include <velk/morl/script_ops.h>

#include "script/value_text.h"

using Type = VelMorlValue::Type;

namespace {

void appendPrintForm(std::string &out, const VelMorlValue &v, const VelMorlObjectNamer &namer,
                     std::vector<const std::vector<VelMorlValue> *> &arrays)
{
    switch (v.type()) {
    case Type::Undefined: out += "undefined"; break;
    case Type::Null: out += "null"; break;
    case Type::Bool: out += v.boolean() ? "true" : "false"; break;
    case Type::Number:
        // -0 compares equal to 0, so only the sign bit tells the two apart.
        if (v.number() == 0 && std::signbit(v.number()))
            out += "-0";
        else
            velMorlAppendNumber(out, v.number());
        break;
    case Type::String: VelMorlValuePrivate::appendJsonQuoted(out, v.string()); break;
    case Type::Object: {
        // With no namer there is no id to show, so the bare class name stands for the object.
        if (!namer) {
            out += v.object()->effectiveMetaObject()->className();
            break;
        }
        VelMorlObjectLabel label = namer(*v.object());
        out += label.typeName;
        if (!label.id.empty()) {
            out += '#';
            out += label.id;
        }
        break;
    }
    case Type::Function:
        out += "function";
        if (!v.callable()->name().empty()) {
            out += ' ';
            out += v.callable()->name();
        }
        break;
    case Type::Array: {
        const auto &items = v.array();
        // The search covers only arrays still open, so an array held twice side by side prints in
        // full both times, while one that holds just itself prints as `[[...]]`.
        if (std::find(arrays.begin(), arrays.end(), &items) != arrays.end() ||
            arrays.size() >= VelMorlValuePrivate::maxArrayNesting) {
            out += "[...]";
            break;
        }
        arrays.push_back(&items);
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i)
                out += ',';
            appendPrintForm(out, items[i], namer, arrays);
        }
        out += ']';
        // Must match the push above, or a later sibling would be taken for a cycle.
        arrays.pop_back();
        break;
    }
    case Type::Variant:
        VelMorlValuePrivate::appendVariantText(out, v.variant(), VelMorlValuePrivate::VariantTextForm::Print);
        break;
    case Type::Color:
        VelMorlValuePrivate::appendColorText(out, v.color(), VelMorlValuePrivate::VariantTextForm::Print);
        break;
    }
}

} // namespace

std::string velMorlPrintForm(const VelMorlValue &value, const VelMorlObjectNamer &namer)
{
    std::string out;
    std::vector<const std::vector<VelMorlValue> *> arrays;
    appendPrintForm(out, value, namer, arrays);
    return out;
}
