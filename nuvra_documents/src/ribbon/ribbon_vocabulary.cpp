#include "nuvra_documents/src/ribbon/ribbon_vocabulary.h"

namespace nuvra::documents {

namespace {

constexpr std::array<const char*, kRibbonIconCount> kIconNames = {"bold",
                                                                  "italic",
                                                                  "underline",
                                                                  "strikeout",
                                                                  "superscript",
                                                                  "subscript",
                                                                  "fontSizeAdd",
                                                                  "fontSizeMinus",
                                                                  "textColor",
                                                                  "highlightColor",
                                                                  "clearFormat",
                                                                  "formatPainter",
                                                                  "alignLeft",
                                                                  "alignCenter",
                                                                  "alignRight",
                                                                  "alignJustify",
                                                                  "listOrdered",
                                                                  "listUnordered",
                                                                  "listChecklist",
                                                                  "indentIncrease",
                                                                  "indentDecrease",
                                                                  "lineSpacing",
                                                                  "directionLtr",
                                                                  "directionRtl",
                                                                  "sort",
                                                                  "formattingMarks",
                                                                  "borders",
                                                                  "shading",
                                                                  "undo",
                                                                  "redo",
                                                                  "cut",
                                                                  "copy",
                                                                  "paste",
                                                                  "table",
                                                                  "tableRowAbove",
                                                                  "tableRowBelow",
                                                                  "tableColLeft",
                                                                  "tableColRight",
                                                                  "tableDeleteRow",
                                                                  "tableDeleteCol",
                                                                  "tableDeleteTable",
                                                                  "tableMerge",
                                                                  "tableUnmerge",
                                                                  "tableSplitHorizontal",
                                                                  "tableSplitVertical",
                                                                  "tableVerticalAlignTop",
                                                                  "tableVerticalAlignMiddle",
                                                                  "tableVerticalAlignBottom",
                                                                  "tableHeaderRow",
                                                                  "tableBorders",
                                                                  "tableShading",
                                                                  "tableAutoFit",
                                                                  "image",
                                                                  "imageReplace",
                                                                  "imageCrop",
                                                                  "imageLayout",
                                                                  "imageSize",
                                                                  "pageBreak",
                                                                  "separator",
                                                                  "hyperlink",
                                                                  "date",
                                                                  "formula",
                                                                  "formControl",
                                                                  "variable",
                                                                  "controlText",
                                                                  "controlSelect",
                                                                  "controlDate",
                                                                  "controlRadio",
                                                                  "controlCheckbox",
                                                                  "margins",
                                                                  "orientation",
                                                                  "paperSize",
                                                                  "columns",
                                                                  "header",
                                                                  "footer",
                                                                  "pageNumber",
                                                                  "watermark",
                                                                  "search",
                                                                  "replace",
                                                                  "comments",
                                                                  "trackChanges",
                                                                  "compare",
                                                                  "viewPaged",
                                                                  "viewContinuous",
                                                                  "ruler",
                                                                  "outline",
                                                                  "catalog",
                                                                  "zoomIn",
                                                                  "zoomOut",
                                                                  "zoomReset",
                                                                  "dataSources",
                                                                  "queryCreate",
                                                                  "parameters",
                                                                  "refresh",
                                                                  "validate",
                                                                  "generate",
                                                                  "exportMenu",
                                                                  "printPreview",
                                                                  "importFile",
                                                                  "insertField",
                                                                  "insertFieldGroup",
                                                                  "insertTable",
                                                                  "insertChart",
                                                                  "insertCard",
                                                                  "manageBindings",
                                                                  "removeBinding",
                                                                  "previewSelected",
                                                                  "previewReport"};

QString member(const char* enumeration, const char* name) { return QLatin1String(enumeration) + u'.' + QLatin1String(name); }

}  // namespace

QString textForm(ContextualScope scope) {
    static constexpr std::array<const char*, 4> names = {"table", "image", "chart", "control"};
    return member("ContextualScope", names[std::size_t(scope)]);
}

QString textForm(RibbonVisibilityPolicy policy) {
    return member("RibbonVisibilityPolicy",
                  policy == RibbonVisibilityPolicy::hideIfUnsupported ? "hideIfUnsupported" : "disableIfUnsupported");
}

QString textForm(RibbonIcon icon) { return member("RibbonIcon", kIconNames[std::size_t(icon)]); }

const std::array<RibbonIcon, kRibbonIconCount>& allRibbonIcons() {
    static const std::array<RibbonIcon, kRibbonIconCount> icons = [] {
        std::array<RibbonIcon, kRibbonIconCount> all{};
        for (int i = 0; i < kRibbonIconCount; ++i) all[std::size_t(i)] = RibbonIcon(i);
        return all;
    }();
    return icons;
}

}  // namespace nuvra::documents
