// The process-wide plugin object behind velk_plugin_instance.

#include <velk/object.h>
#include <velk/morl/plugin_export.h>

#include "estrel_style_plugin.h"

namespace {

// A weak reference: reads as empty once the engine or the application deleted the object. Plain data, so that
// it needs no initialiser at load; its clean-up is registered on first use.
struct WeakInstance
{
    VelkSharedPointer::ExternalRefCountData *refCount = nullptr;
    VelObject *object = nullptr;

    bool isLive() const { return refCount && refCount->strongref.load(std::memory_order_relaxed); }
    void release()
    {
        if (refCount)
            refCount->deref();
        refCount = nullptr;
        object = nullptr;
    }
};

WeakInstance instance;

// Releases the reference-count record at unload; the plugin object itself is not the library's to delete.
struct InstanceCleanup
{
    ~InstanceCleanup() { instance.release(); }
};

} // namespace

VEL_PLUGIN_EXPORT VelObject *velk_plugin_instance()
{
    // The guard of a function-local static registers the clean-up exactly once.
    static InstanceCleanup cleanup;
    if (!instance.isLive()) {
        instance.release();
        instance.object = new VelkSkivControls2EstrelStylePlugin;
        instance.refCount = VelkSharedPointer::ExternalRefCountData::getAndRef(instance.object);
    }
    return instance.isLive() ? instance.object : nullptr;
}
