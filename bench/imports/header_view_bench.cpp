// A table of 1,000 by 1,000 cells with the Estrel HorizontalHeaderView above it and the VerticalHeaderView
// beside it, both synchronised with it: one iteration scrolls the table by one page right and one page down
// (back to the start at the end), so that every cell in view and every header cell takes another cell, reused
// from the pools, with the bindings that read their values. The counter `made` tells the cells made while
// scrolling, 0 once the views are full.

#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/skiv/table_view.h>

namespace {

constexpr std::string_view tableDocument = R"(import VelkSkiv
import VelkSkiv.Controls.Estrel

Item {
    width: 900; height: 700
    HorizontalHeaderView { objectName: "columns"; x: 100; syncView: table }
    VerticalHeaderView { objectName: "rows"; y: 100; syncView: table }
    TableView {
        id: table
        objectName: "table"
        x: 100; y: 100; width: 800; height: 600
        model: TableModel { rowCount: 1000; columnCount: 1000 }
        delegate: Rectangle {
            required property int row
            required property int column
            implicitWidth: 100; implicitHeight: 40
            color: (row + column) % 2 ? "white" : "lightgray"
        }
    }
}
)";

VelSkivTableView *viewNamed(VelObject *root, const std::string &name)
{
    for (VelObject *child : root->children())
        if (child->objectName() == name)
            return velobject_cast<VelSkivTableView>(child);
    return nullptr;
}

void BM_TableWithHeadersScrolledByAPage(benchmark::State &state)
{
    VelMorlEngine engine({VELK_IMPORTS_DIR});
    VelMorlComponent component(&engine, std::string(tableDocument), VelUrl("file:///bench/Table.morl"));
    std::unique_ptr<VelObject> root(component.isError() ? nullptr : component.create());
    VelSkivItem::flushPolish();
    VelSkivTableView *table = root ? viewNamed(root.get(), "table") : nullptr;
    VelSkivTableView *columns = root ? viewNamed(root.get(), "columns") : nullptr;
    VelSkivTableView *rows = root ? viewNamed(root.get(), "rows") : nullptr;
    if (!table || !columns || !rows) {
        for (const std::string &error : component.errorStrings())
            std::fprintf(stderr, "%s\n", error.c_str());
        state.SkipWithError("the table did not load");
        return;
    }
    const auto scroll = [&] {
        const double x = table->contentX() + table->width(), y = table->contentY() + table->height();
        table->setContentX(x + table->width() > table->contentWidth() ? 0 : x);
        table->setContentY(y + table->height() > table->contentHeight() ? 0 : y);
        VelSkivItem::flushPolish();
    };
    // Two rounds fill the pools and measure the spans they pass.
    scroll();
    scroll();
    const int before = table->createdCellCount() + columns->createdCellCount() + rows->createdCellCount();
    for (auto _ : state)
        scroll();
    const int after = table->createdCellCount() + columns->createdCellCount() + rows->createdCellCount();
    state.counters["made"] = double(after - before);
    state.counters["cellsInView"] = double(table->contentItem()->childItems().size());
}
BENCHMARK(BM_TableWithHeadersScrolledByAPage);

} // namespace
