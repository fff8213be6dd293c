#pragma once

#include <string>

#include <velk/object.h>
#include <velk/skiv/header_model.h>
#include <velk/skiv/table_view.h>

// The base of the header view templates: a table view of one row of column headers (or one column of row
// headers) that follows its `syncView` along the table's columns (rows). Until a model is assigned it shows
// the header of the sync view's model, one cell per section with the section's header value (its number
// where the model has none) as the cells' `display` role; `textRole` names the role the cells show.
//
// The extent across comes from the cells alone: before any has loaded it is 0.
class VEL_EXPORT VelSkivHeaderView : public VelSkivTableView
{
    VEL_OBJECT(VelSkivHeaderView)

public:
    ~VelSkivHeaderView() override;

    std::string textRole() const { return m_textRole; }
    void setTextRole(const std::string &role);

protected:
    explicit VelSkivHeaderView(VelSkivTableModel::Orientation orientation, VelSkivItem *parent);

    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_HEADER_VIEW_SIGNALS(X) X(TextRoleChanged, textRoleChanged)
    enum Signal { VEL_SKIV_HEADER_VIEW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    // The sync view or its model changed: the header model follows, and serves while no model is assigned.
    void followSyncModel();

    VelSkivHeaderModel *m_headerModel;
    VelConnection m_syncConnection;
    VelConnection m_syncModelConnection;
    std::string m_textRole = "display";
};
