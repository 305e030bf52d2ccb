#pragma once

#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QWidget>

class QVBoxLayout;

namespace nuvra::dynamic_builder {

// The builder's "history" tab: one card per change-log entry, in stored order.
class DynamicHistoryPanel : public QWidget {
    Q_OBJECT
public:
    explicit DynamicHistoryPanel(QWidget* parent = nullptr);

    // Rebuilds the cards only when the change log changed.
    void setDefinition(const DynamicDefinitionDTO& definition);
    const QList<QWidget*>& cards() const { return cards_; }

private:
    QWidget* cardFor(const ChangeLogEntryDTO& entry);

    QVBoxLayout* list_;
    QList<QWidget*> cards_;
    std::optional<QList<ChangeLogEntryDTO>> shownLog_;
};

// The summary in the current language: Arabic when it is "ar" and the Arabic
// one is set, else English; "Version updated" when that is empty.
QString historySummary(const ChangeLogEntryDTO& entry, const QString& languageCode);

}  // namespace nuvra::dynamic_builder
