#pragma once

#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/models/table_wizard_draft.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::reporting {

// The table wizard's reading of a stored table and of the catalogue, and its
// write: a new table through the insert transaction, an edit through the
// binding's spec update.
class DocumentStudioTableWizardMutator {
public:
    // Stored columns first, in stored order and selected, then the schema's
    // other fields unselected; without stored columns every schema field, selected.
    static QList<TableWizardColumnItem> loadColumnsFromSchema(const DocumentDataBindingController& controller,
                                                              const std::optional<DocumentStudioReportBinding>& existing,
                                                              const QString& languageCode,
                                                              const std::optional<QString>& queryRef);

    // The wizard's state as it opens, read from the stored table where there is one.
    static TableWizardDraft startDraft(const DocumentDataBindingController& controller,
                                       const std::optional<DocumentStudioReportBinding>& existing,
                                       const std::optional<QString>& initialQueryRef, const QString& languageCode);

    // After the wizard's first frame and each change of the controller: a
    // wizard without a query takes one once the catalogue offers any; a new
    // table whose query the catalogue lacks takes the first one; an edited
    // table keeps its query and learns whether the catalogue still holds it.
    // True when the columns were loaded anew.
    static bool followCatalogue(TableWizardDraft& draft, const DocumentDataBindingController& controller,
                                const std::optional<DocumentStudioReportBinding>& existing, const QString& languageCode);

    static QCoro::Task<> executeSubmit(DocumentDataBindingController& controller,
                                       std::optional<DocumentStudioReportBinding> existing, TableBindingInsert request);

    // The wizard's Next on its last step: the checks, then the write. None on
    // success, else the banner key.
    static QCoro::Task<std::optional<QString>> submit(DocumentDataBindingController& controller,
                                                      std::optional<DocumentStudioReportBinding> existing, TableWizardDraft draft,
                                                      QString languageCode);
};

// The banner's text of a key in the language.
QString tableWizardBannerText(const QString& key, const QString& languageCode);

}  // namespace nuvra::reporting
