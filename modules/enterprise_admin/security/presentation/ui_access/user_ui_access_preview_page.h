/*
 * Declares the preview page, its selection and loading state, and read access to both its data and
 * its widgets. Changes enter through changeFacility(), changePerson(), setStatusFilter() and
 * fetchPreview(), and the fields are then drawn into the widgets. The two signals tell when an
 * asynchronous read has been applied, since the calls that start one return before its answer is
 * in.
 */
#pragma once

#include "modules/enterprise_admin/security/models/membership_models.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/design_system/components/facility/nuvra_facility_directory.h"

#include <QHash>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace nuvra::design {
class NuvraButton;
class NuvraFacilitySelector;
class NuvraSearchBox;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::ui_access {

class UserUIAccessScreenCard;
class UserUIAccessStatsOverview;

// For one member of one facility: which screens the person will see and
// why the others stay hidden.
class UserUIAccessPreviewPage : public QWidget {
    Q_OBJECT
public:
    // `security`: the facade's service when none is given.
    explicit UserUIAccessPreviewPage(SecurityService* security = nullptr, QWidget* parent = nullptr);

    bool facilitiesLoading() const { return facilitiesLoading_; }
    bool membersLoading() const { return membersLoading_; }
    bool previewLoading() const { return previewLoading_; }
    const design::NuvraFacilityItems& facilities() const { return facilities_; }
    const std::optional<design::NuvraFacilityItem>& selectedFacility() const { return selectedFacility_; }
    const std::vector<FacilityMembershipDTO>& members() const { return members_; }
    const std::optional<FacilityMembershipDTO>& selectedMember() const { return selectedMember_; }
    const std::optional<QString>& errorMessage() const { return error_; }
    const std::optional<Json>& previewData() const { return preview_; }
    const QString& statusFilter() const { return statusFilter_; }
    // The keys of the screen cards shown, in order.
    QStringList shownScreenKeys() const;

    void changeFacility(const std::optional<design::NuvraFacilityItem>& facility);
    void changePerson(const QString& personId);
    void setStatusFilter(const QString& value);
    // Can be called without a selection; it then sets an error text that asks for one and sends no
    // request.
    QCoro::Task<> fetchPreview();

    design::NuvraFacilitySelector* facilitySelector() const { return facilitySelector_; }
    design::NuvraDropdown<QString>* personList() const { return personList_; }
    design::NuvraButton* runButton() const { return run_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    QWidget* chipRow() const { return chips_; }
    UserUIAccessStatsOverview* stats() const { return stats_; }
    // Null for a key that has not been shown yet. A card hidden by the filter is still returned,
    // so use shownScreenKeys() to learn what is visible.
    UserUIAccessScreenCard* screenCard(const QString& key) const { return cards_.value(key); }
    QLabel* errorLabel() const { return errorText_; }
    QWidget* emptyCard() const { return noScreens_; }

signals:
    // Not sent when the read fails or a newer one has replaced it.
    void previewApplied();
    void membersApplied();

private:
    QCoro::Task<> loadFacilities();
    QCoro::Task<> loadMembers(QString facilityId);
    QWidget* controlsCard();
    void render();
    void renderScreens();

    // Not owned; it is used by each read, so it must live as long as the page.
    SecurityService& security_;
    design::NuvraFacilityItems facilities_;
    // Starts as true so that the very first render, before the read begins, already shows the
    // selector as loading.
    bool facilitiesLoading_ = true;
    std::optional<design::NuvraFacilityItem> selectedFacility_;
    std::vector<FacilityMembershipDTO> members_;
    bool membersLoading_ = false;
    std::optional<FacilityMembershipDTO> selectedMember_;
    bool previewLoading_ = false;
    // Set by a failed member or preview read or a missing selection, and emptied when the next
    // such read starts.
    std::optional<QString> error_;
    std::optional<Json> preview_;
    QString statusFilter_ = QStringLiteral("ALL");
    // Raised by one for each member read; a read whose number is no longer the current one drops
    // its answer.
    quint64 membersGeneration_ = 0;
    // Counted apart from the member reads, so that a new member read does not stop a running
    // preview read from clearing its loading flag.
    quint64 previewGeneration_ = 0;

    design::NuvraFacilitySelector* facilitySelector_ = nullptr;
    design::NuvraDropdown<QString>* personList_ = nullptr;
    design::NuvraButton* run_ = nullptr;
    QWidget* errorBanner_ = nullptr;
    QLabel* errorText_ = nullptr;
    QWidget* previewPart_ = nullptr;
    UserUIAccessStatsOverview* stats_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    QWidget* chips_ = nullptr;
    QVBoxLayout* cardsLayout_ = nullptr;
    QWidget* noScreens_ = nullptr;
    // Holds every card built so far, hidden ones included. The widgets belong to previewPart_, and
    // the hash itself deletes nothing.
    QHash<QString, UserUIAccessScreenCard*> cards_;
    QStringList shown_;
};

}  // namespace nuvra::ui_access
