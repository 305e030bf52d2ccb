#pragma once

#include "nuvra_documents/src/runtime/studio_semantic_command.h"

#include <QStringList>

#include <optional>

namespace nuvra::documents {

// The semantic commands the ribbon and the status bar send, by family. Each
// builder returns a new command and validates nothing.

struct StudioTextCommands {
    static const StudioSemanticCommand bold, italic, underline, strikeout, superscript, subscript;
    static const StudioSemanticCommand fontSizeAdd, fontSizeMinus, clearFormatting;
    static StudioSemanticCommand fontFamily(const QString& font);
    static StudioSemanticCommand fontSize(double size);
    static StudioSemanticCommand color(const QString& color);
    static StudioSemanticCommand highlight(const QString& color);
};

struct StudioParagraphCommands {
    // Justified text is "alignment", the canvas's name for it.
    static const StudioSemanticCommand alignLeft, alignCenter, alignRight, alignJustify;
    static const StudioSemanticCommand orderedList, unorderedList, checklist;
    static const StudioSemanticCommand indentIncrease, indentDecrease;
    static const StudioSemanticCommand directionLtr, directionRtl;
    // Body text: {"level": null}.
    static const StudioSemanticCommand bodyText;
    static StudioSemanticCommand lineSpacing(double spacing);
    // `level` is one of "first" ... "sixth".
    static StudioSemanticCommand heading(const QString& level);
};

struct StudioEditCommands {
    static const StudioSemanticCommand undo, redo, cut, copy, paste, formatPainter;
};

struct StudioInsertCommands {
    static const StudioSemanticCommand pageBreak;
    static StudioSemanticCommand table(int rows, int cols);
    static StudioSemanticCommand separator();
    static StudioSemanticCommand hyperlink(const QString& text, const QString& url);
    static StudioSemanticCommand date(const QString& value);
    static StudioSemanticCommand formula(const QString& value);
    // `options` is sent only when given.
    static StudioSemanticCommand control(const std::optional<QStringList>& options, const QString& placeholder,
                                         const QString& type);
    static StudioSemanticCommand variable(const QString& name);
    // A picture as a data: image, first shown at width × height pixels.
    static StudioSemanticCommand image(const QString& source, int width, int height);
};

struct StudioLayoutCommands {
    static const StudioSemanticCommand deleteWatermark;
    static StudioSemanticCommand paperMargin(const QList<double>& margins);
    static StudioSemanticCommand paperDirection(const QString& direction);
    static StudioSemanticCommand paperSize(double width, double height);
    static StudioSemanticCommand columns();
    static StudioSemanticCommand watermark(const QString& text);
    static StudioSemanticCommand zone(const QString& zone);
    static StudioSemanticCommand pageNumber(bool enabled, const QString& format = QStringLiteral("{pageNo}"), int startPageNo = 1,
                                            int fromPageNo = 0);
};

struct StudioReviewCommands {
    static StudioSemanticCommand search(const QString& keyword);
    // Replaces every match of `keyword` (any case) with `replacement`.
    static StudioSemanticCommand replace(const QString& keyword, const QString& replacement);
};

struct StudioViewCommands {
    static const StudioSemanticCommand zoomIn, zoomOut, zoomReset, ruler, outline, catalog;
    // 1.0 is 100 %.
    static StudioSemanticCommand zoomScale(double scale);
    static StudioSemanticCommand pageMode(const QString& mode);
};

struct StudioTableCommands {
    static const StudioSemanticCommand insertRowAbove, insertRowBelow, insertColLeft, insertColRight;
    static const StudioSemanticCommand deleteRow, deleteCol, deleteTable, mergeCells, cancelMerge;
    static const StudioSemanticCommand splitHorizontal, splitVertical, headerRow;
    static StudioSemanticCommand verticalAlign(const QString& align);
    static StudioSemanticCommand borderType();
    static StudioSemanticCommand shading(const QString& color);
};

struct StudioImageCommands {
    static StudioSemanticCommand display(const QString& display);
    // Each side is sent only when given.
    static StudioSemanticCommand dimensions(std::optional<double> width, std::optional<double> height);
    static StudioSemanticCommand crop(double x, double y, double width, double height);
    // The selected picture's new source and size; it keeps how it sits in the text.
    static StudioSemanticCommand replace(const QString& source, int width, int height);
};

}  // namespace nuvra::documents
