/*
 * Functions that return displayed texts, so that callers need neither catalog keys nor fallback
 * wording. Each returns a new QString by value, looked up at the time of the call; a caller that
 * keeps one keeps that wording. Those with a parameter place it inside the text.
 */
#pragma once

#include <QString>

// The texts of the role assignment page and the role holders dialog.
namespace nuvra::role_assignments::texts {

QString back();
QString pageTitle();
QString pageSubtitle();
QString activeRoles();
QString openAssign();
QString closeAssign();
QString panelTitle();
QString roleLabel();
QString rolesFailed();
// Why roles are missing from a chooser, one sentence per reason code;
// empty when none is missing.
QString withheldRoles(const QStringList& reasonCodes);
QString scopeLevel();
// The names from here to scopePlatform are bare level names; the badge texts with a target are
// facilityScope, organizationScope and unitScope.
QString scopeFacility();
QString scopeOrganization();
QString scopeUnit();
QString scopeOperationalUnit();
QString scopePlatform();
QString targetFacility();
QString targetOrganization();
QString targetUnit();
QString facilityHint();
QString organizationHint();
QString unitHint();
QString currentOrganization();
QString organizationLocked();
QString cancel();
QString confirm();
QString listFailed();
QString retry();
QString listEmpty();
QString expired();
QString revokeRole();
QString needFacility();
QString needOrganization();
QString needUnit();
QString noOrganization();
QString roleNotFound();
QString assigned();
QString assignFailed();
QString revoked();
QString revokeFailed();
QString bulkAssigned();
// `name` is inserted as given. An empty one would leave a label without a target, which is why
// scopeLabel switches to the generic texts.
QString facilityScope(const QString& name);
QString organizationScope(const QString& name);
QString unitScope(const QString& name);
QString genericFacilityScope();
QString genericOrganizationScope();
QString genericUnitScope();
QString platformScope();
QString holdersTitle(const QString& name);
QString holdersCode(const QString& code);
QString close();
QString currentHolders();
QString openBulk();
QString closeBulk();
QString bulkTitle();
QString bulkTargetFacility();
QString bulkTargetOrganization();
QString addUsers();
QString userSearch();
QString userHint();
// Takes the number already formatted as text.
QString assignTo(const QString& count);
QString holdersFailed();
QString holdersEmpty();
QString revokeHolding();

}  // namespace nuvra::role_assignments::texts
