/*
 * Lays out the import, print preview and export buttons as one group and drives the export menu.
 * Import and preview are plain host buttons, while export opens a menu built afresh on each press
 * from a fixed table of entries. The host's callbacks are kept in the group, which the menu reads
 * every time it opens. A picked entry starts its callback as a task held by the group, so the work
 * does not depend on the menu staying alive.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_import_export_group.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_glyphs.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_host_buttons.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QBoxLayout>
#include <QMenu>

namespace nuvra::documents {
namespace {

using Actions = DocumentStudioDataActions;

const RibbonHostAction kImportFile{"act_import_file", StudioCapability::dataImportFile, RibbonIcon::importFile, false,
                                   &Actions::onImportFile};
const RibbonHostAction kPrintPreview{"act_print_preview", StudioCapability::dataExportPdf, RibbonIcon::printPreview, false,
                                     &Actions::onPrintPreview};

// Ties a text key and a glyph name to the host callback to run; the key also becomes the action's
// object name.
struct ExportEntry {
    const char* labelKey;
    const char* glyph;
    Actions::Action Actions::*callback;
};

// The table order is the menu order, and anyExport reads the same table, so a new entry takes part
// in both; the array size must grow with it.
const std::array<ExportEntry, 5> kExportEntries{{
    {"act_save_copy", "content_copy_outlined", &Actions::onSaveCopy},
    {"act_issue", "verified_outlined", &Actions::onIssue},
    {"act_export_word", "description_outlined", &Actions::onExportWord},
    {"act_export_pdf", "insert_drive_file_outlined", &Actions::onExportPdf},
    {"act_export_html", "code", &Actions::onExportHtml},
}};

// One callback is enough to enable the export button; entries without their own are disabled in
// the menu.
bool anyExport(const Actions& actions) {
    for (const ExportEntry& entry : kExportEntries) {
        if (actions.*entry.callback) return true;
    }
    return false;
}

}  // namespace

RibbonImportExportGroup::RibbonImportExportGroup(DocumentStudioController& controller, DocumentStudioDataActions actions,
                                                 QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    // Reads actions_ and not the parameter, which has been moved from by this point. Whether
    // exporting is available is decided here, once, for the life of the button.
    exportButton_ = new RibbonIconButton(
        controller,
        hostActionItem("act_export_menu", StudioCapability::dataExportWord, RibbonIcon::exportMenu, false, anyExport(actions_)),
        RibbonIconButton::Size::large, [this] { return showExportMenu(); });
    auto* layout = design::flushRow(this);
    layout->addWidget(new RibbonGroup(DocumentStudioLocalizations::ribbon().text(QStringLiteral("grp_import_export")),
                                      {hostActionButton(controller, kImportFile, actions_),
                                       hostActionButton(controller, kPrintPreview, actions_), exportButton_},
                                      this));
}

// Null before the first press, and again once a closed menu has been deleted, because menu_ is a
// QPointer.
QMenu* RibbonImportExportGroup::exportMenu() const { return menu_; }

QCoro::Task<> RibbonImportExportGroup::showExportMenu() {
    // A menu that still exists from an earlier press is discarded, so the group does not gather
    // old menus.
    if (menu_) menu_->deleteLater();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ribbonExportMenu"));
    // The menu is a child of the group and would otherwise stay in memory after closing until the
    // group itself goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    menu->setStyleSheet(QStringLiteral("QMenu { font-size: 13px; } QMenu::icon { padding-right: 8px; }"));
    // Read on each opening, so the icons take the theme's colour of that moment.
    const QColor ink = design::controlThemeFor(this).onSurface;
    for (const ExportEntry& entry : kExportEntries) {
        const QString key = QString::fromLatin1(entry.labelKey);
        QAction* action = menu->addAction(ribbonIconNamed(QString::fromLatin1(entry.glyph), 18, ink),
                                          DocumentStudioLocalizations::ribbon().text(key));
        action->setObjectName(key);
        const Actions::Action callback = actions_.*entry.callback;
        // An entry without a callback stays visible but greyed out, and is not connected below.
        action->setEnabled(bool(callback));
        // Only a pick calls back; closing the menu calls nothing.
        if (callback) connect(action, &QAction::triggered, this, [this, callback, key] { picks_.start(callback(), key); });
    }
    menu_ = menu;
    // popup() returns at once, so this coroutine ends while the menu is still open and picks
    // arrive later through the signal. The point is the button's lower left corner: for a button
    // 60 pixels high, 60 below its top.
    menu->popup(exportButton_->mapToGlobal(QPoint(0, exportButton_->height())));
    co_return;
}

}  // namespace nuvra::documents
