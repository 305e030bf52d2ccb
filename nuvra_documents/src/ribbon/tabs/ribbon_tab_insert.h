#pragma once

#include "nuvra_documents/src/ribbon/controls/table_grid_palette.h"
#include "nuvra_documents/src/ribbon/ribbon_action_item.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QPointer>
#include <QScrollArea>

namespace nuvra::documents {

class RibbonGroup;
class RibbonIconButton;

// The Insert tab: tables, pictures, breaks, links and dates, formulas, report
// variables and form controls. A table size, a formula, a link, a variable or
// a control is chosen first and then run as its own item.
class RibbonTabInsert final : public QScrollArea {
    Q_OBJECT
public:
    explicit RibbonTabInsert(DocumentStudioController& controller, QWidget* parent = nullptr);

    // The item a grid pick runs.
    static RibbonActionItem tableItem(TableGridSize size);

private:
    RibbonIconButton* controlButton(const char* key, StudioCapability capability, RibbonIcon icon, const QString& kind);
    void presentGroups();

    QPointer<DocumentStudioController> controller_;
    RibbonGroup* symbols_ = nullptr;
    RibbonGroup* variables_ = nullptr;
    RibbonGroup* controls_ = nullptr;
};

}  // namespace nuvra::documents
