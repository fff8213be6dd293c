/*
 * Calls a method through its description: signals go to activate(), the rest to their stored
 * invoker.
 */
#include <velk/metaobject.h>

bool VelMetaMethod::invoke(VelObject *object, void **args) const
{
    if (!isValid() || !object)
        return false;
    if (m_type == Signal) {
        VelMetaObject::activate(object, m_index, args);
        return true;
    }
    if (!m_invoker)
        return false;
    m_invoker(object, args);
    return true;
}
