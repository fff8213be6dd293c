#pragma once

#include <vector>

#include <velk/global.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/item.h>

// What sits in a window's overlay and sees the input around it (an open popup, a drawer waiting at its edge).
class VEL_EXPORT VelSkivOverlayClient
{
public:
    virtual ~VelSkivOverlayClient();

    // A press or a release at a point of the scene whose innermost item is target (null over nothing but the
    // overlay); true when it ends here, so that nothing below sees it. A press taken makes the client hold it:
    // the moves and the release that follow go to overlayDrag() and overlayRelease().
    virtual bool overlayPointer(VelSkivInputEvent::Kind kind, VelSkivItem *target, VelSkivPoint scenePosition) = 0;
    virtual void overlayDrag(VelSkivPoint scenePosition);
    virtual void overlayRelease(VelSkivPoint scenePosition);
    // A key for the window; true when taken.
    virtual bool overlayKey(int key);
};

// The layer of a window above its content item: it holds the items of open popups and their dimmers, sized to
// the window, and sees presses, releases and keys before the items below do (VelSkivInputSimulator asks it).
// It is a root item of the window's own, so that it takes no part in the content's layout or focus chain; it
// holds nothing under the pointer but its children.
class VEL_EXPORT VelSkivOverlay : public VelSkivItem
{
    VEL_OBJECT(VelSkivOverlay)

public:
    explicit VelSkivOverlay(VelSkivItem *parent = nullptr);
    ~VelSkivOverlay() override;

    // The overlay of the window an item is in, or null (also while the window has made none).
    static VelSkivOverlay *of(const VelSkivItem *item);

    // A client joins on top of those that are there (it is asked first); joining again moves it there.
    void addClient(VelSkivOverlayClient *client);
    void removeClient(VelSkivOverlayClient *client);
    bool hasClients() const { return !m_clients.empty(); }
    // The overlay that gained a client last and still has clients: where a key goes while no item has focus.
    static VelSkivOverlay *latestWatching();

    // Offers a press or a release to the clients, the top one first, until one takes it; true when taken.
    bool filterPointer(VelSkivInputEvent::Kind kind, VelSkivItem *target, VelSkivPoint scenePosition);
    bool filterKey(int key);

    bool contains(VelSkivPoint point) const override;

protected:
    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;

private:
    std::vector<VelSkivOverlayClient *> m_clients; // bottom first
    VelSkivOverlayClient *m_grabber = nullptr;     // the client holding the press
};
