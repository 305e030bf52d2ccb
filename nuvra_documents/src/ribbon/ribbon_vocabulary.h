#pragma once

#include <QString>

#include <array>

namespace nuvra::documents {

// The part of the selection a ribbon item or tab needs; `control` has a tab
// glyph but no tab of its own.
enum class ContextualScope { table, image, chart, control };

// Whether an item whose capability the canvas does not offer hides or shows disabled.
enum class RibbonVisibilityPolicy { hideIfUnsupported, disableIfUnsupported };

// The glyph names ribbon items use.
enum class RibbonIcon {
    bold,
    italic,
    underline,
    strikeout,
    superscript,
    subscript,
    fontSizeAdd,
    fontSizeMinus,
    textColor,
    highlightColor,
    clearFormat,
    formatPainter,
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
    directionLtr,
    directionRtl,
    sort,
    formattingMarks,
    borders,
    shading,
    undo,
    redo,
    cut,
    copy,
    paste,
    table,
    tableRowAbove,
    tableRowBelow,
    tableColLeft,
    tableColRight,
    tableDeleteRow,
    tableDeleteCol,
    tableDeleteTable,
    tableMerge,
    tableUnmerge,
    tableSplitHorizontal,
    tableSplitVertical,
    tableVerticalAlignTop,
    tableVerticalAlignMiddle,
    tableVerticalAlignBottom,
    tableHeaderRow,
    tableBorders,
    tableShading,
    tableAutoFit,
    image,
    imageReplace,
    imageCrop,
    imageLayout,
    imageSize,
    pageBreak,
    separator,
    hyperlink,
    date,
    formula,
    formControl,
    variable,
    controlText,
    controlSelect,
    controlDate,
    controlRadio,
    controlCheckbox,
    margins,
    orientation,
    paperSize,
    columns,
    header,
    footer,
    pageNumber,
    watermark,
    search,
    replace,
    comments,
    trackChanges,
    compare,
    viewPaged,
    viewContinuous,
    ruler,
    outline,
    catalog,
    zoomIn,
    zoomOut,
    zoomReset,
    dataSources,
    queryCreate,
    parameters,
    refresh,
    validate,
    generate,
    exportMenu,
    printPreview,
    importFile,
    insertField,
    insertFieldGroup,
    insertTable,
    insertChart,
    insertCard,
    manageBindings,
    removeBinding,
    previewSelected,
    previewReport
};

inline constexpr int kRibbonIconCount = 108;

// "ContextualScope.table" and the like: the enumeration, ".", the member.
QString textForm(ContextualScope scope);
QString textForm(RibbonVisibilityPolicy policy);
QString textForm(RibbonIcon icon);

// Every glyph name, in declaration order.
const std::array<RibbonIcon, kRibbonIconCount>& allRibbonIcons();

}  // namespace nuvra::documents
