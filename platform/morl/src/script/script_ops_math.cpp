// The Math object as the interpreter calls it: built-in callables over the inline number functions.

#include <velk/morl/script_ops_math.h>

#include <array>
#include <limits>
#include <numbers>
#include <type_traits>
#include <vector>

#include <velk/morl/script_ops.h>
#include <velk/morl/value.h>

// The fold starts at 0, so an empty list gives 0 and a single x gives its absolute value; for 3,
// 4, 12 the running result goes 3, 5, 13.
double velMorlMathHypot(std::span<const double> xs)
{
    // hypot(inf, NaN) is inf, so folding keeps "any infinity wins over NaN".
    double r = 0;
    for (double x : xs)
        r = std::hypot(r, x);
    return r;
}

namespace {

// Each constructor sets one of the three function pointers and leaves the others null; call()
// picks its path by the one that is set.
class MathBuiltin final : public VelMorlCallable
{
public:
    using Unary = double (*)(double);
    using Binary = double (*)(double, double);
    using Variadic = double (*)(std::span<const double>);

    constexpr MathBuiltin(std::string_view name, Unary f) : m_name(name), m_unary(f) {}
    constexpr MathBuiltin(std::string_view name, Binary f) : m_name(name), m_binary(f) {}
    constexpr MathBuiltin(std::string_view name, Variadic f) : m_name(name), m_variadic(f) {}

    Kind kind() const override { return Kind::Builtin; }
    std::string_view name() const override { return m_name; }

    VelMorlValue call(const VelMorlValue &, std::span<const VelMorlValue> args) override
    {
        // For the one- and two-argument functions a missing argument counts as NaN, and surplus
        // arguments are not read.
        auto arg = [&](std::size_t i) {
            return i < args.size() ? velMorlToNumber(args[i]) : std::numeric_limits<double>::quiet_NaN();
        };
        if (m_unary)
            return m_unary(arg(0));
        if (m_binary)
            return m_binary(arg(0), arg(1));
        // Bindings pass a handful of terms: keep them off the heap.
        std::array<double, 16> small;
        std::vector<double> large(args.size() > small.size() ? args.size() : 0);
        // Sixteen arguments still fit in small; seventeen make large non-empty and all of them go
        // there. The array starts uninitialised, so the loop below has to fill every element that
        // the span hands on.
        std::span<double> numbers =
            large.empty() ? std::span<double>(small.data(), args.size()) : std::span<double>(large);
        for (std::size_t i = 0; i < args.size(); ++i)
            numbers[i] = velMorlToNumber(args[i]);
        return m_variadic(numbers);
    }

private:
    // A view, not a copy: the text must outlive the object, as the string literals made by the
    // table's macro do.
    std::string_view m_name;
    Unary m_unary = nullptr;
    Binary m_binary = nullptr;
    Variadic m_variadic = nullptr;
};

// The exact pointer type lets the table's static_cast choose among overloads of a function; an
// arity other than 1 or 2 means a span of arguments.
template <int Arity>
using MathSignature = std::conditional_t<Arity == 1, MathBuiltin::Unary,
                                         std::conditional_t<Arity == 2, MathBuiltin::Binary, MathBuiltin::Variadic>>;

MathBuiltin mathFunctions[] = {
#define VEL_MORL_MATH_BUILTIN(name, function, arity) {#name, static_cast<MathSignature<arity>>(function)},
    VEL_MORL_MATH_FUNCTIONS(VEL_MORL_MATH_BUILTIN)
#undef VEL_MORL_MATH_BUILTIN
};

struct MathConstant
{
    std::string_view name;
    double value;
};
constexpr MathConstant mathConstants[] = {
    {"E", std::numbers::e},
    {"LN10", std::numbers::ln10},
    {"LN2", std::numbers::ln2},
    {"LOG10E", std::numbers::log10e},
    {"LOG2E", std::numbers::log2e},
    {"PI", std::numbers::pi},
    {"SQRT1_2", std::numbers::sqrt2 / 2},
    {"SQRT2", std::numbers::sqrt2},
};

} // namespace

// The result points into a static table, so the caller must not delete it; an unknown name gives
// null, and case matters.
VelMorlCallable *velMorlMathFunction(std::string_view name)
{
    for (MathBuiltin &f : mathFunctions)
        if (f.name() == name)
            return &f;
    return nullptr;
}

std::optional<double> velMorlMathConstant(std::string_view name)
{
    for (const MathConstant &c : mathConstants)
        if (c.name == name)
            return c.value;
    return std::nullopt;
}
