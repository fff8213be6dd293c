/*
 * Evaluates script text and converts numbers in one Duktape heap that lives as long as the object,
 * and renders the engine's values in the same textual form, so that both sides compare as strings.
 * evaluate() builds one script whose results return as a single joined string; call() and the
 * conversions work directly on the value stack and leave it at the height they found it. Functions
 * given to call() stay compiled as globals of that heap.
 */
#include "duktape_oracle.h"

#include <cmath>
#include <cstdio>

#include <duktape.h>

#include <velk/morl/script_ops.h>

DuktapeOracle::DuktapeOracle() : m_ctx(duk_create_heap_default()) {}

DuktapeOracle::~DuktapeOracle() { duk_destroy_heap(m_ctx); }

std::string DuktapeOracle::evaluate(const std::string &expression)
{
    return evaluate(std::vector<std::string>{expression}).front();
}

std::vector<std::string> DuktapeOracle::evaluate(const std::vector<std::string> &expressions)
{
    // Each expression in a function of its own, so that one that throws spoils only its own result.
    std::string source = "(function () { function esc(s) { return s.replace(/[^\\x20-\\x7e]/g, function (c) { "
                         "return '\\\\u' + ('000' + c.charCodeAt(0).toString(16)).slice(-4); }); } "
                         "function d(f) { try { var r = f(); } catch (e) { return 'error:' + e; } "
                         "return typeof r + ':' + (r === 0 && 1 / r < 0 ? '-0' : esc(String(r))); } return [";
    for (const std::string &expression : expressions)
        source += "d(function () { return (" + expression + "); }),";
    source += "].join('\\u0001'); })()";
    std::vector<std::string> results;
    // A syntax error in one expression stops the whole script from compiling, so d() never runs
    // and each expression gets the same error text.
    if (duk_peval_string(m_ctx, source.c_str()) != 0) {
        results.assign(expressions.size(), "error:" + std::string(duk_safe_to_string(m_ctx, -1)));
    } else {
        std::string_view all = duk_get_string(m_ctx, -1);
        for (std::size_t start = 0;;) {
            // For "number:1", U+0001, "number:2", end is 8 and the next start 9; then end is npos
            // and substr clamps to the rest.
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
    // The size is read before the insertion, so the first function becomes f0 and the next f1; a
    // known source keeps its earlier name.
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

namespace {

// Text as its UTF-16 code units, each outside printable ASCII as \uXXXX: the engine's UTF-8 (lone surrogates in
// their three-byte form) and the oracle's strings then compare unit by unit.
std::string escapedUnits(std::string_view text)
{
    std::string out;
    const auto escape = [&](unsigned unit) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", unit);
        out += buffer;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        const std::size_t length = byte(0) < 0x80 ? 1 : byte(0) < 0xE0 ? 2 : byte(0) < 0xF0 ? 3 : 4;
        if (i + length > text.size())
            return out + "<cut UTF-8>";
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        unsigned cp = length == 1 ? byte(0) : byte(0) & (0x3Fu >> (length - 1));
        for (std::size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (byte(k) & 0x3Fu);
        if (cp >= 0x10000) {
            escape(0xD800 + ((cp - 0x10000) >> 10));
            escape(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else if (cp < 0x20 || cp > 0x7E) {
            escape(cp);
        } else {
            out += char(cp);
        }
        i += length;
    }
    return out;
}

} // namespace

std::string describe(const VelMorlValue &value)
{
    if (value.isNumber())
        return describeNumber(value.number());
    return std::string(velMorlTypeof(value)) + ":" + escapedUnits(velMorlToString(value));
}

std::string describeNumber(double d)
{
    return "number:" + (d == 0 && std::signbit(d) ? std::string("-0") : velMorlNumberToString(d));
}
