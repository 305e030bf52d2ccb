#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>

#include <vector>

class QLabel;
class QPropertyAnimation;

namespace nuvra {

class StepSlider;

// The fast, medium and slow durations of the active variant, with a box
// whose width animates over the medium duration.
class EditorMotionTab : public EditorTab {
    Q_OBJECT
public:
    EditorMotionTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged, QWidget* parent = nullptr);

    void render() override;

    // The stored durations, with their defaults; medium reads "normal", then "medium".
    qint64 fast() const;
    qint64 medium() const;
    qint64 slow() const;

    // "fast", "normal" or "slow".
    StepSlider* slider(const QString& key) const;
    QLabel* durationText(const QString& key) const;
    design::NuvraButton* triggerButton() const { return trigger_; }
    QWidget* testBox() const { return box_; }
    QLabel* testBoxText() const { return boxText_; }
    bool isExpanded() const { return expanded_; }
    // The width the box is heading for.
    int targetWidth() const { return expanded_ ? 260 : 120; }

private:
    struct Duration {
        QString key;
        StepSlider* slider;
        QLabel* text;
    };
    void toggle();
    qint64 stored(std::initializer_list<const char*> keys, qint64 fallback) const;

    std::vector<Duration> durations_;
    design::NuvraButton* trigger_;
    QWidget* box_;
    QLabel* boxText_;
    QPointer<QPropertyAnimation> animation_;
    bool expanded_ = false;
};

}  // namespace nuvra
