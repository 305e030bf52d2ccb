/*
 * Holds one fixed table that answers every question about a capability: its wire name, who serves
 * it and which commands it needs. Lookups by capability go through rowOf, which uses the
 * enumerator's value as the index, so the table must stay in the order of the enumeration. The
 * lookup by name goes the other way and scans the rows. The table is built once on first use and
 * not changed afterwards, which is why canonicalCommands can hand out a view into it instead of a
 * copy.
 */
#include "nuvra_documents/src/capabilities/studio_capability.h"

#include <array>
#include <vector>

namespace nuvra::documents {

namespace {

// One line of the registry. The row repeats its own enumerator although the index already implies
// it; the search by name returns that member, and comparing the two is how a misplaced row can be
// noticed.
struct CapabilityRow {
    StudioCapability capability;
    // A view of a string literal, which lives as long as the program, so the row owns no text.
    std::string_view name;
    // This flag alone decides the authority. An empty command list does not imply it: comments has
    // no commands and still belongs to the engine.
    bool hostOwned;
    // Several capabilities may share a command, so a command does not identify a capability: the
    // four alignments all list paragraph.align, and the five control inserts all list
    // insert.control. Where a row has several commands, as fontScale has two, all of them belong
    // to its requirement.
    std::vector<std::string_view> commands;
};

// The registry's rows, in the capabilities' order: wire name, whether the
// host serves it, and the canonical commands a canvas must support to serve it.
const std::array<CapabilityRow, kStudioCapabilityCount>& capabilityRows() {
    // A function-local static is initialised on the first call, and C++ makes that safe when
    // threads arrive together. A new enumerator needs a row at the same position and a higher
    // kStudioCapabilityCount. Too many rows do not compile, but too few do: the array fills the
    // rest with zeroed rows, which have an empty name and the first enumerator. A row put in the
    // wrong place also compiles, and then rowOf answers with another capability's data.
    static const std::array<CapabilityRow, kStudioCapabilityCount> rows{{
        {StudioCapability::textBold, "textBold", false, {"text.bold"}},
        {StudioCapability::textItalic, "textItalic", false, {"text.italic"}},
        {StudioCapability::textUnderline, "textUnderline", false, {"text.underline"}},
        {StudioCapability::textStrikeout, "textStrikeout", false, {"text.strikeout"}},
        {StudioCapability::textSuperscript, "textSuperscript", false, {"text.superscript"}},
        {StudioCapability::textSubscript, "textSubscript", false, {"text.subscript"}},
        {StudioCapability::textColor, "textColor", false, {"text.color"}},
        {StudioCapability::textHighlight, "textHighlight", false, {"text.highlight"}},
        {StudioCapability::textClearFormat, "textClearFormat", false, {"text.clearFormatting"}},
        {StudioCapability::fontFamily, "fontFamily", false, {"text.fontFamily"}},
        {StudioCapability::fontSize, "fontSize", false, {"text.fontSize"}},
        {StudioCapability::fontScale, "fontScale", false, {"text.fontSizeAdd", "text.fontSizeMinus"}},
        {StudioCapability::alignLeft, "alignLeft", false, {"paragraph.align"}},
        {StudioCapability::alignCenter, "alignCenter", false, {"paragraph.align"}},
        {StudioCapability::alignRight, "alignRight", false, {"paragraph.align"}},
        {StudioCapability::alignJustify, "alignJustify", false, {"paragraph.align"}},
        {StudioCapability::listOrdered, "listOrdered", false, {"paragraph.list"}},
        {StudioCapability::listUnordered, "listUnordered", false, {"paragraph.list"}},
        {StudioCapability::listChecklist, "listChecklist", false, {"paragraph.checklist"}},
        {StudioCapability::indentIncrease, "indentIncrease", false, {"paragraph.indentIncrease"}},
        {StudioCapability::indentDecrease, "indentDecrease", false, {"paragraph.indentDecrease"}},
        {StudioCapability::lineSpacing, "lineSpacing", false, {"paragraph.lineSpacing"}},
        {StudioCapability::textDirectionLtr, "textDirectionLtr", false, {"paragraph.direction"}},
        {StudioCapability::textDirectionRtl, "textDirectionRtl", false, {"paragraph.direction"}},
        {StudioCapability::headingStyles, "headingStyles", false, {"paragraph.heading"}},
        {StudioCapability::clipboardCut, "clipboardCut", false, {"edit.cut"}},
        {StudioCapability::clipboardCopy, "clipboardCopy", false, {"edit.copy"}},
        {StudioCapability::clipboardPaste, "clipboardPaste", false, {"edit.paste"}},
        {StudioCapability::formatPainter, "formatPainter", false, {"edit.formatPainter"}},
        {StudioCapability::historyUndo, "historyUndo", false, {"edit.undo"}},
        {StudioCapability::historyRedo, "historyRedo", false, {"edit.redo"}},
        {StudioCapability::tableInsert, "tableInsert", false, {"insert.table"}},
        {StudioCapability::imageInsert, "imageInsert", false, {"insert.image"}},
        {StudioCapability::pageBreakInsert, "pageBreakInsert", false, {"insert.pageBreak"}},
        {StudioCapability::separatorInsert, "separatorInsert", false, {"insert.separator"}},
        {StudioCapability::hyperlinkInsert, "hyperlinkInsert", false, {"insert.hyperlink"}},
        {StudioCapability::dateInsert, "dateInsert", false, {"insert.date"}},
        {StudioCapability::formulaInsert, "formulaInsert", false, {"insert.formula"}},
        {StudioCapability::controlTextInsert, "controlTextInsert", false, {"insert.control"}},
        {StudioCapability::controlSelectInsert, "controlSelectInsert", false, {"insert.control"}},
        {StudioCapability::controlDateInsert, "controlDateInsert", false, {"insert.control"}},
        {StudioCapability::controlRadioInsert, "controlRadioInsert", false, {"insert.control"}},
        {StudioCapability::controlCheckboxInsert, "controlCheckboxInsert", false, {"insert.control"}},
        {StudioCapability::variableInsert, "variableInsert", false, {"insert.variable"}},
        {StudioCapability::pageMargins, "pageMargins", false, {"layout.paperMargin"}},
        {StudioCapability::pageOrientation, "pageOrientation", false, {"layout.paperDirection"}},
        {StudioCapability::pagePaperSize, "pagePaperSize", false, {"layout.paperSize"}},
        {StudioCapability::pageColumns, "pageColumns", false, {"layout.columns"}},
        {StudioCapability::headerFooterEditing, "headerFooterEditing", false, {"layout.zone"}},
        {StudioCapability::pageNumbering, "pageNumbering", false, {"layout.pageNumber"}},
        {StudioCapability::pageWatermark, "pageWatermark", false, {"layout.watermark", "layout.deleteWatermark"}},
        {StudioCapability::tableRowInsert, "tableRowInsert", false, {"table.insertRowAbove", "table.insertRowBelow"}},
        {StudioCapability::tableColInsert, "tableColInsert", false, {"table.insertColLeft", "table.insertColRight"}},
        {StudioCapability::tableRowDelete, "tableRowDelete", false, {"table.deleteRow"}},
        {StudioCapability::tableColDelete, "tableColDelete", false, {"table.deleteCol"}},
        {StudioCapability::tableDelete, "tableDelete", false, {"table.deleteTable"}},
        {StudioCapability::tableMergeCells, "tableMergeCells", false, {"table.mergeCells", "table.cancelMerge"}},
        {StudioCapability::tableSplitCells, "tableSplitCells", false, {"table.splitHorizontal", "table.splitVertical"}},
        {StudioCapability::tableVerticalAlign, "tableVerticalAlign", false, {"table.verticalAlign"}},
        {StudioCapability::tableHeaderRow, "tableHeaderRow", false, {"table.headerRow"}},
        {StudioCapability::tableBorder, "tableBorder", false, {"table.borderType", "table.borderColor"}},
        {StudioCapability::tableShading, "tableShading", false, {"table.shading"}},
        {StudioCapability::tableAutoFit, "tableAutoFit", false, {}},
        {StudioCapability::imageReplace, "imageReplace", false, {"image.replace"}},
        {StudioCapability::imageCrop, "imageCrop", false, {"image.crop"}},
        {StudioCapability::imageDisplayMode, "imageDisplayMode", false, {"image.display"}},
        {StudioCapability::imageDimensions, "imageDimensions", false, {"image.dimensions"}},
        {StudioCapability::findReplace, "findReplace", false, {"review.search", "review.replace"}},
        {StudioCapability::comments, "comments", false, {}},
        {StudioCapability::proofreading, "proofreading", false, {}},
        {StudioCapability::trackChanges, "trackChanges", false, {}},
        {StudioCapability::documentCompare, "documentCompare", false, {}},
        {StudioCapability::viewZoom, "viewZoom", false, {"view.zoomIn", "view.zoomOut", "view.zoomScale", "view.zoomReset"}},
        {StudioCapability::viewPageMode, "viewPageMode", false, {"view.pageMode"}},
        {StudioCapability::viewRuler, "viewRuler", false, {"view.ruler"}},
        {StudioCapability::viewOutline, "viewOutline", false, {"view.outline"}},
        {StudioCapability::viewCatalog, "viewCatalog", false, {"view.catalog"}},
        {StudioCapability::queryManagement, "queryManagement", true, {}},
        {StudioCapability::queryCreate, "queryCreate", true, {}},
        {StudioCapability::dataParameters, "dataParameters", true, {}},
        {StudioCapability::dataInsertField, "dataInsertField", true, {}},
        {StudioCapability::dataInsertFieldGroup, "dataInsertFieldGroup", true, {}},
        {StudioCapability::dataInsertTable, "dataInsertTable", true, {}},
        {StudioCapability::dataInsertChart, "dataInsertChart", true, {}},
        {StudioCapability::dataInsertCard, "dataInsertCard", true, {}},
        {StudioCapability::dataObjectManage, "dataObjectManage", true, {}},
        {StudioCapability::dataObjectRemove, "dataObjectRemove", true, {}},
        {StudioCapability::dataPreviewSelected, "dataPreviewSelected", true, {}},
        {StudioCapability::dataPreviewReport, "dataPreviewReport", true, {}},
        {StudioCapability::dataRefresh, "dataRefresh", true, {}},
        {StudioCapability::dataValidate, "dataValidate", true, {}},
        {StudioCapability::dataGenerate, "dataGenerate", true, {}},
        {StudioCapability::dataExportWord, "dataExportWord", true, {}},
        {StudioCapability::dataExportPdf, "dataExportPdf", true, {}},
        {StudioCapability::dataExportHtml, "dataExportHtml", true, {}},
        {StudioCapability::dataImportFile, "dataImportFile", true, {}},
    }};
    return rows;
}

// The enumerator's value is the index: textBold is 0 and reads the first row, fontScale is 11 and
// reads the twelfth, dataImportFile is 95 and reads the last. The argument must be a declared
// enumerator, since the array access does not check its range. Integers from outside should be
// turned into capabilities by name instead.
const CapabilityRow& rowOf(StudioCapability capability) { return capabilityRows()[static_cast<std::size_t>(capability)]; }

}  // namespace

QString studioCapabilityName(StudioCapability capability) {
    const std::string_view name = rowOf(capability).name;
    // A string_view carries no promise of a terminating zero, so the length is passed along.
    // Latin-1 is enough because the names in the table are plain ASCII.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Meant for display: studioCapabilityFromName does not accept this form, because no name in the
// table has the prefix.
QString studioCapabilityText(StudioCapability capability) {
    return QStringLiteral("StudioCapability.") + studioCapabilityName(capability);
}

// Compares the names byte by byte in table order, so letter case and surrounding spaces count:
// "viewZoom" is found and "viewzoom" is not. The scan covers at most 96 rows, and an unknown name
// is an ordinary result that the caller has to handle, not an error.
std::optional<StudioCapability> studioCapabilityFromName(std::string_view name) {
    for (const CapabilityRow& row : capabilityRows()) {
        // Gives the member stored in the row rather than the row's index; the two agree only while
        // the table keeps the enumeration's order.
        if (row.name == name) return row.capability;
    }
    return std::nullopt;
}

// Maps the same flag that isHostOwned returns, so the two cannot disagree. It tells who is
// responsible, not whether the capability can be served: trackChanges yields engine even though
// its command list is empty.
StudioCapabilityAuthority studioCapabilityAuthority(StudioCapability capability) {
    return rowOf(capability).hostOwned ? StudioCapabilityAuthority::host : StudioCapabilityAuthority::engine;
}

bool isHostOwned(StudioCapability capability) { return rowOf(capability).hostOwned; }

// The span points into the static table, so it stays valid after the call and the caller must not
// try to free it. viewZoom gives four commands and textBold one. An empty span has two meanings,
// which isHostOwned tells apart, so a test that all listed commands are supported would pass
// trivially for such a row.
std::span<const std::string_view> canonicalCommands(StudioCapability capability) { return rowOf(capability).commands; }

}  // namespace nuvra::documents
