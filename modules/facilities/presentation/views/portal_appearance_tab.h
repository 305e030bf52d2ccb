#pragma once

#include "modules/facilities/presentation/views/portal_templates.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <vector>

namespace nuvra {
class Clock;
}

namespace nuvra::facilities {

class PortalStudioState;

// One approved theme: its swatch, label and code; selected when it is the
// state's theme.
class PortalThemeTile : public QAbstractButton {
    Q_OBJECT
public:
    explicit PortalThemeTile(PortalTheme theme, QWidget* parent = nullptr);
    void setSelectedTheme(bool selected);
    bool isSelectedTheme() const { return selected_; }
    const PortalTheme& theme() const { return theme_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PortalTheme theme_;
    bool selected_ = false;
};

// The ready-made templates with their one-step undo, and the approved
// themes. Nothing here reaches the back end before the studio's save.
class PortalAppearanceTab : public QWidget {
    Q_OBJECT
public:
    PortalAppearanceTab(PortalStudioState& state, std::function<void(const QString&)> notifySuccess, QWidget* parent = nullptr);

    void render();
    void setClock(Clock& clock) { clock_ = &clock; }

    // Asks first; applies the template when confirmed.
    QCoro::Task<> confirmApplyTemplate(std::size_t index);

    const std::vector<design::NuvraButton*>& applyButtons() const { return apply_; }
    design::NuvraButton* undoButton() const { return undo_; }
    const std::vector<PortalThemeTile*>& themeTiles() const { return tiles_; }

private:
    QWidget* buildTemplatesCard();
    QWidget* buildThemesCard();

    PortalStudioState& state_;
    std::function<void(const QString&)> notifySuccess_;
    Clock* clock_;
    std::vector<design::NuvraButton*> apply_;
    design::NuvraButton* undo_ = nullptr;
    std::vector<PortalThemeTile*> tiles_;
};

}  // namespace nuvra::facilities
