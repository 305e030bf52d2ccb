#pragma once

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QLineEdit;

namespace nuvra::reporting {

// Asks for a saved query's new name; Save (or Enter) closes only with a
// non-blank text, answered trimmed.
class QueryRenameDialog : public QDialog {
    Q_OBJECT
public:
    explicit QueryRenameDialog(const QString& currentName, QWidget* parent = nullptr);

    static QCoro::Task<std::optional<QString>> ask(QWidget* context, QString currentName);

    QLineEdit* field() const { return field_; }
    const QString& answer() const { return answer_; }

private:
    void submit();

    QLineEdit* field_;
    QString answer_;
};

}  // namespace nuvra::reporting
