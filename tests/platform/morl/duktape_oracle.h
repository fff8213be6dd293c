#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <velk/morl/value.h>

struct duk_hthread;

// An independent script engine that the engine's value semantics are checked against.
class DuktapeOracle
{
public:
    DuktapeOracle();
    ~DuktapeOracle();
    DuktapeOracle(const DuktapeOracle &) = delete;
    DuktapeOracle &operator=(const DuktapeOracle &) = delete;

    // The expression's result as describe() shows a value ("error:..." when it throws).
    std::string evaluate(const std::string &expression);
    // Many expressions in one script, for speed.
    std::vector<std::string> evaluate(const std::vector<std::string> &expressions);
    // function (script source of a function expression) applied to numbers.
    double call(const std::string &function, std::span<const double> args);
    double toNumber(std::string_view text);
    std::string numberToString(double d);
    std::int32_t toInt32(double d);
    std::uint32_t toUInt32(double d);

private:
    duk_hthread *m_ctx;
    std::map<std::string, std::string> m_functions; // source -> global name
};

// "typeof:String(value)", negative zero written "-0" so that the sign of a zero result shows, and each UTF-16
// code unit of the text outside printable ASCII written \uXXXX.
std::string describe(const VelMorlValue &value);
// The same description of a number.
std::string describeNumber(double d);
