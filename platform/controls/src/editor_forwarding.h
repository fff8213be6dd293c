#pragma once

class VelEvent;
class VelSkivItem;

// Hands event to editor, the content item an editable control types into, while the control is editable and has
// one; otherwise ignores it, leaving it to the items above.
void velSkivForwardToEditor(bool editable, VelSkivItem *editor, VelEvent *event);
