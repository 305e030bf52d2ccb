/*
 * Builds the commands that can be asked of the canvas; nothing is sent from here. Each command
 * joins an id with optional JSON arguments, a flag that sets editing apart from viewing, and an
 * optional context. Four helpers fix the flag and context for their kind of command, while the
 * public constants and functions supply the id and arguments. Input from callers goes into the
 * arguments without range or content checks.
 */
#include "nuvra_documents/src/runtime/studio_commands.h"

namespace nuvra::documents {

namespace {

// These two must stay above the command constants. Objects in one source file are initialised from
// top to bottom, and the table constants copy this string while they are being built.
const QString kTableContext = QStringLiteral("table");
const QString kImageContext = QStringLiteral("image");

// For commands that change the document and need no particular context, hence true and an empty
// last field.
StudioSemanticCommand mutatingCommand(const char* id, std::optional<Json> args = std::nullopt) {
    return {QString::fromLatin1(id), std::move(args), true, std::nullopt};
}

// The flag is false here, for actions that leave the document's content as it is, such as copying,
// searching and zooming.
StudioSemanticCommand viewCommand(const char* id, std::optional<Json> args = std::nullopt) {
    return {QString::fromLatin1(id), std::move(args), false, std::nullopt};
}

// Counts as a change to the document and names the table context in addition.
StudioSemanticCommand tableCommand(const char* id, std::optional<Json> args = std::nullopt) {
    return {QString::fromLatin1(id), std::move(args), true, kTableContext};
}

// The arguments are not optional for images: even dimensions without a width or height passes an
// empty object.
StudioSemanticCommand imageCommand(const char* id, Json args) {
    return {QString::fromLatin1(id), std::move(args), true, kImageContext};
}

// Starts an argument object with its first member, and callers add further ones to the result:
// singleArg("rows", 3) gives {"rows": 3}.
Json singleArg(const char* key, Json value) {
    Json args = Json::object();
    args[key] = std::move(value);
    return args;
}

// Converts Qt text to the std::string that a JSON value can hold.
Json wireText(const QString& value) { return toStdString(value); }

// Shared by insert.image and image.replace so that both send the same three keys. The sizes are
// integers here, while image.dimensions and image.crop send doubles.
Json pictureArgs(const QString& source, int width, int height) {
    Json args = singleArg("src", wireText(source));
    args["width"] = width;
    args["height"] = height;
    return args;
}

}  // namespace

// The constants are initialised in the order written here. A static object in another source file
// cannot count on them being ready while it is itself being built.
const StudioSemanticCommand StudioTextCommands::bold = mutatingCommand("text.bold");
const StudioSemanticCommand StudioTextCommands::italic = mutatingCommand("text.italic");
const StudioSemanticCommand StudioTextCommands::underline = mutatingCommand("text.underline");
const StudioSemanticCommand StudioTextCommands::strikeout = mutatingCommand("text.strikeout");
const StudioSemanticCommand StudioTextCommands::superscript = mutatingCommand("text.superscript");
const StudioSemanticCommand StudioTextCommands::subscript = mutatingCommand("text.subscript");
const StudioSemanticCommand StudioTextCommands::fontSizeAdd = mutatingCommand("text.fontSizeAdd");
const StudioSemanticCommand StudioTextCommands::fontSizeMinus = mutatingCommand("text.fontSizeMinus");
const StudioSemanticCommand StudioTextCommands::clearFormatting = mutatingCommand("text.clearFormatting");

StudioSemanticCommand StudioTextCommands::fontFamily(const QString& font) {
    return mutatingCommand("text.fontFamily", singleArg("font", wireText(font)));
}
StudioSemanticCommand StudioTextCommands::fontSize(double size) {
    return mutatingCommand("text.fontSize", singleArg("size", size));
}
StudioSemanticCommand StudioTextCommands::color(const QString& color) {
    return mutatingCommand("text.color", singleArg("color", wireText(color)));
}
// Sends its value under "color", just as text.color does, so the id alone tells the two apart.
StudioSemanticCommand StudioTextCommands::highlight(const QString& color) {
    return mutatingCommand("text.highlight", singleArg("color", wireText(color)));
}

// The four alignments share one id and differ only in the "align" argument.
const StudioSemanticCommand StudioParagraphCommands::alignLeft = mutatingCommand("paragraph.align", singleArg("align", "left"));
const StudioSemanticCommand StudioParagraphCommands::alignCenter =
    mutatingCommand("paragraph.align", singleArg("align", "center"));
const StudioSemanticCommand StudioParagraphCommands::alignRight = mutatingCommand("paragraph.align", singleArg("align", "right"));
// Justified text goes out under the canvas's own word "alignment"; the selection parser accepts
// that word back as well as "justify".
const StudioSemanticCommand StudioParagraphCommands::alignJustify =
    mutatingCommand("paragraph.align", singleArg("align", "alignment"));
// "ol" and "ul" are the same words that the selection parser accepts for listType.
const StudioSemanticCommand StudioParagraphCommands::orderedList = mutatingCommand("paragraph.list", singleArg("type", "ol"));
const StudioSemanticCommand StudioParagraphCommands::unorderedList = mutatingCommand("paragraph.list", singleArg("type", "ul"));
const StudioSemanticCommand StudioParagraphCommands::checklist = mutatingCommand("paragraph.checklist");
const StudioSemanticCommand StudioParagraphCommands::indentIncrease = mutatingCommand("paragraph.indentIncrease");
const StudioSemanticCommand StudioParagraphCommands::indentDecrease = mutatingCommand("paragraph.indentDecrease");
const StudioSemanticCommand StudioParagraphCommands::directionLtr =
    mutatingCommand("paragraph.direction", singleArg("direction", "ltr"));
const StudioSemanticCommand StudioParagraphCommands::directionRtl =
    mutatingCommand("paragraph.direction", singleArg("direction", "rtl"));
// Uses the id of heading() with an explicit null: the arguments are {"level": null}, which is not
// the same as sending no arguments.
const StudioSemanticCommand StudioParagraphCommands::bodyText = mutatingCommand("paragraph.heading", singleArg("level", nullptr));

// The spacing travels under the key "margin", although selection reports name it "lineSpacing".
StudioSemanticCommand StudioParagraphCommands::lineSpacing(double spacing) {
    return mutatingCommand("paragraph.lineSpacing", singleArg("margin", spacing));
}
// The level is passed on as given. The names that the selection parser accepts in a report run
// from "first" to "sixth".
StudioSemanticCommand StudioParagraphCommands::heading(const QString& level) {
    return mutatingCommand("paragraph.heading", singleArg("level", wireText(level)));
}

const StudioSemanticCommand StudioEditCommands::undo = mutatingCommand("edit.undo");
const StudioSemanticCommand StudioEditCommands::redo = mutatingCommand("edit.redo");
const StudioSemanticCommand StudioEditCommands::cut = mutatingCommand("edit.cut");
// The one view command in this group, since copying leaves the document alone while cutting
// removes from it.
const StudioSemanticCommand StudioEditCommands::copy = viewCommand("edit.copy");
const StudioSemanticCommand StudioEditCommands::paste = mutatingCommand("edit.paste");
const StudioSemanticCommand StudioEditCommands::formatPainter = mutatingCommand("edit.formatPainter");

const StudioSemanticCommand StudioInsertCommands::pageBreak = mutatingCommand("insert.pageBreak");

// A call with 3 and 4 sends {"rows": 3, "cols": 4}.
StudioSemanticCommand StudioInsertCommands::table(int rows, int cols) {
    Json args = singleArg("rows", rows);
    args["cols"] = cols;
    return mutatingCommand("insert.table", std::move(args));
}
// The style is fixed, so callers have no say in it.
StudioSemanticCommand StudioInsertCommands::separator() {
    return mutatingCommand("insert.separator", singleArg("style", "solid"));
}
// The label travels under the key "text", not "label".
StudioSemanticCommand StudioInsertCommands::hyperlink(const QString& label, const QString& url) {
    Json args = singleArg("text", wireText(label));
    args["url"] = wireText(url);
    return mutatingCommand("insert.hyperlink", std::move(args));
}
StudioSemanticCommand StudioInsertCommands::date(const QString& value) {
    return mutatingCommand("insert.date", singleArg("value", wireText(value)));
}
StudioSemanticCommand StudioInsertCommands::formula(const QString& value) {
    return mutatingCommand("insert.formula", singleArg("value", wireText(value)));
}
StudioSemanticCommand StudioInsertCommands::control(const std::optional<QStringList>& options, const QString& placeholder,
                                                    const QString& type) {
    Json args = singleArg("type", wireText(type));
    args["placeholder"] = wireText(placeholder);
    // Without a list the key is left out altogether, while an empty list sends "options": []. The
    // two cases therefore stay distinct in the arguments.
    if (options) {
        Json list = Json::array();
        for (const QString& option : *options) list.push_back(wireText(option));
        args["options"] = std::move(list);
    }
    return mutatingCommand("insert.control", std::move(args));
}
StudioSemanticCommand StudioInsertCommands::variable(const QString& name) {
    return mutatingCommand("insert.variable", singleArg("name", wireText(name)));
}
StudioSemanticCommand StudioInsertCommands::image(const QString& source, int width, int height) {
    return mutatingCommand("insert.image", pictureArgs(source, width, height));
}

const StudioSemanticCommand StudioLayoutCommands::deleteWatermark = mutatingCommand("layout.deleteWatermark");

// The margins go out in the caller's order and number; an empty list gives an empty array. What
// each position means is up to the caller and the canvas to agree on.
StudioSemanticCommand StudioLayoutCommands::paperMargin(const QList<double>& margins) {
    Json list = Json::array();
    for (const double margin : margins) list.push_back(margin);
    return mutatingCommand("layout.paperMargin", singleArg("margins", std::move(list)));
}
StudioSemanticCommand StudioLayoutCommands::paperDirection(const QString& direction) {
    return mutatingCommand("layout.paperDirection", singleArg("direction", wireText(direction)));
}
StudioSemanticCommand StudioLayoutCommands::paperSize(double width, double height) {
    Json args = singleArg("width", width);
    args["height"] = height;
    return mutatingCommand("layout.paperSize", std::move(args));
}
// Both numbers are fixed. The gap is written as 20.0 so that it stays a floating-point value in
// the JSON, while the count is an integer.
StudioSemanticCommand StudioLayoutCommands::columns() {
    Json args = singleArg("count", 2);
    args["gap"] = 20.0;
    return mutatingCommand("layout.columns", std::move(args));
}
StudioSemanticCommand StudioLayoutCommands::watermark(const QString& label) {
    return mutatingCommand("layout.watermark", singleArg("text", wireText(label)));
}
StudioSemanticCommand StudioLayoutCommands::zone(const QString& zone) {
    return mutatingCommand("layout.zone", singleArg("zone", wireText(zone)));
}
// All five keys are sent even when enabled is false. The alignment is fixed to "center" and cannot
// be chosen by the caller.
StudioSemanticCommand StudioLayoutCommands::pageNumber(bool enabled, const QString& format, int startPageNo, int fromPageNo) {
    Json args = singleArg("enabled", enabled);
    args["format"] = wireText(format);
    args["align"] = "center";
    args["startPageNo"] = startPageNo;
    args["fromPageNo"] = fromPageNo;
    return mutatingCommand("layout.pageNumber", std::move(args));
}

// Searching is a view command, so it does not count as a change to the document. Matching case is
// always switched off.
StudioSemanticCommand StudioReviewCommands::search(const QString& keyword) {
    Json args = singleArg("keyword", wireText(keyword));
    args["matchCase"] = false;
    return viewCommand("review.search", std::move(args));
}
// Sends the same keyword and matchCase arguments as search; a change to one should be made in the
// other so that both ask for the same matches. An empty replacement is still sent, as an empty
// string.
StudioSemanticCommand StudioReviewCommands::replace(const QString& keyword, const QString& replacement) {
    Json args = singleArg("keyword", wireText(keyword));
    args["matchCase"] = false;
    args["replacement"] = wireText(replacement);
    return mutatingCommand("review.replace", std::move(args));
}

// These carry neither arguments nor a context, and the view helper marks them as not changing the
// document.
const StudioSemanticCommand StudioViewCommands::zoomIn = viewCommand("view.zoomIn");
const StudioSemanticCommand StudioViewCommands::zoomOut = viewCommand("view.zoomOut");
const StudioSemanticCommand StudioViewCommands::zoomReset = viewCommand("view.zoomReset");
const StudioSemanticCommand StudioViewCommands::ruler = viewCommand("view.ruler");
const StudioSemanticCommand StudioViewCommands::outline = viewCommand("view.outline");
const StudioSemanticCommand StudioViewCommands::catalog = viewCommand("view.catalog");

// The scale is sent as given, with no limits applied here: 1.5 becomes {"scale": 1.5}.
StudioSemanticCommand StudioViewCommands::zoomScale(double scale) {
    return viewCommand("view.zoomScale", singleArg("scale", scale));
}
StudioSemanticCommand StudioViewCommands::pageMode(const QString& mode) {
    return viewCommand("view.pageMode", singleArg("mode", wireText(mode)));
}

// These commands name the table context but no row, column or cell, so the target is not part of
// the command.
const StudioSemanticCommand StudioTableCommands::insertRowAbove = tableCommand("table.insertRowAbove");
const StudioSemanticCommand StudioTableCommands::insertRowBelow = tableCommand("table.insertRowBelow");
const StudioSemanticCommand StudioTableCommands::insertColLeft = tableCommand("table.insertColLeft");
const StudioSemanticCommand StudioTableCommands::insertColRight = tableCommand("table.insertColRight");
const StudioSemanticCommand StudioTableCommands::deleteRow = tableCommand("table.deleteRow");
const StudioSemanticCommand StudioTableCommands::deleteCol = tableCommand("table.deleteCol");
const StudioSemanticCommand StudioTableCommands::deleteTable = tableCommand("table.deleteTable");
const StudioSemanticCommand StudioTableCommands::mergeCells = tableCommand("table.mergeCells");
const StudioSemanticCommand StudioTableCommands::cancelMerge = tableCommand("table.cancelMerge");
const StudioSemanticCommand StudioTableCommands::splitHorizontal = tableCommand("table.splitHorizontal");
const StudioSemanticCommand StudioTableCommands::splitVertical = tableCommand("table.splitVertical");
const StudioSemanticCommand StudioTableCommands::headerRow = tableCommand("table.headerRow");

// The key is "align", as for paragraphs, but the id differs and a table context is named.
StudioSemanticCommand StudioTableCommands::verticalAlign(const QString& align) {
    return tableCommand("table.verticalAlign", singleArg("align", wireText(align)));
}
// The border type is fixed to "all".
StudioSemanticCommand StudioTableCommands::borderType() { return tableCommand("table.borderType", singleArg("type", "all")); }
StudioSemanticCommand StudioTableCommands::shading(const QString& color) {
    return tableCommand("table.shading", singleArg("color", wireText(color)));
}

// Takes the same arguments as insert.image but names the image context, which inserting does not.
StudioSemanticCommand StudioImageCommands::replace(const QString& source, int width, int height) {
    return imageCommand("image.replace", pictureArgs(source, width, height));
}
StudioSemanticCommand StudioImageCommands::display(const QString& display) {
    return imageCommand("image.display", singleArg("display", wireText(display)));
}
StudioSemanticCommand StudioImageCommands::dimensions(std::optional<double> width, std::optional<double> height) {
    // Starts from an empty object because either side may be missing: a width of 120 alone gives
    // {"width": 120.0}. A missing side is left out, not sent as null.
    Json args = Json::object();
    if (width) args["width"] = *width;
    if (height) args["height"] = *height;
    return imageCommand("image.dimensions", std::move(args));
}
// Position and size are sent together as four doubles, with no comparison to the picture's own
// size here.
StudioSemanticCommand StudioImageCommands::crop(double x, double y, double width, double height) {
    Json args = singleArg("x", x);
    args["y"] = y;
    args["width"] = width;
    args["height"] = height;
    return imageCommand("image.crop", std::move(args));
}

}  // namespace nuvra::documents
