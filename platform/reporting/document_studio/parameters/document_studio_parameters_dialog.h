#pragma once

#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/models/query_management_records.h"

#include <QDialog>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>

namespace nuvra::reporting {

class QueryManagementController;

// The rows the dialog lists: the loaded queries, limited to `queryIds` when
// any are given, that declare parameters.
QList<QueryManagementRow> parameterQueryRows(const QueryManagementController& queries, const QStringList& queryIds);

// The runtime parameters the document's saved queries declare, read only,
// with a way to open a query for editing.
class DocumentStudioParametersDialog final : public QDialog {
    Q_OBJECT
public:
    // Opens `row` for editing, in simple mode when it allows it.
    using EditQuery = std::function<void(const QueryManagementRow& row, bool simpleMode)>;

    DocumentStudioParametersDialog(const PlatformDocumentStudioLocalizations& texts, const QueryManagementController& queries,
                                   EditQuery editQuery, QStringList queryIds, QWidget* parent = nullptr);

    static QCoro::Task<> show(QWidget* context, const QueryManagementController& queries, EditQuery editQuery,
                              QStringList queryIds);

    const QList<QueryManagementRow>& rows() const { return rows_; }

private:
    QWidget* queryCard(const QueryManagementRow& row);
    // Closes first, so the editor can open over the studio page.
    void edit(const QueryManagementRow& row);

    PlatformDocumentStudioLocalizations texts_;
    EditQuery editQuery_;
    QList<QueryManagementRow> rows_;
};

}  // namespace nuvra::reporting
