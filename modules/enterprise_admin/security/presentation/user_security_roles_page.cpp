/*
 * Builds a page that shows a user's id, display name and facility as labelled lines, and a
 * separate helper that puts a back bar over any widget. The two do not depend on each other: a
 * caller may wrap this page or another body.
 */
#include "modules/enterprise_admin/security/presentation/user_security_roles_page.h"

#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra {

using invitation_texts::text;

namespace {

// Plain text keeps Qt from reading a name or id as rich text: "<b>x</b>" appears exactly as typed.
QLabel* plainLabel(const QString& shown, QWidget* parent) {
    auto* label = new QLabel(shown, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The arguments are moved into the fields, so the body must read the fields and not the emptied
// parameters.
UserSecurityRolesPage::UserSecurityRolesPage(QString userId, QString userDisplayName, std::optional<QString> defaultFacilityId,
                                             QWidget* parent)
    : QWidget(parent),
      userId_(std::move(userId)),
      userDisplayName_(std::move(userDisplayName)),
      defaultFacilityId_(std::move(defaultFacilityId)) {
    setObjectName(QStringLiteral("UserSecurityRolesPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    auto* title = plainLabel(text("lblAssignRoles", "Manage Roles"), this);
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(20);
    title->setFont(font);
    column->addWidget(title);
    // Adds one "label: value" line; with the fallback label and id 42 the first reads "User
    // Account: 42". The object name allows the label to be looked up.
    const auto line = [&](const char* key, const char* fallback, const QString& value, const char* name) {
        auto* label = plainLabel(text(key, fallback) + QStringLiteral(": ") + value, this);
        label->setObjectName(QString::fromLatin1(name));
        column->addWidget(label);
    };
    line("lblUserAccount", "User Account", userId_, "userRolesUserId");
    line("lblPerson", "Person", userDisplayName_, "userRolesDisplayName");
    // Without a preset facility the line stays and shows a dash.
    line("lblFacility", "Facility", defaultFacilityId_.value_or(QStringLiteral("—")), "userRolesFacility");
    column->addStretch();
}

// The returned page has no parent, so the caller must place or delete it. `body` must not be null.
QWidget* fullPageWithBackBar(const QString& title, QWidget* body) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("userRolesFullPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 8, 8, 8);
    // If the page is deleted by other means between the click and the timer, the guard is null and
    // nothing is deleted twice.
    QPointer<QWidget> guard(page);
    design::NuvraIconButtonParams back;
    back.icon = QStringLiteral("arrow_back");
    back.tooltip = text("btnBack", "Back");
    // Deleted from the event loop, not from inside the button's own click.
    back.onPressed = [guard] { QTimer::singleShot(0, guard, [guard] { delete guard.data(); }); };
    auto* backButton = new design::NuvraIconButton(back, page);
    backButton->setObjectName(QStringLiteral("userRolesBack"));
    bar->addWidget(backButton);
    bar->addWidget(plainLabel(title, page), 1);
    column->addLayout(bar);
    // From here on the page owns the body, and Back deletes both.
    body->setParent(page);
    column->addWidget(body, 1);
    return page;
}

}  // namespace nuvra
