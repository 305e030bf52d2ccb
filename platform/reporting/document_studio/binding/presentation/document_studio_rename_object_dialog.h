#pragma once

#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QLineEdit;

namespace nuvra::reporting {

// Asks for a report object's new name. Saving is always possible, so the
// answer may be empty; the caller ignores an empty or unchanged one.
class DocumentStudioRenameObjectDialog final : public QDialog {
public:
    DocumentStudioRenameObjectDialog(const PlatformDocumentStudioLocalizations& texts, const QString& label,
                                     QWidget* parent = nullptr);

    // The entered text, trimmed; none when cancelled.
    static QCoro::Task<std::optional<QString>> show(QWidget* context, QString label);

    void save();
    const std::optional<QString>& answer() const { return answer_; }

private:
    QLineEdit* name_;
    std::optional<QString> answer_;
};

}  // namespace nuvra::reporting
