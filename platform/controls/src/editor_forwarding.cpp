#include "editor_forwarding.h"

#include <velk/skiv/item.h>

void velSkivForwardToEditor(bool editable, VelSkivItem *editor, VelEvent *event)
{
    if (editable && editor)
        editor->event(event);
    else
        event->ignore();
}
