#pragma once

#include "modules/enterprise_admin/theme/models/theme_filter.h"
#include "modules/enterprise_admin/theme/models/theme_view_models.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_width_aware_page.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra {

class AppearancePolicyService;
class ThemeLibraryEntryView;
class ThemeLibraryToolbar;
class ThemeStudioService;

// The theme library: one entry per built-in family with a complete
// published package, as cards or rows, with search, filters, sort and a
// strip naming the families the back end cannot supply. "Apply" makes a
// family the organization's default and shows it at once.
class ThemeLibraryPage : public ThemeWidthAwarePage {
    Q_OBJECT
public:
    ThemeLibraryPage(std::shared_ptr<ThemeStudioService> studio, std::shared_ptr<AppearancePolicyService> policies,
                     QWidget* parent = nullptr);
    ~ThemeLibraryPage() override;

    enum class Content { loading, failed, done };
    Content content() const { return content_; }
    const ThemeFilter& filter() const { return filter_; }
    const ThemeSort& sort() const { return sort_; }
    bool isListView() const { return listView_; }
    const std::optional<ThemeLibraryResult>& shownResult() const { return shown_; }
    // The organization "Apply" writes to; empty when the context names none.
    QString applyOrganizationId() const;

    ThemeLibraryToolbar* toolbar() const { return toolbar_; }
    QLabel* warningText() const { return warningText_; }
    QLabel* errorText() const { return errorText_; }
    QLabel* emptyText() const { return emptyText_; }
    QLabel* applyNote() const { return applyNote_; }
    std::vector<ThemeLibraryEntryView*> entryViews() const;

    // Starts a load with the current filter and sort; only the latest is drawn.
    void fetchLibrary();
    // Stores what is given, then fetches.
    void apply(std::optional<ThemeFilter> filter, std::optional<ThemeSort> sort);
    void handleAction(const ThemeSummaryViewModel& entry, const QString& action);

private:
    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> applyThemePersistently(ThemeSummaryViewModel entry);
    void showContent(Content content);
    void drawResult();
    void drawThemes();
    void arrange(bool compact) override;
    void restyle();
    QWidget* buildHeaderActions();

    std::shared_ptr<ThemeStudioService> studio_;
    std::shared_ptr<AppearancePolicyService> policies_;
    ThemeFilter filter_;
    ThemeSort sort_;
    bool listView_ = false;
    quint64 generation_ = 0;
    Content content_ = Content::loading;
    std::optional<ThemeLibraryResult> shown_;

    QStackedWidget* stack_;
    QWidget* loading_;
    QWidget* failed_;
    QLabel* errorText_;
    QScrollArea* doneScroll_;
    QVBoxLayout* doneColumn_;
    ThemeLibraryToolbar* toolbar_;
    QLabel* applyNote_;
    QWidget* warning_;
    QLabel* warningText_;
    QStackedWidget* themes_;
    QWidget* reloading_;
    QLabel* emptyText_;
    design::NuvraFluidCardGrid* grid_;
    QScrollArea* listScroll_;
    QWidget* list_;
};

}  // namespace nuvra
