/*
 * Measures what VelObject costs in four areas: emitting a signal with no receiver, a plain
 * function or a lambda connected; creating and destroying parented objects; and reading or writing
 * a property by metacall, by meta property and by name. VelBenchObject gives these runs one int
 * property whose setter goes through velUpdateProperty. Connections, indexes and initial values
 * are set up ahead of the loops wherever the setup is not itself being timed. Comparing
 * neighbouring benchmarks then isolates one step, such as the name lookup or the connection.
 */
#include <benchmark/benchmark.h>

#include <velk/metaobject_builder.h>
#include <velk/object.h>
#include <velk/property_update.h>

namespace {

// A class with one notifying property, as the controls' style object has them.
class VelBenchObject : public VelObject
{
    VEL_OBJECT(VelBenchObject)
public:
    using VelObject::VelObject;
    int value() const { return m_value; }
    void setValue(int value) { velUpdateProperty(this, ValueChanged, m_value, value); }

private:
// One list feeds both the enum and the signals() call of the meta object, so signal numbers and
// meta-object entries keep the same order. Add a signal here and both follow.
#define VEL_BENCH_OBJECT_SIGNALS(X) X(ValueChanged, valueChanged)
    enum Signal { VEL_BENCH_OBJECT_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    int m_value = 0;
};

} // namespace

const VelMetaObject VelBenchObject::staticMetaObject =
    VelMetaObjectBuilder<VelBenchObject>("VelBenchObject", &VelObject::staticMetaObject)
        .signals({VEL_BENCH_OBJECT_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("value", &VelBenchObject::value, &VelBenchObject::setValue, "valueChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelBenchObject, VelObject)

namespace {

// data must point to a long that outlives the connection; the signal's arguments are ignored.
void countCall(void *data, void **) { ++*static_cast<long *>(data); }

int valueChanged() { return VelBenchObject::staticMetaObject.indexOfSignal("valueChanged"); }

void BM_EmitNoReceiver(benchmark::State &state)
{
    VelBenchObject object;
    // Counting up from 1 while the property starts at 0 makes each write differ from the value
    // held, so no iteration sets an unchanged value.
    int i = 0;
    for (auto _ : state)
        object.setValue(++i);
}
BENCHMARK(BM_EmitNoReceiver);

void BM_EmitSlotFunction(benchmark::State &state)
{
    VelBenchObject object;
    long calls = 0;
    VelObject::connect(&object, valueChanged(), &countCall, &calls);
    int i = 0;
    for (auto _ : state)
        object.setValue(++i);
    // The count is handed to the library so that the receiver's increments have an observable use.
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EmitSlotFunction);

void BM_EmitStdFunction(benchmark::State &state)
{
    VelBenchObject object;
    long calls = 0;
    VelObject::connect(&object, valueChanged(), nullptr, [&calls](void **) { ++calls; });
    int i = 0;
    for (auto _ : state)
        object.setValue(++i);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EmitStdFunction);

void BM_CreateDestroyWithParent(benchmark::State &state)
{
    // The parent lives through the whole loop, so an iteration includes joining its children and
    // leaving them, and the parent is back to none before the next.
    VelObject parent;
    for (auto _ : state)
        delete new VelObject(&parent);
}
BENCHMARK(BM_CreateDestroyWithParent);

void BM_CreateDestroySubclassWithParent(benchmark::State &state)
{
    VelObject parent;
    for (auto _ : state)
        delete new VelBenchObject(&parent);
}
BENCHMARK(BM_CreateDestroySubclassWithParent);

void BM_CreateDestroyConnectedWithParent(benchmark::State &state)
{
    VelObject parent;
    long calls = 0;
    for (auto _ : state) {
        auto *object = new VelBenchObject(&parent);
        // Made and ended within the iteration: the difference from
        // BM_CreateDestroySubclassWithParent is the connection, plus the signal lookup that
        // valueChanged() repeats each time.
        VelObject::connect(object, valueChanged(), &countCall, &calls, &parent);
        delete object;
    }
}
BENCHMARK(BM_CreateDestroyConnectedWithParent);

void BM_ReadPropertyMetacall(benchmark::State &state)
{
    VelBenchObject object;
    object.setValue(42);
    VelObject *asObject = &object;
    // Looked up once, so the loop times the metacall alone; BM_ReadPropertyByName includes the
    // lookup by name.
    const int index = VelBenchObject::staticMetaObject.indexOfProperty("value");
    int value = 0;
    // The metacall takes untyped pointers: slot 0 is where a read stores the int, and where a
    // write in BM_WritePropertyMetacall takes it from.
    void *args[] = {&value};
    for (auto _ : state) {
        asObject->velk_metacall(VelMetaCall::ReadProperty, index, args);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadPropertyMetacall);

void BM_ReadPropertyVariant(benchmark::State &state)
{
    VelBenchObject object;
    object.setValue(42);
    const VelMetaProperty &property =
        VelBenchObject::staticMetaObject.property(VelBenchObject::staticMetaObject.indexOfProperty("value"));
    for (auto _ : state)
        benchmark::DoNotOptimize(property.read(&object));
}
BENCHMARK(BM_ReadPropertyVariant);

void BM_ReadPropertyByName(benchmark::State &state)
{
    VelBenchObject object;
    object.setValue(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(object.property("value"));
}
BENCHMARK(BM_ReadPropertyByName);

void BM_WritePropertyMetacall(benchmark::State &state)
{
    VelBenchObject object;
    VelObject *asObject = &object;
    const int index = VelBenchObject::staticMetaObject.indexOfProperty("value");
    int value = 0;
    void *args[] = {&value};
    for (auto _ : state) {
        // Changes the int that args[0] already points to, so the array needs no rebuilding.
        ++value;
        asObject->velk_metacall(VelMetaCall::WriteProperty, index, args);
    }
}
BENCHMARK(BM_WritePropertyMetacall);

} // namespace
