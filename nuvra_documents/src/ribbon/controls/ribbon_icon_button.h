#pragma once

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/ribbon_action_item.h"
#include "nuvra_documents/src/ribbon/ribbon_action_state.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/common/async.h"

#include <QPointer>
#include <QToolButton>

#include <functional>

namespace nuvra::documents {

// A ribbon command button bound to its item: built once, it re-resolves the
// item on every change the controller announces. A hidden item is not shown
// and so takes no room in its layout.
class RibbonIconButton : public QToolButton {
    Q_OBJECT
public:
    enum class Size { large, small };
    // Replaces running the item: palettes, dialogs and host actions.
    using PressHandler = std::function<QCoro::Task<>()>;

    RibbonIconButton(DocumentStudioController& controller, RibbonActionItem item, Size size, PressHandler onPressed = {},
                     const DocumentStudioLocalizations& localizations = DocumentStudioLocalizations::ribbon(),
                     QWidget* parent = nullptr);

    const RibbonActionItem& item() const { return item_; }
    const RibbonActionState& actionState() const { return state_; }
    // Presses still running (a press does not wait for the one before).
    int runningPresses() const { return presses_.running(); }

    // Shows the item as the controller's session stands now.
    virtual void refresh();

protected:
    DocumentStudioController* controller() const { return controller_.data(); }

private:
    void press();

    QPointer<DocumentStudioController> controller_;
    RibbonActionItem item_;
    PressHandler onPressed_;
    RibbonActionState state_;
    TaskScope presses_;
};

// A small button that shows its item's selected state, and a neutral "mixed"
// tint when the selection holds both states; selected wins over mixed.
class RibbonToggleButton final : public RibbonIconButton {
    Q_OBJECT
public:
    using MixedTest = std::function<bool(const EditorSelectionState&)>;

    RibbonToggleButton(DocumentStudioController& controller, RibbonActionItem item, MixedTest isMixed = {},
                       const DocumentStudioLocalizations& localizations = DocumentStudioLocalizations::ribbon(),
                       QWidget* parent = nullptr);

    bool showsMixed() const { return property("mixed").toBool(); }
    void refresh() override;

private:
    MixedTest isMixed_;
};

}  // namespace nuvra::documents
