/*
 * Declares the panel that edits the milestone rules of a definition. The owner feeds it through
 * setDefinition and receives each edit through the ChangeAction given at construction; the read
 * accessors expose the current widgets and rules.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/models/capabilities/lifecycle_anchor_registry.h"
#include "platform/dynamic_builder/models/capabilities/lifecycle_reminder_rule_dto.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel.h"

#include <QList>

#include <optional>

class QBoxLayout;
class QVBoxLayout;

namespace nuvra::dynamic_builder {

class DynamicMilestoneDialog;
class DynamicPanelHeader;

// The builder's "lifecycle_reminders" tab: milestone cards beside (above 800
// wide) or above a timeline preview, and the milestone dialog.
class DynamicLifecycleReminderPanel final : public DynamicBuilderPanel {
    Q_OBJECT
public:
    explicit DynamicLifecycleReminderPanel(ChangeAction onChanged, QWidget* parent = nullptr);

    // Loads again whenever the definition differs in value from the last one.
    void setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) override;

    // A reference to the live list; its content changes with each load or edit.
    const QList<LifecycleReminderRuleDTO>& rules() const { return rules_; }
    QList<LifecycleAnchor> availableAnchors() const;
    DynamicPanelHeader* header() const { return header_; }
    // The milestone cards, or the empty-state card.
    const QList<QWidget*>& cards() const { return cards_; }
    // Null while there are no rules, and replaced at each redraw, so do not keep the pointer.
    QWidget* preview() const { return preview_; }
    bool previewBesideCards() const;
    const QList<design::NuvraButton*>& editButtons() const { return edits_; }
    const QList<design::NuvraButton*>& deleteButtons() const { return deletes_; }
    DynamicMilestoneDialog* dialog() const;

    // Takes a position in rules() to edit, or nullopt to add a rule.
    void showMilestoneDialog(std::optional<qsizetype> index);
    void deleteRule(qsizetype index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncChanges(QList<LifecycleReminderRuleDTO> rules);
    void redraw();
    void arrange();
    QWidget* milestoneCard(qsizetype index);
    QWidget* previewCard();

    ChangeAction onChanged_;
    // Empty until the first setDefinition; edits are refused until then.
    std::optional<DynamicDefinitionDTO> definition_;
    bool readOnly_ = false;
    // Parsed from definition_ and written back to it by syncChanges, so the two must change
    // together.
    QList<LifecycleReminderRuleDTO> rules_;
    DynamicPanelHeader* header_;
    QBoxLayout* body_;
    QVBoxLayout* cardColumn_;
    QWidget* cardHost_;
    QWidget* preview_ = nullptr;
    // These three lists point to widgets of the latest redraw and do not own them.
    QList<QWidget*> cards_;
    QList<design::NuvraButton*> edits_;
    QList<design::NuvraButton*> deletes_;
};

}  // namespace nuvra::dynamic_builder
