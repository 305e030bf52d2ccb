#pragma once

#include "modules/enterprise_admin/theme/models/theme_view_models.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_width_aware_page.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra {

class ThemeStudioService;

namespace design {
template <typename T>
class NuvraDropdown;
class KeyedRows;
}  // namespace design

// The version history of one theme at a time: move the family's active
// published version to another version, or make a draft from a version's
// snapshot. The theme is chosen on the page; each reload selects the first.
class ThemeVersionsPage : public ThemeWidthAwarePage {
    Q_OBJECT
public:
    explicit ThemeVersionsPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent = nullptr);
    ~ThemeVersionsPage() override;

    enum class Content { loading, failed, done };
    Content content() const { return content_; }
    const std::vector<theme::ThemePackage>& packages() const { return packages_; }
    const std::optional<theme::ThemePackage>& selected() const { return selected_; }
    const std::vector<ThemeVersionViewModel>& history() const { return history_; }
    bool isHistorySettled() const { return historyEnded_ == historyGeneration_; }
    design::NuvraDropdown<QString>* selector() const { return selector_; }
    QLabel* errorText() const { return errorText_; }
    QLabel* emptyText() const { return emptyText_; }
    // The card of a history entry by its version, or null.
    QWidget* versionCard(const QString& version) const;
    // Reverts and restores that ended, successful or not.
    int endedChanges() const { return endedChanges_; }

    void loadThemes();
    void select(const QString& themeId);
    void revertActivePointer(const QString& version);
    void restoreToDraft(const QString& version);

private:
    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> loadHistory(quint64 generation);
    QCoro::Task<> runRevert(QString version);
    QCoro::Task<> runRestore(QString version);
    QCoro::Task<> reloadAfterChange();
    QCoro::Task<> changeThenReload(std::function<QCoro::Task<>()> change, QString failedPrefix, QString success);
    void showPackages(std::vector<theme::ThemePackage> packages);
    void fetchHistory();
    void drawSelector();
    void drawHistory();
    void arrange(bool compact) override;
    void restyle();

    std::shared_ptr<ThemeStudioService> studio_;
    std::vector<theme::ThemePackage> packages_;
    std::optional<theme::ThemePackage> selected_;
    std::vector<ThemeVersionViewModel> history_;
    quint64 generation_ = 0;
    quint64 historyGeneration_ = 0;
    quint64 historyEnded_ = 0;
    Content content_ = Content::loading;
    int endedChanges_ = 0;

    QStackedWidget* stack_;
    QWidget* loading_;
    QWidget* failed_;
    QLabel* errorText_;
    QScrollArea* doneScroll_;
    QBoxLayout* selectorLine_;
    QWidget* selectorBox_;
    QLabel* selectorLabel_;
    design::NuvraDropdown<QString>* selector_;
    QStackedWidget* historyStack_;
    QWidget* historyLoading_;
    QLabel* emptyText_;
    QScrollArea* listScroll_;
    QWidget* list_;
    std::unique_ptr<design::KeyedRows> rows_;
};

}  // namespace nuvra
