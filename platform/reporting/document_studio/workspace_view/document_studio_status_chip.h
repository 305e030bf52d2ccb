#pragma once

#include "platform/reporting/document_studio/workspace_view/studio_action_rules.h"

#include <QWidget>

class QLabel;

namespace nuvra::reporting {

// The studio's status: a small bold label on a rounded chip, followed by a
// dot while the document holds unsaved changes.
class DocumentStudioStatusChip final : public QWidget {
    Q_OBJECT
public:
    explicit DocumentStudioStatusChip(QWidget* parent = nullptr);

    void apply(const StudioChipRule& rule);

    QLabel* label() const { return label_; }
    QWidget* unsavedMark() const { return mark_; }
    const StudioChipRule& rule() const { return rule_; }

private:
    QLabel* label_;
    QWidget* mark_;
    StudioChipRule rule_;
    bool applied_ = false;
};

}  // namespace nuvra::reporting
