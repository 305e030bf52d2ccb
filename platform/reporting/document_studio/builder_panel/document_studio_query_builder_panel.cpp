/*
 * Hosts a query builder view in a pane and decides when that view is rebuilt and when it is only
 * given another query. Inputs are stored first, then the view is built or updated from them. An
 * applied payload travels back through a guarded pointer to the panel, which passes it to the
 * host's handler.
 */
#include "platform/reporting/document_studio/builder_panel/document_studio_query_builder_panel.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/presentation/designer/query_builder_entry.h"

#include <QVBoxLayout>

namespace nuvra::reporting {

namespace {

// Takes the guarded pointer by value, so the check still works when the view calls back after the
// panel is gone; the payload is then dropped.
QCoro::Task<> appliedThrough(QPointer<DocumentStudioQueryBuilderPanel> panel, Json payload) {
    if (!panel) co_return;
    auto handling = panel->handleApplied(std::move(payload));
    co_await std::move(handling);
}

}  // namespace

DocumentStudioQueryBuilderPanel::DocumentStudioQueryBuilderPanel(QueryBuilderPanelInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("query-builder-panel"));
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, design::controlThemeFor(this).surface);
    setPalette(surface);
    design::flushColumn(this);
    buildEntry();
}

QString DocumentStudioQueryBuilderPanel::titleFor(const std::optional<QueryEditorLaunchContext>& context,
                                                  const QString& languageCode) {
    if (!context)
        return PlatformDocumentStudioLocalizations(languageCode).text(QStringLiteral("document_studio_query_builder_title"));
    // With "en" asked for and only an Arabic name present, the Arabic name is used; an empty name
    // counts as missing.
    for (const QString& language : {languageCode, QStringLiteral("ar"), QStringLiteral("en")}) {
        const QString name = context->name.value(language);
        if (!name.isEmpty()) return name;
    }
    return context->code;
}

QString DocumentStudioQueryBuilderPanel::title() const {
    return titleFor(inputs_.launchContext, PlatformLocalizationEngine::currentLanguage());
}

void DocumentStudioQueryBuilderPanel::buildEntry() {
    // Later: the old entry may be the caller, from inside its own handler.
    if (entry_) {
        entry_->hide();
        entry_->deleteLater();
    }
    QueryBuilderEntryInputs entryInputs;
    entryInputs.launchContext = inputs_.launchContext;
    entryInputs.title = title();
    entryInputs.onClose = inputs_.onClose;
    entryInputs.onCancel = inputs_.onClose;
    QPointer<DocumentStudioQueryBuilderPanel> self(this);
    entryInputs.onApplied = [self](Json payload) { return appliedThrough(self, std::move(payload)); };
    // Counts every build, the constructor's included, so it starts at 1 for callers.
    ++entryServices_;
    entry_ = new QueryBuilderEntry(QueryBuilderEntryService(inputs_.repository, inputs_.tenantId, inputs_.facilityId),
                                   std::move(entryInputs), this);
    layout()->addWidget(entry_);
}

void DocumentStudioQueryBuilderPanel::setInputs(QueryBuilderPanelInputs inputs) {
    // Compared before the assignment below overwrites the old inputs. Repositories are compared by
    // pointer, so another instance counts as a new scope.
    const bool newScope =
        inputs.tenantId != inputs_.tenantId || inputs.facilityId != inputs_.facilityId || inputs.repository != inputs_.repository;
    inputs_ = std::move(inputs);
    // The guarded pointer is null once the view has been destroyed, and then a new one is built
    // even in the same scope.
    if (newScope || !entry_) {
        buildEntry();
        return;
    }
    entry_->setLaunchContext(inputs_.launchContext, title());
}

QCoro::Task<> DocumentStudioQueryBuilderPanel::handleApplied(Json payload) {
    if (!inputs_.onApplied) co_return;
    // A copy, because setInputs() may replace the stored handler while this one is suspended.
    // Nothing after the wait touches the panel.
    const auto applied = inputs_.onApplied;
    auto handing = applied(std::move(payload));
    co_await std::move(handing);
}

}  // namespace nuvra::reporting
