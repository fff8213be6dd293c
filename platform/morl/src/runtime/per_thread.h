#pragma once

// Threading model. An engine, the objects it creates and everything they set off (bindings, handlers, timers,
// creations) run on the thread that made the engine; engines on other threads run apart from it. So the state
// the runtime keeps outside the objects is per thread, with no locks: the side tables keyed by an object's
// address (attached objects, explicit locations, bindings of attached and group objects, interceptors), the
// nesting depths of evaluations, handlers and calls, the interpreter's budget of steps, and the storage that
// nested uses take in turn. The core's pool of connection records is per thread too. Only registries that libraries fill as they load (types,
// modules, meta-types, resources, compiled-unit hooks, engine initialisers, loaded plugins) are the process's,
// with the core's services that lock (the message log, the font caches).

// The calling thread's instance of T, made on first use and freed as the thread ends. Each user names a type of
// its own, as the instance is found by its type. In the initial thread-local block, read without a call: the
// library is loaded with the program. An object destroyed after its thread's instances (by a later static
// destructor) gets an empty one, which then lives as long as the process.
template <typename T>
class VelMorlPerThread
{
public:
    static T &get()
    {
        T *instance = s_instance;
        return instance ? *instance : make();
    }

private:
    struct Release
    {
        Release() = default;
        Release(const Release &) = delete;
        Release &operator=(const Release &) = delete;
        ~Release()
        {
            s_released = true;
            delete s_instance;
            s_instance = nullptr;
        }
        void arm() {}
    };

    [[gnu::noinline]] static T &make()
    {
        s_instance = new T();
        if (!s_released)
            s_release.arm(); // registers its release with the thread
        return *s_instance;
    }

    [[gnu::tls_model("initial-exec")]] static inline thread_local T *s_instance = nullptr;
    [[gnu::tls_model("initial-exec")]] static inline thread_local bool s_released = false;
    static inline thread_local Release s_release;
};
