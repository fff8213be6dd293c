#include "duktape_oracle.h"

#include <cmath>

#include <duktape.h>

#include <velk/morl/script_ops.h>

DuktapeOracle::DuktapeOracle() : m_ctx(duk_create_heap_default()) {}

DuktapeOracle::~DuktapeOracle()
{
    duk_destroy_heap(m_ctx);
}

std::string DuktapeOracle::evaluate(const std::string &expression)
{
    return evaluate(std::vector<std::string>{expression}).front();
}

std::vector<std::string> DuktapeOracle::evaluate(const std::vector<std::string> &expressions)
{
    // Each expression in a function of its own, so that one that throws spoils only its own result.
    std::string source = "(function () { function d(f) { try { var r = f(); } catch (e) { return 'error:' + e; } "
                         "return typeof r + ':' + (r === 0 && 1 / r < 0 ? '-0' : String(r)); } return [";
    for (const std::string &expression : expressions)
        source += "d(function () { return (" + expression + "); }),";
    source += "].join('\\u0001'); })()";
    std::vector<std::string> results;
    if (duk_peval_string(m_ctx, source.c_str()) != 0) {
        results.assign(expressions.size(), "error:" + std::string(duk_safe_to_string(m_ctx, -1)));
    } else {
        std::string_view all = duk_get_string(m_ctx, -1);
        for (std::size_t start = 0;;) {
            std::size_t end = all.find('\x01', start);
            results.emplace_back(all.substr(start, end - start));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }
    duk_pop(m_ctx);
    return results;
}

double DuktapeOracle::call(const std::string &function, std::span<const double> args)
{
    auto [it, added] = m_functions.try_emplace(function, "f" + std::to_string(m_functions.size()));
    if (added) {
        duk_peval_string(m_ctx, ("(" + function + ")").c_str());
        duk_put_global_string(m_ctx, it->second.c_str());
    }
    duk_get_global_string(m_ctx, it->second.c_str());
    for (double a : args)
        duk_push_number(m_ctx, a);
    duk_pcall(m_ctx, duk_idx_t(args.size()));
    double result = duk_get_number(m_ctx, -1);
    duk_pop(m_ctx);
    return result;
}

double DuktapeOracle::toNumber(std::string_view text)
{
    duk_push_lstring(m_ctx, text.data(), text.size());
    double result = duk_to_number(m_ctx, -1);
    duk_pop(m_ctx);
    return result;
}

std::string DuktapeOracle::numberToString(double d)
{
    duk_push_number(m_ctx, d);
    std::string result = duk_to_string(m_ctx, -1);
    duk_pop(m_ctx);
    return result;
}

std::int32_t DuktapeOracle::toInt32(double d)
{
    duk_push_number(m_ctx, d);
    std::int32_t result = duk_to_int32(m_ctx, -1);
    duk_pop(m_ctx);
    return result;
}

std::uint32_t DuktapeOracle::toUInt32(double d)
{
    duk_push_number(m_ctx, d);
    std::uint32_t result = duk_to_uint32(m_ctx, -1);
    duk_pop(m_ctx);
    return result;
}

std::string describe(const VelMorlValue &value)
{
    if (value.isNumber())
        return describeNumber(value.number());
    return std::string(velMorlTypeof(value)) + ":" + velMorlToString(value);
}

std::string describeNumber(double d)
{
    return "number:" + (d == 0 && std::signbit(d) ? std::string("-0") : velMorlNumberToString(d));
}
