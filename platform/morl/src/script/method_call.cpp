/*
 * Finds a method by name and argument count, then calls it through an array of untyped pointers.
 * The arguments are first converted into variants, which hold the memory those pointers aim at;
 * slot 0 of the array takes the return value, which is then turned into a script value.
 */
#include "script/method_call.h"

#include <array>
#include <utility>
#include <vector>

#include <velk/metaobject.h>
#include <velk/object.h>

#include "script/enumeration_value.h"

int velMorlFindMethod(const VelMetaObject *metaObject, std::string_view name, std::size_t argumentCount)
{
    int first = -1;
    // Runs from the highest index down, so among methods that fit equally well the one with the
    // highest index wins.
    for (int i = metaObject->methodCount() - 1; i >= 0; --i) {
        const VelMetaMethod &method = metaObject->method(i);
        if (method.name() != name)
            continue;
        if (std::size_t(method.parameterCount()) == argumentCount)
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

VelMorlValue velMorlInvokeMethod(VelObject *object, int methodIndex, std::span<const VelMorlValue> args,
                                 std::string &error, std::string *warning)
{
    const VelMetaMethod &method = object->effectiveMetaObject()->method(methodIndex);
    if (!method.isValid()) {
        error = "TypeError: not a method";
        return {};
    }
    if (method.hasEnumerationParameters()) {
        if (std::optional<std::string> problem = velMorlEnumerationArgumentProblem(method, args)) {
            (warning ? *warning : error) = std::move(*problem);
            return {};
        }
    }
    const std::vector<int> &types = method.parameterTypes();
    // Room on the stack for the usual few arguments; a longer list goes to the heap.
    constexpr std::size_t stackArguments = 4;
    std::array<VelVariant, stackArguments> stackStorage;
    // One slot more than the arguments: with three parameters, slot 0 is for the result and slots
    // 1 to 3 are for the arguments.
    std::array<void *, stackArguments + 1> stackArgv{};
    std::vector<VelVariant> heapStorage;
    std::vector<void *> heapArgv;
    VelVariant *storage = stackStorage.data();
    void **argv = stackArgv.data();
    if (types.size() > stackArguments) {
        // Sized in one go before any address is taken, as later growth would move the variants
        // that argv points to.
        heapStorage.resize(types.size());
        heapArgv.assign(types.size() + 1, nullptr);
        storage = heapStorage.data();
        argv = heapArgv.data();
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int type = types[i];
        if (i < args.size()) {
            bool ok = true;
            storage[i] = args[i].toVariant(type, &ok);
            if (!ok) {
                error = "TypeError: Passing incompatible arguments to " + method.name();
                return {};
            }
        } else if (type != VelMetaType::Variant) {
            storage[i] = VelVariant(VelMetaType(type), nullptr);
        }
        // A Variant parameter gets the address of the variant itself, any other type the address
        // of the value inside it.
        argv[i + 1] = type == VelMetaType::Variant ? static_cast<void *>(&storage[i]) : storage[i].data();
    }
    const int returnType = method.returnType();
    VelVariant result;
    // For a void or unknown return type slot 0 stays null and result stays an empty variant.
    if (returnType == VelMetaType::Variant)
        argv[0] = &result;
    else if (returnType != VelMetaType::Void && returnType != VelMetaType::UnknownType) {
        result = VelVariant(VelMetaType(returnType), nullptr);
        argv[0] = result.data();
    }
    if (!method.invoke(object, argv)) {
        error = "TypeError: cannot call " + method.name();
        return {};
    }
    return VelMorlValue::fromVariant(std::move(result));
}
