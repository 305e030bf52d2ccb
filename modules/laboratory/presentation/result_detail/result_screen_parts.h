/*
 * Declares the header, the review action bar and the tabbed panels of a result. The header is
 * handed its status and test through render(), while the other two read a controller they hold by
 * reference and do not own, so it must outlive them. Only the tab workspace subscribes to that
 * controller; whoever owns the header and the action bar has to call their render() after a
 * change.
 */
#pragma once

#include "modules/laboratory/contracts/tests/lab_test_statuses.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QStackedWidget;
class QTabBar;
class QBoxLayout;

namespace nuvra::lab {

class LabResultDetailController;
class LabStatusPill;
class ResultElidedLabel;
class ResultStatusBadge;
class PreliminaryResultPanel;
class FinalResultPanel;
class ResultDiffView;

// Back button, test name and code, and result status.
class ResultHeaderCard : public QWidget {
    Q_OBJECT

public:
    ResultHeaderCard(QString displayName, std::function<void()> onBack, QWidget* parent = nullptr);
    void render(LabResultStatus::Value status, const std::optional<LaboratoryTestDTO>& test);

    QWidget* backButton() const { return back_; }
    // Gives the full title, even when the label shows it shortened.
    QString title() const;
    QLabel* subtitle() const { return subtitle_; }
    ResultStatusBadge* badge() const { return badge_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool routeCanClose() const;
    void goBack();
    void renderBack();

    QString displayName_;
    // May be empty; going back then depends on the shell's history or on closing the window.
    std::function<void()> onBack_;
    QWidget* back_;
    ResultElidedLabel* title_;
    QLabel* subtitle_;
    ResultStatusBadge* badge_;
};

// The one review step the status allows, or nothing once approved.
class ResultActionBar : public QWidget {
    Q_OBJECT

public:
    explicit ResultActionBar(LabResultDetailController& controller, QWidget* parent = nullptr);
    design::NuvraButton* button() const { return button_; }
    // Rereads the status and the running state from the controller; arrange() calls it too, after
    // each change of layout.
    void render();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool wide);

    LabResultDetailController& controller_;
    design::NuvraButton* button_;
    QBoxLayout* row_;
    // Empty until the first arrange(), so that the first layout is never mistaken for an unchanged
    // one.
    std::optional<bool> wide_;
};

// The three tabs over one stack; the panels live while another tab is shown
// and are built anew after a load or a seeding, keeping the selected tab.
class ResultTabsWorkspace : public QWidget {
    Q_OBJECT

public:
    explicit ResultTabsWorkspace(LabResultDetailController& controller, QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    QStackedWidget* stack() const { return stack_; }
    // This panel and the two below are valid only until the next rebuildPanels(), so do not keep
    // the pointers across it.
    PreliminaryResultPanel* preliminaryPanel() const { return preliminary_; }
    FinalResultPanel* finalPanel() const { return final_; }
    ResultDiffView* diffView() const { return diff_; }
    LabStatusPill* autoSaveIndicator() const { return indicator_; }
    bool indicatorBesideTabs() const { return indicatorBeside_; }
    void rebuildPanels();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderIndicator();
    void placeIndicator(bool beside);

    LabResultDetailController& controller_;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    LabStatusPill* indicator_;
    QBoxLayout* tabRow_;
    QBoxLayout* column_;
    // Holds the last placement asked for, and is already true before the pill has been placed at
    // all.
    bool indicatorBeside_ = true;
    // The three panels start as null so that the first rebuildPanels() finds nothing to discard.
    PreliminaryResultPanel* preliminary_ = nullptr;
    FinalResultPanel* final_ = nullptr;
    ResultDiffView* diff_ = nullptr;
};

}  // namespace nuvra::lab
