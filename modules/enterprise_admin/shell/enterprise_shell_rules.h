#pragma once

#include "modules/enterprise_admin/shell/enterprise_shell_state.h"
#include "platform/authorization/access_decision.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace nuvra {

class UiAccessResolver;

// What the frame knows when it picks its view.
struct EnterpriseContextFacts {
    bool hasFrameError = false;
    bool hasContext = false;
    bool runtimeLoading = false;
    bool hasRuntimeError = false;
    QString sessionStatus;  // of the current context
    bool hasOrganizations = false;
};

// The first rule that applies; only an "ACTIVE" session reaches `ready`.
EnterpriseShellContextStatus resolveEnterpriseContextStatus(const EnterpriseContextFacts& facts);

// The answer of the access gate for one page.
struct EnterpriseGateDecision {
    enum class Outcome { show, deny, placeholder };
    Outcome outcome = Outcome::show;
    QString screenCode;
    AccessDecision decision = AccessDecision::allow;
};

// The screen code a page is decided on: its tree entry, its gated twin's,
// else its nearest ancestor's in the navigation hierarchy.
std::optional<QString> enterpriseGateScreenCode(const QString& pageId);
// Pages every signed-in person may open.
bool isOpenEnterprisePage(const QString& pageId);
// Default deny: a page without a code is shown only from the open list.
EnterpriseGateDecision decideEnterpriseGate(const QString& pageId, const UiAccessResolver& resolver, bool hasBuilder);

// The message of the denial view for a decision.
QString enterpriseDenialMessage(AccessDecision decision);

// "pageId_orgId_<arguments as text, or null>": a page keeps its state only
// while all three parts hold.
QString enterprisePageIdentityKey(const QString& pageId, const QString& organizationId,
                                  const std::optional<QVariant>& lastArguments);

// In-frame navigation arguments: a map as it is, anything else wrapped as
// {"roleId": its text, "data": it}.
std::optional<QVariantMap> wrapEnterpriseNavigationArguments(const std::optional<QVariant>& arguments);

// The branding image's address: the favicon, else the logo; a placeholder
// address counts as none; relative paths join `apiBase`.
std::optional<QString> enterpriseBrandingImageUrl(const std::optional<QString>& faviconUrl,
                                                  const std::optional<QString>& logoUrl);
QString resolveEnterpriseBrandingUrl(const QString& url, const QString& apiBase);

}  // namespace nuvra
