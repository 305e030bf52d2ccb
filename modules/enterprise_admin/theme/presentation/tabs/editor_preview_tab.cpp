/*
 * Compiles the theme draft and shows the result on a small sample app, in a chosen language,
 * brightness and device size. A draft change reaches render(), which schedules a compilation after
 * a short wait; executeCompilation() then compiles the draft and buildVisual() turns the package
 * into a theme. If either step fails, the last good package and theme stay in place and error_
 * holds the reason. Language and brightness changes rebuild the theme from the package at hand
 * without compiling, and a device change only redraws. All of these paths end in draw(), which
 * sets the widgets from the members.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_preview_tab.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_scope.h"
#include "modules/enterprise_admin/theme/presentation/tabs/mini_app_shell.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/theme/compiler/theme_compiler.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra {

namespace {

const QColor kOrange(0xEF, 0x6C, 0x00);
const QColor kDarkOrange(0xBF, 0x36, 0x0C);
const QColor kGreen(0x2E, 0x7D, 0x32);

struct DeviceRow {
    const char* key;
    const char* label;
    const char* icon;
    QSize size;
};

// The order must match the values of EditorPreviewDevice: sizes are looked up with int(device),
// and a tapped segment's index is cast straight back to the enum.
const DeviceRow kDevices[] = {
    {"desktop", "Desktop", "desktop_windows", QSize(980, 680)},
    {"tablet", "Tablet", "tablet_mac", QSize(700, 750)},
    {"mobile", "Mobile", "phone_iphone", QSize(380, 700)},
};

}  // namespace

QSize editorPreviewDeviceSize(EditorPreviewDevice device) { return kDevices[int(device)].size; }

// The code is compared as a whole and in lower case; whatever is not "ar" or "ku" is laid out left
// to right.
Qt::LayoutDirection editorPreviewDirection(const QString& languageCode) {
    return languageCode == QLatin1String("ar") || languageCode == QLatin1String("ku") ? Qt::RightToLeft : Qt::LeftToRight;
}

// Joins the non-blank lines into one for the banner: "bad colour\n\n  no font " becomes "bad
// colour; no font".
QString editorPreviewFailureSummary(const QString& failure) {
    QStringList lines;
    for (const QString& line : failure.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) lines.append(trimmed);
    }
    return lines.join(QStringLiteral("; "));
}

// The clock and the compile function can be passed in to control time and outcome. A null clock
// means the system clock, and an empty function means the standard theme compiler.
EditorPreviewTab::EditorPreviewTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged,
                                   QWidget* parent, Clock* clock, Compile compile)
    : EditorTab(std::move(draft), std::move(onChanged), parent),
      clock_(clock ? *clock : SystemClock::instance()),
      compile_(compile ? std::move(compile) : Compile([](const theme::ThemeMetadata& metadata) {
          return theme::ThemeCompiler::standard().compile(metadata);
      })) {
    setObjectName(QStringLiteral("theme_editor_preview_tab"));

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("editor_preview_controls"));
    auto* barLine = design::flushRow(bar);
    // The callbacks hold a QPointer and test it first, so one that runs after the tab is gone does
    // nothing.
    QPointer<EditorPreviewTab> self(this);
    // Created without options or a handler; draw() supplies both, together with the current
    // language. The segmented control below is filled the same way.
    languageChoice_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& code) { return code; }, bar);
    languageChoice_->setObjectName(QStringLiteral("editor_preview_language"));
    barLine->addWidget(languageChoice_);
    design::NuvraIconButtonParams brightness;
    brightness.onPressed = [self] {
        if (self) self->toggleBrightness();
    };
    brightnessButton_ = new design::NuvraIconButton(brightness, bar);
    brightnessButton_->setObjectName(QStringLiteral("editor_preview_brightness"));
    barLine->addWidget(brightnessButton_);
    devices_ = new design::NuvraSegmentedControl({}, bar);
    devices_->setObjectName(QStringLiteral("editor_preview_devices"));
    barLine->addWidget(devices_);
    barLine->addStretch(1);
    spinner_ = new design::NuvraSpinner(14, bar);
    barLine->addWidget(spinner_);
    statusIcon_ = new QLabel(bar);
    barLine->addWidget(statusIcon_);
    statusText_ = design::makePlainLabel({}, bar);
    statusText_->setObjectName(QStringLiteral("editor_preview_status"));
    barLine->addWidget(statusText_);
    column()->addWidget(bar);

    banner_ = design::makePlainLabel({});
    banner_->setObjectName(QStringLiteral("editor_preview_banner"));
    banner_->setStyleSheet(
        QStringLiteral("QLabel { background: #FFF3E0; color: %1; font-size: 12px; padding: 8px; }").arg(kDarkOrange.name()));
    banner_->hide();
    column()->addWidget(banner_);

    placeholder_ = design::makePlainLabel(QStringLiteral("Compiling theme draft for preview..."));
    placeholder_->setObjectName(QStringLiteral("editor_preview_placeholder"));
    placeholder_->setAlignment(Qt::AlignCenter);
    column()->addWidget(placeholder_, 0, Qt::AlignHCenter);

    frame_ = new QWidget;
    frame_->setObjectName(QStringLiteral("editor_preview_frame"));
    frame_->setAttribute(Qt::WA_StyledBackground);
    // The one pixel margin leaves room for the border that draw() gives the frame; without it the
    // scope would cover the border.
    auto* frameLayout = design::paddedColumn(frame_, QMargins(1, 1, 1, 1));
    scope_ = new ThemePreviewScope(frame_);
    auto* scopeLayout = design::flushColumn(scope_);
    shell_ = new MiniAppShell(scope_);
    scopeLayout->addWidget(shell_);
    frameLayout->addWidget(scope_);
    frame_->hide();
    column()->addWidget(frame_, 0, Qt::AlignHCenter);
    column()->addStretch(1);

    // The brightness has to be set first, because the compilation started on the next line builds
    // the theme with it. That compilation runs at once, within the constructor, so the first draw
    // already has a result.
    brightnessFromDraft();
    triggerDebouncedCompile(true);
}

EditorPreviewTab::~EditorPreviewTab() {
    if (pending_) clock_.cancelCall(*pending_);
}

void EditorPreviewTab::render() {
    // Compares with the revision and variant last scheduled, not last finished, so repeated
    // redraws during the wait do not restart it. Switching the variant counts as a change even at
    // the same revision.
    if (draft().revision() == compiledRevision_ && draft().activeVariantCode() == compiledVariant_) return;
    brightnessFromDraft();
    triggerDebouncedCompile();
}

// Runs again on each draft change that render() picks up, so a brightness picked with the button
// lasts until the next edit or variant switch. Variants other than "dark" are previewed light.
void EditorPreviewTab::brightnessFromDraft() {
    brightness_ = draft().activeVariantCode() == QLatin1String("dark") ? theme::Brightness::dark : theme::Brightness::light;
}

void EditorPreviewTab::triggerDebouncedCompile(bool immediate) {
    // Each new call drops the waiting one and starts the wait afresh, so a quick run of edits ends
    // in a single compilation of the last state.
    if (pending_) clock_.cancelCall(*pending_);
    pending_.reset();
    // What is being compiled now counts as seen, so a redraw does not start it again.
    compiledRevision_ = draft().revision();
    compiledVariant_ = draft().activeVariantCode();
    if (immediate) {
        executeCompilation();
        return;
    }
    // Set when the wait begins, so the status says "Compiling..." from the first edit on and not
    // "Live Synced" for a draft not yet compiled.
    compiling_ = true;
    QPointer<EditorPreviewTab> self(this);
    pending_ = clock_.callAfter(std::chrono::milliseconds(kDebounceMs), this, [self] {
        if (!self) return;
        // The call has fired, so its handle is dropped before compiling; otherwise a later trigger
        // or the destructor would try to cancel a finished call.
        self->pending_.reset();
        self->executeCompilation();
    });
    draw();
}

void EditorPreviewTab::executeCompilation() {
    // The number shows whether another run began before this one returned. If run 3 leads to run 4
    // inside compile_, run 3 finds 4 in the member afterwards and leaves the outcome of run 4
    // untouched.
    const int number = ++compilationNumber_;
    compiling_ = true;
    std::optional<theme::CompiledThemePackage> result;
    std::optional<QString> failure;
    // Nothing may escape from here, as this also runs from a timer callback; a thrown error
    // becomes a text for the banner instead.
    try {
        result = compile_(draft().package().metadata);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error");
    }
    // A later compilation started meanwhile owns the outcome.
    if (number != compilationNumber_) return;
    compiling_ = false;
    if (failure) {
        // compiled_ and visual_ are not touched, so the preview keeps showing the last good state
        // beside the message.
        error_ = failure;
    } else {
        // buildVisual() reads compiled_, so the new package has to be put in place before it can
        // be tried. The old one is kept aside and put back if the build fails.
        std::optional<theme::CompiledThemePackage> previous = std::move(compiled_);
        compiled_ = std::move(result);
        if (buildVisual())
            error_.reset();
        else
            compiled_ = std::move(previous);  // a package whose theme cannot be built is no valid compilation
    }
    draw();
}

// Returns false only when building throws, and then leaves the reason in error_. With no package
// yet there is nothing to build, which counts as success.
bool EditorPreviewTab::buildVisual() {
    if (!compiled_) return true;
    try {
        // If this throws, the assignment does not happen and visual_ keeps the former theme, which
        // still fits the package that executeCompilation() restores.
        visual_ = ThemePreviewScope::buildPreviewTheme(*compiled_, brightness_, language_);
        // Tells draw() that the scope has not received this theme yet.
        visualApplied_ = false;
        return true;
    } catch (const std::exception& error) {
        error_ = QString::fromUtf8(error.what());
        return false;
    }
}

// The language is an input of the preview theme and not just of the layout direction, so the theme
// is rebuilt here.
void EditorPreviewTab::setLanguage(const QString& languageCode) {
    language_ = languageCode;
    if (buildVisual()) error_.reset();
    draw();
}

void EditorPreviewTab::toggleBrightness() {
    brightness_ = brightness_ == theme::Brightness::light ? theme::Brightness::dark : theme::Brightness::light;
    if (buildVisual()) error_.reset();
    draw();
}

// The size does not enter the theme, so a redraw is enough.
void EditorPreviewTab::setDevice(EditorPreviewDevice device) {
    device_ = device;
    draw();
}

void EditorPreviewTab::draw() {
    QPointer<EditorPreviewTab> self(this);
    design::NuvraDropdown<QString>::Params languages;
    languages.icon = QStringLiteral("language");
    languages.options = {{QStringLiteral("ar"), QStringLiteral("العربية (AR - RTL)")},
                         {QStringLiteral("en"), QStringLiteral("English (EN - LTR)")},
                         {QStringLiteral("tr"), QStringLiteral("Türkçe (TR - LTR)")},
                         {QStringLiteral("ku"), QStringLiteral("کوردی (KU - RTL)")}};
    languages.value = language_;
    languages.onChanged = [self](const QString& code) {
        if (self) self->setLanguage(code);
    };
    languageChoice_->setParams(std::move(languages));

    // Starts from the button's present parameters to keep the press handler set in the
    // constructor; fresh parameters would drop it.
    design::NuvraIconButtonParams brightness = brightnessButton_->iconParams();
    const bool light = brightness_ == theme::Brightness::light;
    // Icon and tooltip name the mode that a press leads to, not the current one.
    brightness.icon = light ? QStringLiteral("dark_mode") : QStringLiteral("light_mode");
    brightness.tooltip = light ? QStringLiteral("Switch to Dark Mode") : QStringLiteral("Switch to Light Mode");
    brightnessButton_->setIconParams(brightness);

    design::NuvraSegmentedControlParams segments;
    for (const DeviceRow& row : kDevices)
        segments.segments.push_back({QStringLiteral("editor_preview_device.") + QString::fromLatin1(row.key),
                                     QString::fromLatin1(row.icon),
                                     QString::fromLatin1(row.label),
                                     {}});
    segments.selected = int(device_);
    segments.onTapped = [self](int index) {
        if (self) self->setDevice(EditorPreviewDevice(index));
    };
    devices_->setParams(std::move(segments));

    spinner_->setVisible(compiling_);
    statusIcon_->setVisible(!compiling_);
    // Tested before error_, so a running compilation takes over the status line, while the banner
    // of an earlier failure stays up until the outcome is known.
    if (compiling_) {
        statusText_->setText(QStringLiteral("Compiling..."));
        statusText_->setStyleSheet({});
    } else if (error_) {
        statusIcon_->setPixmap(design::iconPixmap(QStringLiteral("warning"), 16, kOrange, devicePixelRatioF()));
        statusText_->setText(QStringLiteral("Showing Last Valid Compilation"));
        statusText_->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(kOrange.name()));
    } else {
        statusIcon_->setPixmap(design::iconPixmap(QStringLiteral("check_circle"), 16, kGreen, devicePixelRatioF()));
        statusText_->setText(QStringLiteral("Live Synced"));
        statusText_->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(kGreen.name()));
    }

    banner_->setVisible(error_.has_value());
    if (error_) {
        const QString line = QStringLiteral("Current draft has validation issues: ") + editorPreviewFailureSummary(*error_) +
                             QStringLiteral(". Showing previous valid state.");
        banner_->setToolTip(line);
        // The banner is cut to the tab's width at the time of this draw, with the whole line in
        // the tooltip. A width of 600 leaves 552 for the text; below 248 the limit stays at 200.
        banner_->setText(banner_->fontMetrics().elidedText(line, Qt::ElideRight, qMax(200, width() - 48)));
    }

    const QSize size = editorPreviewDeviceSize(device_);
    const bool shown = compiled_ && visual_;
    placeholder_->setVisible(!shown);
    frame_->setVisible(shown);
    if (!shown) {
        // There is no preview theme to draw with yet, so the placeholder takes its colours from
        // the theme the tab itself runs in. It has the device's width but a fixed height.
        const design::ControlTheme running = design::controlThemeFor(this);
        placeholder_->setFixedSize(size.width(), 300);
        placeholder_->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 12px; }")
                .arg(running.surfaceContainer.value_or(running.surface).name(), running.outlineVariant.name()));
        return;
    }
    // Hands the theme over only if it was rebuilt since the last draw, so status changes and
    // device switches do not restyle the whole sample app.
    if (!visualApplied_) scope_->setPreviewTheme(*visual_);
    visualApplied_ = true;
    scope_->setPreviewDirection(editorPreviewDirection(language_));
    shell_->setLanguage(language_);
    // Asked for the scope, not the tab, and after the theme was handed over, so that the frame's
    // background and border match the previewed theme.
    const design::ControlTheme preview = design::controlThemeFor(scope_);
    frame_->setFixedSize(size);
    frame_->setStyleSheet(QStringLiteral("#editor_preview_frame { background: %1; border: 1px solid %2; border-radius: 12px; }")
                              .arg(preview.canvas.name(), preview.outlineVariant.name()));
}

}  // namespace nuvra
