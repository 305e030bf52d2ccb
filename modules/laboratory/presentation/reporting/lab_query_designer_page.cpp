/*
 * Hosts the platform's query builder entry in a page without margins, wiring it to a statistical
 * report repository and to the given tenant and facility. Cancelling clears the entry's launch
 * context, and the apply callback completes without doing anything.
 */
#include "modules/laboratory/presentation/reporting/lab_query_designer_page.h"

#include "platform/localization/localization_extension.h"
#include "platform/network/platform_api_client.h"
#include "platform/reporting/presentation/designer/query_builder_entry.h"

#include <QBoxLayout>
#include <QPointer>

namespace nuvra::lab {

LabQueryDesignerPage::LabQueryDesignerPage(const QString& tenantId, const QString& facilityId, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("lab.statistical_reports"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto repository = std::make_shared<reporting::StatisticalReportRepository>(PlatformApiClient());
    // The cancel callback is needed before the entry exists, so it holds a shared pointer that is
    // filled in after construction. The QPointer turns null when the entry is destroyed, and a
    // late cancel then does nothing.
    auto entryPointer = std::make_shared<QPointer<reporting::QueryBuilderEntry>>();
    const auto restart = [entryPointer] {
        if (*entryPointer) (*entryPointer)->setLaunchContext(std::nullopt);
    };
    reporting::QueryBuilderEntryInputs inputs;
    inputs.title = nuvra::tr("nav_report_execution_hub", {}, "laboratory");
    inputs.onCancel = restart;
    inputs.onApplied = [](Json) -> QCoro::Task<> { co_return; };
    auto* entry = new reporting::QueryBuilderEntry(reporting::QueryBuilderEntryService(repository, tenantId, facilityId),
                                                   std::move(inputs), this);
    *entryPointer = entry;
    column->addWidget(entry);
}

}  // namespace nuvra::lab
