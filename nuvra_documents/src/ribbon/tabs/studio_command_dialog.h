#pragma once

#include "nuvra_documents/src/runtime/studio_semantic_command.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class QFormLayout;
class QHBoxLayout;
class QLineEdit;

namespace nuvra::documents {

// A studio dialog of text fields and actions that, once accepted, holds the
// commands it decided on, in the order they are to be sent.
class StudioCommandDialog : public QDialog {
    Q_OBJECT
public:
    // The commands an action closes with; none keeps the dialog open.
    using Rule = std::function<QList<StudioSemanticCommand>()>;

    explicit StudioCommandDialog(QWidget* parent);

    const QList<StudioSemanticCommand>& chosen() const { return chosen_; }

protected:
    QLineEdit* addField(const QString& objectName, const QString& label, const QString& text,
                        Qt::InputMethodHints hints = Qt::ImhNone);
    // A button that closes with the rule's commands; without a rule it just closes.
    void addAction(const QString& objectName, const QString& text, Rule rule, const QString& style = {});

private:
    QFormLayout* fields_;
    QHBoxLayout* actions_;
    QList<StudioSemanticCommand> chosen_;
};

// The commands of one optional command: it alone, or none.
QList<StudioSemanticCommand> onlyIfAny(std::optional<StudioSemanticCommand> command);

}  // namespace nuvra::documents
