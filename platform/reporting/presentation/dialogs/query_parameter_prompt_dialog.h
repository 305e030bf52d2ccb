#pragma once

#include "platform/common/json.h"
#include "platform/reporting/utils/query_parameter_helper.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>

#include <QCoro/QCoroTask>

#include <optional>

class QFrame;
class QLabel;

namespace nuvra::reporting {

// Asks for every runtime parameter's value at once. Only its two buttons
// close it: a click outside or Escape does not.
class QueryParameterPromptDialog : public QDialog {
    Q_OBJECT
public:
    QueryParameterPromptDialog(QList<QueryParameterDefinition> parameters, const std::optional<Json>& initialValues, QDate today,
                               QWidget* parent = nullptr);

    // Completes with the values object, or none when the user cancels.
    static QCoro::Task<std::optional<Json>> show(QWidget* context, std::optional<Json> initialValues,
                                                 QList<QueryParameterDefinition> parameters);

    const Json& values() const { return values_; }
    const QHash<QString, QString>& errors() const { return errors_; }
    // Checks every value; closes with them when none is missing.
    void submit();
    // Stores a value as its input would, clearing the key's error when it counts.
    void setValue(const QString& key, Json value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildCard(const QueryParameterDefinition& definition);
    QWidget* buildInput(const QueryParameterDefinition& definition);
    void showErrors();

    QList<QueryParameterDefinition> parameters_;
    QDate today_;
    Json values_;
    QHash<QString, QString> errors_;
    QHash<QString, QFrame*> cards_;
    QHash<QString, QLabel*> errorLabels_;
};

}  // namespace nuvra::reporting
