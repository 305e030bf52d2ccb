#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/models/document_preview_questions.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace nuvra::reporting {

// What the inputs dialog answers: the period and the answers by code.
struct DocumentPreviewInputs {
    DocumentPreviewPeriod period;
    Json answers = Json::object();
};

// Asks for the preview period and the runtime parameters of the bound queries.
class DocumentStudioPreviewInputsDialog final : public QDialog {
public:
    DocumentStudioPreviewInputsDialog(const PlatformDocumentStudioLocalizations& texts,
                                      QList<DocumentPreviewParameter> parameters, DocumentPreviewPeriod period,
                                      const Json& previousAnswers, const OrderedMap<QStringList>& usedBy,
                                      QWidget* parent = nullptr);

    // None when cancelled.
    static QCoro::Task<std::optional<DocumentPreviewInputs>> show(QWidget* context, QList<DocumentPreviewParameter> parameters,
                                                                  DocumentPreviewPeriod period, Json previousAnswers,
                                                                  OrderedMap<QStringList> usedBy);

    // Closes with the inputs unless the period or a required field is wrong.
    void submit();
    const DocumentPreviewPeriod& period() const { return period_; }
    const std::optional<DocumentPreviewInputs>& inputs() const { return inputs_; }

    // The date pickers; each completes when its picker closes.
    QCoro::Task<> pickFrom();
    QCoro::Task<> pickTo();
    QCoro::Task<> pickParameterDate(QString code);
    // The picker while one is open.
    design::NuvraDateDialog* datePicker() const { return picker_; }

private:
    struct Field {
        DocumentPreviewParameter parameter;
        design::NuvraSwitch* toggle = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* error = nullptr;
    };

    QWidget* buildField(Field& field, const std::optional<Json>& start, const QStringList& usedBy);
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last);
    QCoro::Task<> pickBound(bool start);
    void showPeriod();
    bool checkFields();

    PlatformDocumentStudioLocalizations texts_;
    DocumentPreviewPeriod period_;
    std::vector<Field> fields_;
    design::NuvraButton* from_;
    design::NuvraButton* to_;
    QLabel* invalidPeriod_;
    QPointer<design::NuvraDateDialog> picker_;
    std::optional<DocumentPreviewInputs> inputs_;
};

}  // namespace nuvra::reporting
