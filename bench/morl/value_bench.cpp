// Costs of the script operations on the paths bindings take most: number arithmetic, a conditional, the
// maximum of sums (implicit sizes), each as generated code calls them (typed) and as the interpreter does
// (values, Math through its callable).

#include <array>

#include <benchmark/benchmark.h>

#include <velk/morl/script_ops.h>
#include <velk/morl/script_ops_math.h>

namespace {

void addTwoNumbers(benchmark::State &state)
{
    VelMorlValue a = 12.5, b = 7.25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        VelMorlValue sum = velMorlAdd(a, b);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(addTwoNumbers);

void addNumberAndString(benchmark::State &state)
{
    VelMorlValue a = 12.5, b = "px";
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        VelMorlValue sum = velMorlAdd(a, b);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(addNumberAndString);

// pressed ? accent : background, the condition a Bool value
void ternary(benchmark::State &state)
{
    VelMorlValue pressed = true, accent = 1.0, background = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pressed);
        VelMorlValue result = velMorlToBoolean(pressed) ? accent : background;
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(ternary);

// width > height ? width : height, on values
void ternaryWithComparison(benchmark::State &state)
{
    VelMorlValue width = 120.0, height = 40.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(width);
        VelMorlValue result = velMorlGreaterThan(width, height) ? width : height;
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(ternaryWithComparison);

// Math.max(a + b, c + d, e + f, g + h) with the operands known to be numbers
void mathMaxOfFourSumsTyped(benchmark::State &state)
{
    std::array<double, 8> x = {10, 2, 30, 4, 5, 60, 7, 8};
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        double r = velMorlMathMax({x[0] + x[1], x[2] + x[3], x[4] + x[5], x[6] + x[7]});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(mathMaxOfFourSumsTyped);

// The same on values, through the Math.max callable
void mathMaxOfFourSumsValues(benchmark::State &state)
{
    std::array<VelMorlValue, 8> x = {10.0, 2.0, 30.0, 4.0, 5.0, 60.0, 7.0, 8.0};
    VelMorlCallable *max = velMorlMathFunction("max");
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        std::array<VelMorlValue, 4> sums = {velMorlAdd(x[0], x[1]), velMorlAdd(x[2], x[3]), velMorlAdd(x[4], x[5]),
                                            velMorlAdd(x[6], x[7])};
        VelMorlValue r = max->call(VelMorlValue(), sums);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(mathMaxOfFourSumsValues);

void numberToString(benchmark::State &state)
{
    double d = 0.1 + 0.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d);
        std::string s = velMorlNumberToString(d);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(numberToString);

} // namespace
