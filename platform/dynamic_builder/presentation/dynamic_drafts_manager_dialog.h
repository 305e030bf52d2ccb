#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QDialog>
#include <QList>

#include <QCoro/QCoroTask>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace nuvra::dynamic_builder {

// Lists the local drafts of one definition type: restore one, delete one,
// or start a new definition.
class DynamicDraftsManagerDialog final : public QDialog {
    Q_OBJECT
public:
    using RestoreAction = std::function<void(const DynamicDefinitionDTO&)>;

    DynamicDraftsManagerDialog(QString definitionType, std::function<void()> onNewDefinition, RestoreAction onRestore,
                               QWidget* parent = nullptr);

    // Opens over `context` and completes when the dialog closes.
    static QCoro::Task<> show(QWidget* context, QString definitionType, std::function<void()> onNewDefinition,
                              RestoreAction onRestore);

    // Asks the store again and redraws the list.
    void refresh();

    const QList<DynamicDefinitionDTO>& drafts() const { return drafts_; }
    design::NuvraButton* newButton() const { return new_; }
    // One card per draft (or the empty state).
    const QList<QWidget*>& cards() const { return cards_; }
    const QList<design::NuvraButton*>& restoreButtons() const { return restores_; }
    const QList<design::NuvraButton*>& deleteButtons() const { return deletes_; }
    QLabel* errorLabel() const { return error_; }

    // Localized name, else the code, else the "untitledDefinition" text.
    static QString draftTitle(const DynamicDefinitionDTO& draft, const QString& languageCode);

private:
    QWidget* cardFor(const DynamicDefinitionDTO& draft);
    void remove(const QString& id);

    QString definitionType_;
    std::function<void()> onNewDefinition_;
    RestoreAction onRestore_;
    QList<DynamicDefinitionDTO> drafts_;
    design::NuvraButton* new_;
    QLabel* error_;
    QVBoxLayout* list_;
    QList<QWidget*> cards_;
    QList<design::NuvraButton*> restores_;
    QList<design::NuvraButton*> deletes_;
};

}  // namespace nuvra::dynamic_builder
