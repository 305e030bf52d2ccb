#pragma once

#include "nuvra_documents/src/runtime/selection_value.h"
#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::documents {

// The formatting half of a "selectionChange" report.
struct EditorSelectionFormatting {
    SelectionValue<bool> bold = SelectionValue<bool>::of(false);
    SelectionValue<bool> italic = SelectionValue<bool>::of(false);
    SelectionValue<bool> underline = SelectionValue<bool>::of(false);
    SelectionValue<bool> strikeout = SelectionValue<bool>::of(false);
    SelectionValue<bool> superscript = SelectionValue<bool>::of(false);
    SelectionValue<bool> subscript = SelectionValue<bool>::of(false);
    SelectionValue<QString> fontFamily;
    SelectionValue<double> fontSize;
    SelectionValue<QString> color;
    SelectionValue<QString> highlight;
    // "alignment" is the canvas's name for justified text, as is "justify".
    QString alignment = QStringLiteral("left");
    std::optional<QString> headingLevel;
    std::optional<QString> listType;
    std::optional<bool> checklist;
    std::optional<double> lineSpacing;
    std::optional<double> firstLineIndent;
    std::optional<double> leftIndent;
    QString direction = QStringLiteral("ltr");
    bool canUndo = false;
    bool canRedo = false;
    bool isPainterActive = false;

    // Strict: an unknown key or a bad value is a FormatError.
    static EditorSelectionFormatting fromPayload(const Json& formatting);

    friend bool operator==(const EditorSelectionFormatting&, const EditorSelectionFormatting&) = default;
};

// The context half: where the caret is.
struct EditorSelectionContext {
    bool isTable = false;
    // Kept only inside a table.
    std::optional<qint64> trIndex;
    std::optional<qint64> tdIndex;
    std::optional<QString> tableId;
    bool isImage = false;
    bool isControl = false;
    std::optional<QString> controlId;
    QString activeZone = QStringLiteral("main");
    bool isReportObject = false;
    // Kept only on a report object.
    std::optional<QString> reportObjectKind;
    std::optional<QString> reportObjectPresentation;
    std::optional<QString> reportObjectGroupId;

    static EditorSelectionContext fromPayload(const Json& context);

    friend bool operator==(const EditorSelectionContext&, const EditorSelectionContext&) = default;
};

// The caret's formatting and context as the canvas last reported them; the
// default value is what a session holds before the first report.
struct EditorSelectionState : EditorSelectionFormatting, EditorSelectionContext {
    // The whole "selectionChange" payload; a FormatError rejects all of it.
    static EditorSelectionState fromPayload(const Json& payload);

    QString text() const;

    friend bool operator==(const EditorSelectionState&, const EditorSelectionState&) = default;
};

}  // namespace nuvra::documents
