/*
 * Turns a ribbon icon value, or a free icon name, into a QIcon in up to three steps: value to
 * Material Icons name, that name to one the bundled font can draw, and the drawable name to a
 * themed picture. ribbonIcon takes all three by way of ribbonGlyphFontName, while ribbonIconNamed
 * joins at the second because its caller already holds a name. No state is kept between calls, so
 * they can come in any order. A name the resolver gives up on ends as the error_outline glyph
 * instead of an empty name. Size and colour play no part in choosing the glyph and go straight to
 * design::themedIcon.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_glyphs.h"

#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/material_icon_names.h"

namespace nuvra::documents {

// A plain switch without a default, so a compiler that warns about unhandled enumerators can point
// at a new RibbonIcon value that has no name yet. The strings are lookup keys for
// design::resolveMaterialIconName, not display text, so a misspelt one still compiles and shows up
// only when the glyph is resolved. Names are not unique: borders and tableBorders both give
// border_all, so an icon value can't be recovered from its name.
QString ribbonGlyphName(RibbonIcon icon) {
    switch (icon) {
    case RibbonIcon::bold: return QStringLiteral("format_bold");
    case RibbonIcon::italic: return QStringLiteral("format_italic");
    case RibbonIcon::underline: return QStringLiteral("format_underline");
    case RibbonIcon::strikeout: return QStringLiteral("strikethrough_s");
    case RibbonIcon::superscript: return QStringLiteral("superscript");
    case RibbonIcon::subscript: return QStringLiteral("subscript");
    case RibbonIcon::fontSizeAdd: return QStringLiteral("text_increase");
    case RibbonIcon::fontSizeMinus: return QStringLiteral("text_decrease");
    case RibbonIcon::textColor: return QStringLiteral("format_color_text");
    // Shading gives this same name further down, so both draw one glyph. The two strings are
    // separate literals, and changing one leaves the other as it was.
    case RibbonIcon::highlightColor: return QStringLiteral("format_color_fill");
    case RibbonIcon::clearFormat: return QStringLiteral("format_clear");
    case RibbonIcon::formatPainter: return QStringLiteral("brush_outlined");
    case RibbonIcon::alignLeft: return QStringLiteral("format_align_left");
    case RibbonIcon::alignCenter: return QStringLiteral("format_align_center");
    case RibbonIcon::alignRight: return QStringLiteral("format_align_right");
    case RibbonIcon::alignJustify: return QStringLiteral("format_align_justify");
    case RibbonIcon::listOrdered: return QStringLiteral("format_list_numbered");
    case RibbonIcon::listUnordered: return QStringLiteral("format_list_bulleted");
    case RibbonIcon::listChecklist: return QStringLiteral("checklist");
    case RibbonIcon::indentIncrease: return QStringLiteral("format_indent_increase");
    case RibbonIcon::indentDecrease: return QStringLiteral("format_indent_decrease");
    case RibbonIcon::lineSpacing: return QStringLiteral("format_line_spacing");
    case RibbonIcon::directionLtr: return QStringLiteral("format_textdirection_l_to_r");
    case RibbonIcon::directionRtl: return QStringLiteral("format_textdirection_r_to_l");
    case RibbonIcon::sort: return QStringLiteral("text_fields");
    // Shares its name with ruler, so the name alone does not tell these two commands apart.
    case RibbonIcon::formattingMarks: return QStringLiteral("straighten");
    case RibbonIcon::borders: return QStringLiteral("border_all");
    case RibbonIcon::shading: return QStringLiteral("format_color_fill");
    case RibbonIcon::undo: return QStringLiteral("undo");
    case RibbonIcon::redo: return QStringLiteral("redo");
    case RibbonIcon::cut: return QStringLiteral("content_cut");
    case RibbonIcon::copy: return QStringLiteral("content_copy");
    case RibbonIcon::paste: return QStringLiteral("content_paste");
    // Kept equal to the name for insertTable, so both values resolve to the same glyph; change the
    // two together if they are to go on matching.
    case RibbonIcon::table: return QStringLiteral("table_chart_outlined");
    // The style suffix is what separates the commands in this pair: the outlined form stands for
    // above, the filled form for below. The left and right column pair works the same way, so
    // dropping a suffix would give both commands of a pair the same name.
    case RibbonIcon::tableRowAbove: return QStringLiteral("table_rows_outlined");
    case RibbonIcon::tableRowBelow: return QStringLiteral("table_rows");
    case RibbonIcon::tableColLeft: return QStringLiteral("view_column_outlined");
    case RibbonIcon::tableColRight: return QStringLiteral("view_column");
    // Row and column deletion also differ only by outline against filled. Here the ending is
    // _outline, which is part of the icon's own name in the Material set, and not the _outlined
    // ending that picks a style, so the two endings can't be swapped freely.
    case RibbonIcon::tableDeleteRow: return QStringLiteral("remove_circle_outline");
    case RibbonIcon::tableDeleteCol: return QStringLiteral("remove_circle");
    case RibbonIcon::tableDeleteTable: return QStringLiteral("delete_outline");
    case RibbonIcon::tableMerge: return QStringLiteral("call_merge");
    case RibbonIcon::tableUnmerge: return QStringLiteral("call_split");
    case RibbonIcon::tableSplitHorizontal: return QStringLiteral("horizontal_split");
    case RibbonIcon::tableSplitVertical: return QStringLiteral("vertical_split");
    case RibbonIcon::tableVerticalAlignTop: return QStringLiteral("vertical_align_top");
    case RibbonIcon::tableVerticalAlignMiddle: return QStringLiteral("vertical_align_center");
    case RibbonIcon::tableVerticalAlignBottom: return QStringLiteral("vertical_align_bottom");
    case RibbonIcon::tableHeaderRow: return QStringLiteral("repeat");
    case RibbonIcon::tableBorders: return QStringLiteral("border_all");
    // Differs from the plain shading value, which gives format_color_fill, whereas tableBorders
    // and borders do share one name. A change to the text commands therefore does not carry over
    // to the table commands by itself.
    case RibbonIcon::tableShading: return QStringLiteral("format_paint");
    case RibbonIcon::tableAutoFit: return QStringLiteral("fit_screen_outlined");
    case RibbonIcon::image: return QStringLiteral("image_outlined");
    case RibbonIcon::imageReplace: return QStringLiteral("cached");
    case RibbonIcon::imageCrop: return QStringLiteral("crop");
    case RibbonIcon::imageLayout: return QStringLiteral("view_quilt");
    case RibbonIcon::imageSize: return QStringLiteral("photo_size_select_large");
    case RibbonIcon::pageBreak: return QStringLiteral("insert_page_break_outlined");
    case RibbonIcon::separator: return QStringLiteral("horizontal_rule");
    case RibbonIcon::hyperlink: return QStringLiteral("link");
    case RibbonIcon::date: return QStringLiteral("calendar_today_outlined");
    case RibbonIcon::formula: return QStringLiteral("functions");
    case RibbonIcon::formControl: return QStringLiteral("input_outlined");
    case RibbonIcon::variable: return QStringLiteral("data_object");
    case RibbonIcon::controlText: return QStringLiteral("text_fields");
    case RibbonIcon::controlSelect: return QStringLiteral("arrow_drop_down_circle_outlined");
    case RibbonIcon::controlDate: return QStringLiteral("event");
    case RibbonIcon::controlRadio: return QStringLiteral("radio_button_checked");
    case RibbonIcon::controlCheckbox: return QStringLiteral("check_box_outlined");
    case RibbonIcon::margins: return QStringLiteral("padding");
    case RibbonIcon::orientation: return QStringLiteral("screen_rotation_outlined");
    case RibbonIcon::paperSize: return QStringLiteral("aspect_ratio");
    case RibbonIcon::columns: return QStringLiteral("view_week_outlined");
    case RibbonIcon::header: return QStringLiteral("title");
    // The same name as insertField, so these two values also end in one glyph.
    case RibbonIcon::footer: return QStringLiteral("short_text");
    case RibbonIcon::pageNumber: return QStringLiteral("numbers");
    case RibbonIcon::watermark: return QStringLiteral("branding_watermark_outlined");
    case RibbonIcon::search: return QStringLiteral("search");
    case RibbonIcon::replace: return QStringLiteral("find_replace");
    case RibbonIcon::comments: return QStringLiteral("comment_outlined");
    case RibbonIcon::trackChanges: return QStringLiteral("history_edu");
    case RibbonIcon::compare: return QStringLiteral("compare_arrows");
    case RibbonIcon::viewPaged: return QStringLiteral("menu_book_outlined");
    case RibbonIcon::viewContinuous: return QStringLiteral("view_headline");
    case RibbonIcon::ruler: return QStringLiteral("straighten");
    // This is the name of listUnordered plus the style suffix, so the resolver gets two different
    // keys for what is one base icon.
    case RibbonIcon::outline: return QStringLiteral("format_list_bulleted_outlined");
    case RibbonIcon::catalog: return QStringLiteral("library_books_outlined");
    case RibbonIcon::zoomIn: return QStringLiteral("zoom_in");
    case RibbonIcon::zoomOut: return QStringLiteral("zoom_out");
    case RibbonIcon::zoomReset: return QStringLiteral("restart_alt");
    case RibbonIcon::dataSources: return QStringLiteral("storage_outlined");
    case RibbonIcon::queryCreate: return QStringLiteral("add_box_outlined");
    case RibbonIcon::parameters: return QStringLiteral("tune");
    case RibbonIcon::refresh: return QStringLiteral("refresh");
    case RibbonIcon::validate: return QStringLiteral("check_circle_outline");
    case RibbonIcon::generate: return QStringLiteral("picture_as_pdf_outlined");
    case RibbonIcon::exportMenu: return QStringLiteral("save_alt");
    case RibbonIcon::printPreview: return QStringLiteral("find_in_page_outlined");
    case RibbonIcon::importFile: return QStringLiteral("file_upload_outlined");
    case RibbonIcon::insertField: return QStringLiteral("short_text");
    case RibbonIcon::insertFieldGroup: return QStringLiteral("view_agenda_outlined");
    case RibbonIcon::insertTable: return QStringLiteral("table_chart_outlined");
    case RibbonIcon::insertChart: return QStringLiteral("insert_chart_outlined");
    case RibbonIcon::insertCard: return QStringLiteral("featured_play_list_outlined");
    case RibbonIcon::manageBindings: return QStringLiteral("settings_suggest_outlined");
    case RibbonIcon::removeBinding: return QStringLiteral("link_off");
    case RibbonIcon::previewSelected: return QStringLiteral("visibility_outlined");
    case RibbonIcon::previewReport: return QStringLiteral("preview_outlined");
    }
    // Reached only by a value that matches no case, such as an integer cast to RibbonIcon. It
    // stands after the switch, not in a default, to keep the unhandled enumerator warning useful,
    // and it spares the function from running off its end without a return value, which is
    // undefined behaviour.
    return QString::fromLatin1(kMissingRibbonGlyph);
}

// Runs the asked name through the resolver and reads an empty answer as "the font has nothing for
// this". For bold it asks for format_bold and returns whatever name the resolver gives back, or
// error_outline when that is empty.
QString ribbonGlyphFontName(RibbonIcon icon) {
    const QString resolved = design::resolveMaterialIconName(ribbonGlyphName(icon));
    // The fallback is returned as it stands, without a second trip through the resolver, so
    // kMissingRibbonGlyph has to be a name the font can draw directly.
    return resolved.isEmpty() ? QString::fromLatin1(kMissingRibbonGlyph) : resolved;
}

// The name passed on here can't be empty, since ribbonGlyphFontName swaps an empty result for the
// fallback first.
QIcon ribbonIcon(RibbonIcon icon, int size, const QColor& color) {
    return design::themedIcon(ribbonGlyphFontName(icon), size, color);
}

// Takes the name as text, so the compiler can't check it as it checks a RibbonIcon; a wrong name
// shows as the fallback glyph when the resolver returns empty.
QIcon ribbonIconNamed(const QString& name, int size, const QColor& color) {
    const QString resolved = design::resolveMaterialIconName(name);
    // Repeats the fallback rule of ribbonGlyphFontName, which can't be called here because it
    // takes an enum value. Keep the two in step, or a missing glyph will look different depending
    // on how it was asked for.
    return design::themedIcon(resolved.isEmpty() ? QString::fromLatin1(kMissingRibbonGlyph) : resolved, size, color);
}

}  // namespace nuvra::documents
