#pragma once

#include <memory>
#include <string>

#include <velk/controls/part_size.h>
#include <velk/controls/popup.h>

// The dialog template (`Dialog`): a popup with a `header` above its content and a `footer` below it, each as wide
// as the dialog at its implicit height, `spacing` away from the content; a part that is hidden or has no height
// takes no room. The implicit header and footer sizes are those parts' implicit sizes while they show, as
// VelSkivPartSize counts them, else 0.
//
// `standardButtons` go to the dialog button box in the footer (else in the header), which the dialog also tells
// its position; that box's accepted and rejected accept and reject the dialog. done(result) sets `result`, closes
// the dialog and emits `accepted` for Accepted and `rejected` for Rejected; accept() and reject() are done()
// with those results.
class VEL_EXPORT VelSkivDialog : public VelSkivPopup
{
    VEL_OBJECT(VelSkivDialog)

public:
    enum StandardCode { Rejected, Accepted };

    explicit VelSkivDialog(VelObject *parent = nullptr);
    ~VelSkivDialog() override;

    const std::string &title() const { return m_title; }
    void setTitle(const std::string &title);
    VelSkivItem *header() const { return m_header; }
    void setHeader(VelSkivItem *header);
    VelSkivItem *footer() const { return m_footer; }
    void setFooter(VelSkivItem *footer);
    int standardButtons() const { return m_standardButtons; }
    void setStandardButtons(int buttons);
    int result() const { return m_result; }
    void setResult(int result);
    double implicitHeaderWidth() const { return m_headerSize.width(); }
    double implicitHeaderHeight() const { return m_headerSize.height(); }
    double implicitFooterWidth() const { return m_footerSize.width(); }
    double implicitFooterHeight() const { return m_footerSize.height(); }

    void accept() { done(Accepted); }
    void reject() { done(Rejected); }
    void done(int result);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_DIALOG_SIGNALS(X)                              \
    X(TitleChanged, titleChanged)                               \
    X(HeaderChanged, headerChanged)                             \
    X(FooterChanged, footerChanged)                             \
    X(StandardButtonsChanged, standardButtonsChanged)           \
    X(ResultChanged, resultChanged)                             \
    X(ImplicitHeaderWidthChanged, implicitHeaderWidthChanged)   \
    X(ImplicitHeaderHeightChanged, implicitHeaderHeightChanged) \
    X(ImplicitFooterWidthChanged, implicitFooterWidthChanged)   \
    X(ImplicitFooterHeightChanged, implicitFooterHeightChanged) \
    X(WasAccepted, accepted)                                    \
    X(WasRejected, rejected)
    enum Signal { VEL_SKIV_DIALOG_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void layoutContent() override;

private:
    class Parts;

    void replace(VelSkivItem *&slot, VelSkivItem *item, int signal);
    void partChanged();
    void partDestroyed(VelSkivItem *part);
    void updatePartSizes();
    void handOutStandardButtons();
    // The room a part takes above or below the content.
    double partTerm(double height) const { return height > 0 ? height + spacing() : 0; }

    std::unique_ptr<Parts> m_parts;
    std::string m_title;
    VelSkivItem *m_header = nullptr;
    VelSkivItem *m_footer = nullptr;
    VelSkivPartSize m_headerSize;
    VelSkivPartSize m_footerSize;
    VelConnection m_boxSignals[2];
    int m_standardButtons = 0;
    int m_result = Rejected;
};
