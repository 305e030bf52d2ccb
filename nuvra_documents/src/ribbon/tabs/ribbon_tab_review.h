#pragma once

#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QPointer>
#include <QScrollArea>

namespace nuvra::documents {

class RibbonGroup;

// The Review tab: find and replace through their dialogs, and the
// collaboration group, shown only when the canvas offers one of its features.
class RibbonTabReview final : public QScrollArea {
    Q_OBJECT
public:
    explicit RibbonTabReview(DocumentStudioController& controller, QWidget* parent = nullptr);

private:
    QCoro::Task<> showFindDialog();
    QCoro::Task<> showReplaceDialog();
    void presentCollaboration();

    QPointer<DocumentStudioController> controller_;
    RibbonGroup* collaboration_ = nullptr;
};

}  // namespace nuvra::documents
