#pragma once

#include "platform/authorization/access_decision.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra {

// The frame's full-area views: waiting for the context, a failed context,
// no organization, a denied page and a page nothing builds yet.
namespace EnterpriseShellViews {

QWidget* loading();
QWidget* error(const QString& detail, std::function<void()> onRetry, std::function<void()> onLogout);
QWidget* noOrganization(std::function<void()> onLogout);
QWidget* accessDenied(const QString& screenCode, AccessDecision decision, std::function<void()> onBackToDashboard);
QWidget* placeholder(const QString& pageId);

}  // namespace EnterpriseShellViews

}  // namespace nuvra
