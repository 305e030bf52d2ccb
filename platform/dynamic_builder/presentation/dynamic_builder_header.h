#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QMap>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;

namespace nuvra::dynamic_builder {

enum class BuilderAction {
    back,
    drafts,
    newDefinition,
    preview,
    createRevision,
    rename,
    deprecate,
    reactivate,
    saveDraft,
    validate,
    publish
};

// The handlers behind the header's buttons; an empty one is never offered.
using BuilderActionHandlers = QMap<BuilderAction, std::function<void()>>;

// What the header shows besides the definition.
struct BuilderHeaderState {
    bool isPreviewMode = false;
    bool hasErrors = false;
    // A host callback runs: every action is disabled, this one spins.
    std::optional<BuilderAction> running;
};

// The band above the builder: back, title with status chip, version line and
// the lifecycle actions of the definition's status. Built once; setState
// shows, hides and relabels in place.
class DynamicBuilderHeader : public QWidget {
    Q_OBJECT
public:
    explicit DynamicBuilderHeader(BuilderActionHandlers handlers, QWidget* parent = nullptr);

    void setState(const DynamicDefinitionDTO& definition, const BuilderHeaderState& state);

    // Null for an action without a handler.
    design::NuvraButton* button(BuilderAction action) const { return buttons_.value(action); }
    // The actions shown, in order.
    QList<BuilderAction> shownActions() const;
    QLabel* titleLabel() const { return title_; }
    QLabel* statusChip() const { return chip_; }
    QLabel* versionLabel() const { return version_; }

    // "CBR-01 • v2.0 (Schema 1.0)", "NEW" for a definition without code.
    static QString versionLine(const DynamicDefinitionDTO& definition);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool offered(BuilderAction action, const DynamicDefinitionDTO& definition) const;

    BuilderActionHandlers handlers_;
    QMap<BuilderAction, design::NuvraButton*> buttons_;
    QList<BuilderAction> order_;
    QBoxLayout* band_;
    QLabel* title_;
    QLabel* chip_;
    QLabel* version_;
    std::optional<DefinitionLifecycleStatus> shownStatus_;
    QString chipLanguage_;
};

}  // namespace nuvra::dynamic_builder
