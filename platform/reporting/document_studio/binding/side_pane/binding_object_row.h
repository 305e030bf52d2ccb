#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QFrame>

#include <functional>

class QLabel;

namespace nuvra::design {
class IconView;
class NuvraButton;
}  // namespace nuvra::design

namespace nuvra::reporting {

struct BindingObjectRowActions {
    std::function<void(const QString& id, bool up)> move;
    std::function<void(const QString& id)> edit;
    std::function<void(const QString& id)> remove;
};

// One report object of the data pane's Objects tab. The move buttons stay
// enabled at the ends of the list: the canvas decides.
class BindingObjectRow final : public QFrame {
    Q_OBJECT
public:
    BindingObjectRow(const PlatformDocumentStudioLocalizations& texts, const QString& id, BindingObjectRowActions actions,
                     QWidget* parent = nullptr);
    void render(const documents::DocumentStudioReportBinding& binding, bool valid, bool selected);

private:
    PlatformDocumentStudioLocalizations texts_;
    design::IconView* icon_;
    QLabel* label_;
    QLabel* status_;
    QLabel* kind_;
};

}  // namespace nuvra::reporting
