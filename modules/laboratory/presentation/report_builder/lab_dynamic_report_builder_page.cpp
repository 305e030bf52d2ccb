/*
 * Puts the report builder's cards in one scrolling column and ties them to a
 * ReportBuilderController. User actions go from the cards to the controller, which signals
 * changed; render then reads the whole state again and hands each card its part. The cards do not
 * talk to one another, so a new piece of state has to pass through the controller and render. The
 * widgets are made once in build, except for the placeholder view, which lives only while a
 * selected test and its field catalog are both there.
 */
#include "modules/laboratory/presentation/report_builder/lab_dynamic_report_builder_page.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_report_template_repository.h"
#include "modules/laboratory/presentation/report_builder/dynamic_report_placeholders_view.h"
#include "modules/laboratory/presentation/report_builder/dynamic_report_template_card.h"
#include "modules/laboratory/presentation/report_builder/dynamic_report_test_selector_card.h"
#include "modules/laboratory/presentation/report_builder/report_builder_text.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::lab::report_builder {

LabDynamicReportBuilderPage::LabDynamicReportBuilderPage(QString tenantId, QString facilityId, QWidget* parent)
    : LabDynamicReportBuilderPage(std::move(tenantId), std::move(facilityId),
                                  std::make_shared<ApiLabCatalogRepository>(PlatformApiClient()),
                                  std::make_shared<ApiLabReportTemplateRepository>(PlatformApiClient()), parent) {}

LabDynamicReportBuilderPage::LabDynamicReportBuilderPage(QString tenantId, QString facilityId,
                                                         std::shared_ptr<ILabCatalogRepository> catalog,
                                                         std::shared_ptr<ILabReportTemplateRepository> templates, QWidget* parent)
    : QWidget(parent),
      controller_(std::make_unique<ReportBuilderController>(std::move(tenantId), std::move(facilityId), std::move(catalog),
                                                            std::move(templates))) {
    setObjectName(QStringLiteral("labDynamicReportBuilderPage"));
    // Has to come before the connections and the first render, which use the widgets it creates
    // without checking for null.
    build();
    // The page is the context object, so the connection ends with it.
    connect(controller_.get(), &ReportBuilderController::changed, this, [this] { render(); });
    connect(controller_.get(), &ReportBuilderController::toastRequested, this,
            [this](design::NuvraSnackBarType type, const QString& message, std::chrono::milliseconds duration) {
                design::NuvraSnackBarOptions options;
                options.duration = duration;
                design::NuvraSnackBar::show(this, type, message, options);
            });
    // Paints the controller's starting state by hand. Both connections are in place before
    // loadTests starts, so a change or a toast raised early in the load is not lost.
    render();
    fireAndForget(controller_->loadTests(), QStringLiteral("report builder tests"));
}

// Creates the widgets in the order in which they appear in the column. Two positions matter to
// render: the spinner page is index 0 of the stack and the scroll area index 1.
void LabDynamicReportBuilderPage::build() {
    const auto theme = design::controlThemeFor(this);
    auto* outer = design::flushColumn(this);
    stack_ = new QStackedWidget(this);
    outer->addWidget(stack_);

    auto* spinnerPage = new QWidget;
    auto* spinnerLayout = new QVBoxLayout(spinnerPage);
    auto* spinner = new design::NuvraSpinner(32, spinnerPage);
    spinner->setObjectName(QStringLiteral("reportBuilderSpinner"));
    spinnerLayout->addWidget(spinner, 0, Qt::AlignCenter);
    stack_->addWidget(spinnerPage);

    auto* scroll = design::makeFlatScrollArea(nullptr, QStringLiteral("reportBuilderScroll"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("reportBuilderColumn"));
    content->setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the canvas colour to the column itself, so the cards inside keep
    // their own backgrounds.
    content->setStyleSheet(QStringLiteral("#reportBuilderColumn{background:%1;}").arg(theme.canvas.name()));
    column_ = design::paddedColumn(content, QMargins(24, 24, 24, 24), 16);
    // QScrollArea needs the widget's layout to exist before setWidget, hence the column is made
    // first. The scroll area then owns the content.
    scroll->setWidget(content);
    stack_->addWidget(scroll);

    column_->addWidget(banner());
    // The callback only starts the selection. Its outcome comes back through changed and render,
    // not through a return value.
    selector_ = new DynamicReportTestSelectorCard(
        [this](std::optional<LabTestVersionDTO> test) {
            fireAndForget(controller_->selectTest(std::move(test)), QStringLiteral("report builder selection"));
        },
        content);
    column_->addWidget(new design::NuvraCard(selector_));
    progress_ = new design::NuvraProgressBar(content);
    progress_->setObjectName(QStringLiteral("reportBuilderProgress"));
    // Left without a value because isLoading tells only that work is running, not how far it has
    // come.
    progress_->setValue(std::nullopt);
    column_->addWidget(progress_);

    // Download and upload are asynchronous and are started with fireAndForget under a name of
    // their own; the other four call the controller directly.
    DynamicReportTemplateCardActions actions;
    actions.onDownload = [this] {
        fireAndForget(controller_->downloadExistingTemplate(), QStringLiteral("report template download"));
    };
    actions.onToggleReplace = [this] { controller_->toggleReplace(); };
    actions.onFilesChanged = [this](const Json& files) { controller_->setPickedFiles(files); };
    actions.onUpload = [this] { fireAndForget(controller_->upload(), QStringLiteral("report template upload")); };
    actions.onCancelReplace = [this] { controller_->cancelReplace(); };
    actions.onTemplateNameEdited = [this](const QString& name) { controller_->setTemplateName(name); };
    templateCard_ = new DynamicReportTemplateCard(std::move(actions), content);
    // The surrounding card is kept apart from its content because render hides it as a whole and
    // changes its background.
    templateHost_ = new design::NuvraCard(templateCard_);
    column_->addWidget(templateHost_);
    instructions_ = instructionCard();
    column_->addWidget(instructions_);
    error_ = errorCard();
    column_->addWidget(error_);
    // Takes up the spare height so that the cards stay at the top when the content is short. The
    // placeholder view is therefore inserted by index and not appended, or it would end up below
    // this stretch.
    column_->addStretch(1);
}

// The row is returned without a parent; adding it to the column in build gives it one. The disc
// behind the icon falls back to muted when the theme has no primaryContainer.
QWidget* LabDynamicReportBuilderPage::banner() {
    const auto theme = design::controlThemeFor(this);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("reportBuilderBanner"));
    auto* layout = design::flushRow(row, 16);
    auto* icon = new design::IconView(row);
    icon->setIcon(QStringLiteral("document_scanner"), 28, theme.primary);
    icon->setDisc(theme.primaryContainer.value_or(theme.muted), 12);
    auto* texts = new QVBoxLayout;
    auto* title = design::plainText(new QLabel(lab("title_dynamic_report_builder"), row), design::TextWrap::words);
    title->setFont(design::themeFont(theme, theme.type.headlineSmall, 700));
    auto* description = design::plainText(new QLabel(lab("desc_dynamic_report_builder"), row), design::TextWrap::words);
    description->setStyleSheet(QStringLiteral("color:%1;").arg(theme.textSecondary.name()));
    texts->addWidget(title);
    texts->addWidget(description);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    return row;
}

// Its text is fixed once built, so render only shows or hides the card.
QWidget* LabDynamicReportBuilderPage::instructionCard() {
    const auto theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* layout = design::flushRow(body);
    auto* icon = new design::IconView(body);
    icon->setIcon(QStringLiteral("lightbulb"), 24, theme.warning);
    auto* texts = new QVBoxLayout;
    auto* title = design::plainText(new QLabel(lab("title_word_template_steps"), body), design::TextWrap::words);
    title->setFont(design::themeFont(theme, theme.type.titleSmall, 700));
    texts->addWidget(title);
    texts->addWidget(design::plainText(new QLabel(lab("desc_word_template_steps"), body), design::TextWrap::words));
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    auto* card = new design::NuvraCard(body);
    card->setObjectName(QStringLiteral("reportBuilderInstructions"));
    return card;
}

// Besides returning the card it sets errorText_ and retry_, both of which render uses on every
// pass, so build must call it before the first render.
QWidget* LabDynamicReportBuilderPage::errorCard() {
    const auto theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* layout = design::flushRow(body);
    auto* icon = new design::IconView(body);
    icon->setIcon(QStringLiteral("error"), 22, theme.error);
    errorText_ = design::plainText(new QLabel(QString(), body), design::TextWrap::words);
    errorText_->setObjectName(QStringLiteral("reportBuilderErrorText"));
    errorText_->setStyleSheet(QStringLiteral("color:%1;").arg(theme.onErrorContainer.value_or(theme.error).name()));
    design::NuvraButtonParams retry;
    retry.label = lab("action_retry");
    retry.icon = QStringLiteral("refresh");
    retry.variant = design::NuvraButtonVariant::text;
    // Runs the selection again with the test that is already chosen. The test is read from the
    // state at the time of the click, so a later choice is the one retried.
    retry.onPressed = [this] {
        fireAndForget(controller_->selectTest(controller_->state().selectedTest), QStringLiteral("report builder retry"));
    };
    retry_ = new design::NuvraButton(retry, body);
    retry_->setObjectName(QStringLiteral("reportBuilderRetry"));
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(errorText_, 1);
    layout->addWidget(retry_);
    design::NuvraCardParams params;
    // The fallback is built from an RGB number whose alpha Qt ignores, so the colour is opaque
    // although no alpha is written.
    params.style.backgroundColor = theme.errorContainer.value_or(QColor(0xFDECEA));
    auto* card = new design::NuvraCard(body, params);
    card->setObjectName(QStringLiteral("reportBuilderError"));
    return card;
}

// Works from the full state each time and keeps no record of what changed, so it can run after any
// signal. Whatever it sets in one state it must also set back in the other.
void LabDynamicReportBuilderPage::render() {
    const ReportBuilderState& state = controller_->state();
    // The spinner replaces the page only during a load with no tests in hand. With five tests
    // loaded and isLoading true the index is 1, so the column stays and the progress bar shows the
    // work.
    stack_->setCurrentIndex(state.isLoading && state.tests.empty() ? 0 : 1);
    // Filled by position: the order must follow the fields of DynamicReportTestSelectorInputs.
    selector_->render({state.tests, state.selectedTest, state.fieldCatalog});
    progress_->setVisible(state.isLoading);

    // A selected test alone is not enough, because the existing template and the placeholders are
    // both read from the catalog.
    const bool ready = state.selectedTest && state.fieldCatalog;
    templateHost_->setVisible(ready);
    instructions_->setVisible(ready);
    if (ready) {
        const auto theme = design::controlThemeFor(this);
        design::NuvraCardParams params;
        // A version without a template gets a faint tint at 30 percent opacity. The params start
        // from their defaults on each pass, so the tint goes away once a template exists.
        if (!state.fieldCatalog->existingTemplate) {
            QColor tint = theme.surfaceContainerHighest.value_or(theme.muted);
            tint.setAlphaF(0.3);
            params.style.backgroundColor = tint;
        }
        templateHost_->setParams(params);
        // Also filled by position. The three flags in the middle are all bool, so swapping
        // downloading, uploading and replacing would still compile.
        templateCard_->render({state.fieldCatalog->existingTemplate, state.isDownloading, state.isUploading, state.isReplacing,
                               state.pickedFiles, state.validation, state.templateName});
        if (!placeholders_) {
            placeholders_ = new DynamicReportPlaceholdersView([this](const QString& text) { controller_->copyToken(text); });
            // The banner, selector, progress bar, template card and instructions hold places 0 to
            // 4, so the view goes in at 5 and moves the error card to 6, ahead of the stretch.
            column_->insertWidget(column_->indexOf(instructions_) + 1, placeholders_);
        }
        placeholders_->setCatalog(state.fieldCatalog);
    } else if (placeholders_) {
        // A new selection starts the view afresh: empty search, "ALL", grouped.
        placeholders_->hide();
        // Deletion waits for the event loop, while the pointer is cleared at once: the next ready
        // render makes a new view, and placeholders() does not hand out the dying one.
        placeholders_->deleteLater();
        placeholders_ = nullptr;
    }

    // Independent of the readiness above, so an error can show under an otherwise complete page.
    // The old text may stay in the label, as the card is hidden without an error.
    error_->setVisible(state.error.has_value());
    if (state.error) errorText_->setText(friendlyError(*state.error));
    // Retry repeats a selection, so an error with no test selected shows its text without the
    // button.
    retry_->setVisible(state.selectedTest.has_value());
}

}  // namespace nuvra::lab::report_builder
