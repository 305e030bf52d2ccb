#pragma once

#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QPointer>
#include <QScrollArea>

namespace nuvra::documents {

class RibbonColorPicker;
class RibbonGroup;
class RibbonIconButton;

// The table tab, while the caret is in a table: rows and columns, merging and
// splitting, cell alignment, shading and borders. Every item needs the table.
class RibbonTabContextualTable final : public QScrollArea {
    Q_OBJECT
public:
    RibbonTabContextualTable(DocumentStudioController& controller, const DocumentStudioDataActions& actions,
                             QWidget* parent = nullptr);

    RibbonColorPicker* shading() const { return shading_; }

private:
    void present();

    QPointer<DocumentStudioController> controller_;
    RibbonColorPicker* shading_ = nullptr;
    RibbonGroup* autoFit_ = nullptr;
    TaskScope choices_;
};

}  // namespace nuvra::documents
