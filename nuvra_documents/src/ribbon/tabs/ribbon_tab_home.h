#pragma once

#include "nuvra_documents/src/ribbon/document_studio_configuration.h"
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "nuvra_documents/src/ribbon/ribbon_action_item.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QPointer>
#include <QScrollArea>

namespace nuvra::documents {

class RibbonColorPicker;
class RibbonDropdown;

// The Home tab: clipboard, font, paragraph, heading styles, history, and the
// import and export group. Buttons follow their items; the dropdowns and
// colour pickers follow the selection and are enabled unless read-only.
class RibbonTabHome final : public QScrollArea {
    Q_OBJECT
public:
    RibbonTabHome(DocumentStudioController& controller, DocumentStudioConfiguration configuration,
                  DocumentStudioDataActions actions, QWidget* parent = nullptr);

    // The font dropdown's entries for a canvas font value: a family outside
    // the configuration comes first.
    QList<QString> fontEntries(const std::optional<QString>& matched) const;

private:
    QWidget* buildClipboardGroup();
    QWidget* buildFontGroup();
    QWidget* buildParagraphGroup();
    QWidget* buildStylesGroup();
    QWidget* buildHistoryGroup();
    void presentChoices();
    // Runs an item built for a choice; a refusal is only logged.
    void choose(RibbonActionItem item);

    QPointer<DocumentStudioController> controller_;
    DocumentStudioConfiguration configuration_;
    RibbonDropdown* fontFamily_ = nullptr;
    RibbonDropdown* fontSize_ = nullptr;
    RibbonDropdown* lineSpacing_ = nullptr;
    RibbonDropdown* heading_ = nullptr;
    RibbonColorPicker* textColor_ = nullptr;
    RibbonColorPicker* highlight_ = nullptr;
    RibbonColorPicker* shading_ = nullptr;
    QList<QString> shownFamilies_;
    TaskScope choices_;
};

}  // namespace nuvra::documents
