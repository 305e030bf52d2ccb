#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/statistical_semantic_records.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace nuvra::reporting {

// A condition's value: a control for the member's data type, or a runtime
// parameter badge, with the "[?]" toggle between them; two halves for a
// range. The text fields belong to the member and bound they edit: they keep
// the user's typing across updates and start afresh for another member.
class SimpleQueryValueInput : public QWidget {
    Q_OBJECT
public:
    explicit SimpleQueryValueInput(QWidget* parent = nullptr);

    void setInputs(const StatisticalSemanticMember& member, const QString& operatorCode, const Json& value,
                   std::function<void(const Json&)> onChanged);

private:
    // Which bound a half edits: -1 for the single input.
    QWidget* buildHalf(int bound, const Json& value);
    QWidget* buildBadge(int bound, const Json& value, const QString& labelText);
    QWidget* buildDirect(int bound, const Json& value, const std::optional<QString>& hintOverride);
    QWidget* buildToggle(int bound, bool parameterMode);
    void send(int bound, const Json& value);
    // Puts a stored value into the half's text field when it no longer says the same.
    void refreshText(int bound, const Json& value);
    QString boundLabel(int bound) const;
    QString memberLabel() const;

    StatisticalSemanticMember member_;
    QString operatorCode_;
    Json value_;
    std::function<void(const Json&)> onChanged_;
    QString shape_;
    QHBoxLayout* row_;
};

}  // namespace nuvra::reporting
