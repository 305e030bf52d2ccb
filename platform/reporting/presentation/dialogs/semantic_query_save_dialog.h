#pragma once

#include "platform/common/clock.h"
#include "platform/reporting/presentation/query_builder/query_designer_rules.h"

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;

namespace nuvra::reporting {

// Asks for a new query's code and its Arabic and English names.
class SemanticQuerySaveDialog final : public QDialog {
public:
    SemanticQuerySaveDialog(const QueryDesignerRules::SaveNames& start, bool codeLocked, QWidget* parent = nullptr);

    // Opens the dialog, then answers 200 ms after it closes; none when dismissed.
    static QCoro::Task<std::optional<QueryDesignerRules::SaveNames>> show(QWidget* context, std::optional<QString> code,
                                                                          std::optional<QString> nameAr,
                                                                          std::optional<QString> nameEn, bool codeLocked,
                                                                          Clock* clock = nullptr);

    // Checks every field; closes with the trimmed texts when all pass.
    void submit();
    const std::optional<QueryDesignerRules::SaveNames>& answer() const { return answer_; }

private:
    QLineEdit* code_;
    QLineEdit* nameAr_;
    QLineEdit* nameEn_;
    QLabel* codeError_;
    QLabel* nameArError_;
    QLabel* nameEnError_;
    std::optional<QueryDesignerRules::SaveNames> answer_;
};

}  // namespace nuvra::reporting
