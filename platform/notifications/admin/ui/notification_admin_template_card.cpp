/*
 * Builds the card for one notification template: a collapsible section whose header names the
 * template and carries an edit button, and whose body holds a new-version button above one tile
 * per version. The card changes no data itself; each button calls back through the params it was
 * given. It is built once from its params and has no update path, so a change of data, language or
 * busy state takes a new card.
 */
#include "platform/notifications/admin/ui/notification_admin_template_card.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_collapsible_section.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/notifications/admin/notification_admin_strings.h"
#include "platform/notifications/admin/ui/notification_admin_card_row.h"

#include <QVBoxLayout>

namespace nuvra {

// Maps a lifecycle status to the tone its badge is drawn in. RETIRED has no entry here, so its
// tone is whatever notificationAdminTone gives an unlisted status.
QString NotificationAdminTemplateCard::semanticStatus(const QString& lifecycleStatus) {
    return notificationAdminTone(
        lifecycleStatus, {{u"FAILED", u"ERROR"}, {u"DEAD_LETTER", u"ERROR"}, {u"DRAFT", u"WARNING"}, {u"PUBLISHED", u"SUCCESS"}});
}

// The base class is initialised before params_, so languageCode is read while params is still
// whole. After the move params is spent, and the body must read params_ instead.
NotificationAdminTemplateCard::NotificationAdminTemplateCard(NotificationAdminTemplateCardParams params, QWidget* parent)
    : NotificationAdminCard(params.languageCode, parent), params_(std::move(params)) {
    const NotificationTemplateItem& item = params_.templateItem;
    setObjectName(QStringLiteral("template_card_") + item.uuid);
    const NotificationAdminText text = this->text();
    const bool enabled = !params_.busy;

    design::NuvraIconButtonParams edit;
    edit.icon = QStringLiteral("edit_outlined");
    edit.tooltip = t(QStringLiteral("editTemplate"));
    // While busy the handler stays empty, so a press has nothing to call. The new-version button
    // below follows the same rule.
    if (enabled) edit.onPressed = params_.onEdit;
    auto* editButton = new design::NuvraIconButton(std::move(edit));
    editButton->setObjectName(QStringLiteral("btn_edit_template"));

    auto* body = new QWidget;
    auto* column = design::paddedColumn(body, QMargins(16, 0, 16, 8), 0);
    design::NuvraButtonParams add;
    add.label = t(QStringLiteral("newVersion"));
    add.icon = QStringLiteral("add");
    add.variant = design::NuvraButtonVariant::secondary;
    if (enabled) add.onPressed = params_.onNewVersion;
    auto* addButton = new design::NuvraButton(std::move(add));
    addButton->setObjectName(QStringLiteral("btn_new_version"));
    // AlignTrailing puts it at the left edge in right-to-left layouts.
    column->addWidget(addButton, 0, Qt::AlignTrailing);
    column->addSpacing(8);
    for (const NotificationTemplateVersionItem& version : item.versions) column->addWidget(versionTile(version));

    // The edit button sits in the section header rather than in the body, so it can be reached
    // while the section is collapsed.
    section_ = new design::NuvraCollapsibleSection(QStringLiteral("article_outlined"), body, editButton);
    section_->setTexts(item.name,
                       notificationAdminJoined({item.templateCode, NotificationAdminLabels::category(item.category, text),
                                                NotificationAdminLabels::language(item.defaultLocale, text)}));
    frame(section_);
}

// Builds one version's row: title, status badge, then the actions. Preview is offered for every
// status; the others depend on the lifecycle.
QWidget* NotificationAdminTemplateCard::versionTile(const NotificationTemplateVersionItem& version) {
    const NotificationAdminText text = this->text();
    const QString title = notificationAdminJoined({QStringLiteral("v") + QString::number(version.versionNumber),
                                                   NotificationAdminLabels::channel(version.channel, text),
                                                   NotificationAdminLabels::language(version.languageCode, text)});
    auto* tile = new NotificationAdminCardRow(QStringLiteral("layers_outlined"), title, true);
    tile->setObjectName(QStringLiteral("version_tile_") + version.uuid);
    auto* badge = new design::NuvraStatusBadge(semanticStatus(version.lifecycleStatus),
                                               NotificationAdminLabels::status(version.lifecycleStatus, text));
    badge->setObjectName(QStringLiteral("version_status"));
    tile->subtitle()->addWidget(badge, 0, Qt::AlignLeading);
    const bool enabled = !params_.busy;
    // Binds copies of both the action and the version into the click handler, because the handler
    // runs long after this function and its reference parameter are gone.
    const auto bound = [version](const NotificationVersionAction& action) { return [action, version] { action(version); }; };
    tile->addTextButton(QStringLiteral("btn_preview_version"), t(QStringLiteral("preview")), bound(params_.onPreview), enabled);
    // A draft can be edited and published, a published version can be retired, and any other
    // status, such as RETIRED, leaves preview alone. The comparison is case-sensitive.
    if (version.lifecycleStatus == u"DRAFT") {
        tile->addGlyphAction(QStringLiteral("btn_edit_version"), QStringLiteral("edit_outlined"),
                             t(QStringLiteral("editVersion")), bound(params_.onEditVersion), enabled);
        tile->addTextButton(QStringLiteral("btn_publish_version"), t(QStringLiteral("publish")), bound(params_.onPublish),
                            enabled);
    } else if (version.lifecycleStatus == u"PUBLISHED") {
        tile->addTextButton(QStringLiteral("btn_retire_version"), t(QStringLiteral("retire")), bound(params_.onRetire), enabled);
    }
    return tile;
}

}  // namespace nuvra
