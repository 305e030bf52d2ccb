#pragma once

#include "platform/common/external_opener.h"
#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"
#include "platform/onboarding/model/home_launcher_controller.h"
#include "platform/onboarding/model/home_summary.h"
#include "platform/onboarding/nuvra_home_hero_header.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QVBoxLayout;
class QDialog;

namespace nuvra {

class NuvraHomeOrgCard;
class NuvraHomeTopBar;

struct NuvraHomeLauncherScreenParams {
    std::optional<Json> platformContext;
    std::function<void(const QString& route)> onNavigate;
    HomeLauncherController::LaunchedCallback onApplicationLaunched;
    std::function<void()> onRefreshContext;
    std::function<void()> onLogout;
    // Whether an application assignment opens a workspace in this build;
    // the others are not offered. None: all are.
    std::function<bool(const Json& application)> opensApplication;
    // Seams: the REST client (a default one when absent) and what opens
    // facility portals in the browser (the desktop's when absent).
    std::optional<PlatformApiClient> apiClient;
    std::shared_ptr<ExternalOpener> opener;
};

// The signed-in user's home: greeting and counts, pending invitations, and
// every organization with its facilities and their applications to launch.
class NuvraHomeLauncherScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr char kApplicationCode[] = "unified";
    static constexpr int kMaxContentWidth = 1120;

    explicit NuvraHomeLauncherScreen(NuvraHomeLauncherScreenParams params, QWidget* parent = nullptr);

    HomeLauncherController& controller() const { return *controller_; }
    // A newer platform-context map for the same person: shown in place.
    void setPlatformContext(Json context);
    HomeSummary summary() const;
    QString searchQuery() const { return searchQuery_; }
    QLineEdit* searchBox() const { return search_; }
    NuvraHomeTopBar* topBar() const { return topBar_; }
    // The chooser of the create-facility action while it is open.
    QDialog* organizationChooser() const { return chooser_; }

    // F5 and pulling: the projection, then the scaffold's context.
    QCoro::Task<> refreshByPull();
    void handleCreateFacility();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the cards are made from: a change of anything else (a load
    // starting, a context that names the same organizations) keeps them.
    struct ListInputs {
        Json organizations;
        std::optional<QString> activeFacilityId;
        bool launching = false;
        std::optional<QString> launchingAssignmentId;
        bool showsEmptyState = false;
        bool operator==(const ListInputs&) const = default;
    };

    void render();
    // The projection and the scaffold's context, in the interface language now.
    void readNamesAgain();
    // After a theme or language change: every part made again.
    void renderAfresh();
    // Texts and colours made once in the constructor, again.
    void retranslateFixedTexts();
    void restyleFixedParts();
    void rebuildHeader(const HomeSummary& summary);
    void rebuildList(const HomeSummary& summary);
    // Hides and shows the cards made by rebuildList for the search query.
    void applySearch();
    void navigateWithId(const QString& route, const QString& id);
    void showErrorMessage(const QString& message);
    void navigate(const QString& route);
    void openPortal(const QString& slug);

    NuvraHomeLauncherScreenParams params_;
    HomeLauncherController* controller_;
    NuvraHomeTopBar* topBar_ = nullptr;
    QWidget* canvas_ = nullptr;
    QVBoxLayout* heroHost_ = nullptr;
    QVBoxLayout* listHost_ = nullptr;
    QWidget* searchRow_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* sectionTitle_ = nullptr;
    QAction* searchIcon_ = nullptr;
    QAction* clearSearch_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QWidget* noSearchResults_ = nullptr;
    QDialog* chooser_ = nullptr;
    QString searchQuery_;
    std::vector<NuvraHomeOrgCard*> cards_;
    std::optional<ListInputs> shownList_;
    // The header and the invitations banner are made from these alone.
    std::optional<NuvraHomeHeroHeaderFacts> shownHeader_;
    bool namesInOldLanguage_ = false;
};

}  // namespace nuvra
