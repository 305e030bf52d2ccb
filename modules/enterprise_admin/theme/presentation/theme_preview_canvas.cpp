/*
 * Builds a sample screen in a theme's colours: a title bar above a scrolling column with a card,
 * two form fields and a small table, filled with fixed sample text. The constructor creates the
 * widgets once, and a restyle step then takes colours, fonts and the row height from the theme
 * resolved for this widget. Running that step again reuses the same widgets instead of rebuilding
 * them. Resizing changes only the direction of the layout that holds the two fields.
 */
#include "modules/enterprise_admin/theme/presentation/theme_preview_canvas.h"

#include "platform/design_system/support/flush_layouts.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTableView>

namespace nuvra {

namespace {

design::NuvraButton* sampleButton(const QString& label, design::NuvraButtonVariant variant, QWidget* parent) {
    design::NuvraButtonParams params;
    params.label = label;
    params.variant = variant;
    params.onPressed = [] {};  // enabled, does nothing
    return new design::NuvraButton(params, parent);
}

design::NuvraTextField* sampleField(const QString& label, bool obscure, QWidget* parent) {
    design::NuvraTextFieldParams params;
    params.label = label;
    params.obscureText = obscure;
    return new design::NuvraTextField(params, parent);
}

// The cells are appended in the order id, name, status, which has to match the order of the
// columns the constructor gives the table.
design::NuvraMaterialRow sampleRow(const char* id, const char* name, const char* status) {
    design::NuvraMaterialRow row;
    for (const char* text : {id, name, status}) {
        design::NuvraMaterialCell cell;
        cell.content.text = QString::fromLatin1(text);
        row.cells.append(cell);
    }
    return row;
}

}  // namespace

ThemePreviewCanvas::ThemePreviewCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("theme_preview_canvas"));
    setAutoFillBackground(true);
    auto* bar = new QWidget(this);
    // The restyle step finds this widget by its object name in a style sheet selector, so the two
    // strings have to change together or the bar loses its background.
    bar->setObjectName(QStringLiteral("theme_preview_canvas_bar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* barLine = design::paddedRow(bar, QMargins(16, 12, 16, 12));
    auto* title = design::makePlainLabel(QStringLiteral("Preview"), bar);
    title->setObjectName(QStringLiteral("theme_preview_canvas_title"));
    barLine->addWidget(title);
    barLine->addStretch(1);

    // Has no parent at first; the scroll area takes ownership through setWidget below.
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("theme_preview_canvas_column"));
    column->setAttribute(Qt::WA_StyledBackground);
    auto* content = design::paddedColumn(column, QMargins(16, 16, 16, 16), 12);

    auto* cardBody = new QWidget;
    auto* cardColumn = design::flushColumn(cardBody, 8);
    auto* dashboard = design::makePlainLabel(QStringLiteral("Dashboard"), cardBody);
    auto* metrics = design::makePlainLabel(QStringLiteral("Sample metrics card"), cardBody);
    cardColumn->addWidget(dashboard);
    cardColumn->addWidget(metrics);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(sampleButton(QStringLiteral("Primary"), design::NuvraButtonVariant::primary, cardBody));
    buttons->addWidget(sampleButton(QStringLiteral("Secondary"), design::NuvraButtonVariant::outlined, cardBody));
    buttons->addStretch(1);
    cardColumn->addLayout(buttons);
    design::NuvraCardParams cardParams;
    cardParams.padding = QMargins(16, 16, 16, 16);
    cardParams.style.variant = design::NuvraCardVariant::raised;
    content->addWidget(new design::NuvraCard(cardBody, cardParams, column));

    auto* formHeading = design::makePlainLabel(QStringLiteral("Form Preview"), column);
    content->addWidget(formHeading);
    auto* username = sampleField(QStringLiteral("Username"), false, column);
    auto* password = sampleField(QStringLiteral("Password"), true, column);
    // Kept as a member because resizeEvent turns it. It must be set before the first resize event
    // arrives, since that handler uses it directly. The fields start out stacked.
    fields_ = new QBoxLayout(QBoxLayout::TopToBottom);
    fields_->setSpacing(12);
    fields_->addWidget(username);
    fields_->addWidget(password);
    content->addLayout(fields_);

    auto* tableHeading = design::makePlainLabel(QStringLiteral("Table Preview"), column);
    content->addWidget(tableHeading);
    design::NuvraMaterialDataTableParams table;
    for (const char* label : {"ID", "Name", "Status"}) table.columns.append({QString::fromLatin1(label), {}});
    table.rows = {sampleRow("1", "Alpha", "Active"), sampleRow("2", "Beta", "Pending")};
    table.showCheckboxColumn = false;
    auto* sampleTable = new design::NuvraMaterialDataTable(table, column);
    sampleTable->setObjectName(QStringLiteral("theme_preview_canvas_table"));
    content->addWidget(sampleTable);
    // Takes up spare height at the end of the column, so the sections stay together at the top
    // instead of spreading out.
    content->addStretch(1);

    auto* scroll = design::makeFlatScrollArea(this);
    scroll->setWidget(column);
    auto* frame = design::flushColumn(this, 0);
    frame->addWidget(bar);
    // The stretch of 1 gives the height left over by the bar to the scroll area. The bar lies
    // outside that area, so it stays in view while the samples scroll.
    frame->addWidget(scroll, 1);

    // Resolves the theme anew on each run, from this widget rather than from a stored copy. The
    // captured pointers are to widgets inside the canvas, so none of them may be deleted or
    // replaced while the canvas lives.
    auto restyle = [this, bar, column, title, dashboard, metrics, formHeading, tableHeading, username, password, sampleTable] {
        const design::ControlTheme theme = design::controlThemeFor(this);
        // The page background of the theme around, whatever the running sheet gives scroll areas.
        column->setStyleSheet(QStringLiteral("#theme_preview_canvas_column { background: %1; }").arg(theme.canvas.name()));
        // The id selector limits the rule to the bar itself. A bare background rule would also
        // reach the title label inside it.
        bar->setStyleSheet(QStringLiteral("#theme_preview_canvas_bar { background: %1; }").arg(theme.primary.name()));
        // A colour of the label's own sheet: a re-polish after the running
        // sheet changes cannot give it the running theme's text colour.
        const auto style = [](QLabel* label, const QFont& font, const QColor& colour) {
            design::applyLabelStyle(label, font, colour);
            label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour.name()));
        };
        // The title lies on the bar, which is painted in primary, so it takes onPrimary while the
        // headings in the column take onSurface.
        style(title, design::themeFont(theme, theme.type.titleLarge), theme.onPrimary);
        style(dashboard, design::themeFont(theme, theme.type.headlineSmall), theme.onSurface);
        style(metrics, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
        style(formHeading, design::themeFont(theme, theme.type.titleMedium), theme.onSurface);
        style(tableHeading, design::themeFont(theme, theme.type.titleMedium), theme.onSurface);
        for (design::NuvraTextField* field : {username, password})
            style(field->captionLabel(), design::themeFont(theme, theme.type.labelMedium), theme.primary);
        // Both sample rows stay in view: the table is as tall as its header and rows, and the
        // sample screen scrolls instead of squeezing it.
        QTableView* view = sampleTable->view();
        // Counted from the table's params, so a sample row added in the constructor raises the
        // height without a change here.
        const int rows = int(sampleTable->params().rows.size());
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Worked out in the restyle step because the row height depends on the theme's density.
        // With a header of 40, two rows of 48 and a frame width of 1, the minimum is 40 + 96 + 2 =
        // 138. The frame counts twice, for the top and bottom edges.
        view->setMinimumHeight(view->horizontalHeader()->sizeHint().height() + rows * int(theme.density.rowHeight) +
                               2 * view->frameWidth());
    };
    design::watchRestyle(this, restyle);
    // Gives the canvas its first colours and the table its minimum height before the constructor
    // returns.
    restyle();
}

void ThemePreviewCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Compares the width of the whole canvas, not that of the fields, which is smaller by at least
    // the column's side margins of 16 each. A width equal to the limit already puts the fields
    // side by side; one pixel less stacks them. The same two fields are laid out again, so text
    // typed into them stays.
    fields_->setDirection(event->size().width() >= kFieldsSideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

}  // namespace nuvra
