/*
 * Previews one stored theme package at a time on a sample screen inside a device frame and can
 * hand that package to the running application. Control runs from loading the packages, through
 * compiling the selected one, to building a theme for the current brightness and language and
 * giving it to the preview scope. Both waiting steps carry the generation number they started with
 * and give up when a newer request has raised it. The compiled package is kept, so a brightness
 * change re-enters at the build step, while direction and device changes touch only the scope or
 * the frame. Handlers change the page's fields first and redraw the controls or place the frame
 * afterwards, because both read those fields.
 */
#include "modules/enterprise_admin/theme/presentation/theme_preview_page.h"

#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_package_loading.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_scope.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_state_panes.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "modules/enterprise_admin/theme/presentation/theme_preview_canvas.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainterPath>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace nuvra {

namespace {

// Margin on each side of the frame in compact mode. The holder grows by twice this, so the 360 by
// 720 phone frame sits in a holder of 392 by 752.
constexpr int kCompactPadding = 16;

// A text without a newline comes back whole, and an empty text stays empty.
QString firstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0); }

// Reads the English entry whatever the interface language is, both for the dropdown options and
// for the toast after applying.
QString englishName(const theme::ThemePackage& package) { return package.metadata.name.get(QStringLiteral("en")); }

}  // namespace

QSize themePreviewDeviceSize(ThemePreviewDevice device) {
    switch (device) {
    case ThemePreviewDevice::desktop: return {960, 640};
    case ThemePreviewDevice::tablet: return {640, 840};
    case ThemePreviewDevice::mobile: return {360, 720};
    }
    // Reached only by a value outside the enum, such as a cast from an index past 2; the desktop
    // size then stands in.
    return {960, 640};
}

QSize themePreviewFrameSize(ThemePreviewDevice device, bool compact, QSize body) {
    const QSize full = themePreviewDeviceSize(device);
    // The inner call lifts negative sides to zero first, since a small viewport less its two-pixel
    // allowance can fall below zero: a body of -5 by 800 becomes 0 by 800, and the phone frame
    // then becomes 0 by 720. Width and height are limited separately, so a tablet in a body of
    // 1200 by 700 is drawn 640 by 700 and loses its proportions.
    return compact ? full : full.boundedTo(body.expandedTo(QSize(0, 0)));
}

// The widget pointers have no initial value, and drawControls, arrange, placeFrame and restyle use
// them without a null check. All the widgets must therefore exist before the scaffold is given the
// restyle callback and before the calls at the end of this constructor.
ThemePreviewPage::ThemePreviewPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent)
    : ThemeWidthAwarePage(parent), studio_(std::move(studio)) {
    setObjectName(QStringLiteral("enterprise.studios.theme.preview"));

    choice_ = new design::NuvraDropdown<QString>({}, [](const QString& id) { return id; });
    choice_->setObjectName(QStringLiteral("theme_preview_choice"));
    design::NuvraIconButtonParams modeParams;
    modeParams.tooltip = eaTr(QStringLiteral("themePreviewToggleMode"));
    modeParams.onPressed = [this] { toggleBrightness(); };
    modeToggle_ = new design::NuvraIconButton(modeParams);
    modeToggle_->setObjectName(QStringLiteral("theme_preview_mode"));
    design::NuvraIconButtonParams directionParams;
    directionParams.icon = QStringLiteral("swap_horiz");
    directionParams.tooltip = eaTr(QStringLiteral("themePreviewToggleDirection"));
    directionParams.onPressed = [this] { toggleDirection(); };
    directionToggle_ = new design::NuvraIconButton(directionParams);
    directionToggle_->setObjectName(QStringLiteral("theme_preview_direction"));
    devices_ = new design::NuvraSegmentedControl;
    devices_->setObjectName(QStringLiteral("theme_preview_devices"));
    // Created with empty parameters; the label, icon and press handler come from drawControls.
    apply_ = new design::NuvraButton(design::NuvraButtonParams{});
    apply_->setObjectName(QStringLiteral("theme_preview_apply"));

    barControls_ = new QWidget;
    barControls_->setObjectName(QStringLiteral("theme_preview_bar_controls"));
    // Gives the widget the row layout that arrange later fetches and casts to a box layout.
    design::flushRow(barControls_, 0);

    toolbar_ = new QWidget;
    toolbar_->setObjectName(QStringLiteral("theme_preview_toolbar"));
    toolbar_->setAttribute(Qt::WA_StyledBackground);
    auto* toolbarColumn = design::paddedColumn(toolbar_, QMargins(12, 12, 12, 12), 8);
    // Both lines stay empty until arrange fills them in compact mode.
    toolbarFirstLine_ = new QHBoxLayout;
    toolbarSecondLine_ = new QHBoxLayout;
    toolbarColumn->addLayout(toolbarFirstLine_);
    toolbarColumn->addLayout(toolbarSecondLine_);

    // One page for each Area value. Whoever changes the current widget must also set area_, as the
    // two are stored separately.
    areas_ = new QStackedWidget;
    loading_ = addStudioLoadingPane(areas_);
    messageArea_ = new QWidget(areas_);
    auto* messageColumn = new QVBoxLayout(messageArea_);
    // This stretch and the one after the labels keep the two texts in the vertical middle.
    messageColumn->addStretch(1);
    message_ = makeCentredStudioText(messageArea_, QStringLiteral("theme_preview_message"),
                                     eaTr(QStringLiteral("themePreviewSelectPrompt")));
    messageColumn->addWidget(message_);
    failure_ = makeCentredStudioText(messageArea_, QStringLiteral("theme_preview_failure"));
    messageColumn->addWidget(failure_);
    messageColumn->addStretch(1);
    areas_->addWidget(messageArea_);

    previewScroll_ = new QScrollArea(areas_);
    previewScroll_->setObjectName(QStringLiteral("theme_preview_area"));
    previewScroll_->setFrameShape(QFrame::NoFrame);
    // placeFrame sizes the holder by hand. If the scroll area resized it to the viewport, a
    // compact frame would lose its margins and could not be scrolled to its full width.
    previewScroll_->setWidgetResizable(false);
    // Vertical scrolling is the job of bodyScroll_; in compact mode placeFrame makes this area
    // tall enough for the entire frame.
    previewScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewHolder_ = new QWidget;
    frame_ = new QFrame(previewHolder_);
    frame_->setObjectName(QStringLiteral("theme_preview_frame"));
    // The one-pixel margins leave the frame's border uncovered; placeFrame takes the same two
    // pixels off each dimension when it builds the mask.
    auto* frameLayout = design::paddedColumn(frame_, QMargins(1, 1, 1, 1));
    // The sample screen is built once and re-themed in place.
    scope_ = new ThemePreviewScope(frame_);
    auto* scopeLayout = design::flushColumn(scope_);
    scopeLayout->addWidget(new ThemePreviewCanvas(scope_));
    frameLayout->addWidget(scope_);
    previewScroll_->setWidget(previewHolder_);
    // The frame fits the area it is shown in, which is laid out after the page is resized.
    previewScroll_->viewport()->installEventFilter(this);
    areas_->addWidget(previewScroll_);

    auto* content = new QWidget;
    auto* contentColumn = design::flushColumn(content, 0);
    contentColumn->addWidget(toolbar_);
    contentColumn->addWidget(areas_, 1);
    bodyScroll_ = design::makeFlatScrollArea(nullptr, QStringLiteral("theme_preview_body"));
    bodyScroll_->setWidget(content);

    // Nothing else here calls restyle, so the label colours and the frame and toolbar style sheets
    // depend on the scaffold running this callback.
    mountInStudioScaffold(this, QStringLiteral("themePreviewTitle"), bodyScroll_, {barControls_}, [this] { restyle(); });
    // Whether Apply is enabled depends on a provider being in scope, so an open page has to redraw
    // its controls when the provider changes.
    connect(&theme::ThemeProviderScope::instance(), &theme::ThemeProviderScope::providerChanged, this,
            [this] { drawControls(); });
    // drawControls looks up its own texts again, but the prompt is set outside it and needs its
    // own line.
    design::watchRetranslate(this, [this] {
        message_->setText(eaTr(QStringLiteral("themePreviewSelectPrompt")));
        drawControls();
    });
    drawControls();
    arrangeFor(width());
    // Leaves the plain prompt on show while the packages load; the loading pane comes up only when
    // a compile starts.
    showMessage({});
    loadThemes();
}

ThemePreviewPage::~ThemePreviewPage() = default;

// The number is raised before it is passed on, so a load or compile still waiting no longer
// matches and ends without effect.
void ThemePreviewPage::loadThemes() { fireAndForget(load(++generation_), QStringLiteral("theme preview load")); }

QCoro::Task<> ThemePreviewPage::load(quint64 generation) {
    // The page can be deleted while the coroutine waits. From then on members are reached only
    // through this pointer, which turns null with the page.
    QPointer<ThemePreviewPage> self(this);
    auto loading = loadStudioPackages(studio_);
    LoadedThemePackages loaded = co_await std::move(loading);
    // A load started as number 1 that resumes when generation_ is already 2 stops here and leaves
    // the list and the selection alone.
    if (!self || generation != self->generation_) co_return;
    // No list means that loading failed, and the old packages are dropped. An empty list is a
    // normal result that ends at the prompt instead.
    if (!loaded.packages) {
        self->packages_.clear();
        self->selected_.reset();
        self->drawControls();
        self->showMessage(eaTr(QStringLiteral("themePreviewLoadFailed")) + u' ' + loaded.failure);
        co_return;
    }
    self->packages_ = std::move(*loaded.packages);
    // The first package is preselected so that a preview appears without a click. A reload also
    // goes back to the first one, whatever was chosen before.
    self->selected_ = self->packages_.empty() ? std::nullopt : std::optional<theme::ThemePackage>(self->packages_.front());
    self->drawControls();
    self->compileSelected();
}

// An id that is not in the loaded list changes nothing. Choosing the current package again still
// compiles it afresh.
void ThemePreviewPage::select(const QString& themeId) {
    for (const theme::ThemePackage& package : packages_) {
        if (package.metadata.id != themeId) continue;
        selected_ = package;
        drawControls();
        compileSelected();
        return;
    }
}

// The number is raised even when nothing is selected, so that a compile still waiting cannot bring
// its preview back. Dropping compiled_ before the wait matters too: a brightness click in the
// meantime would otherwise show the previous package under the new selection.
void ThemePreviewPage::compileSelected() {
    const quint64 generation = ++generation_;
    compiled_.reset();
    if (!selected_) {
        showMessage({});
        return;
    }
    area_ = Area::loading;
    areas_->setCurrentWidget(loading_);
    // Counts starts, so a compile that fails or is overtaken is included.
    ++compilations_;
    fireAndForget(compile(generation), QStringLiteral("theme preview compile"));
}

QCoro::Task<> ThemePreviewPage::compile(quint64 generation) {
    QPointer<ThemePreviewPage> self(this);
    // This copy keeps the service alive through the wait even if the page and its own reference
    // are gone.
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // compileSelected has made sure that a package is selected. The id is copied before the wait
    // because selected_ may hold another package afterwards.
    const QString themeId = selected_->metadata.id;
    std::optional<theme::CompiledThemePackage> compiled;
    QString failure;
    try {
        auto compiling = studio->compileTheme(themeId);
        compiled = co_await std::move(compiling);
    } catch (const std::exception& error) {
        // Only the text is kept, so the generation check below covers failures too and an
        // overtaken error does not replace a newer preview.
        failure = nuvra::errorText(error);
    }
    if (!self || generation != self->generation_) co_return;
    if (!compiled) {
        self->showMessage(failure);
        co_return;
    }
    self->compiled_ = std::make_shared<const theme::CompiledThemePackage>(std::move(*compiled));
    self->buildAndShow();
}

// Building belongs to the same step as compiling: a bad colour in the
// package fails the preview the same way.
void ThemePreviewPage::buildAndShow() {
    // Empty while a compile runs and after one has failed. Toggling the brightness then changes
    // just the setting, which the next successful compile picks up.
    if (!compiled_) return;
    try {
        // The result depends on brightness and language as well as on the package, so it is built
        // anew on each call.
        const theme::VisualTheme visual =
            ThemePreviewScope::buildPreviewTheme(*compiled_, brightness_, PlatformLocalizationEngine::currentLanguage());
        scope_->setPreviewTheme(visual);
    } catch (const std::exception& error) {
        showMessage(nuvra::errorText(error));
        return;
    }
    scope_->setPreviewDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    area_ = Area::preview;
    areas_->setCurrentWidget(previewScroll_);
    placeFrame();
}

// An empty failure hides the second label and leaves the prompt alone. A text of several lines is
// cut to its first, so "Bad token\nat palette.primary" reads "Bad token".
void ThemePreviewPage::showMessage(const QString& failure) {
    area_ = Area::message;
    failure_->setText(firstLine(failure));
    failure_->setVisible(!failure.isEmpty());
    areas_->setCurrentWidget(messageArea_);
}

// Changes only the geometry and the selected segment; no theme is built.
void ThemePreviewPage::setDevice(ThemePreviewDevice device) {
    device_ = device;
    drawControls();
    placeFrame();
}

void ThemePreviewPage::toggleBrightness() {
    // Flipped first, because drawControls picks the icon from it and buildAndShow the theme.
    brightness_ = brightness_ == theme::Brightness::light ? theme::Brightness::dark : theme::Brightness::light;
    drawControls();
    buildAndShow();
}

void ThemePreviewPage::toggleDirection() {
    rightToLeft_ = !rightToLeft_;
    // Direction is a setting of the scope and not part of the theme, so nothing is rebuilt; the
    // flag is kept for the next buildAndShow.
    scope_->setPreviewDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
}

void ThemePreviewPage::applyLive() {
    theme::ThemeProvider* provider = theme::ThemeProviderScope::of();
    // Checked again at the moment of the press, since both conditions were last looked at when the
    // controls were drawn.
    if (!selected_ || !provider) return;
    const QString name = englishName(*selected_);
    try {
        // The provider gets the metadata, not the compiled preview, so a package that previews
        // well can still throw here. The early return keeps the success toast from following the
        // error.
        provider->activate(selected_->metadata);
    } catch (const std::exception& error) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    eaTr(QStringLiteral("themePreviewApplyFailed")) + u' ' + nuvra::errorText(error));
        return;
    }
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success,
                                eaTr(QStringLiteral("themePreviewAppliedLive")) + u' ' + name);
}

void ThemePreviewPage::drawControls() {
    design::NuvraDropdown<QString>::Params choice;
    for (const theme::ThemePackage& package : packages_) choice.options.push_back({package.metadata.id, englishName(package)});
    if (selected_) choice.value = selected_->metadata.id;
    choice.hint = eaTr(isCompact() ? QStringLiteral("themePreviewChooseTheme") : QStringLiteral("themePreviewThemeHint"));
    choice.minWidth = isCompact() ? std::nullopt : std::optional<double>(200);
    // The callbacks below hold this guarded pointer, so one that fires after the page is gone does
    // nothing.
    QPointer<ThemePreviewPage> self(this);
    choice.onChanged = [self](const QString& id) {
        if (self) self->select(id);
    };
    choice_->setParams(std::move(choice));

    // Starts from the current parameters to keep the press handler set in the constructor; fresh
    // ones would leave the button without it.
    design::NuvraIconButtonParams mode = modeToggle_->iconParams();
    // Shows the brightness a press leads to: the dark icon while light is on.
    mode.icon = brightness_ == theme::Brightness::light ? QStringLiteral("dark_mode") : QStringLiteral("light_mode");
    mode.tooltip = eaTr(QStringLiteral("themePreviewToggleMode"));
    modeToggle_->setIconParams(mode);
    design::NuvraIconButtonParams direction = directionToggle_->iconParams();
    direction.tooltip = eaTr(QStringLiteral("themePreviewToggleDirection"));
    directionToggle_->setIconParams(direction);

    design::NuvraSegmentedControlParams segments;
    // The order must match ThemePreviewDevice, because the segment index and the enum value are
    // cast into each other: index 1 is the tablet in both.
    const char* devices[] = {"desktop", "tablet", "mobile"};
    const char* labels[] = {"themePreviewDeviceDesktop", "themePreviewDeviceTablet", "themePreviewDeviceMobile"};
    for (int i = 0; i < 3; ++i)
        segments.segments.push_back({QStringLiteral("theme_preview_device.%1").arg(QString::fromLatin1(devices[i])),
                                     {},
                                     eaTr(QString::fromLatin1(labels[i])),
                                     {}});
    segments.selected = int(device_);
    segments.onTapped = [self](int index) {
        if (self) self->setDevice(ThemePreviewDevice(index));
    };
    devices_->setParams(std::move(segments));

    // Built from nothing each time, so the handler stays unset, and the button disabled, unless a
    // package and a provider are both there.
    design::NuvraButtonParams apply;
    apply.label = eaTr(isCompact() ? QStringLiteral("themePreviewApply") : QStringLiteral("themePreviewApplyTheme"));
    apply.icon = QStringLiteral("palette");
    apply.isCompact = isCompact();
    // Only the running application's provider can show a theme live.
    if (selected_ && theme::ThemeProviderScope::of())
        apply.onPressed = [self] {
            if (self) self->applyLive();
        };
    apply_->setParams(apply);
}

void ThemePreviewPage::placeFrame() {
    // In wide mode the two pixels leave one free on each side when the frame fills the viewport. A
    // viewport of 1202 by 702 gives the phone 360 by 700, placed at 421, 1.
    const QSize size = themePreviewFrameSize(device_, isCompact(), previewScroll_->viewport()->size() - QSize(2, 2));
    frame_->setFixedSize(size);
    if (isCompact()) {
        previewHolder_->resize(size + QSize(2 * kCompactPadding, 2 * kCompactPadding));
        frame_->move(kCompactPadding, kCompactPadding);
        // The extra height makes room for the horizontal scroll bar, which would otherwise take it
        // from the frame or its margin.
        previewScroll_->setMinimumHeight(previewHolder_->height() + previewScroll_->horizontalScrollBar()->sizeHint().height());
    } else {
        const QSize viewport = previewScroll_->viewport()->size();
        previewHolder_->resize(viewport);
        frame_->move((viewport.width() - size.width()) / 2, (viewport.height() - size.height()) / 2);
        // Removes the compact minimum, which would otherwise keep the wide page taller than its
        // window.
        previewScroll_->setMinimumHeight(0);
    }
    QPainterPath rounded;
    // The scope's square corners would paint over the rounded border, so they are masked off. The
    // radius is the border's 12 less its one pixel, and a frame of 360 by 720 gets a mask of 358
    // by 718.
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size - QSize(2, 2))), 11, 11);
    scope_->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

void ThemePreviewPage::resizeEvent(QResizeEvent* event) {
    // The base class goes first because placeFrame reads isCompact(), which belongs to it.
    ThemeWidthAwarePage::resizeEvent(event);
    placeFrame();
}

bool ThemePreviewPage::eventFilter(QObject* watched, QEvent* event) {
    // Only the wide frame depends on the viewport. A compact frame has the device's fixed size, so
    // a new viewport size changes nothing for it.
    if (watched == previewScroll_->viewport() && event->type() == QEvent::Resize && !isCompact()) placeFrame();
    return QWidget::eventFilter(watched, event);
}

void ThemePreviewPage::arrange(bool compact) {
    // The same controls move between the title bar (wide) and the toolbar above the preview (compact).
    auto* bar = static_cast<QBoxLayout*>(barControls_->layout());
    for (QBoxLayout* line : {bar, toolbarFirstLine_, toolbarSecondLine_}) {
        // The widgets must survive the clearing, as they are added again below. Emptying all three
        // lines also keeps the spacings from piling up with each switch.
        design::clearLayout(line, design::TakenWidgets::kept);
    }
    if (compact) {
        toolbarFirstLine_->addWidget(choice_, 1);
        toolbarFirstLine_->addSpacing(8);
        toolbarFirstLine_->addWidget(modeToggle_);
        toolbarFirstLine_->addWidget(directionToggle_);
        toolbarSecondLine_->addWidget(devices_, 1);
        toolbarSecondLine_->addSpacing(8);
        toolbarSecondLine_->addWidget(apply_);
    } else {
        bar->addWidget(devices_);
        bar->addSpacing(8);
        bar->addWidget(modeToggle_);
        bar->addWidget(directionToggle_);
        bar->addSpacing(8);
        bar->addWidget(choice_);
        bar->addSpacing(8);
        bar->addWidget(apply_);
        bar->addSpacing(16);
    }
    toolbar_->setVisible(compact);
    barControls_->setVisible(!compact);
    // A compact page scrolls downwards as a whole and sideways only in the preview. The wide frame
    // is fitted into its area and needs neither bar.
    bodyScroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    previewScroll_->setHorizontalScrollBarPolicy(compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Labels, hint and the dropdown's minimum width differ between the modes; this relies on
    // isCompact() already giving the new one.
    drawControls();
}

void ThemePreviewPage::restyle() {
    // Taken for the page itself, so the frame's border and the toolbar follow the theme around the
    // page and not the previewed one.
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(message_, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
    design::applyLabelStyle(failure_, design::themeFont(theme, theme.type.bodySmall), theme.error);
    // Selecting by object name keeps the border off the child widgets. The names here must match
    // those set in the constructor.
    frame_->setStyleSheet(
        QStringLiteral("#theme_preview_frame { border: 1px solid %1; border-radius: 12px; }").arg(theme.outline.name()));
    toolbar_->setStyleSheet(QStringLiteral("#theme_preview_toolbar { background: %1; border-bottom: 1px solid %2; }")
                                .arg(theme.surface.name(), theme.outlineVariant.name()));
}

}  // namespace nuvra
