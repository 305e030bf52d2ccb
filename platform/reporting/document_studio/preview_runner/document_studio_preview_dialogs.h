#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"
// Complete before the inputs dialog's header, whose inline accessor needs it.
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/reporting/document_studio/presentation/dialogs/document_studio_preview_inputs_dialog.h"
#include "platform/reporting/utils/query_parameter_helper.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra::reporting {

// What the preview runner shows the user besides messages, injected so a
// test can answer it; landedDocumentStudioPreviewDialogs() gives the real ones.
struct DocumentStudioPreviewDialogs {
    // The period and runtime parameters; none when cancelled.
    std::function<QCoro::Task<std::optional<DocumentPreviewInputs>>(QWidget* context, QList<DocumentPreviewParameter> parameters,
                                                                    DocumentPreviewPeriod period, Json previousAnswers,
                                                                    OrderedMap<QStringList> usedBy)>
        askInputs;
    // The placeholder values of one query's filters; none when cancelled.
    std::function<QCoro::Task<std::optional<Json>>(QWidget* context, std::optional<Json> initialValues,
                                                   QList<QueryParameterDefinition> definitions)>
        askPlaceholders;
    // Opens a generated PDF in the system's viewer.
    std::function<QCoro::Task<>(QByteArray bytes, QString fileName)> openPdf;
};

// The preview inputs dialog, the query parameter prompt and the platform's PDF viewer.
DocumentStudioPreviewDialogs landedDocumentStudioPreviewDialogs();

}  // namespace nuvra::reporting
