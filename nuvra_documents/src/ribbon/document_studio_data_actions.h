#pragma once

#include "platform/common/async.h"

#include <QString>

#include <functional>

namespace nuvra::documents {

// The host's reporting actions the ribbon offers as buttons. An absent
// callback means the host does not offer that action at this moment.
struct DocumentStudioDataActions {
    using Action = std::function<QCoro::Task<>()>;

    Action onQueryManagement;
    Action onCreateQuery;
    Action onParameters;
    Action onInsertScalar;
    Action onInsertFieldGroup;
    Action onInsertTable;
    Action onInsertChart;
    Action onInsertKpiCard;
    Action onManageBindings;
    Action onEditSelectedObject;
    Action onRemoveBinding;
    Action onPreviewSelected;
    Action onPreviewReport;
    Action onRefresh;
    Action onValidateBindings;
    Action onGenerateDocument;
    Action onExportWord;
    Action onExportPdf;
    Action onPrintPreview;
    Action onSaveCopy;
    Action onIssue;
    Action onExportHtml;
    Action onImportFile;
};

// A picture chosen for the canvas.
struct StudioImagePickedResult {
    QString name;
    // "data:<type>;base64,..." as the canvas takes a picture source.
    QString dataUrl;
    // The size it is first shown at, in the canvas's pixels.
    int width = 0;
    int height = 0;
};

}  // namespace nuvra::documents
