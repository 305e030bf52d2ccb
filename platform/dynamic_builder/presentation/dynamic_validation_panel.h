#pragma once

#include "platform/dynamic_builder/contracts/definition_validation_issue.h"

#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nuvra::dynamic_builder {

class TapFrame;

// The builder's "validation" tab: one tile per finding, or a passed card.
// Tapping a finding that names a tab reports that tab.
class DynamicValidationPanel : public QWidget {
    Q_OBJECT
public:
    explicit DynamicValidationPanel(std::function<void(const QString& tab)> onIssueTap, QWidget* parent = nullptr);

    // Rebuilds the list only when the findings changed.
    void setIssues(const QList<DefinitionValidationIssue>& issues);
    const QList<TapFrame*>& tiles() const { return tiles_; }
    QWidget* passedCard() const { return passed_; }

private:
    TapFrame* tileFor(const DefinitionValidationIssue& issue);

    std::function<void(const QString&)> onIssueTap_;
    QList<DefinitionValidationIssue> issues_;
    QVBoxLayout* list_;
    QWidget* passed_ = nullptr;
    QList<TapFrame*> tiles_;
    bool shown_ = false;
};

// "Target: <tab or general>" and " • Field: <path>" when the finding has one.
QString issueTargetText(const DefinitionValidationIssue& issue);

}  // namespace nuvra::dynamic_builder
