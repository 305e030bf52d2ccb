#pragma once

#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QList>
#include <QWidget>

class QFrame;
class QLabel;

namespace nuvra::reporting {

// The row of the wizard's four step markers: reached steps filled, the
// current one's label in bold.
class TableWizardStepIndicator final : public QWidget {
    Q_OBJECT
public:
    explicit TableWizardStepIndicator(const PlatformDocumentStudioLocalizations& texts, QWidget* parent = nullptr);
    void render(int currentStep);

private:
    QList<QLabel*> numbers_;
    QList<QLabel*> labels_;
    QList<QFrame*> lines_;
};

}  // namespace nuvra::reporting
