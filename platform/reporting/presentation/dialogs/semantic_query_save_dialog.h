#pragma once

#include "platform/common/clock.h"
#include "platform/reporting/presentation/query_builder/query_designer_rules.h"

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace nuvra::reporting {

// Asks for a new query's code and its Arabic and English names.
class SemanticQuerySaveDialog final : public QDialog {
public:
    // Saves the names while the dialog stays open; answers the translation key
    // of the code field's refusal (a taken code), or none to close the dialog.
    using Save = std::function<QCoro::Task<std::optional<QString>>(QueryDesignerRules::SaveNames)>;

    SemanticQuerySaveDialog(const QueryDesignerRules::SaveNames& start, bool codeLocked, QWidget* parent = nullptr,
                            Save save = {});

    // Opens the dialog, then answers 200 ms after it closes; none when dismissed.
    static QCoro::Task<std::optional<QueryDesignerRules::SaveNames>> show(QWidget* context, std::optional<QString> code,
                                                                          std::optional<QString> nameAr,
                                                                          std::optional<QString> nameEn, bool codeLocked,
                                                                          Clock* clock = nullptr, Save save = {});

    // Checks every field; with all passed, saves (when given a save) and
    // closes with the trimmed texts unless the save refuses the code.
    void submit();
    const std::optional<QueryDesignerRules::SaveNames>& answer() const { return answer_; }

private:
    QCoro::Task<> saveAndClose(QueryDesignerRules::SaveNames names);

    Save save_;
    QWidget* submit_ = nullptr;
    QLineEdit* code_;
    QLineEdit* nameAr_;
    QLineEdit* nameEn_;
    QLabel* codeError_;
    QLabel* nameArError_;
    QLabel* nameEnError_;
    std::optional<QueryDesignerRules::SaveNames> answer_;
};

}  // namespace nuvra::reporting
