#pragma once

// For tests of the UI access matrix and preview: finding a screen's row and
// clicking a part of its rule control as a user would; showing one person in
// the preview.

#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_delegate.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_model.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_page.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_cards.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_preview_page.h"
#include "modules/facilities/services/facility_service.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

namespace nuvra::ui_access::test_support {

inline QModelIndex screenIndex(const QStandardItemModel& model, const QString& code) {
    for (int a = 0; a < model.rowCount(); ++a) {
        const QModelIndex app = model.index(a, 0);
        for (int s = 0; s < model.rowCount(app); ++s) {
            if (model.index(s, 0, app).data(screenCodeRole).toString() == code) return model.index(s, 0, app);
        }
    }
    return {};
}

// False when the screen is not listed.
inline bool clickRule(UIAccessMatrixPage& page, const QString& code, const QString& value) {
    const QModelIndex index = screenIndex(*page.model(), code);
    if (!index.isValid()) return false;
    page.tree()->scrollTo(index);
    QCoreApplication::processEvents();
    const QRect row = page.tree()->visualRect(index);
    for (const RuleSegment& s : UIAccessMatrixDelegate::segmentsFor(row, page.tree()->font(), page.tree()->layoutDirection())) {
        if (s.value != value) continue;
        QTest::mouseClick(page.tree()->viewport(), Qt::LeftButton, {}, s.rect.center());
        return true;
    }
    return false;
}

// The facilities the stand-in lists, as the facility module offers them.
inline design::NuvraFacilityDirectory::Loader standInFacilities() {
    return design::NuvraFacilityDirectory::pagingLoader([](int page, int pageSize) -> QCoro::Task<design::NuvraFacilityPage> {
        FacilityFilter filter = FacilityFilter::firstPage(pageSize);
        filter.page = page;
        const FacilityService service;
        auto loading = service.load(filter);
        const RegistryResult<FacilityDTO> result = co_await std::move(loading);
        design::NuvraFacilityPage items;
        for (const FacilityDTO& f : result.items) items.items.push_back({f.id, f.name});
        items.hasMore = result.hasNext;
        co_return items;
    });
}

// Shows the member with `email` of `facilityId` in the preview; false when
// the person is not listed or the preview never shows `screen`'s card.
inline bool showPerson(UserUIAccessPreviewPage& preview, const QString& facilityId, const QString& email, const QString& screen) {
    using nuvra::testing::waitUntil;
    const auto settled = [&] { return !preview.facilitiesLoading() && !preview.membersLoading() && !preview.previewLoading(); };
    if (!waitUntil([&] { return settled() && preview.selectedFacility(); })) return false;
    preview.changeFacility(design::NuvraFacilityItem{facilityId, {}});
    if (!waitUntil([&] { return settled() && !preview.members().empty(); })) return false;
    for (const FacilityMembershipDTO& member : preview.members()) {
        if (member.personEmail != email) continue;
        preview.changePerson(member.personId);
        return waitUntil([&] {
            return settled() && preview.selectedMember() && preview.selectedMember()->personId == member.personId &&
                   preview.screenCard(screen) && !preview.screenCard(screen)->isHidden();
        });
    }
    return false;
}

}  // namespace nuvra::ui_access::test_support
