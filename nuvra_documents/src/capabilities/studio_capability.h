#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string_view>

namespace nuvra::documents {

// Every editor capability the ribbon can ask for, in registry order.
enum class StudioCapability {
    textBold,
    textItalic,
    textUnderline,
    textStrikeout,
    textSuperscript,
    textSubscript,
    textColor,
    textHighlight,
    textClearFormat,
    fontFamily,
    fontSize,
    fontScale,
    alignLeft,
    alignCenter,
    alignRight,
    alignJustify,
    listOrdered,
    listUnordered,
    listChecklist,
    indentIncrease,
    indentDecrease,
    lineSpacing,
    textDirectionLtr,
    textDirectionRtl,
    headingStyles,
    clipboardCut,
    clipboardCopy,
    clipboardPaste,
    formatPainter,
    historyUndo,
    historyRedo,
    tableInsert,
    imageInsert,
    pageBreakInsert,
    separatorInsert,
    hyperlinkInsert,
    dateInsert,
    formulaInsert,
    controlTextInsert,
    controlSelectInsert,
    controlDateInsert,
    controlRadioInsert,
    controlCheckboxInsert,
    variableInsert,
    pageMargins,
    pageOrientation,
    pagePaperSize,
    pageColumns,
    headerFooterEditing,
    pageNumbering,
    pageWatermark,
    tableRowInsert,
    tableColInsert,
    tableRowDelete,
    tableColDelete,
    tableDelete,
    tableMergeCells,
    tableSplitCells,
    tableVerticalAlign,
    tableHeaderRow,
    tableBorder,
    tableShading,
    tableAutoFit,
    imageReplace,
    imageCrop,
    imageDisplayMode,
    imageDimensions,
    findReplace,
    comments,
    proofreading,
    trackChanges,
    documentCompare,
    viewZoom,
    viewPageMode,
    viewRuler,
    viewOutline,
    viewCatalog,
    queryManagement,
    queryCreate,
    dataParameters,
    dataInsertField,
    dataInsertFieldGroup,
    dataInsertTable,
    dataInsertChart,
    dataInsertCard,
    dataObjectManage,
    dataObjectRemove,
    dataPreviewSelected,
    dataPreviewReport,
    dataRefresh,
    dataValidate,
    dataGenerate,
    dataExportWord,
    dataExportPdf,
    dataExportHtml,
    dataImportFile,
};

inline constexpr int kStudioCapabilityCount = 96;

// Who serves a capability: the canvas, or the host application.
enum class StudioCapabilityAuthority { engine, host };

// The wire name, which is the member's name.
QString studioCapabilityName(StudioCapability capability);
// "StudioCapability." followed by the name.
QString studioCapabilityText(StudioCapability capability);
// The member with this exact wire name.
std::optional<StudioCapability> studioCapabilityFromName(std::string_view name);

StudioCapabilityAuthority studioCapabilityAuthority(StudioCapability capability);
bool isHostOwned(StudioCapability capability);

// The commands a canvas must support for it to serve the capability; empty
// for host-owned capabilities and for the engine ones this version cannot serve.
std::span<const std::string_view> canonicalCommands(StudioCapability capability);

}  // namespace nuvra::documents
