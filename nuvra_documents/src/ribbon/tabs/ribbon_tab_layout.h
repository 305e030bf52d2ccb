#pragma once

#include "nuvra_documents/src/ribbon/controls/ribbon_palette.h"
#include "nuvra_documents/src/ribbon/document_studio_configuration.h"
#include "nuvra_documents/src/ribbon/ribbon_action_item.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QPointer>
#include <QScrollArea>

namespace nuvra::documents {

class RibbonIconButton;

// The Layout tab: page setup, header and footer, page background. The page
// choices open palettes, numbering and watermark open dialogs; every choice
// is run as its own item, so it is resolved again before it is sent.
class RibbonTabLayout final : public QScrollArea {
    Q_OBJECT
public:
    RibbonTabLayout(DocumentStudioController& controller, DocumentStudioConfiguration configuration, QWidget* parent = nullptr);

    // The palettes' rows as they would open now.
    QList<RibbonPaletteEntry> paperEntries() const;
    QList<RibbonPaletteEntry> orientationEntries() const;
    QList<RibbonPaletteEntry> marginEntries() const;

private:
    using Pick = QCoro::Task<std::optional<StudioSemanticCommand>> (RibbonTabLayout::*)(RibbonIconButton*);
    // A button whose press asks `pick` for a command and then runs it.
    RibbonIconButton* choiceButton(const char* key, StudioCapability capability, RibbonIcon icon, Pick pick);
    QCoro::Task<std::optional<StudioSemanticCommand>> pickMargins(RibbonIconButton* button);
    QCoro::Task<std::optional<StudioSemanticCommand>> pickOrientation(RibbonIconButton* button);
    QCoro::Task<std::optional<StudioSemanticCommand>> pickPaper(RibbonIconButton* button);
    QCoro::Task<std::optional<StudioSemanticCommand>> pickPageNumber(RibbonIconButton* button);
    QCoro::Task<std::optional<StudioSemanticCommand>> pickWatermark(RibbonIconButton* button);

    QPointer<DocumentStudioController> controller_;
    DocumentStudioConfiguration configuration_;
};

}  // namespace nuvra::documents
