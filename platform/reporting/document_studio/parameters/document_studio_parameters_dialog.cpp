/*
 * Builds a dialog that lists, one card per query, the parameters declared by a document's saved
 * queries. The constructor filters the controller's loaded rows once and keeps copies, so later
 * changes in the controller don't reach an open dialog. Each card can carry an edit button, which
 * closes the dialog first and then hands the row to the caller's callback. The static show() is
 * the awaitable way in, and it finishes when the dialog has been dealt with.
 */
#include "platform/reporting/document_studio/parameters/document_studio_parameters_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;

namespace {

// Codes and types are Latin text, which a label would otherwise align by its
// own direction: they keep to the reading side of the dialog.
void alignToReadingSide(QLabel* label, Qt::LayoutDirection direction) {
    // Qt mirrors left and right alignment in a right-to-left widget. AlignAbsolute turns that off,
    // so AlignRight really means the right edge in Arabic; without it the text would land on the
    // left.
    label->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}

// Tolerates incomplete data: a missing key or a value that isn't text gives an empty string.
// Without the checks, at() or get() would throw on such a parameter.
QString textMemberOf(const Json& map, const char* key) {
    if (!map.contains(key) || !map.at(key).is_string()) return {};
    return QString::fromStdString(map.at(key).get<std::string>());
}

}  // namespace

// The result keeps the order of the payload, not that of `queryIds`, and ids that match no row are
// ignored. Before the queries have loaded the result is empty. With ids q1 and q3, where q3
// declares no parameters, only q1 is returned.
QList<QueryManagementRow> parameterQueryRows(const QueryManagementController& queries, const QStringList& queryIds) {
    QList<QueryManagementRow> rows;
    if (!queries.payload()) return rows;
    for (const QueryManagementRow& row : queries.payload()->queries) {
        if (!queryIds.isEmpty() && !queryIds.contains(row.id)) continue;
        if (row.parameters.isEmpty()) continue;
        rows.append(row);
    }
    return rows;
}

DocumentStudioParametersDialog::DocumentStudioParametersDialog(const PlatformDocumentStudioLocalizations& texts,
                                                               const QueryManagementController& queries, EditQuery editQuery,
                                                               QStringList queryIds, QWidget* parent)
    : QDialog(parent), texts_(texts), editQuery_(std::move(editQuery)), rows_(parameterQueryRows(queries, queryIds)) {
    setObjectName(QStringLiteral("document-studio-parameters-dialog"));
    // Must come before the cards are built, because queryCard reads layoutDirection() once to
    // align its labels.
    applyStudioDirection(this, texts_);
    setWindowTitle(texts_.text(QStringLiteral("parameters_title")));
    setFixedWidth(700);
    // The height is capped while the number of cards is not, so the list goes into a scroll area
    // that takes the remaining space.
    setMaximumHeight(620);

    auto* column = new QVBoxLayout(this);
    column->addWidget(makeBoldLabel(windowTitle()));
    QLabel* note = makeMutedText(texts_.text(QStringLiteral("parameters_execution_note")));
    note->setWordWrap(true);
    column->addWidget(note);
    column->addSpacing(12);
    if (rows_.isEmpty()) {
        QLabel* none = makeMutedText(texts_.text(QStringLiteral("parameters_none")));
        none->setObjectName(QStringLiteral("parameters_none"));
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        column->addWidget(none, 1);
    } else {
        auto* list = new QWidget;
        auto* cards = design::flushColumn(list, 12);
        for (const QueryManagementRow& row : rows_) cards->addWidget(queryCard(row));
        // Takes up the spare height, so a few cards stay at the top instead of being spread out.
        cards->addStretch();
        column->addWidget(makePlainScroll(list), 1);
    }
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    auto* close = new NuvraButton({.label = texts_.text(QStringLiteral("btn_close")),
                                   .onPressed = [this] { reject(); },
                                   .variant = NuvraButtonVariant::text});
    close->setObjectName(QStringLiteral("parameters_close"));
    actions->addWidget(close);
    column->addLayout(actions);
}

QWidget* DocumentStudioParametersDialog::queryCard(const QueryManagementRow& row) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* lines = new QVBoxLayout(body);
    auto* header = new QHBoxLayout;
    QLabel* name = makeBoldLabel(row.localizedName(texts_.languageCode()));
    header->addWidget(name, 1);
    // Needs both the right to edit this row and a callback to call. A caller that passes an empty
    // callback gets a purely informative dialog.
    if (row.allowedActions.canEdit && editQuery_) {
        const QString label = texts_.text(QStringLiteral("parameters_edit_query"));
        auto* edit = new NuvraButton({.label = label,
                                      .onPressed = [this, row] { this->edit(row); },
                                      .variant = NuvraButtonVariant::text,
                                      .icon = QStringLiteral("tune")});
        edit->setObjectName(QStringLiteral("parameters_edit_") + row.id);
        header->addWidget(edit);
    }
    lines->addLayout(header);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    lines->addWidget(divider);
    for (const Json& parameter : row.parameters) {
        // Entries that aren't objects are skipped without a trace. A query whose entries are all
        // of that kind still gets a card, only without lines.
        if (!parameter.is_object()) continue;
        const QString code = textMemberOf(parameter, "code");
        auto* line = new QWidget;
        // Row id and code together tell lines apart across cards: code "from" in query q1 gives
        // "parameter_q1_from".
        line->setObjectName(QStringLiteral("parameter_%1_%2").arg(row.id, code));
        auto* lineRow = design::paddedRow(line, QMargins(0, 2, 0, 2));
        auto* icon = new design::IconView;
        icon->setIcon(QStringLiteral("data_object"), 18, theme.textSecondary);
        lineRow->addWidget(icon);
        auto* texts = new QVBoxLayout;
        QLabel* title = design::makePlainLabel(code);
        title->setObjectName(QStringLiteral("parameter_title"));
        alignToReadingSide(title, layoutDirection());
        texts->addWidget(title);
        // Type and source fill the placeholders of one translated text. In English, "date" and
        // "user" give "date • user", and if both are missing only the separator is left.
        QLabel* meta = makeMutedText(
            texts_.text(QStringLiteral("parameter_meta"), {{QStringLiteral("type"), textMemberOf(parameter, "type")},
                                                           {QStringLiteral("source"), textMemberOf(parameter, "source")}}));
        meta->setObjectName(QStringLiteral("parameter_meta"));
        alignToReadingSide(meta, layoutDirection());
        texts->addWidget(meta);
        lineRow->addLayout(texts, 1);
        // Only the JSON boolean true counts, so the text "true" shows no mark. contains() is asked
        // first because at() throws on a missing key.
        if (parameter.contains("required") && parameter.at("required") == Json(true)) {
            auto* required = new design::IconView;
            required->setObjectName(QStringLiteral("parameter_required"));
            required->setIcon(QStringLiteral("priority_high"), 18, theme.warning);
            required->setToolTip(texts_.text(QStringLiteral("parameter_required")));
            lineRow->addWidget(required);
        }
        lines->addWidget(line);
    }
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(body, params);
    card->setObjectName(QStringLiteral("parameters_card_") + row.id);
    return card;
}

void DocumentStudioParametersDialog::edit(const QueryManagementRow& row) {
    // Callback and row are copied to the stack before reject(), so the call below relies on
    // neither the dialog nor the button's closure once the dialog has closed.
    const EditQuery editQuery = editQuery_;
    const QueryManagementRow chosen = row;
    reject();
    // The second argument is the row's own compatibility flag, so a query that simple mode can't
    // represent is opened with false.
    if (editQuery) editQuery(chosen, chosen.simpleCompatibility.compatible);
}

QCoro::Task<> DocumentStudioParametersDialog::show(QWidget* context, const QueryManagementController& queries,
                                                   EditQuery editQuery, QStringList queryIds) {
    // The controller is read only inside this constructor, ahead of the co_await, and isn't needed
    // while the dialog is open. Without a context the dialog has no parent.
    auto* dialog =
        new DocumentStudioParametersDialog(PlatformDocumentStudioLocalizations::current(), queries, std::move(editQuery),
                                           std::move(queryIds), context ? context->window() : nullptr);
    co_await design::openDialog(dialog, design::PressOutside::closes);
}

}  // namespace nuvra::reporting
