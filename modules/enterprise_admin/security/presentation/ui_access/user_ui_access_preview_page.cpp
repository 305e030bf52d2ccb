/*
 * Shows, for one member of one facility, the screens that member would see. Opening the page
 * starts a chain of coroutines: the facilities are read, then the members of the first facility,
 * then the preview of the first member. Each step writes its result into the fields and calls
 * render(), which pushes the whole state into the widgets; search and filter changes redraw the
 * screen cards alone. The page can be deleted, or the selection changed, during a wait, so after
 * each wait a step checks a QPointer, and the member and preview reads also compare a generation
 * number before they touch the fields.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_preview_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_preview_rules.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_widgets.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_cards.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/facility/nuvra_facility_selector.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::ui_access {

namespace {

// A freshly read list starts at its first entry, if any.
template <typename T>
std::optional<T> firstOf(const std::vector<T>& items) {
    // The empty check comes first because front() on an empty vector is undefined behaviour.
    return items.empty() ? std::nullopt : std::optional<T>(items.front());
}

// The e-mail stands in for a missing name, so a member without a name, with e-mail m and role R,
// is listed as "m (R)".
QString personOption(const FacilityMembershipDTO& member) {
    const QString name = member.personName.isEmpty() ? member.personEmail : member.personName;
    return name + QStringLiteral(" (") + member.roleCode + u')';
}

}  // namespace

// Keeps a reference to the service, so a service passed in must outlive the page. The widgets are
// all built before render() runs, since render() uses their pointers without null checks.
UserUIAccessPreviewPage::UserUIAccessPreviewPage(SecurityService* security, QWidget* parent)
    : QWidget(parent), security_(security ? *security : EnterpriseAdminFacade::instance().security()) {
    setObjectName(QStringLiteral("UserUIAccessPreviewPage"));
    auto* page = design::flushColumn(this);
    QPointer<UserUIAccessPreviewPage> guard(this);
    // Back closes the pushed page; deleted from the event loop, not inside the click.
    page->addWidget(titleBar(
        uiText("eaUIPreviewTitle"), nullptr, [guard] { QTimer::singleShot(0, guard, [guard] { delete guard.data(); }); }, this));
    auto* scroll = design::makeFlatScrollArea(this);
    auto* content = new QWidget(scroll);
    auto* column = design::paddedColumn(content, QMargins(16, 8, 16, 16), 12);
    // Also creates the selector, person list, run button and error banner that render() fills.
    column->addWidget(controlsCard());

    previewPart_ = new QWidget(content);
    auto* previewColumn = design::flushColumn(previewPart_, 12);
    stats_ = new UserUIAccessStatsOverview(previewPart_);
    previewColumn->addWidget(stats_);
    auto* filters = new QWidget;
    auto* filterColumn = design::flushColumn(filters);
    search_ = redrawingSearchBox(
        "eaUIPreviewSearchHint", "uiPreviewSearch", [this] { renderScreens(); }, filters);
    filterColumn->addWidget(search_);
    chips_ = filterChipRow(
        {{uiText("eaUIPreviewFilterAll"), QStringLiteral("ALL")},
         {uiText("eaUIPreviewFilterAllowed"), QStringLiteral("ALLOWED")},
         {uiText("eaUIPreviewFilterDenied"), QStringLiteral("DENIED")},
         {uiText("eaUIPreviewStatDeniedSecurity"), QStringLiteral("DENIED_SECURITY")},
         {uiText("eaUIPreviewStatDeniedRules"), QStringLiteral("DENIED_ROLE")}},
        QStringLiteral("uiPreviewFilter_"), [this](const QString& value) { setStatusFilter(value); }, filters);
    filterColumn->addWidget(chips_);
    previewColumn->addWidget(new design::NuvraCard(filters, {}, previewPart_));
    auto* noScreensText = plainLabel(uiText("eaUIPreviewNoScreens"), nullptr);
    noScreensText->setAlignment(Qt::AlignCenter);
    noScreens_ = new design::NuvraCard(noScreensText, {}, previewPart_);
    noScreens_->setObjectName(QStringLiteral("uiPreviewNoScreens"));
    previewColumn->addWidget(noScreens_);
    // Stays empty here; renderScreens() puts the cards in and takes them out again.
    cardsLayout_ = new QVBoxLayout;
    cardsLayout_->setSpacing(8);
    previewColumn->addLayout(cardsLayout_);
    column->addWidget(previewPart_);
    column->addStretch();
    scroll->setWidget(content);
    page->addWidget(scroll, 1);
    // Draws the starting state: with no preview and no error yet, the preview part and the error
    // banner are hidden.
    render();
    fireAndForget(loadFacilities(), QStringLiteral("UI access preview facilities"));
}

// Builds the selector, list and button without data or handlers; render() supplies both on each
// state change. The icon and banner colours are taken from the theme once, here, and render() does
// not set them again.
QWidget* UserUIAccessPreviewPage::controlsCard() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* inner = new QWidget;
    auto* column = design::flushColumn(inner);
    auto* header = new QHBoxLayout;
    auto* icon = new design::IconView(inner);
    icon->setIcon(QStringLiteral("preview"), 28, theme.primary);
    header->addWidget(icon, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->addWidget(plainLabel(uiText("eaUIPreviewTitle"), inner, 16, true));
    auto* subtitle = plainLabel(uiText("eaUIPreviewSubtitle"), inner, 12);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    column->addLayout(header);

    auto* row = new QWidget(inner);
    auto* flow = new design::FlowLayout(row, 12, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    facilitySelector_ = new design::NuvraFacilitySelector({}, row);
    facilitySelector_->setObjectName(QStringLiteral("preview_facility_selector"));
    flow->addWidget(facilitySelector_);
    personList_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& id) { return id; }, row);
    personList_->setObjectName(QStringLiteral("preview_person_dropdown"));
    personList_->setFixedWidth(280);
    flow->addWidget(personList_);
    design::NuvraButtonParams runParams;
    runParams.label = uiText("eaUIPreviewBtnRun");
    runParams.icon = QStringLiteral("search");
    run_ = new design::NuvraButton(runParams, row);
    run_->setObjectName(QStringLiteral("preview_run_button"));
    flow->addWidget(run_);
    column->addWidget(row);

    errorBanner_ = new QWidget(inner);
    errorBanner_->setObjectName(QStringLiteral("uiPreviewErrorBanner"));
    // Without this a plain child widget would not paint its palette's Window colour, and the
    // banner would have no fill.
    errorBanner_->setAutoFillBackground(true);
    QPalette fill = errorBanner_->palette();
    // The fixed pale red is used only when the theme has no error container colour.
    fill.setColor(QPalette::Window, theme.errorContainer.value_or(QColor(0xfd, 0xe7, 0xe9)));
    errorBanner_->setPalette(fill);
    auto* bannerRow = design::paddedRow(errorBanner_, QMargins(10, 8, 10, 8));
    auto* errorIcon = new design::IconView(errorBanner_);
    errorIcon->setIcon(QStringLiteral("error_outline"), 18, theme.error);
    bannerRow->addWidget(errorIcon);
    errorText_ = plainLabel({}, errorBanner_);
    errorText_->setObjectName(QStringLiteral("uiPreviewError"));
    errorText_->setWordWrap(true);
    bannerRow->addWidget(errorText_, 1);
    column->addWidget(errorBanner_);
    return new design::NuvraCard(inner);
}

// Reads the facilities, selects the first and goes on to its members. If the read fails, no
// facility gets selected here and the chain ends without setting error_.
QCoro::Task<> UserUIAccessPreviewPage::loadFacilities() {
    QPointer<UserUIAccessPreviewPage> guard(this);
    facilitiesLoading_ = true;
    render();
    design::NuvraFacilityItems items;
    try {
        auto loading = design::NuvraFacilityDirectory::load();
        items = co_await std::move(loading);
    } catch (const std::exception&) {
        // The selector shows its own empty state.
        if (!guard) co_return;
        facilitiesLoading_ = false;
        render();
        co_return;
    }
    // The page may have been deleted during the wait; no field may be touched before this check.
    if (!guard) co_return;
    facilities_ = std::move(items);
    facilitiesLoading_ = false;
    selectedFacility_ = firstOf(facilities_);
    render();
    // An empty facility list ends the chain here, so no members are read.
    if (selectedFacility_) {
        auto loadingMembers = loadMembers(selectedFacility_->id);
        co_await std::move(loadingMembers);
    }
}

// Reads the members of one facility, selects the first and fetches that person's preview. The id
// is taken by value because the coroutine still needs it after the wait, when a caller's string
// may be gone.
QCoro::Task<> UserUIAccessPreviewPage::loadMembers(QString facilityId) {
    QPointer<UserUIAccessPreviewPage> guard(this);
    // Marks this read as the newest. If facility A's read got 1 and the user then picks B, B's
    // read gets 2, and A's late answer finds 1 != 2 and is dropped.
    const quint64 generation = ++membersGeneration_;
    membersLoading_ = true;
    error_.reset();
    render();
    const auto stale = [&] {
        // The guard must be tested first: the other conditions read fields of the page, which is
        // only valid while the page exists.
        return !guard || generation != membersGeneration_ || !selectedFacility_ || selectedFacility_->id != facilityId;
    };
    PaginationResponse<FacilityMembershipDTO> page;
    try {
        auto reading = security_.getMembershipsPaginated(facilityId, 100, QString());
        page = co_await std::move(reading);
    } catch (const std::exception& error) {
        // The loading flag is left alone here, because a newer read has set it and will clear it
        // itself.
        if (stale()) co_return;
        membersLoading_ = false;
        error_ = errorText(error);
        render();
        co_return;
    }
    if (stale()) co_return;
    members_ = std::move(page.items);
    membersLoading_ = false;
    selectedMember_ = firstOf(members_);
    render();
    // Sent after render(), so a listener finds the list already filled, but before the preview is
    // requested. A failed or outdated read does not send it.
    emit membersApplied();
    if (selectedMember_) {
        auto fetching = fetchPreview();
        co_await std::move(fetching);
    }
}

// Reads the preview for the selected person and facility. The run button, a change of person and
// the end of loadMembers() all come through here.
QCoro::Task<> UserUIAccessPreviewPage::fetchPreview() {
    QPointer<UserUIAccessPreviewPage> guard(this);
    // Both ids are copied so that, after the wait, the answer can be compared with whatever is
    // selected by then.
    const QString personId = selectedMember_ ? selectedMember_->personId : QString();
    const QString facilityId = selectedFacility_ ? selectedFacility_->id : QString();
    if (personId.isEmpty() || facilityId.isEmpty()) {
        error_ = uiText("eaUIPreviewSelectPersonFacilityPrompt");
        render();
        co_return;
    }
    // Counted only after the check above, so a call without a selection does not make a running
    // read outdated.
    const quint64 generation = ++previewGeneration_;
    previewLoading_ = true;
    error_.reset();
    render();
    // True also when the selection has moved on without a newer preview read, which the generation
    // number alone cannot show.
    const auto stale = [&] {
        return !guard || generation != previewGeneration_ || !selectedFacility_ || selectedFacility_->id != facilityId ||
               !selectedMember_ || selectedMember_->personId != personId;
    };
    Json answer;
    try {
        auto reading = security_.getUserUIAccessPreview(facilityId, personId);
        answer = co_await std::move(reading);
    } catch (const std::exception& error) {
        // Only a newer read ends this one early. If merely the selection changed, no other read
        // may be coming to clear previewLoading_, so the newest one must do it, or the controls
        // would stay locked. Its error is then left out, as it belongs to the old selection.
        if (!guard || generation != previewGeneration_) co_return;
        previewLoading_ = false;
        if (!stale()) error_ = errorText(error);
        render();
        co_return;
    }
    if (!guard || generation != previewGeneration_) co_return;
    previewLoading_ = false;
    // The namespace is spelled out because the plain name would find the page's own previewData()
    // getter first. An answer for an earlier selection is dropped and preview_ stays as it is.
    if (!stale()) preview_ = ui_access::previewData(answer);
    render();
    emit previewApplied();
}

// Does nothing for no facility or the one already selected, so picking the same entry again keeps
// the current preview. Otherwise the person and preview go at once, as they belong to the old
// facility.
void UserUIAccessPreviewPage::changeFacility(const std::optional<design::NuvraFacilityItem>& facility) {
    if (!facility || (selectedFacility_ && selectedFacility_->id == facility->id)) return;
    // Must be set before loadMembers() starts, which compares its id with this selection and would
    // otherwise discard its own answer.
    selectedFacility_ = facility;
    selectedMember_.reset();
    preview_.reset();
    render();
    fireAndForget(loadMembers(facility->id), QStringLiteral("UI access preview members"));
}

// Ignored while members or a preview load, and for an id not in the list. Picking the person
// already selected is not filtered out; it fetches the preview again.
void UserUIAccessPreviewPage::changePerson(const QString& personId) {
    if (previewLoading_ || membersLoading_ || members_.empty() || personId.isEmpty()) return;
    for (const FacilityMembershipDTO& member : members_) {
        if (member.personId != personId) continue;
        // Set before the fetch, since fetchPreview() takes the person from this field.
        selectedMember_ = member;
        render();
        fireAndForget(fetchPreview(), QStringLiteral("UI access preview"));
        return;
    }
}

// Works on the preview already held, so changing the filter sends no request.
void UserUIAccessPreviewPage::setStatusFilter(const QString& value) {
    statusFilter_ = value;
    renderScreens();
}

// Rebuilds the parameters of each control from the fields, so it can be called after any state
// change and as often as needed.
void UserUIAccessPreviewPage::render() {
    design::NuvraFacilitySelectorParams facility;
    facility.facilities = facilities_;
    if (selectedFacility_) facility.selectedId = selectedFacility_->id;
    facility.isLoading = facilitiesLoading_;
    facility.enabled = !previewLoading_;
    facility.label = uiText("eaUIPreviewFacilityLabel");
    facility.width = 280;
    facility.onChanged = [this](const design::NuvraFacilityItem& item) { changeFacility(item); };
    facilitySelector_->setParams(std::move(facility));

    design::NuvraDropdown<QString>::Params person;
    person.label = uiText("eaUIPreviewPersonLabel");
    person.icon = QStringLiteral("person");
    for (const FacilityMembershipDTO& member : members_) person.options.push_back({member.personId, personOption(member)});
    if (selectedMember_) person.value = selectedMember_->personId;
    // Loading is tested first; otherwise a list still empty because it is being read would say
    // that there are no members.
    person.hint = membersLoading_    ? uiText("eaUIPreviewLoadingMembers")
                  : members_.empty() ? uiText("eaUIPreviewNoMembers")
                                     : uiText("eaUIPreviewSelectMember");
    // Locked while the members or a preview load.
    if (!membersLoading_ && !previewLoading_ && !members_.empty()) {
        person.onChanged = [this](const QString& id) { changePerson(id); };
    }
    personList_->setParams(std::move(person));

    // Starts from the button's current parameters to keep the label and icon set in
    // controlsCard().
    design::NuvraButtonParams run = run_->params();
    run.isLoading = previewLoading_;
    // Cleared first, so that a handler from an earlier render does not survive once the person or
    // facility is gone.
    run.onPressed = {};
    if (selectedMember_ && selectedFacility_) {
        run.onPressed = [this] { fireAndForget(fetchPreview(), QStringLiteral("UI access preview")); };
    }
    run_->setParams(std::move(run));

    errorBanner_->setVisible(error_.has_value());
    errorText_->setText(error_.value_or(QString()));
    renderScreens();
}

// Redraws the counters and cards from preview_, the search text and the filter. Cards are kept by
// screen key and reused, so typing in the search box does not build them anew.
void UserUIAccessPreviewPage::renderScreens() {
    const Json* summary = preview_ ? findMember(*preview_, "summary") : nullptr;
    // A preview whose summary is missing or not an object counts as nothing to show.
    const bool shows = summary && summary->is_object();
    previewPart_->setVisible(shows);
    selectFilterChip(chips_, statusFilter_);
    // Cleared before the early return below, so shownScreenKeys() is empty while the preview part
    // is hidden.
    shown_.clear();
    for (UserUIAccessScreenCard* card : std::as_const(cards_)) {
        // Every card leaves the layout, because adding them again is what sets the order. With a,
        // b and c on show and a new result of c, a, the layout ends as c, a, while b stays hidden
        // for later use.
        cardsLayout_->removeWidget(card);
        card->hide();
    }
    if (!shows) return;
    stats_->setSummary(*summary);
    for (const PreviewScreen& screen : visiblePreviewScreens(*preview_, search_->lineEdit()->text(), statusFilter_)) {
        // For a new key operator[] inserts a null pointer, and the reference lets the new card be
        // stored straight into the hash. Nothing else may be inserted while the reference is in
        // use, as that could move the entry.
        UserUIAccessScreenCard*& card = cards_[screen.key];
        if (!card) {
            card = new UserUIAccessScreenCard(previewPart_);
            card->setObjectName(QStringLiteral("uiPreviewCard_") + screen.key);
        }
        card->setScreen(screen.key, *screen.decision);
        cardsLayout_->addWidget(card);
        // Needed for reused cards, which were hidden explicitly above and would not reappear just
        // by being in the layout.
        card->show();
        shown_ << screen.key;
    }
    // Reached only with a usable summary, so this card means that search and filter left no
    // screen, not that no preview was read.
    noScreens_->setVisible(shown_.isEmpty());
}

QStringList UserUIAccessPreviewPage::shownScreenKeys() const { return shown_; }

}  // namespace nuvra::ui_access
