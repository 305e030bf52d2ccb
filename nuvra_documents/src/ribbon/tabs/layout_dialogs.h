#pragma once

#include "nuvra_documents/src/runtime/studio_semantic_command.h"

#include <QDialog>

#include <functional>
#include <optional>

class QFormLayout;
class QHBoxLayout;
class QLineEdit;

namespace nuvra::documents {

// A studio dialog that, once accepted, holds the one command it decided on.
class LayoutCommandDialog : public QDialog {
    Q_OBJECT
public:
    using Rule = std::function<std::optional<StudioSemanticCommand>()>;

    explicit LayoutCommandDialog(QWidget* parent);

    const std::optional<StudioSemanticCommand>& chosen() const { return chosen_; }

protected:
    QLineEdit* addField(const QString& objectName, const QString& label, const QString& text, Qt::InputMethodHints hints);
    // A button that closes with the rule's command, or stays open when it gives none.
    void addAction(const QString& objectName, const QString& text, Rule rule, const QString& style = {});

private:
    QFormLayout* fields_;
    QHBoxLayout* actions_;
    std::optional<StudioSemanticCommand> chosen_;
};

// The page numbering dialog: format, start number and first page.
class PageNumberDialog final : public LayoutCommandDialog {
    Q_OBJECT
public:
    explicit PageNumberDialog(QWidget* parent);
};

// The watermark dialog; its texts are English as the canvas's own are.
class WatermarkDialog final : public LayoutCommandDialog {
    Q_OBJECT
public:
    explicit WatermarkDialog(QWidget* parent);
};

}  // namespace nuvra::documents
