#pragma once

#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"

#include <QMenu>
#include <QPointer>

namespace nuvra::documents {

class DocumentStudioController;
class RibbonIconButton;

// Import, print preview and the export menu, at the end of the Home tab;
// every button calls the host.
class RibbonImportExportGroup final : public QWidget {
    Q_OBJECT
public:
    RibbonImportExportGroup(DocumentStudioController& controller, DocumentStudioDataActions actions, QWidget* parent = nullptr);

    RibbonIconButton* exportButton() const { return exportButton_; }
    // The open export menu, if any.
    QMenu* exportMenu() const;

private:
    QCoro::Task<> showExportMenu();

    DocumentStudioDataActions actions_;
    RibbonIconButton* exportButton_ = nullptr;
    QPointer<QMenu> menu_;
    TaskScope picks_;
};

}  // namespace nuvra::documents
