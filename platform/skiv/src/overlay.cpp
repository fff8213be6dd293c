/*
 * Offers pointer and key input to registered clients, the latest added first, until one takes it.
 * A client that takes a press in filterPointer() becomes the grabber and gets the moves and the
 * release that reach the overlay afterwards. Clients are held as plain pointers, so each must call
 * removeClient() before it is destroyed.
 */
#include <velk/skiv/overlay.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/skiv/window.h>

VelSkivOverlayClient::~VelSkivOverlayClient() = default;

void VelSkivOverlayClient::overlayDrag(VelSkivPoint) {}

void VelSkivOverlayClient::overlayRelease(VelSkivPoint) {}

bool VelSkivOverlayClient::overlayKey(int) { return false; }

const VelMetaObject VelSkivOverlay::staticMetaObject =
    VelMetaObjectBuilder<VelSkivOverlay>("VelSkivOverlay", &VelSkivItem::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivOverlay, VelSkivItem)

namespace {

// The overlay that gained a client last; the guarded pointer reads null once that overlay is
// destroyed.
VelPointer<VelSkivOverlay> latest;

} // namespace

VelSkivOverlay::VelSkivOverlay(VelSkivItem *parent) : VelSkivItem(parent) {}

VelSkivOverlay::~VelSkivOverlay() = default;

VelSkivOverlay *VelSkivOverlay::of(const VelSkivItem *item)
{
    VelSkivWindow *window = item ? item->window() : nullptr;
    return window ? window->existingOverlay() : nullptr;
}

void VelSkivOverlay::addClient(VelSkivOverlayClient *client)
{
    // Removing first avoids duplicates and moves a client added again to the end, where it is
    // asked first. It also ends that client's grab.
    removeClient(client);
    m_clients.push_back(client);
    // Set after removeClient(), which may have just reset it for an emptied list.
    latest = this;
}

void VelSkivOverlay::removeClient(VelSkivOverlayClient *client)
{
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
    if (m_grabber == client)
        m_grabber = nullptr;
    if (m_clients.empty() && latest.data() == this)
        latest = nullptr;
}

VelSkivOverlay *VelSkivOverlay::latestWatching() { return latest.data(); }

bool VelSkivOverlay::filterPointer(VelSkivInputEvent::Kind kind, VelSkivItem *target, VelSkivPoint scenePosition)
{
    // A client may close, and so leave, while it is asked: ask those of a copy that are still there.
    const std::vector<VelSkivOverlayClient *> clients(m_clients);
    for (auto it = clients.rbegin(); it != clients.rend(); ++it) {
        // Only the pointer value is compared, so a client that left is not dereferenced.
        if (std::find(m_clients.begin(), m_clients.end(), *it) == m_clients.end())
            continue;
        if ((*it)->overlayPointer(kind, target, scenePosition)) {
            // The client may have removed itself while taking the press; the press still counts as
            // taken, but nobody grabs it.
            if (kind == VelSkivInputEvent::MousePress)
                m_grabber = std::find(m_clients.begin(), m_clients.end(), *it) != m_clients.end() ? *it : nullptr;
            return true;
        }
    }
    return false;
}

bool VelSkivOverlay::filterKey(int key)
{
    const std::vector<VelSkivOverlayClient *> clients(m_clients);
    for (auto it = clients.rbegin(); it != clients.rend(); ++it)
        if (std::find(m_clients.begin(), m_clients.end(), *it) != m_clients.end() && (*it)->overlayKey(key))
            return true;
    return false;
}

// No point counts as inside the overlay.
bool VelSkivOverlay::contains(VelSkivPoint) const { return false; }

// The overlay holds a press only for the client that took it, through filterPointer().
void VelSkivOverlay::mousePressEvent(VelSkivInputEvent *event) { event->ignore(); }

void VelSkivOverlay::mouseMoveEvent(VelSkivInputEvent *event)
{
    if (m_grabber)
        m_grabber->overlayDrag(event->scenePosition());
}

void VelSkivOverlay::mouseReleaseEvent(VelSkivInputEvent *event)
{
    if (VelSkivOverlayClient *grabber = m_grabber) {
        // Cleared before the call, because the handler may remove the client or start something
        // new.
        m_grabber = nullptr;
        grabber->overlayRelease(event->scenePosition());
    }
}

// A lost grab is dropped without an overlayRelease() call.
void VelSkivOverlay::mouseUngrabEvent(VelSkivInputEvent *) { m_grabber = nullptr; }
