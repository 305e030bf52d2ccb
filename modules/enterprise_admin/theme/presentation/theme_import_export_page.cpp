/*
 * Builds a two-sided page, a JSON text field beside a list of stored packages, and runs its
 * service calls as coroutines. Loading, importing and exporting start detached tasks that hold a
 * QPointer to the page and check it after the wait, since the page can be destroyed in the
 * meantime. A successful import starts a new load, and a generation number lets just the newest
 * load redraw the list. Import and export write to the same status line, so whichever finishes
 * last is the one shown.
 */
#include "modules/enterprise_admin/theme/presentation/theme_import_export_page.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/presentation/shared/theme_list_card.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_package_loading.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_split_body.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/json.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>

namespace nuvra {

namespace {

// The compact JSON of an export laid out with two spaces per level.
QString indented(const QString& compactJson) {
    // Text that does not parse comes back unchanged, so the user still sees what was exported.
    const std::optional<Json> json = parseJson(compactJson.toUtf8());
    return json ? QString::fromStdString(json->dump(2)) : compactJson;
}

// Height limit of the payload field in the compact layout, counted in lines of its font; arrange()
// turns it into pixels.
constexpr int kCompactPayloadLines = 8;

}  // namespace

ThemeImportExportPage::ThemeImportExportPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent)
    : ThemeWidthAwarePage(parent), studio_(std::move(studio)) {
    setObjectName(QStringLiteral("enterprise.studios.theme.import_export"));

    importSide_ = new QWidget;
    auto* importColumn = design::paddedColumn(importSide_, QMargins(16, 16, 16, 16), 0);
    payloadHeading_ = design::makePlainLabel(QStringLiteral("Payload"), importSide_);
    importColumn->addWidget(payloadHeading_);
    importColumn->addSpacing(12);
    payload_ = new QPlainTextEdit(importSide_);
    payload_->setObjectName(QStringLiteral("theme_import_payload"));
    payload_->setPlaceholderText(QStringLiteral("Paste .themepkg JSON here..."));
    payload_->setLineWrapMode(QPlainTextEdit::NoWrap);
    importColumn->addWidget(payload_, 1);
    importColumn->addSpacing(12);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    importButton_ = makeThemeActionButton(
        QStringLiteral("upload"), QStringLiteral("Import"), [this] { importPayload(); }, true, importSide_);
    importButton_->setObjectName(QStringLiteral("theme_import_button"));
    actions->addWidget(importButton_);
    status_ = design::makePlainLabel({}, importSide_);
    status_->setObjectName(QStringLiteral("theme_import_export_status"));
    status_->setWordWrap(true);
    actions->addWidget(status_, 1);
    importColumn->addLayout(actions);

    body_ = new ThemeSplitBody(importSide_, QStringLiteral("Installed Themes (Export)"), 1, 1);
    // The rows are drawn into the list column of body_, so body_ has to be made first.
    exportRows_ = std::make_unique<design::KeyedRows>(body_->listColumn());

    mountInStudioScaffold(this, QStringLiteral("themeImportExportTitle"), body_, {}, [this] { restyle(); });
    // arrange() uses body_ and payload_, so the first layout waits until both exist. The load
    // comes last because its result is drawn through exportRows_.
    arrangeFor(width());
    loadThemes();
}

// Defined here, where keyed_rows.h is included: the unique_ptr needs the complete KeyedRows type
// to delete it.
ThemeImportExportPage::~ThemeImportExportPage() = default;

// Finds the row by theme id, then the button by the object name that drawPackages() gives it. An
// id without a row gives null.
QWidget* ThemeImportExportPage::exportButton(const QString& themeId) const {
    QWidget* card = exportRows_->widget(themeId);
    return card ? card->findChild<QWidget*>(QStringLiteral("theme_export_button")) : nullptr;
}

// Raising the generation first makes isSettled() false until this load ends and turns loads still
// running into stale ones.
void ThemeImportExportPage::loadThemes() { fireAndForget(load(++generation_), QStringLiteral("theme import export load")); }

// Only the newest load may change the list. If loads 1 and 2 run and 2 ends first, loadsEnded_
// becomes 2 and the list is drawn; when 1 ends, the maximum stays 2 and its packages are dropped
// because 1 is not the current generation.
QCoro::Task<> ThemeImportExportPage::load(quint64 generation) {
    QPointer<ThemeImportExportPage> self(this);
    auto loading = loadStudioPackages(studio_);
    LoadedThemePackages loaded = co_await std::move(loading);
    if (!self) co_return;
    // Recorded before the stale and failure exits, so a failed load counts as ended too and the
    // page still settles.
    self->loadsEnded_ = std::max(self->loadsEnded_, generation);
    if (generation != self->generation_) co_return;
    if (!loaded.packages) {
        // The list keeps what it had; the user learns why it did not change.
        design::NuvraSnackBar::show(self, design::NuvraSnackBarType::error,
                                    QStringLiteral("Failed to load themes: ") + loaded.failure);
        co_return;
    }
    self->packages_ = std::move(*loaded.packages);
    self->drawPackages();
}

void ThemeImportExportPage::drawPackages() {
    QList<design::KeyedRows::Row> rows;
    for (const theme::ThemePackage& package : packages_) {
        const QString id = package.metadata.id;
        const QString title = package.metadata.name.get(QStringLiteral("en"));
        const QString subtitle = package.metadata.code + QStringLiteral(" • v") + package.metadata.version;
        // The second value joins the shown texts with a unit separator, so that "ab" with "c" and
        // "a" with "bc" do not give the same string. The builder captures copies, because
        // `package` refers into packages_, which the next load replaces.
        rows.append({id, title + QChar(0x1F) + subtitle, [this, id, title, subtitle]() -> QWidget* {
                         design::NuvraIconButtonParams params;
                         params.icon = QStringLiteral("download");
                         params.tooltip = QStringLiteral("Export");
                         params.onPressed = [this, id] { exportTheme(id); };
                         auto* button = new design::NuvraIconButton(params);
                         button->setObjectName(QStringLiteral("theme_export_button"));
                         return makeThemeListCard(QStringLiteral("theme_export.") + id, title, subtitle, button);
                     }});
    }
    exportRows_->apply(rows);
    body_->listChanged();
}

// Surrounding whitespace is cut from what is sent, not from the field. A blank field starts no
// task and leaves the status line as it was.
void ThemeImportExportPage::importPayload() {
    const QString text = payload_->toPlainText().trimmed();
    if (text.isEmpty()) return;
    fireAndForget(runImport(text), QStringLiteral("theme import"));
}

// The text is taken by value so that the coroutine owns it after importPayload() has returned.
QCoro::Task<> ThemeImportExportPage::runImport(QString text) {
    QPointer<ThemeImportExportPage> self(this);
    // This copy keeps the service alive if the page is destroyed while the import is pending.
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // The result is gathered in locals, because the page may not be touched until the check of
    // `self` below.
    QString outcome;
    bool imported = false;
    try {
        auto importing = studio->importPackage(text);
        const theme::ThemePackage package = co_await std::move(importing);
        outcome = QStringLiteral("Imported ") + package.metadata.code + QStringLiteral(" v") + package.metadata.version;
        imported = true;
    } catch (const std::exception& error) {
        outcome = QStringLiteral("Import failed: ") + nuvra::errorText(error);
    }
    if (!self) co_return;
    self->status_->setText(outcome);
    // A failed import changes nothing in the list, so just a success reads it again.
    if (imported) self->loadThemes();
}

void ThemeImportExportPage::exportTheme(const QString& themeId) {
    fireAndForget(runExport(themeId), QStringLiteral("theme export"));
}

// Takes the id by value, since the reference given to exportTheme() may be gone when the coroutine
// resumes.
QCoro::Task<> ThemeImportExportPage::runExport(QString themeId) {
    QPointer<ThemeImportExportPage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // Stays empty on failure, which keeps a failed export apart from one that returned an empty
    // text.
    std::optional<QString> exported;
    QString failure;
    try {
        auto exporting = studio->exportPackage(themeId);
        exported = co_await std::move(exporting);
    } catch (const std::exception& error) {
        failure = nuvra::errorText(error);
    }
    if (!self) co_return;
    if (!exported) {
        self->status_->setText(QStringLiteral("Export failed: ") + failure);
        co_return;
    }
    // Overwrites whatever the field held, a pasted payload included. The failure path returns
    // earlier and leaves the field alone. The payload is set before the status, so the success
    // text also means the field is filled.
    self->payload_->setPlainText(indented(*exported));
    self->status_->setText(QStringLiteral("Exported theme ") + themeId);
}

// Compact mode limits the field to between 4 and 8 lines plus its frame and 12 extra pixels. With
// a line spacing of 16 and a frame width of 1, the maximum is 8 * 16 + 2 * 1 + 12 = 142 and the
// minimum 64. Wide mode has to reset both limits, or the field would keep its compact height.
void ThemeImportExportPage::arrange(bool compact) {
    body_->setCompact(compact);
    const int line = payload_->fontMetrics().lineSpacing();
    payload_->setMaximumHeight(compact ? kCompactPayloadLines * line + 2 * payload_->frameWidth() + 12 : QWIDGETSIZE_MAX);
    payload_->setMinimumHeight(compact ? 4 * line : 0);
}

void ThemeImportExportPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(payloadHeading_, design::themeFont(theme, theme.type.titleMedium), theme.onSurface);
    design::applyLabelStyle(status_, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    payload_->setFont(nuvra::design::fixedPitchFont());
    // The selector uses the object name set in the constructor; if one is renamed without the
    // other, the border and colours no longer apply.
    payload_->setStyleSheet(QStringLiteral("QPlainTextEdit#theme_import_payload { border: 1px solid %1; border-radius: 8px; "
                                           "padding: 6px; background: %2; color: %3; }")
                                .arg(theme.outline.name(), theme.surface.name(), theme.onSurface.name()));
}

}  // namespace nuvra
