#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace nuvra::reporting {

// What the save dialog answers: both texts trimmed; the description may be empty.
struct DocumentStudioSaveDetails {
    QString name;
    QString description;
    bool operator==(const DocumentStudioSaveDetails&) const = default;
};

// Asks for a document's name (required, up to 120 characters) and an
// optional description (up to 500).
class DocumentStudioSaveDialog final : public QDialog {
public:
    static constexpr int kNameLimit = 120;
    static constexpr int kDescriptionLimit = 500;

    DocumentStudioSaveDialog(const PlatformDocumentStudioLocalizations& texts, const QString& titleKey,
                             const QString& initialName, const QString& initialDescription, QWidget* parent = nullptr);

    // None when closed without saving.
    static QCoro::Task<std::optional<DocumentStudioSaveDetails>> show(QWidget* context, QString initialName = {},
                                                                      QString initialDescription = {},
                                                                      QString titleKey = QStringLiteral("save_dialog_title"));

    // Closes with the trimmed texts; nothing happens while the name is blank.
    void save();
    const std::optional<DocumentStudioSaveDetails>& details() const { return details_; }

private:
    QLineEdit* name_;
    QPlainTextEdit* description_;
    design::NuvraButton* saveButton_;
    std::optional<DocumentStudioSaveDetails> details_;
};

}  // namespace nuvra::reporting
