/*
 * Shows and edits an organization's regional and appearance settings, plus the font of this
 * device. A load fills values_, the picks and switches write into it, and render() shows a
 * spinner, a failure view with a retry button, or the form. Both coroutines hold a QPointer to the
 * page and check it after the await before they touch a member. Saving sends a copy of values_,
 * while a font pick goes to the theme provider and the device's preference store instead.
 * buildForm() leaves the widgets without values, so refreshForm() must follow it.
 */
#include "modules/enterprise_admin/management/presentation/enterprise_settings_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/management/presentation/page_parts.h"
#include "modules/enterprise_admin/management/presentation/settings_choices.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

namespace {

using TypeScale = design::ControlTheme::TypeScale;
namespace parts = page_parts;
using Dropdown = design::NuvraDropdown<QString>;

QString text(const char* key, const char* fallback = nullptr) {
    return eaTr(QString::fromLatin1(key), {}, fallback ? std::optional(QString::fromUtf8(fallback)) : std::nullopt);
}

// Makes a box that has only its label; the value, options and pick handler arrive through
// setChoice() when refreshForm() runs.
Dropdown* dropdown(const char* name, const QString& label) {
    Dropdown::Params params;
    params.label = label;
    auto* made = new Dropdown(std::move(params), [](const QString& value) { return value; });
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Gives an existing box a full new set of params. They start from defaults, so the label has to be
// carried over from the params in view or it would be lost.
void setChoice(Dropdown* box, const QString& value, settings_choices::Options options,
               std::function<void(const QString&)> onPick) {
    Dropdown::Params params;
    params.label = box->viewParams().label;
    params.value = value;
    params.options = std::move(options);
    params.onChanged = std::move(onPick);
    box->setParams(std::move(params));
}

// The switch row: title at the start, the switch at the end.
QWidget* switchRow(const QString& title, design::NuvraSwitch*& made, const char* name, std::function<void(bool)> onToggle) {
    // The switch is handed back through made because the return value is the row around it. Its
    // checked state is set later, from values_.
    auto* row = new QWidget;
    auto* line = design::paddedRow(row, QMargins(0, 4, 0, 4));
    line->addWidget(parts::label(title, &TypeScale::bodyMedium, 500, {}, row), 1);
    made = new design::NuvraSwitch(row);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(title);
    QObject::connect(made, &design::NuvraSwitch::toggleRequested, row, std::move(onToggle));
    line->addWidget(made);
    return row;
}

// Stacks the heading and the rows, in the order given, inside a raised card.
design::NuvraCard* section(const QString& heading, std::initializer_list<QWidget*> rows, const char* name) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(12);
    column->addWidget(parts::label(heading, &TypeScale::titleMedium, 600, {}, body));
    for (QWidget* row : rows) column->addWidget(row);
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(body, params);
    card->setObjectName(QString::fromLatin1(name));
    return card;
}

}  // namespace

// Arranges a reload through watch_ and a rebuild on a language change, then starts the first load.
// font_ holds the automatic choice until that load has read the device's font.
EnterpriseSettingsPage::EnterpriseSettingsPage(QWidget* parent)
    : QWidget(parent),
      watch_(this, [this] { loadSettings(); }),
      font_(settings_choices::kAutomaticFont),
      layout_(design::flushColumn(this)) {
    setObjectName(QStringLiteral("enterpriseSettingsPage"));
    // The form is built again in the new language from the values as edited.
    design::watchRetranslate(this, [this] {
        // Marks the form as out of date. With language_ still set, render() would only refresh the
        // form, and setChoice() keeps the old labels.
        language_ = nullptr;
        render();
    });
    loadSettings();
}

void EnterpriseSettingsPage::loadSettings() {
    // After the first load the old values stay in view until the new arrive.
    const quint64 ticket = loaded_ ? load_.beginQuietly() : load_.begin();
    // A first load, or a retry after a failure, puts up the spinner. A reload skips this and
    // leaves the form in place.
    if (!loaded_) render();
    // The organization is noted now so that runLoad() can tell whether the session has moved on
    // when the answer comes.
    fireAndForget(runLoad(ticket, OrganizationWatch::current()), QStringLiteral("enterprise settings load"));
}

// Settles load_ only if the page still exists, the organization is unchanged and the ticket is the
// newest. With tickets 1 and 2 both out, finish() refuses the answer to 1 and values_ stays as it
// was.
QCoro::Task<> EnterpriseSettingsPage::runLoad(quint64 ticket, QString organizationId) {
    QPointer<EnterpriseSettingsPage> self(this);
    try {
        auto loading = EnterpriseAdminFacade::instance().management().getSettings();
        EnterpriseSettingsDTO settings = co_await std::move(loading);
        // An answer for an organization the session has left is not shown.
        if (!self || OrganizationWatch::current() != organizationId) co_return;
        if (!load_.finish(ticket, settings)) co_return;
        values_ = settings;
        // The font is no part of the organization's settings, so it is read from the device again.
        font_ = settings_choices::currentFont();
        loaded_ = true;
        render();
    } catch (const std::exception& failure) {
        if (!self || OrganizationWatch::current() != organizationId) co_return;
        if (!load_.fail(ticket, errorText(failure))) co_return;
        // From here saveSettings() does nothing, and the next load starts with the spinner again.
        loaded_ = false;
        render();
    }
}

// Brings the view in line with the phase of load_. language_ is set only while an up-to-date form
// is shown, so it decides between refreshing that form and replacing the view.
void EnterpriseSettingsPage::render() {
    if (load_.phase() == LoadSlot<EnterpriseSettingsDTO>::Phase::done && shown_ && language_) {
        refreshForm();
        return;
    }
    if (shown_) {
        // Hidden at once so that it does not show beside its successor. It is deleted later
        // because render() may be running inside a click on this very view, as with the retry
        // button.
        shown_->hide();
        shown_->deleteLater();
    }
    language_ = nullptr;
    using Phase = LoadSlot<EnterpriseSettingsDTO>::Phase;
    switch (load_.phase()) {
    case Phase::done:
        shown_ = buildForm();
        refreshForm();
        break;
    case Phase::failed:
        shown_ = parts::failureView(QStringLiteral("settings"), load_.error(), text("btnRetry", "إعادة المحاولة"),
                                    [this] { loadSettings(); });
        break;
    default: shown_ = parts::spinnerView(); break;
    }
    layout_->addWidget(shown_);
}

QWidget* EnterpriseSettingsPage::buildForm() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    const int margin = int(design::controlThemeFor(this).spacing.lg);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    language_ = dropdown("settingsLanguage", text("settLanguage"));
    timezone_ = dropdown("settingsTimezone", text("settTimezone"));
    currency_ = dropdown("settingsCurrency", text("settCurrency"));
    theme_ = dropdown("settingsTheme", text("settTheme"));
    fontBox_ = dropdown("settingsFont", text("settFont", "Font"));
    column->addWidget(section(text("settRegionalHeader"), {language_, timezone_, currency_}, "settingsRegional"));
    // The switchRow() calls also set emailAlerts_ and systemAlerts_, which refreshForm()
    // dereferences.
    column->addWidget(section(
        text("settAppearanceHeader"),
        {theme_, fontBox_,
         switchRow(text("settEmailAlerts"), emailAlerts_, "settingsEmailAlerts", [this](bool on) { setEmailAlerts(on); }),
         switchRow(text("settSystemAlerts"), systemAlerts_, "settingsSystemAlerts", [this](bool on) { setSystemAlerts(on); })},
        "settingsAppearance"));
    save_ = parts::primaryButton(text("btnSaveSettings"), QStringLiteral("save"), "settingsSave", [this] { saveSettings(); });
    auto* bar = new QHBoxLayout;
    // The stretch before the button pushes it to the end edge: right in a left-to-right layout,
    // left in a right-to-left one.
    bar->addStretch();
    bar->addWidget(save_);
    column->addLayout(bar);
    column->addStretch();
    auto* scroll = parts::scrollingColumn(content);
    scroll->setObjectName(QStringLiteral("settingsContent"));
    return scroll;
}

// Copies values_, font_ and saving_ into the widgets that buildForm() made; all their pointers
// must be set.
void EnterpriseSettingsPage::refreshForm() {
    setChoice(language_, values_.language, settings_choices::languages(), [this](const QString& v) { pickLanguage(v); });
    setChoice(timezone_, values_.timezone, settings_choices::timezones(), [this](const QString& v) { pickTimezone(v); });
    setChoice(currency_, values_.currency, settings_choices::currencies(), [this](const QString& v) { pickCurrency(v); });
    setChoice(theme_, values_.theme, settings_choices::themes(), [this](const QString& v) { pickTheme(v); });
    setChoice(fontBox_, font_, settings_choices::fonts(text("settFontAutomatic", "Theme / language default")),
              [this](const QString& v) { pickFont(v); });
    // Each family is shown in its own typeface, where this machine has it.
    const auto& shown = fontBox_->shownOptions();
    // One index serves both lists, so the combo box rows must follow the order of shownOptions().
    // The automatic entry names no family and is skipped.
    for (int i = 0; i < int(shown.size()); ++i) {
        if (shown[size_t(i)].value != settings_choices::kAutomaticFont && QFontDatabase::hasFamily(shown[size_t(i)].value)) {
            fontBox_->comboBox()->setItemData(i, QFont(shown[size_t(i)].value), Qt::FontRole);
        }
    }
    emailAlerts_->setChecked(values_.emailAlerts);
    systemAlerts_->setChecked(values_.systemAlerts);
    save_->setParams(save_->params().copyWith({.isLoading = saving_}));
}

// Records the choice and redraws; the language of the interface is not switched here.
void EnterpriseSettingsPage::pickLanguage(const QString& value) {
    values_.language = value;
    render();
}
void EnterpriseSettingsPage::pickTimezone(const QString& value) {
    values_.timezone = value;
    render();
}
void EnterpriseSettingsPage::pickCurrency(const QString& value) {
    values_.currency = value;
    render();
}
void EnterpriseSettingsPage::pickTheme(const QString& value) {
    values_.theme = value;
    render();
}
void EnterpriseSettingsPage::setEmailAlerts(bool on) {
    values_.emailAlerts = on;
    render();
}
void EnterpriseSettingsPage::setSystemAlerts(bool on) {
    values_.systemAlerts = on;
    render();
}

// Applies the font before recording it, so a family the provider refuses leaves font_ and the
// stored preference untouched. Without a provider the choice is still recorded.
void EnterpriseSettingsPage::pickFont(const QString& family) {
    const bool automatic = family == settings_choices::kAutomaticFont;
    if (theme::ThemeProvider* provider = theme::ThemeProviderScope::of()) {
        try {
            provider->setFontFamily(automatic ? std::nullopt : std::optional(family));
        } catch (const std::exception& refused) {
            page_parts::toast(this, design::NuvraSnackBarType::error, errorText(refused));
            return;
        }
    }
    font_ = family;
    if (const std::shared_ptr<PreferenceStore> store = theme::ThemeDeviceStorage::store()) {
        // The automatic choice is stored as the absence of the key.
        if (automatic)
            store->remove(theme::kFontFamilyKey);
        else
            store->setString(theme::kFontFamilyKey, family);
    }
    render();
}

void EnterpriseSettingsPage::saveSettings() {
    // Before a successful load values_ does not hold the organization's settings, and saving it
    // could overwrite them.
    if (saving_ || !loaded_) return;
    saving_ = true;
    render();
    fireAndForget(runSave(values_), QStringLiteral("enterprise settings save"));
}

// Takes the settings by value, so picks made while the request runs change values_ but not what is
// sent.
QCoro::Task<> EnterpriseSettingsPage::runSave(EnterpriseSettingsDTO settings) {
    QPointer<EnterpriseSettingsPage> self(this);
    std::optional<QString> failure;
    try {
        auto saving = EnterpriseAdminFacade::instance().management().saveSettings(std::move(settings));
        co_await std::move(saving);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    // Both outcomes pass this check, since the page may have been destroyed during the await.
    if (!self) co_return;
    // Reset after a failure too, so that the save can be tried again with the edits still in
    // values_.
    saving_ = false;
    render();
    if (failure)
        page_parts::toast(this, design::NuvraSnackBarType::error, *failure);
    else
        page_parts::toast(this, design::NuvraSnackBarType::success, text("msgSaveSuccess"));
}

}  // namespace nuvra
