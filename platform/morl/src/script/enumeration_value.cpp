/*
 * Converts script values to enumeration values and checks a method's arguments by the same
 * conversion before a call, with an empty optional for no conversion or no problem.
 */
#include "script/enumeration_value.h"

#include <velk/metaobject.h>
#include <velk/morl/script_ops.h>
#include <velk/morl/value_print_form.h>

std::optional<int> velMorlEnumerationValue(const VelMorlValue &value, const VelMetaEnum *enumeration)
{
    // ToInt32 drops the fraction, so 2.9 gives 2, and true gives 1.
    if (value.isNumber() || value.isBool())
        return velMorlToInt32(velMorlToNumber(value));
    if (value.isString() && enumeration) {
        bool ok = false;
        const int key = enumeration->keyToValue(value.string(), &ok);
        if (ok)
            return key;
    }
    return std::nullopt;
}

std::optional<std::string> velMorlEnumerationArgumentProblem(const VelMetaMethod &method,
                                                             std::span<const VelMorlValue> args)
{
    for (int i = 0; i < method.parameterCount(); ++i) {
        if (!method.isEnumerationParameter(i))
            continue;
        const bool given = std::size_t(i) < args.size();
        // No enumeration is passed, so a string is refused here even if it spells a key. Arguments
        // beyond the parameters are not looked at.
        if (given && velMorlEnumerationValue(args[std::size_t(i)], nullptr))
            continue;
        const std::string &name = method.parameterNames()[std::size_t(i)];
        // Counted from 1 for the reader: a missing first argument reads "argument 1 (none given)".
        return "Could not convert argument " + std::to_string(i + 1) + " (" +
               (given ? velMorlPrintForm(args[std::size_t(i)]) : std::string("none given")) + ") of method '" +
               method.name() + "': parameter " + (name.empty() ? "" : "'" + name + "' ") + "takes an enumeration value";
    }
    return std::nullopt;
}
