#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;

namespace nuvra::reporting {

// Asks for a saved query's new name; Save (or Enter) closes only with a
// non-blank text, answered trimmed, that is none of `takenNames` (other
// queries' names, compared trimmed and without case): for one of those the
// dialog stays open and says why.
class QueryRenameDialog : public QDialog {
    Q_OBJECT
public:
    explicit QueryRenameDialog(const QString& currentName, QStringList takenNames = {}, QWidget* parent = nullptr);

    static QCoro::Task<std::optional<QString>> ask(QWidget* context, QString currentName, QStringList takenNames = {});

    QLineEdit* field() const { return field_; }
    QLabel* reason() const { return reason_; }
    const QString& answer() const { return answer_; }

private:
    void submit();

    QStringList takenNames_;
    QLineEdit* field_;
    QLabel* reason_;
    QString answer_;
};

}  // namespace nuvra::reporting
