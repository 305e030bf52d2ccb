/*
 * Shows a query's results in a modal dialog that keeps no result logic of its own: it asks the
 * workspace controller to preview a binding and redraws from the controller's state at each
 * stateChanged. Two bindings matter here. The controller's working binding keeps its parameter
 * tokens, while currentBinding_ is what gets run and may have values put in their place. New
 * values are therefore substituted into the working filter tree, and the outcome replaces
 * currentBinding_. The launcher at the end does the same substitution before the dialog opens, so
 * the first preview can run without a prompt.
 */
#include "platform/reporting/presentation/dialogs/simple_query_fullscreen_preview_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/presentation/dialogs/query_parameter_prompt_dialog.h"
#include "platform/reporting/presentation/dialogs/query_preview_content.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"
#include "platform/reporting/utils/query_parameter_helper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::reporting {

namespace {

// The text stays empty until render() fills it. The background is read from the theme once, when
// the chip is built.
QLabel* chip(QWidget* parent, const QString& name) {
    QLabel* label = design::makePlainLabel(QString(), parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("padding: 2px 10px; border-radius: 10px; background: %1;")
                             .arg(design::controlThemeFor(parent).subtle.name()));
    return label;
}

}  // namespace

SemanticMemberIndex previewMemberIndex(const SemanticQueryWorkspaceState& state) {
    if (!state.catalog) return {};
    return semanticMembersByCode(*state.catalog);
}

QString previewLanguageCode() { return PlatformLocalizationEngine::currentLanguage(); }

// Builds the four pages of the stack, then draws and schedules the first preview. The order
// matters: buildErrorView() parents its page to body_, and render() writes to widgets of both the
// bar and the pages, so it may run only after all of them exist.
SimpleQueryFullscreenPreviewDialog::SimpleQueryFullscreenPreviewDialog(SemanticQueryWorkspaceController* controller,
                                                                       SemanticQueryBindingV2 binding, Json parameterValues,
                                                                       QWidget* parent)
    : QDialog(parent),
      controller_(controller),
      currentBinding_(std::move(binding)),
      currentParameters_(std::move(parameterValues)) {
    setObjectName(QStringLiteral("simple-query-fullscreen-preview"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    root->addWidget(buildAppBar());

    body_ = new QStackedWidget(this);
    loadingView_ = new QWidget(body_);
    loadingView_->setObjectName(QStringLiteral("preview-loading"));
    auto* loading = new QVBoxLayout(loadingView_);
    loading->addStretch(1);
    auto* progress = new QProgressBar(loadingView_);
    // An equal minimum and maximum turns the bar into Qt's busy indicator, as the progress isn't
    // known.
    progress->setRange(0, 0);
    progress->setMaximumWidth(240);
    loading->addWidget(progress, 0, Qt::AlignHCenter);
    loading->addWidget(design::makePlainLabel(QStringLiteral("جارٍ جلب وتحليل بيانات الاستعلام من الخادم..."), loadingView_), 0,
                       Qt::AlignHCenter);
    loading->addStretch(1);
    body_->addWidget(loadingView_);

    // Starts without columns or rows; render() supplies them with the first table result.
    table_ = new design::NuvraMaterialDataTable({}, body_);
    table_->setObjectName(QStringLiteral("preview-table"));
    table_->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    body_->addWidget(table_);

    emptyView_ =
        new design::NuvraEmptyState({.title = QStringLiteral("لا توجد سجلات مطابقة لهذا الاستعلام حالياً"),
                                     .message = QStringLiteral("تأكد من شروط التصفية أو قم بتعديل المعلمات وإعادة المحاولة."),
                                     .icon = QStringLiteral("search_off")},
                                    body_);
    emptyView_->setObjectName(QStringLiteral("preview-empty"));
    body_->addWidget(emptyView_);
    errorView_ = buildErrorView();
    body_->addWidget(errorView_);
    root->addWidget(body_, 1);

    // With the dialog as receiver, Qt drops the connection when the dialog is destroyed, so the
    // lambda can't run on a dead object.
    if (controller_) connect(controller_, &SemanticQueryWorkspaceController::stateChanged, this, [this] { render(); });
    render();
    // The preview starts from the event loop, after the constructor has returned, and not at all
    // if the dialog is destroyed before then. It runs the given binding directly, without the
    // token check of executePreview().
    QTimer::singleShot(0, this, [this] {
        if (controller_) fireAndForget(controller_->preview(currentBinding_), QStringLiteral("fullscreen preview"));
    });
}

QWidget* SimpleQueryFullscreenPreviewDialog::buildAppBar() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    // Closes through reject(), the same path QDialog takes for Escape.
    auto* close = new design::NuvraIconButton(
        {.icon = QStringLiteral("close"), .tooltip = QStringLiteral("إغلاق المعاينة"), .onPressed = [this] { reject(); }}, bar);
    close->setObjectName(QStringLiteral("btn-fullscreen-preview-close"));
    row->addWidget(close);
    auto* icon = new design::IconView(bar);
    icon->setIcon(QStringLiteral("table_chart"), 22, theme.primary);
    row->addWidget(icon);
    auto* title = design::makePlainLabel(QStringLiteral("معاينة نتائج الاستعلام (شاشة كاملة)"), bar);
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(16);
    title->setFont(font);
    row->addWidget(title);
    rowsChip_ = chip(bar, QStringLiteral("preview-rows-chip"));
    fieldsChip_ = chip(bar, QStringLiteral("preview-fields-chip"));
    row->addWidget(rowsChip_);
    row->addWidget(fieldsChip_);
    row->addStretch(1);
    // Built without an action: this button, the execute button and the retry button get theirs
    // from render(), which swaps them as previews start and end.
    editButton_ = new design::NuvraButton({.label = QStringLiteral("تعديل المعلمات"),
                                           .variant = design::NuvraButtonVariant::outlined,
                                           .icon = QStringLiteral("tune")},
                                          bar);
    editButton_->setObjectName(QStringLiteral("btn-fullscreen-preview-parameters"));
    row->addWidget(editButton_);
    executeButton_ = new design::NuvraButton({.label = QStringLiteral("معاينة"), .icon = QStringLiteral("play_arrow")}, bar);
    executeButton_->setObjectName(QStringLiteral("btn-fullscreen-preview-execute"));
    row->addWidget(executeButton_);
    return bar;
}

// Needs body_ to exist, since the page is its child. The message label and the retry button are
// kept as fields because render() updates them even while another page is showing.
QWidget* SimpleQueryFullscreenPreviewDialog::buildErrorView() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* view = new QWidget(body_);
    view->setObjectName(QStringLiteral("preview-error"));
    auto* column = new QVBoxLayout(view);
    column->addStretch(1);
    auto* icon = new design::IconView(view);
    icon->setIcon(QStringLiteral("error_outline"), 48, theme.error);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = makeBoldLabel(QStringLiteral("تعذر تنفيذ المعاينة"), view);
    column->addWidget(title, 0, Qt::AlignHCenter);
    errorMessage_ = design::makePlainLabel(QString(), view);
    errorMessage_->setObjectName(QStringLiteral("preview-error-message"));
    errorMessage_->setAlignment(Qt::AlignCenter);
    errorMessage_->setWordWrap(true);
    column->addWidget(errorMessage_);
    retryButton_ = new design::NuvraButton({.label = QStringLiteral("إعادة المحاولة")}, view);
    retryButton_->setObjectName(QStringLiteral("btn-fullscreen-preview-retry"));
    column->addWidget(retryButton_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return view;
}

// Redraws everything from one snapshot of the controller's state, so it can be called at any time
// after construction and as often as needed. Without a controller the widgets stay as they are.
void SimpleQueryFullscreenPreviewDialog::render() {
    if (!controller_) return;
    const SemanticQueryWorkspaceStatePtr state = controller_->state();
    const QueryPreviewContent content = queryPreviewContent(*state);
    const bool previewing = state->previewing;
    rowsChip_->setText(QString::number(content.rows.size()) + QStringLiteral(" سجل متوقع"));
    fieldsChip_->setText(QStringLiteral("الحقول: ") + QString::number(currentBinding_.members.size()));
    // Asked of the working binding, because currentBinding_ may have lost its tokens to
    // substituted values. The edit button thus stays available after the first answer, and the
    // user can pick other values.
    const bool hasParameters = QueryParameterHelper::hasParameters(state->workingBinding.filterTree);
    editButton_->setVisible(hasParameters);
    // During a preview the button gets an empty function, so a press can't open the prompt while a
    // result is on its way.
    editButton_->setParams(
        editButton_->params().copyWith({.onPressed = previewing ? std::function<void()>() : std::function<void()>([this] {
                                            fireAndForget(editParameters(), QStringLiteral("preview parameters"));
                                        })}));
    // Running and retrying share this action, so a retry also asks for values if tokens remain.
    const auto execute = std::function<void()>([this] { executePreview(); });
    executeButton_->setParams(executeButton_->params().copyWith({.onPressed = execute, .isLoading = previewing}));
    retryButton_->setParams(retryButton_->params().copyWith({.onPressed = execute, .isLoading = previewing}));
    errorMessage_->setText(content.errorMessage);
    switch (content.body) {
    case QueryPreviewContent::Body::loading: body_->setCurrentWidget(loadingView_); break;
    case QueryPreviewContent::Body::table:
        // The same result keeps the table, its scroll position and its selection.
        if (shownRows_.isEmpty() || !shownRows_.isSharedWith(content.rows)) {
            // isSharedWith() compares the lists' storage and not their rows, so the test is cheap
            // for large results. An empty shownRows_ forces the first fill.
            table_->setParams(
                previewTableParams(content.columns, content.rows,
                                   previewColumnLabels(content.columns, previewMemberIndex(*state), previewLanguageCode())));
            // This copy shares the rows' storage and keeps it alive, so a later result can't land
            // at the same address and pass for the one shown.
            shownRows_ = content.rows;
        }
        body_->setCurrentWidget(table_);
        break;
    case QueryPreviewContent::Body::empty: body_->setCurrentWidget(emptyView_); break;
    case QueryPreviewContent::Body::error: body_->setCurrentWidget(errorView_); break;
    }
}

// Prompts only if both bindings still hold tokens. For example, a query with one token opened
// straight from its working binding prompts here; once the value is substituted, currentBinding_
// has no token and the next press runs it directly with the same value.
void SimpleQueryFullscreenPreviewDialog::executePreview() {
    if (!controller_) return;
    if (QueryParameterHelper::hasParameters(controller_->state()->workingBinding.filterTree) &&
        QueryParameterHelper::hasParameters(currentBinding_.filterTree)) {
        fireAndForget(editParameters(), QStringLiteral("preview parameters"));
        return;
    }
    fireAndForget(controller_->preview(currentBinding_), QStringLiteral("fullscreen preview"));
}

// Leaves the binding and the parameters untouched when the prompt is dismissed, and does nothing
// when the working query has no filter tree.
QCoro::Task<> SimpleQueryFullscreenPreviewDialog::editParameters() {
    if (!controller_ || !controller_->state()->workingBinding.filterTree) co_return;
    // The dialog can be destroyed while the prompt is open; this pointer tells so after the wait,
    // before any field is read.
    QPointer<SimpleQueryFullscreenPreviewDialog> self(this);
    const SemanticQueryWorkspaceStatePtr state = controller_->state();
    const SemanticMemberIndex members = previewMemberIndex(*state);
    auto prompt = QueryParameterPromptDialog::show(
        this, currentParameters_,
        QueryParameterHelper::extractParameters(previewLanguageCode(), members, state->workingBinding.filterTree));
    const std::optional<Json> answer = co_await std::move(prompt);
    if (!self || !answer || !controller_) co_return;
    currentParameters_ = *answer;
    // The state is read afresh, as the working query may have changed during the prompt. Its tree
    // still holds the tokens, whereas currentBinding_ may already carry the previous values and
    // leave nothing to replace.
    const SemanticQueryBindingV2& working = controller_->state()->workingBinding;
    const auto substituted = QueryParameterHelper::substituteParameters(*answer, working.filterTree);
    // If substitution leaves no tree, clearFilterTree asks for the removal explicitly, next to the
    // empty filterTree.
    currentBinding_ = working.copyWith({.filterTree = substituted, .clearFilterTree = !substituted.has_value()});
    // Brings the field count in line with the new binding before the preview starts.
    render();
    auto previewing = controller_->preview(currentBinding_);
    // Nothing of the dialog is touched after this wait, so no further check of self is needed.
    co_await std::move(previewing);
}

// The binding and the values are taken by value, so the coroutine owns them. The dialog covers the
// window that holds the context; without a context it keeps its default geometry.
QCoro::Task<> SimpleQueryFullscreenPreviewDialog::show(SemanticQueryBindingV2 binding, QWidget* context,
                                                       SemanticQueryWorkspaceController* controller, Json parameterValues) {
    auto* dialog = new SimpleQueryFullscreenPreviewDialog(controller, std::move(binding), std::move(parameterValues), context);
    if (QWidget* window = context ? context->window() : nullptr) dialog->setGeometry(window->geometry());
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
}

namespace QueryPreviewLauncher {

// The controller must not be null, since its state is read at once. With no tokens in the working
// query there is no prompt, and previousValues come back unchanged after the preview closes.
QCoro::Task<std::optional<Json>> run(QWidget* context, SemanticQueryWorkspaceController* controller, Json previousValues) {
    // Both objects may go away while the prompt is open, so they are watched from before the first
    // wait.
    QPointer<QWidget> owner(context);
    QPointer<SemanticQueryWorkspaceController> workspace(controller);
    const SemanticQueryWorkspaceStatePtr state = controller->state();
    Json values = previousValues;
    // A copy: the substitution below leaves the controller's working binding with its tokens, so
    // the next run can ask again.
    SemanticQueryBindingV2 binding = state->workingBinding;
    if (QueryParameterHelper::hasParameters(binding.filterTree)) {
        const SemanticMemberIndex members = previewMemberIndex(*state);
        auto prompt = QueryParameterPromptDialog::show(
            context, previousValues, QueryParameterHelper::extractParameters(previewLanguageCode(), members, binding.filterTree));
        const std::optional<Json> answer = co_await std::move(prompt);
        // A cancelled prompt ends here, before any preview is opened.
        if (!answer) co_return std::nullopt;
        values = *answer;
        const auto substituted = QueryParameterHelper::substituteParameters(values, binding.filterTree);
        binding = binding.copyWith({.filterTree = substituted, .clearFilterTree = !substituted.has_value()});
    }
    // If the owner or the controller has gone, or the context was null, the preview is skipped but
    // the chosen values are still returned.
    if (owner && workspace) {
        auto showing = SimpleQueryFullscreenPreviewDialog::show(std::move(binding), owner, workspace, values);
        co_await std::move(showing);
    }
    co_return values;
}

}  // namespace QueryPreviewLauncher

}  // namespace nuvra::reporting
