/*
 * Writes the Qt style sheet of a visual theme as text, one rule after another, through a small
 * writer that gathers them in a single string. Buttons come first, then fields and drop-downs,
 * then surfaces such as cards, menus, tabs and tables. Colours per state are resolved from the
 * theme while writing, so the finished sheet holds fixed values and Qt picks among them by
 * pseudo-state. Within a group the order of rules matters: where two selectors weigh the same, the
 * later one wins. The text depends only on the theme passed in, so equal themes give equal sheets.
 */
#include "platform/theme/applier/visual_theme_style_sheet.h"

#include <QRgb>

#include <cmath>

namespace nuvra::theme {
namespace {

// Sizes become whole pixels, with halves rounded away from zero: 2.5 gives "3px" and 0.4 gives
// "0px".
QString px(double value) {
    // The result of lround is unspecified for infinity and NaN, so those count as 0.
    if (!std::isfinite(value)) value = 0;
    return QString::number(std::lround(value)) + QStringLiteral("px");
}

QString side(const BorderSide& border) { return px(border.width) + QStringLiteral(" solid ") + cssColor(border.color); }

// All channels are zero, alpha included, so cssColor gives "rgba(0, 0, 0, 0)".
ThemeColor transparent() { return ThemeColor{0, 0, 0, 0}; }

// One rule: selector { declarations }.
class SheetWriter {
public:
    // Appends text such as "QDialog { background-color: rgba(255, 255, 255, 255); }" and a line
    // break. Declarations keep the order given. Neither selectors nor values are escaped, so
    // callers pass finished CSS, and tests match this spacing exactly.
    SheetWriter& rule(const QString& selector, std::initializer_list<std::pair<const char*, QString>> declarations) {
        out_ += selector + QStringLiteral(" {");
        for (const auto& [name, value] : declarations) {
            out_ += u' ' + QLatin1String(name) + QStringLiteral(": ") + value + u';';
        }
        out_ += QStringLiteral(" }\n");
        return *this;
    }
    // Moves the text out, so it is the last call on a writer.
    QString take() { return std::move(out_); }

private:
    QString out_;
};

// The plain QPushButton rules describe the filled button and also match the outlined and text
// variants, which then override what differs. The elevated theme must have a background and the
// outlined one a side, as both are dereferenced here.
void writeButtons(SheetWriter& w, const VisualTheme& t) {
    const ControlThemes& c = t.controls;
    const ButtonTheme& filled = c.elevatedButton;
    const QString padding = QStringLiteral("0px ") + px(t.measures.contentPadding);
    // Falls back to 500 when the theme sets no weight. The variants set no weight of their own, so
    // they take this one as well.
    const QString weight = QString::number(filled.textStyle.fontWeight.value_or(500));
    // In Qt's box model min-height covers the content only, so the two 1px borders are taken off:
    // a minimum of 48 is written as 46px. The border has the background's colour, so it doesn't
    // show but keeps the button the same size as an outlined one.
    w.rule(QStringLiteral("QPushButton"),
           {{"background-color", cssColor(filled.background->resolve(stateNone))},
            {"color", cssColor(filled.foreground.resolve(stateNone))},
            {"border", QStringLiteral("1px solid ") + cssColor(filled.background->resolve(stateNone))},
            {"border-radius", px(filled.radius)},
            {"min-height", px(filled.minHeight - 2)},
            {"min-width", px(filled.minWidth - 2)},
            {"padding", padding},
            {"font-weight", weight}});
    w.rule(QStringLiteral("QPushButton:hover"), {{"background-color", cssColor(filled.background->resolve(stateHovered))},
                                                 {"border-color", cssColor(filled.background->resolve(stateHovered))}});
    // Stands after the hover rule because a pressed button is normally hovered too; both selectors
    // weigh the same, so the later one decides.
    w.rule(QStringLiteral("QPushButton:pressed"), {{"background-color", cssColor(filled.background->resolve(statePressed))},
                                                   {"border-color", cssColor(filled.background->resolve(statePressed))}});
    w.rule(QStringLiteral("QPushButton:disabled"), {{"background-color", cssColor(filled.background->resolve(stateDisabled))},
                                                    {"border-color", cssColor(filled.background->resolve(stateDisabled))},
                                                    {"color", cssColor(filled.foreground.resolve(stateDisabled))}});

    const ButtonTheme& outlined = c.outlinedButton;
    const QString outlinedSelector = QStringLiteral("QPushButton[nuvraVariant=\"outlined\"]");
    // A property selector weighs as much as a pseudo-state, so this rule has to follow
    // QPushButton:hover and :pressed. Placed before them, an outlined button would take on the
    // filled background under the mouse. Height, padding and weight still come from the plain
    // rule.
    w.rule(outlinedSelector, {{"background-color", cssColor(transparent())},
                              {"color", cssColor(outlined.foreground.resolve(stateNone))},
                              {"border", QStringLiteral("1px solid ") + cssColor(outlined.side->resolve(stateNone))},
                              {"border-radius", px(outlined.radius)}});
    // Changes only the text colour; the transparent background and the border stay as the base
    // outlined rule set them.
    w.rule(outlinedSelector + QStringLiteral(":hover"), {{"color", cssColor(outlined.foreground.resolve(stateHovered))}});
    w.rule(outlinedSelector + QStringLiteral(":pressed"), {{"color", cssColor(outlined.foreground.resolve(statePressed))}});
    // Property plus pseudo-state outweighs either alone, so these colours win over both
    // QPushButton:disabled and the base outlined rule.
    w.rule(outlinedSelector + QStringLiteral(":disabled"), {{"background-color", cssColor(transparent())},
                                                            {"color", cssColor(outlined.foreground.resolve(stateDisabled))},
                                                            {"border-color", cssColor(outlined.side->resolve(stateDisabled))}});

    const ButtonTheme& text = c.textButton;
    const QString textSelector = QStringLiteral("QPushButton[nuvraVariant=\"text\"]");
    // The 1px border of the plain rule stays but turns transparent, so a text button lines up with
    // the others. The radius is inherited too.
    w.rule(textSelector, {{"background-color", cssColor(transparent())},
                          {"border-color", cssColor(transparent())},
                          {"color", cssColor(text.foreground.resolve(stateNone))},
                          {"min-width", px(text.minWidth)}});
    w.rule(textSelector + QStringLiteral(":hover"), {{"color", cssColor(text.foreground.resolve(stateHovered))}});
    w.rule(textSelector + QStringLiteral(":pressed"), {{"color", cssColor(text.foreground.resolve(statePressed))}});
    w.rule(textSelector + QStringLiteral(":disabled"), {{"background-color", cssColor(transparent())},
                                                        {"border-color", cssColor(transparent())},
                                                        {"color", cssColor(text.foreground.resolve(stateDisabled))}});
}

// Covers text inputs and spin boxes through one shared selector list, then drop-downs, which
// borrow the text field's horizontal padding and minimum height.
void writeFields(SheetWriter& w, const VisualTheme& t) {
    const auto& f = t.controls.textField;
    const QString fields = QStringLiteral("QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox");
    // Padding shrinks by the extra border width on focus so text stays put.
    const QString padding = px(f.paddingVertical) + u' ' + px(f.paddingHorizontal);
    // With a padding of 12 and a 1px border, text starts 13 pixels in; on focus a 2px border and a
    // padding of 11 give 13 again. This holds as long as the focused border is 1 pixel wider than
    // the normal one.
    const QString focusPadding = px(f.paddingVertical - 1) + u' ' + px(f.paddingHorizontal - 1);
    w.rule(fields, {{"background-color", cssColor(f.fill)},
                    {"color", cssColor(t.colorScheme.onSurface)},
                    {"border", side(f.border)},
                    {"border-radius", px(f.radius)},
                    {"padding", padding},
                    {"selection-background-color", cssColor(t.colorScheme.primary)},
                    {"selection-color", cssColor(t.colorScheme.onPrimary)}});
    // Only the single-line inputs get a minimum height. Padding and borders lie outside the
    // content box, so a field height of 48 with a vertical padding of 12 gives 48 - 24 - 2 = 22px.
    w.rule(QStringLiteral("QLineEdit, QAbstractSpinBox"), {{"min-height", px(f.minHeight - 2 * f.paddingVertical - 2)}});
    w.rule(QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus"),
           {{"border", side(f.focusedBorder)}, {"padding", focusPadding}});
    w.rule(QStringLiteral("QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled, QAbstractSpinBox:disabled"),
           {{"border", side(f.disabledBorder)}});
    // Weighs the same as the :focus and :disabled rules above and comes later, so the error border
    // wins over theirs. Qt may not notice a property that changes after the sheet is set, so the
    // widget can need a repolish before this shows.
    w.rule(QStringLiteral("QLineEdit[nuvraError=\"true\"], QPlainTextEdit[nuvraError=\"true\"], "
                          "QTextEdit[nuvraError=\"true\"]"),
           {{"border", side(f.errorBorder)}});
    // Needed because the plain error rule would otherwise override the focus border. It repeats
    // the focus padding to go with the focused border.
    w.rule(QStringLiteral("QLineEdit[nuvraError=\"true\"]:focus, QPlainTextEdit[nuvraError=\"true\"]:focus, "
                          "QTextEdit[nuvraError=\"true\"]:focus"),
           {{"border", side(f.focusedErrorBorder)}, {"padding", focusPadding}});

    const auto& d = t.controls.dropdown;
    // Vertical padding is zero here, so only the two 1px borders come off the height: 48 becomes
    // 46px.
    w.rule(QStringLiteral("QComboBox"), {{"background-color", cssColor(d.fieldFill)},
                                         {"color", cssColor(t.colorScheme.onSurface)},
                                         {"border", side(d.fieldBorder)},
                                         {"border-radius", px(d.radius)},
                                         {"padding", QStringLiteral("0px ") + px(f.paddingHorizontal)},
                                         {"min-height", px(f.minHeight - 2)}});
    w.rule(QStringLiteral("QComboBox:focus"), {{"border", side(d.focusedBorder)}});
    // The descendant selector reaches the list in the drop-down's popup and leaves other item
    // views alone.
    w.rule(QStringLiteral("QComboBox QAbstractItemView"),
           {{"background-color", cssColor(d.menuBackground)}, {"border", side(d.menuSide)}});
}

void writeSurfaces(SheetWriter& w, const VisualTheme& t) {
    const ControlThemes& c = t.controls;
    const ColorScheme& s = t.colorScheme;
    // The property is what limits this to cards: a type selector also matches subclasses, and
    // QLabel is a QFrame, so without it labels would be drawn as cards. A boolean true property
    // compares equal to the text "true".
    w.rule(QStringLiteral("QFrame[nuvraCard=\"true\"]"),
           {{"background-color", cssColor(c.card.color)}, {"border", side(c.card.side)}, {"border-radius", px(c.card.radius)}});
    w.rule(QStringLiteral("QDialog"), {{"background-color", cssColor(c.dialog.background)}});
    w.rule(QStringLiteral("QMenu"), {{"background-color", cssColor(c.popupMenu.color)},
                                     {"color", cssColor(s.onSurface)},
                                     {"border", QStringLiteral("1px solid ") + cssColor(s.outlineVariant)}});
    // For a menu, selected means the entry under the mouse or the keyboard cursor.
    w.rule(QStringLiteral("QMenu::item:selected"),
           {{"background-color", cssColor(s.primaryContainer)}, {"color", cssColor(s.onPrimaryContainer)}});
    // Tooltip colours are also set in the palette, there from the component values, so a change of
    // source concerns both places.
    w.rule(QStringLiteral("QToolTip"), {{"background-color", cssColor(c.tooltip.background)},
                                        {"color", cssColor(c.tooltip.text)},
                                        {"border", QStringLiteral("0px")},
                                        {"border-radius", px(c.tooltip.radius)},
                                        {"padding", QStringLiteral("4px 8px")}});
    w.rule(QStringLiteral("QProgressBar"), {{"background-color", cssColor(c.progress.track)},
                                            {"border", QStringLiteral("0px")},
                                            {"border-radius", QStringLiteral("2px")},
                                            {"text-align", QStringLiteral("center")}});
    w.rule(QStringLiteral("QProgressBar::chunk"), {{"background-color", cssColor(c.progress.color)}});
    // Reserves a 2px transparent line under each tab, so selecting one only recolours the line and
    // the label doesn't move.
    w.rule(QStringLiteral("QTabBar::tab"), {{"color", cssColor(c.tabBar.unselectedLabel)},
                                            {"background", cssColor(transparent())},
                                            {"padding", QStringLiteral("8px 16px")},
                                            {"border", QStringLiteral("0px")},
                                            {"border-bottom", QStringLiteral("2px solid transparent")}});
    w.rule(QStringLiteral("QTabBar::tab:selected"),
           {{"color", cssColor(c.tabBar.label)}, {"border-bottom", QStringLiteral("2px solid ") + cssColor(c.tabBar.indicator)}});

    const auto& table = c.dataTable;
    // The selection colour is the row colour resolved for the selected state. Selected text keeps
    // the normal on-surface colour, so that row colour has to stay readable beneath it.
    w.rule(QStringLiteral("QTableView"), {{"background-color", cssColor(table.background)},
                                          {"border", side(table.border)},
                                          {"border-radius", px(table.radius)},
                                          {"gridline-color", cssColor(table.border.color)},
                                          {"selection-background-color", cssColor(table.rowColor.resolve(stateSelected))},
                                          {"selection-color", cssColor(s.onSurface)}});
    w.rule(QStringLiteral("QTableView::item:hover"), {{"background-color", cssColor(table.rowColor.resolve(stateHovered))}});
    // Takes 1 off the heading height for the divider below: 56 becomes 55px. The divider's own
    // width is rounded by px, so a thickness under 0.5 draws no line.
    w.rule(QStringLiteral("QHeaderView::section"),
           {{"background-color", cssColor(table.headingColor)},
            {"color", cssColor(s.onSurface)},
            {"border", QStringLiteral("0px")},
            {"border-bottom", px(table.dividerThickness) + QStringLiteral(" solid ") + cssColor(table.border.color)},
            {"min-height", px(table.headingHeight - 1)},
            {"padding", QStringLiteral("0px ") + px(t.measures.contentPadding)}});
}

}  // namespace

// Alpha is written as 0 to 255, not as the 0 to 1 fraction of web CSS. Plain %1 markers keep the
// digits Latin in any locale, which the sheet's syntax needs.
QString cssColor(const ThemeColor& color) {
    const QRgb rgba = color.argb32();
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(qRed(rgba)).arg(qGreen(rgba)).arg(qBlue(rgba)).arg(qAlpha(rgba));
}

QString styleSheetFor(const VisualTheme& theme) {
    SheetWriter writer;
    writeButtons(writer, theme);
    writeFields(writer, theme);
    writeSurfaces(writer, theme);
    return writer.take();
}

}  // namespace nuvra::theme
