/*
 * Builds the archive page once in the constructor and afterwards redraws it through render(),
 * which reads the controller's state and the search text. A controller change, an edit of the
 * search and a language change each end there, so chips, banner and cards stay in step. Presses on
 * the painted cards arrive as a row and a name, and start a preview, a download, the detail dialog
 * or the template callback. Previews and downloads are coroutines that may outlive the tab, so
 * they check a QPointer before touching it again.
 */
#include "platform/reporting/presentation/archive/dms_documents_archive_tab.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/external/platform_file_viewer.h"
#include "platform/reporting/presentation/archive/dms_archive_rules.h"
#include "platform/reporting/presentation/archive/dms_document_cards.h"
#include "platform/reporting/presentation/archive/dms_document_detail_dialog.h"
#include "platform/reporting/presentation/raised_card_parts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::reporting {

namespace rules = DmsArchiveRules;

namespace {

const QString kWordType = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");

// The value serves twice: as the chip's key in chips_ and as the category handed to the
// controller. The label is a translation key rather than a text, so render() can look it up again
// after a language change.
struct ChipSpec {
    QString value;
    const char* labelKey;
    const char* icon;
};

// The order here is the order on screen, and render() walks the same table to find the chips
// again. A new entry also needs a branch in countFor(), or its chip shows the total.
const ChipSpec kChips[] = {
    {rules::kAll, "dms_category_all", "apps"},
    {rules::kCertificate, "dms_category_certificates", "verified"},
    {rules::kLabTestReport, "dms_category_reports", "biotech"},
    {rules::kGeneral, "dms_category_general", "description"},
    {rules::kLocked, "dms_category_locked", "lock"},
    {rules::kDraft, "dms_category_draft", "edit_note"},
};

// Colours the icon of an unselected chip; render() gives a selected one onPrimary instead, to
// stand out on the filled chip.
QColor chipAccent(const QString& value, const design::ControlTheme& theme) {
    if (value == rules::kCertificate || value == rules::kDraft) return theme.warning;
    if (value == rules::kLocked) return theme.success;
    return theme.primary;
}

// A value without a branch, kAll included, gets the total. A document can count under its type and
// its status at once, so the figures need not add up: an approved certificate raises both
// certificates and locked.
int countFor(const rules::CategoryCounts& counts, const QString& value) {
    if (value == rules::kCertificate) return counts.certificates;
    if (value == rules::kLabTestReport) return counts.labReports;
    if (value == rules::kGeneral) return counts.general;
    if (value == rules::kLocked) return counts.locked;
    if (value == rules::kDraft) return counts.draft;
    return counts.all;
}

QWidget* archiveRefreshButton(const QString& objectName, std::function<void()> onPressed, QWidget* parent) {
    const QString tip = dmsText(QStringLiteral("btn_retry"));
    auto* button = new design::NuvraButton({.label = tip,
                                            .onPressed = std::move(onPressed),
                                            .variant = design::NuvraButtonVariant::text,
                                            .icon = QStringLiteral("refresh"),
                                            .tooltip = tip,
                                            .isIconOnly = true},
                                           parent);
    button->setObjectName(objectName);
    return button;
}

}  // namespace

// The order matters: the controller comes before the handlers that call it, and the widgets that
// render() writes to must exist before its first call.
DmsDocumentsArchiveTab::DmsDocumentsArchiveTab(DmsDocumentsArchiveInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("dms-documents-archive"));
    // The result is stored back so that the controller and the tab's own downloads use the same
    // repository.
    inputs_.repository = repositoryOrDefault(inputs_.repository);
    controller_ = new DmsDocumentsArchiveController(inputs_.tenantId, inputs_.facilityId, inputs_.repository, this);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = new QVBoxLayout(this);

    auto* chipScroll = design::makeFlatScrollArea(this, QStringLiteral("dms-chips"));
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* chipRow = new QWidget;
    auto* chips = design::flushRow(chipRow);
    for (const ChipSpec& spec : kChips) {
        auto* chip = new design::NuvraChip(dmsText(QString::fromLatin1(spec.labelKey)), design::NuvraChipKind::choice, chipRow);
        chip->setObjectName(QStringLiteral("dms-chip-") + spec.value);
        // Copied for the handler, which runs long after this loop has ended.
        const QString value = spec.value;
        // Tapping the selected chip keeps it selected.
        connect(chip, &QAbstractButton::clicked, this, [this, value] { controller_->setCategory(value); });
        chips->addWidget(chip);
        chips_.insert(spec.value, chip);
    }
    chips->addStretch(1);
    chipScroll->setWidget(chipRow);
    // Leaves room for the horizontal scroll bar below the chips, so it does not cover them on a
    // narrow page. With a row of 32 and a bar of 12 the height is 32 + 12 + 4 = 48.
    chipScroll->setFixedHeight(chipRow->sizeHint().height() + chipScroll->horizontalScrollBar()->sizeHint().height() + 4);
    column->addWidget(chipScroll);

    auto* searchRow = new QHBoxLayout;
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("dms-search"));
    search_->setPlaceholderText(dmsText(QStringLiteral("dms_search_hint")));
    search_->setClearButtonEnabled(true);
    search_->addAction(design::themedIcon(QStringLiteral("search"), 18, theme.textSecondary), QLineEdit::LeadingPosition);
    // Searching filters the documents already loaded, so typing sends no request.
    connect(search_, &QLineEdit::textChanged, this, &DmsDocumentsArchiveTab::render);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(archiveRefreshButton(
        QStringLiteral("dms-refresh"), [this] { fireAndForget(controller_->load()); }, this));
    column->addLayout(searchRow);

    // errorText_ gets its label here; nothing else in the class assigns it, and render() writes
    // through it.
    banner_ = makeErrorBanner(QStringLiteral("dms-error"), errorText_, this);
    // The cast is unchecked and relies on makeErrorBanner() laying the banner out in a
    // QHBoxLayout.
    auto* bannerRow = static_cast<QHBoxLayout*>(banner_->layout());
    bannerRow->addWidget(archiveRefreshButton(
        QStringLiteral("dms-error-refresh"), [this] { fireAndForget(controller_->load()); }, banner_));
    column->addWidget(banner_);

    content_ = new QStackedWidget(this);
    loadingView_ = new QWidget(content_);
    loadingView_->setObjectName(QStringLiteral("dms-loading"));
    (new QVBoxLayout(loadingView_))->addWidget(new design::NuvraSpinner(32, loadingView_), 0, Qt::AlignCenter);
    list_ = new DmsDocumentCardList(content_);
    connect(list_->delegate(), &DmsDocumentCardDelegate::hitAreaTriggered, this, &DmsDocumentsArchiveTab::onHitArea);
    const QString emptyTitle = dmsText(QStringLiteral("dms_empty_title"));
    const QString emptyMessage = dmsText(QStringLiteral("dms_empty_desc"));
    emptyView_ = new design::NuvraEmptyState(
        {.title = emptyTitle, .message = emptyMessage, .icon = QStringLiteral("folder_open")}, content_);
    emptyView_->setObjectName(QStringLiteral("dms-empty"));
    // The cast gives the braced list one element type; without it, the card list's own pointer
    // type would stop the deduction.
    for (QWidget* view : {loadingView_, static_cast<QWidget*>(list_), emptyView_}) content_->addWidget(view);
    column->addWidget(content_, 1);

    // Connected before the load starts, so none of its changes is missed. The direct render()
    // fills the chip texts and picks a page without waiting for an answer.
    connect(controller_, &DmsDocumentsArchiveController::changed, this, &DmsDocumentsArchiveTab::render);
    render();
    fireAndForget(controller_->load());
}

// The controller is a child and is deleted later, in the QWidget destructor. Disposing of it first
// keeps a load still under way from calling render() on a tab that is half destroyed.
DmsDocumentsArchiveTab::~DmsDocumentsArchiveTab() { controller_->dispose(); }

QWidget* DmsDocumentsArchiveTab::shownContent() const { return content_->currentWidget(); }

// Narrows the controller's whole list by category and search. The search text goes in untrimmed
// and the rules cope with blanks around it: "  0123456 " still finds a hash starting with 0123456.
QList<DmsDocumentItem> DmsDocumentsArchiveTab::visibleDocuments() const {
    const DmsDocumentsArchiveState& state = controller_->state();
    return rules::visibleDocuments(state.documents, state.category, search_->text(),
                                   [](const QString& key) { return dmsText(key); });
}

// Safe to repeat, as it derives what it shows from the current state. The counts come from the
// whole list, before category and search, so they hold still while the user types.
void DmsDocumentsArchiveTab::render() {
    const DmsDocumentsArchiveState& state = controller_->state();
    const design::ControlTheme theme = design::controlThemeFor(this);
    const rules::CategoryCounts counts = rules::countsOf(state.documents);
    for (const ChipSpec& spec : kChips) {
        design::NuvraChip* chip = chips_.value(spec.value);
        chip->setText(dmsText(QString::fromLatin1(spec.labelKey)) + QStringLiteral("  ") +
                      QString::number(countFor(counts, spec.value)));
        // Taken from the state and not from the chip's own toggle, which is why a second click on
        // the selected chip cannot clear it.
        const bool selected = state.category == spec.value;
        chip->setSelected(selected);
        chip->setLeadingIcon(QString::fromLatin1(spec.icon), selected ? theme.onPrimary : chipAccent(spec.value, theme));
        if (spec.value == rules::kGeneral) chip->setVisible(rules::showsGeneralChip(counts));
    }
    banner_->setVisible(state.error.has_value());
    if (state.error) errorText_->setText(*state.error);
    const QList<DmsDocumentItem> visible = visibleDocuments();
    // The cards are replaced even while the spinner covers them, so the rows that onHitArea()
    // looks up match the latest filter.
    list_->cards()->setDocuments(visible);
    // Loading wins over documents already listed, so a refresh shows the spinner. The empty page
    // stands for an empty archive, a search without a match and a first load that failed, the last
    // one under the banner.
    if (state.loading) {
        content_->setCurrentWidget(loadingView_);
    } else if (!visible.isEmpty()) {
        content_->setCurrentWidget(list_);
    } else {
        content_->setCurrentWidget(emptyView_);
    }
}

void DmsDocumentsArchiveTab::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) render();
}

// The row counts in the filtered list, not in the controller's. With the certificate chip chosen,
// row 0 may be the second document of the whole archive.
void DmsDocumentsArchiveTab::onHitArea(int row, const QString& name) {
    const QList<DmsDocumentItem>& documents = list_->cards()->documents();
    if (row < 0 || row >= documents.size()) return;
    // Copied because the actions below can lead to a new render(), which replaces the list behind
    // the reference.
    const DmsDocumentItem document = documents[row];
    if (name == DmsDocumentCardDelegate::kPreviewPdf) {
        fireAndForget(previewPdf(document));
    } else if (name == DmsDocumentCardDelegate::kDownloadPdf) {
        fireAndForget(triggerDownload(document, true));
    } else if (name == DmsDocumentCardDelegate::kDownloadDocx) {
        fireAndForget(triggerDownload(document, false));
    } else if (name == DmsDocumentCardDelegate::kDetail) {
        showDocumentDetail(document);
    } else if (name == DmsDocumentCardDelegate::kViewTemplate) {
        if (inputs_.onNavigateToTemplate) inputs_.onNavigateToTemplate(document.documentType);
    }
}

// The type is a NuvraSnackBarType passed as an int and cast back here. Zero milliseconds keeps the
// snack bar's default duration.
void DmsDocumentsArchiveTab::toast(int type, const QString& text, int milliseconds) {
    design::NuvraSnackBarOptions options;
    if (milliseconds > 0) options.duration = std::chrono::milliseconds(milliseconds);
    design::NuvraSnackBar::show(this, static_cast<design::NuvraSnackBarType>(type), text, options);
}

// The document is taken by value so that the coroutine's frame owns it across the awaits; a
// reference could dangle once the list is replaced.
QCoro::Task<> DmsDocumentsArchiveTab::triggerDownload(DmsDocumentItem document, bool pdf) {
    QPointer<DmsDocumentsArchiveTab> self(this);
    toast(int(design::NuvraSnackBarType::info),
          dmsText(pdf ? QStringLiteral("dms_msg_downloading_pdf") : QStringLiteral("dms_msg_downloading_docx")), 1000);
    // A share of its own keeps the repository alive if the tab is destroyed during the download.
    const auto repository = inputs_.repository;
    std::exception_ptr failure;
    std::optional<QString> path;
    try {
        auto fetching = repository->downloadDmsDocument(document.uuid, pdf);
        const QByteArray bytes = co_await fetching;
        const QString name = document.documentCode + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".docx"));
        auto saving = PlatformFileViewer::download(bytes, name, pdf ? QStringLiteral("application/pdf") : kWordType);
        path = co_await saving;
    } catch (...) {
        failure = std::current_exception();
    }
    // Past the awaits the tab may be gone, so members are reached through self from here on.
    if (!self) co_return;
    if (failure) {
        self->toast(int(design::NuvraSnackBarType::error),
                    dmsText(QStringLiteral("dms_msg_download_error")) + QStringLiteral(": ") + errorText(failure));
    } else if (path) {
        self->toast(int(design::NuvraSnackBarType::success), dmsText(QStringLiteral("dms_msg_download_success")));
    }
}

// Fetches the same PDF as a download but hands it to the viewer. Success stays silent, since the
// opened document speaks for itself; a failure is shown if the tab still exists.
QCoro::Task<> DmsDocumentsArchiveTab::previewPdf(DmsDocumentItem document) {
    QPointer<DmsDocumentsArchiveTab> self(this);
    toast(int(design::NuvraSnackBarType::info), dmsText(QStringLiteral("dms_msg_opening_preview")), 1000);
    const auto repository = inputs_.repository;
    std::exception_ptr failure;
    try {
        auto fetching = repository->downloadDmsDocument(document.uuid, true);
        const QByteArray bytes = co_await fetching;
        auto viewing = PlatformFileViewer::viewPdf(bytes, document.documentCode + QStringLiteral(".pdf"));
        co_await viewing;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self)
        self->toast(int(design::NuvraSnackBarType::error),
                    dmsText(QStringLiteral("dms_msg_preview_error")) + QStringLiteral(": ") + errorText(failure));
}

// Opens the dialog without waiting for it to close and returns it while it is open. The handlers
// hold copies of the document, as the reference may not last as long as the dialog, and a QPointer
// that turns them into no-ops once the tab is gone.
DmsDocumentDetailDialog* DmsDocumentsArchiveTab::showDocumentDetail(const DmsDocumentItem& document) {
    QPointer<DmsDocumentsArchiveTab> self(this);
    DmsDocumentDetailActions actions;
    actions.onViewTemplate = [self, type = document.documentType] {
        if (self && self->inputs_.onNavigateToTemplate) self->inputs_.onNavigateToTemplate(type);
    };
    actions.onPreviewPdf = [self, document] {
        if (self) fireAndForget(self->previewPdf(document));
    };
    actions.onDownloadPdf = [self, document] {
        if (self) fireAndForget(self->triggerDownload(document, true));
    };
    auto* dialog = new DmsDocumentDetailDialog(document, std::move(actions), this);
    fireAndForget(design::openDialog(dialog));
    return dialog;
}

}  // namespace nuvra::reporting
