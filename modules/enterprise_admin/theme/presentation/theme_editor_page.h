/*
 * Declares a page that is in one of four Content states and works on a list of packages, an index
 * into that list and one draft. The public actions return nothing and the longer work sits in
 * private coroutines, so an action may return before its outcome is known. Callers learn the
 * outcome from content(), from the draft or from changed().
 */
#pragma once

#include "modules/enterprise_admin/theme/presentation/shared/theme_width_aware_page.h"
#include "platform/design_system/design_forward.h"
#include "platform/theme/package/theme_metadata.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabWidget;

namespace nuvra {

class EditorTab;
class ThemeDraftEditingState;
class ThemeEditorHeader;
class ThemeStudioService;

// The theme editor: picks one of the tenant's packages, edits it on ten
// tabs through one draft, and saves, publishes or activates it. The tabs
// are built once per selected package and redrawn in place after each edit.
class ThemeEditorPage : public ThemeWidthAwarePage {
    Q_OBJECT
public:
    explicit ThemeEditorPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent = nullptr);
    ~ThemeEditorPage() override;

    static constexpr int kTabCount = 10;
    // Positions run from 0 to kTabCount - 1, so 9 is the last of the ten. Adding a tab before it
    // means raising both constants.
    static constexpr int kPreviewTab = 9;
    enum class Content { loading, failed, empty, editing };

    Content content() const { return content_; }
    const std::vector<theme::ThemePackage>& packages() const { return packages_; }
    int selectedIndex() const { return selected_; }
    // Null while there is no draft, as with an empty catalogue. The page keeps its own share of
    // the draft, so don't hold this raw pointer across a change of selection.
    ThemeDraftEditingState* draft() const { return draft_.get(); }
    ThemeEditorHeader* header() const { return header_; }
    QTabWidget* tabs() const { return tabs_; }
    // "preview", "save", "publish" or "activate".
    design::NuvraButton* action(const QString& key) const;
    QLabel* errorText() const { return errorText_; }
    QLabel* emptyText() const { return emptyText_; }

    void loadThemes();
    void selectPackage(int index);
    void saveDraft();
    void publishVersion();
    void setActiveVersion();
    void previewInStudio();

signals:
    // After every update of the draft, once the page has redrawn.
    void changed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> firstLoad(quint64 generation);
    QCoro::Task<> reloadCatalogue();
    QCoro::Task<> saveSequence();
    QCoro::Task<> publishSequence();
    QCoro::Task<> activateSequence();
    // The parameters are taken by value because a coroutine copies them into its frame; references
    // could dangle once it has suspended and the caller has moved on.
    QCoro::Task<> runThenReload(std::function<QCoro::Task<>()> steps, QString failedPrefix, QString success);
    void takeCatalogue(std::vector<theme::ThemePackage> packages);
    void buildTabs();
    void onDraftChanged();
    void redraw();
    void showStoredHeader();
    void showContent(Content content);
    void arrange(bool compact) override;
    void toast(int type, const QString& text);

    std::shared_ptr<ThemeStudioService> studio_;
    std::vector<theme::ThemePackage> packages_;
    // -1 means nothing is selected and must not be used to index packages_.
    int selected_ = -1;
    std::shared_ptr<ThemeDraftEditingState> draft_;
    std::vector<EditorTab*> builtTabs_;
    Content content_ = Content::loading;
    quint64 generation_ = 0;
    bool loadedOnce_ = false;

    QStackedWidget* stack_;
    QWidget* loading_;
    QWidget* failed_;
    QLabel* errorText_;
    QLabel* emptyText_;
    QScrollArea* editorScroll_;
    ThemeEditorHeader* header_;
    // Null until tabs have been made. The other widget pointers here have no default, so they must
    // be assigned before anything reads them.
    QTabWidget* tabs_ = nullptr;
    design::NuvraButton* preview_;
    design::NuvraButton* save_;
    design::NuvraButton* publish_;
    design::NuvraButton* activate_;
};

}  // namespace nuvra
