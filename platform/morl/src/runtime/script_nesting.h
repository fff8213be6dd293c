#pragma once

// How deeply script runs nest on the thread (see per_thread.h): function calls, and handlers run because other
// script, or their own, emitted their signal. Bounded as a script engine bounds its stack, with its error. Once a
// handler is refused for the depth, the runs in progress finish without starting other handlers, so that a
// handler that sets itself off more than once ends with the one error rather than trying every branch.
class VelMorlScriptNesting
{
public:
    static constexpr int limit = 200;
    static constexpr const char *exceededMessage = "RangeError: Maximum call stack size exceeded";

    VelMorlScriptNesting() { ++s_depth; }
    ~VelMorlScriptNesting()
    {
        if (--s_depth == 0)
            s_refusingHandlers = false;
    }
    VelMorlScriptNesting(const VelMorlScriptNesting &) = delete;
    VelMorlScriptNesting &operator=(const VelMorlScriptNesting &) = delete;

    bool exceeded() const { return s_depth > limit; }
    // Whether a handler may run at this depth; the first refusal is the caller's to report.
    enum class Handler { Run, RefuseFirst, Refuse };
    Handler admitHandler() const
    {
        if (s_refusingHandlers)
            return Handler::Refuse;
        if (!exceeded())
            return Handler::Run;
        s_refusingHandlers = true;
        return Handler::RefuseFirst;
    }

private:
    [[gnu::tls_model("initial-exec")]] static inline thread_local int s_depth = 0;
    [[gnu::tls_model("initial-exec")]] static inline thread_local bool s_refusingHandlers = false;
};
