/*
 * Builds the profile's appearance page and keeps it in step with the theme provider. State flows
 * one way: showProviderValues copies the provider's preference, policy and font values into the
 * widgets, at the end of build and on each `changed` signal. User choices go the other way,
 * through the preference service as background tasks, except reduced motion, which is set on the
 * provider directly. The first time the tab is shown, a coroutine loads the studio packages and
 * refills the theme list, which until then holds the built-in themes. Without a provider the page
 * is just a notice and none of the controls exist.
 */
#include "modules/person/profile/profile_appearance_tab.h"

#include "platform/common/async.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/platform_api_client.h"
#include "platform/theme/catalog/theme_catalog.h"
#include "platform/theme/engine/nuvra_theme_engine.h"
#include "platform/theme/provider/theme_preference_service.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"
#include "platform/theme/repository/theme_repository.h"
#include "platform/theme/typography/font_loader.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace nuvra {

using theme::UserBrightnessPreference;
using theme::UserDensityMode;

namespace {

// The scale is relative to the label's default point size, so texts keep their proportions when
// that default changes.
QLabel* plain(const QString& text, double scale = 1.0, bool bold = false) {
    auto* label = design::plainText(new QLabel(text), design::TextWrap::words);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QLabel* muted(const QString& text, double scale = 0.9) {
    QLabel* label = plain(text, scale);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The font of `family` from the downloadable-font service, or one that only names it.
QFont previewFont(const QString& family, double pixelSize, bool bold) {
    // The loader may bind the family to another name and add a fallback; both go into the family
    // list in that order, and Qt takes the first one it can use.
    theme::TextStyle style;
    style.fontFamily = family;
    const theme::TextStyle bound = theme::withFontFamily(style, family, nullptr);
    QFont font;
    QStringList families{bound.fontFamily.value_or(family)};
    if (bound.fallbackFontFamily) families << *bound.fallbackFontFamily;
    font.setFamilies(families);
    font.setPixelSize(int(pixelSize));
    font.setBold(bold);
    return font;
}

// Makes a new chip per call, since each lockable section needs its own. showProviderValues decides
// whether it is visible.
QLabel* lockChip() {
    auto* chip = design::plainText(new QLabel);
    chip->setObjectName(QStringLiteral("appearanceLockChip"));
    chip->setText(QStringLiteral("🔒 مقفل بالسياسة"));
    // Qt reads an eight-digit colour with alpha first, so 33 gives the background an opacity of
    // 51/255, or 20%.
    chip->setStyleSheet(
        QStringLiteral("QLabel { background: #33E6A23C; color: #8A5300; border-radius: 10px; padding: 2px 10px; }"));
    return chip;
}

// One raised section: icon, title (and a lock chip), then `body`.
QWidget* section(const QString& icon, QLabel* title, QLabel* lock, QWidget* body) {
    // Adding the widgets to these layouts makes them children of `content`, so the caller gives up
    // ownership of title, lock and body. `lock` may be null for a section the policy cannot lock.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* heading = new QHBoxLayout;
    auto* glyph = new QLabel;
    glyph->setPixmap(design::iconPixmap(icon, 22, content->palette().color(QPalette::Highlight)));
    heading->addWidget(glyph);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.1);
    title->setFont(font);
    heading->addWidget(title, 1);
    if (lock) heading->addWidget(lock);
    column->addLayout(heading);
    column->addWidget(body);
    return new design::NuvraCard(content, design::NuvraCardParams{.style = {.variant = design::NuvraCardVariant::raised}});
}

QWidget* stacked(std::initializer_list<QWidget*> widgets) {
    auto* box = new QWidget;
    auto* column = design::flushColumn(box);
    for (QWidget* widget : widgets) column->addWidget(widget);
    return box;
}

// The id is what the group reports on a click and what showProviderValues looks the button up by.
// Passing no subtitle creates no label and leaves subtitleOut untouched; an empty string creates
// an empty label whose text can be set later.
QRadioButton* radioRow(QVBoxLayout* column, QButtonGroup* group, int id, const QString& title,
                       const std::optional<QString>& subtitle, QLabel** subtitleOut = nullptr) {
    auto* radio = new QRadioButton(title);
    group->addButton(radio, id);
    column->addWidget(radio);
    if (subtitle) {
        QLabel* sub = muted(*subtitle, 0.85);
        sub->setContentsMargins(24, 0, 24, 0);
        column->addWidget(sub);
        if (subtitleOut) *subtitleOut = sub;
    }
    return radio;
}

}  // namespace

// The provider is looked up once, at construction. The options start as the built-in themes, so
// the drop-down is usable before the studio packages arrive or when loading them fails.
ProfileAppearanceTab::ProfileAppearanceTab(QWidget* parent)
    : QWidget(parent),
      provider_(theme::ThemeProviderScope::of()),
      studioOptions_(canonicalThemes(PlatformLocalizationEngine::currentLanguage())) {
    setObjectName(QStringLiteral("profileAppearanceTab"));
    build();
}

ProfileAppearanceTab::~ProfileAppearanceTab() = default;

void ProfileAppearanceTab::build() {
    auto* outer = design::flushColumn(this);
    // Leaves the control members unset. showProviderValues makes the same check before it touches
    // them.
    if (!provider_) {
        QLabel* unavailable = plain(QStringLiteral("Appearance management unavailable"));
        unavailable->setAlignment(Qt::AlignCenter);
        outer->addWidget(unavailable);
        return;
    }
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(16);

    // Brightness.
    brightness_ = new QButtonGroup(this);
    auto* brightnessBody = new QWidget;
    auto* brightnessRows = new QVBoxLayout(brightnessBody);
    brightnessRows->addWidget(
        muted(QStringLiteral("اختر وضع الإضاءة المفضل لديك، أو اترك النظام يتبع الوضع الموروث من المؤسسة.")));
    // Button ids are the enum values cast to int, and chooseBrightness casts them back, so no
    // separate mapping is needed.
    radioRow(brightnessRows, brightness_, int(UserBrightnessPreference::system),
             QStringLiteral("تلقائي حسب نظام التشغيل (System)"),
             QStringLiteral("يتحول تلقائياً للفاتح والداكن وفق إعدادات جهازك"));
    radioRow(brightnessRows, brightness_, int(UserBrightnessPreference::light), QStringLiteral("الوضع الفاتح (Light)"),
             std::nullopt);
    radioRow(brightnessRows, brightness_, int(UserBrightnessPreference::dark), QStringLiteral("الوضع الداكن (Dark)"),
             std::nullopt);
    radioRow(brightnessRows, brightness_, int(UserBrightnessPreference::inherit),
             QStringLiteral("موروث من المنشأة والمؤسسة (Inherit)"), std::nullopt);
    // idClicked reports clicks, not setChecked calls, so showing the stored value cannot save it
    // again.
    connect(brightness_, &QButtonGroup::idClicked, this, &ProfileAppearanceTab::chooseBrightness);
    brightnessLock_ = lockChip();
    column->addWidget(section(QStringLiteral("brightness_6"), plain(QStringLiteral("وضع الإضاءة / Brightness Mode")),
                              brightnessLock_, brightnessBody));

    // Theme family.
    themes_ = new QComboBox;
    themes_->setObjectName(QStringLiteral("appearanceThemeFamily"));
    themes_->setMinimumHeight(36);
    // `activated` is emitted for a user's choice, not for setCurrentIndex. With
    // currentIndexChanged, refilling the list could be taken for a choice.
    connect(themes_, qOverload<int>(&QComboBox::activated), this, &ProfileAppearanceTab::chooseTheme);
    themeLock_ = lockChip();
    column->addWidget(section(
        QStringLiteral("palette"), plain(QStringLiteral("سمة وألوان التطبيق / Theme Family")), themeLock_,
        stacked(
            {muted(QStringLiteral("اختر السمة البصرية المفضلة لحسابك من مكتبة ستوديو الثيمات المعتمدة للمؤسسة.")),
             plain(QStringLiteral("عائلة الثيم المختارة"), 0.9), themes_,
             muted(QStringLiteral("ملاحظة: يتم تطبيق هذا المظهر على مستوى حسابك الشخصي فقط، ولا يغير المظهر الافتراضي للمنشأة أو "
                                  "المؤسسة."),
                   0.8)})));

    // Font family.
    fonts_ = new QButtonGroup(this);
    auto* fontBody = new QWidget;
    auto* fontRows = new QVBoxLayout(fontBody);
    fontRows->addWidget(
        muted(QStringLiteral("اختر الخط المفضل لديك للمنصة. نوفر 7 خطوط حديثة وأنيقة مصممة خصيصاً لدعم اللغة العربية "
                             "والاتجاه من اليمين لليسار (RTL) بأعلى معايير الوضوح وجماليات الطباعة.")));
    const auto& fonts = arabicFontOptions();
    for (int i = 0; i < int(fonts.size()); ++i) {
        const ArabicFontOption& font = fonts[i];
        auto* card = new QWidget;
        card->setObjectName(QStringLiteral("appearanceFontCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        auto* cardRow = new QHBoxLayout(card);
        auto* radio = new QRadioButton;
        // The id is the index into arabicFontOptions, and fontCards_ is filled in the same order.
        // showProviderValues relies on all three lining up.
        fonts_->addButton(radio, i);
        cardRow->addWidget(radio, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        auto* names = new QHBoxLayout;
        QLabel* arabic = plain(font.arabicName);
        arabic->setFont(previewFont(font.family, 16, true));
        arabic->setWordWrap(false);
        names->addWidget(arabic);
        QLabel* english = muted(QStringLiteral("(") + font.englishName + QStringLiteral(")"));
        english->setWordWrap(false);
        names->addWidget(english);
        names->addStretch();
        auto* current = new QLabel(QStringLiteral("✓ الخط الحالي"));
        // showProviderValues finds this label inside its card by object name and uses the result
        // without a null check, so the two names must stay equal.
        current->setObjectName(QStringLiteral("appearanceCurrentFont"));
        current->setStyleSheet(
            QStringLiteral("QLabel { border-radius: 9px; padding: 1px 8px; background: palette(highlight); "
                           "color: palette(highlighted-text); }"));
        names->addWidget(current);
        texts->addLayout(names);
        texts->addWidget(muted(font.description, 0.85));
        QLabel* sample = plain(QStringLiteral("نظام نوفرا الذكي لإدارة العمليات • Nuvra Enterprise Platform 2026"));
        sample->setFont(previewFont(font.family, 14, false));
        sample->setStyleSheet(
            QStringLiteral("QLabel { background: palette(alternate-base); border-radius: 6px; padding: 6px; }"));
        texts->addWidget(sample);
        cardRow->addLayout(texts, 1);
        fontRows->addWidget(card);
        fontCards_.push_back(card);
    }
    connect(fonts_, &QButtonGroup::idClicked, this, &ProfileAppearanceTab::chooseFont);
    column->addWidget(
        section(QStringLiteral("font_download"), plain(QStringLiteral("نوع الخط / Font Family")), nullptr, fontBody));

    // Font size.
    presets_ = new QButtonGroup(this);
    // An exclusive group would refuse to uncheck its checked chip, but a scale such as 1.075
    // matches no preset and must leave them all unchecked.
    presets_->setExclusive(false);
    auto* sizeBody = new QWidget;
    auto* sizeRows = new QVBoxLayout(sizeBody);
    sizeRows->addWidget(
        muted(QStringLiteral("تحكم في تكبير أو تصغير حجم النصوص في جميع واجهات وشاشات النظام لتلائم مستوى الرؤية المفضل لديك.")));
    auto* chips = new QHBoxLayout;
    const auto& presets = fontSizePresets();
    for (int i = 0; i < int(presets.size()); ++i) {
        auto* chip = new QPushButton(presets[i].label);
        chip->setObjectName(QStringLiteral("appearanceSizePreset"));
        chip->setCheckable(true);
        presets_->addButton(chip, i);
        chips->addWidget(chip);
    }
    chips->addStretch();
    connect(presets_, &QButtonGroup::idClicked, this, [this](int id) { chooseScale(fontSizePresets()[id].scale); });
    sizeRows->addLayout(chips);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(plain(QStringLiteral("A"), 0.9, true));
    slider_ = new QSlider(Qt::Horizontal);
    slider_->setObjectName(QStringLiteral("appearanceFontScale"));
    // Set before valueChanged is connected: raising the minimum moves the slider from 0 to 75, and
    // that jump must not be saved as a choice.
    slider_->setRange(75, 140);
    slider_->setSingleStep(5);
    slider_->setPageStep(5);
    slider_->setTickInterval(5);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // Rounds to the nearest multiple of five above 75, since a drag can stop on any value. For
        // 112 the integer division gives 39 / 5 = 7, so 110; for 113 it gives 40 / 5 = 8, so 115.
        const int stepped = 75 + (value - 75 + 2) / 5 * 5;
        if (stepped != value) {
            // Moving the slider emits valueChanged again, and that nested call, now on a step,
            // does the saving. Returning here avoids a second save for the same movement.
            slider_->setValue(stepped);
            return;
        }
        chooseScale(stepped / 100.0);
    });
    sliderRow->addWidget(slider_, 1);
    sliderRow->addWidget(plain(QStringLiteral("A"), 1.6, true));
    // Starts empty, like the preview title below; showProviderValues fills in both from the
    // provider's scale.
    sliderLabel_ = plain({}, 0.9, true);
    sliderRow->addWidget(sliderLabel_);
    sizeRows->addLayout(sliderRow);
    previewTitle_ = plain({}, 0.9, true);
    auto* preview = stacked(
        {previewTitle_, plain(QStringLiteral("نظام نوفرا الذكي لإدارة العمليات الشاملة"), 1.4, true),
         plain(QStringLiteral("منصة موحدة ومترابطة توفر حلولاً متقدمة للقطاعات الصحية والمختبرية والإدارية والمالية مع تجربة "
                              "مستخدم سلسة وعالية الأداء باللغة العربية.")),
         muted(QStringLiteral("Nuvra Platform: Enterprise Super-Platform with native RTL & Arabic typography."), 0.85)});
    preview->setObjectName(QStringLiteral("appearancePreview"));
    preview->setAttribute(Qt::WA_StyledBackground);
    preview->setStyleSheet(QStringLiteral("#appearancePreview { background: palette(alternate-base); border-radius: 8px; }"));
    sizeRows->addWidget(preview);
    column->addWidget(section(QStringLiteral("format_size"), plain(QStringLiteral("حجم الخط / Font Size")), nullptr, sizeBody));

    // Density.
    density_ = new QButtonGroup(this);
    auto* densityBody = new QWidget;
    auto* densityRows = new QVBoxLayout(densityBody);
    QLabel* densitySubtitle = muted({});
    // Density texts are kept as pairs of widget and translation key, and showProviderValues looks
    // the keys up each time it runs. The widgets are therefore created with empty text here.
    densityTexts_.push_back({densitySubtitle, "cardDensitySubtitle"});
    densityRows->addWidget(densitySubtitle);
    const std::vector<std::tuple<UserDensityMode, const char*, const char*>> modes{
        {UserDensityMode::automatic, "densityModeAuto", "densityModeAutoDesc"},
        {UserDensityMode::standard, "densityModeStandard", "densityModeStandardDesc"},
        {UserDensityMode::touch, "densityModeTouch", "densityModeTouchDesc"}};
    for (const auto& [mode, title, subtitle] : modes) {
        QLabel* sub = nullptr;
        // The empty QString is deliberate: it makes radioRow create the subtitle label and return
        // it through `sub`, where std::nullopt would leave `sub` null.
        QRadioButton* radio = radioRow(densityRows, density_, int(mode), {}, QString(), &sub);
        densityTexts_.push_back({sub, subtitle});
        densityTitles_.push_back({radio, title});
    }
    connect(density_, &QButtonGroup::idClicked, this, [this](int id) {
        fireAndForget(preferenceService().updateDensityPreference(UserDensityMode(id)), QStringLiteral("density preference"));
    });
    QLabel* densityTitle = plain({});
    densityTexts_.push_back({densityTitle, "cardDensityTitle"});
    column->addWidget(section(QStringLiteral("density_medium"), densityTitle, nullptr, densityBody));

    // Reduced motion.
    reducedMotion_ = new QCheckBox(QStringLiteral("إيقاف الحركات الانتقالية (Reduce Motion)"));
    reducedMotion_->setObjectName(QStringLiteral("appearanceReducedMotion"));
    // `toggled` also fires when the box is set from code, so showProviderValues has to block
    // signals around its setChecked.
    connect(reducedMotion_, &QCheckBox::toggled, this, [this](bool on) {
        if (provider_) provider_->setReducedMotion(on);
    });
    column->addWidget(
        section(QStringLiteral("motion_photos_off"), plain(QStringLiteral("الحركة وإمكانية الوصول / Reduced Motion")), nullptr,
                stacked({reducedMotion_, muted(QStringLiteral("تصفير مدد الحركات وتسهيل القراءة وتوفير الطاقة"), 0.85)})));
    column->addStretch();

    auto* centred = new QWidget;
    auto* row = new QHBoxLayout(centred);
    row->addStretch();
    // The page has the only stretch factor in the row, so it takes the width up to 800 pixels and
    // the empty space on both sides shares the rest, which keeps it centred.
    page->setMaximumWidth(800);
    row->addWidget(page, 1);
    row->addStretch();
    auto* scroll = design::makeFlatScrollArea();
    scroll->setWidget(centred);
    outer->addWidget(scroll);

    // Connected last because showProviderValues uses the controls built above without null checks.
    // The direct call afterwards shows the current state, for which no signal will come.
    connect(provider_, &theme::ThemeProvider::changed, this, &ProfileAppearanceTab::showProviderValues);
    showProviderValues();
}

// Rewrites every control from the provider, whatever the user last clicked. That makes it the way
// to undo a refused choice as well as to show a new one. Signals are blocked block by block, so
// the updates aren't mistaken for user input.
void ProfileAppearanceTab::showProviderValues() {
    if (!provider_) return;
    const theme::UserAppearancePreference& preference = provider_->userPreference();
    const theme::AppearancePolicy& policy = provider_->effectivePolicy();
    {
        const QSignalBlocker blocker(brightness_);
        if (QAbstractButton* chosen = brightness_->button(int(preference.brightnessPreference))) chosen->setChecked(true);
        brightnessLock_->setVisible(!policy.allowUserBrightnessOverride);
    }
    {
        const QSignalBlocker blocker(themes_);
        themes_->clear();
        // The inherit entry carries an empty id, which chooseTheme reads as a request to clear the
        // family. It must stay first, because index 0 is also the fallback selection below.
        themes_->addItem(QStringLiteral("استعادة الإعداد الموروث (Inherit Default)"), QString());
        const QColor primary = palette().color(QPalette::Highlight);
        for (const ThemeStudioOption& option : offeredThemeOptions(studioOptions_, policy, preference, primary)) {
            QPixmap swatch(14, 14);
            swatch.fill(Qt::transparent);
            {
                QPainter painter(&swatch);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setBrush(option.colour);
                painter.setPen(Qt::NoPen);
                painter.drawEllipse(swatch.rect());
            }
            themes_->addItem(QIcon(swatch), option.name + QStringLiteral("  (") + option.id + QStringLiteral(")"), option.id);
        }
        // No stored family becomes an empty string and finds the inherit entry. findData returns
        // -1 when nothing matches, and max turns that into the inherit entry too.
        const int index = themes_->findData(preference.themeFamilyId.value_or(QString()));
        themes_->setCurrentIndex(std::max(index, 0));
        themes_->setEnabled(policy.allowUserThemeOverride);
        themeLock_->setVisible(!policy.allowUserThemeOverride);
    }
    {
        const QString language = PlatformLocalizationEngine::currentLanguage();
        // With no font set on the provider, the card marked as current is the one the engine would
        // use for the current language.
        const QString family = provider_->fontFamily().value_or(theme::NuvraThemeEngine::resolveFontFamilyForLanguage(language));
        const QSignalBlocker blocker(fonts_);
        const auto& fonts = arabicFontOptions();
        // An exclusive group ignores setChecked(false) on its checked button. Lifting the rule for
        // the loop lets all radios be cleared when the family is none of those listed.
        fonts_->setExclusive(false);
        for (int i = 0; i < int(fonts.size()); ++i) {
            const bool selected = fonts[i].family == family;
            fonts_->button(i)->setChecked(selected);
            fontCards_[i]->findChild<QLabel*>(QStringLiteral("appearanceCurrentFont"))->setVisible(selected);
            // The id selector limits the border to the card itself; without it the rule would also
            // reach the labels and the radio button inside.
            fontCards_[i]->setStyleSheet(selected ? QStringLiteral("#appearanceFontCard { border: 2px solid palette(highlight); "
                                                                   "border-radius: 10px; background: rgba(22, 79, 196, 0.05); }")
                                                  : QStringLiteral("#appearanceFontCard { border: 1px solid palette(mid); "
                                                                   "border-radius: 10px; }"));
        }
        fonts_->setExclusive(true);
    }
    {
        const double scale = provider_->fontScale();
        const QSignalBlocker presetBlocker(presets_);
        const auto& presets = fontSizePresets();
        for (int i = 0; i < int(presets.size()); ++i) presets_->button(i)->setChecked(presetSelected(scale, presets[i]));
        // This blocker keeps display from changing the preference. A scale of 1.12 puts the slider
        // at 112, and the valueChanged handler would snap it to 110 and save 1.1; likewise 1.5
        // would be saved as 1.4.
        const QSignalBlocker sliderBlocker(slider_);
        slider_->setValue(fontScaleSliderValue(scale));
        sliderLabel_->setText(fontScalePercent(scale));
        previewTitle_->setText(QStringLiteral("معاينة حية للمظهر والخط / Live Preview (") + fontScalePercent(scale) +
                               QStringLiteral(")"));
    }
    {
        const QSignalBlocker blocker(density_);
        if (QAbstractButton* chosen = density_->button(int(preference.densityMode))) chosen->setChecked(true);
        for (const auto& [label, key] : densityTexts_) label->setText(nuvra::tr(key));
        for (const auto& [radio, key] : densityTitles_) radio->setText(nuvra::tr(key));
    }
    // Keeps the `toggled` handler from writing the value just read back to the provider.
    const QSignalBlocker blocker(reducedMotion_);
    reducedMotion_->setChecked(provider_->reducedMotion());
}

// Creates the service on first use and again if the provider differs from the one it was built
// for, because it is tied to that provider. provider_ must not be null here, as it is
// dereferenced.
theme::ThemePreferenceService& ProfileAppearanceTab::preferenceService() {
    if (!service_ || serviceProvider_ != provider_) {
        PlatformApiClient client;
        // `client` is a local that ends with this block, so the service is given shared ownership
        // of the HTTP client instead of a reference into it.
        service_ = std::make_unique<theme::ThemePreferenceService>(client.httpClient().shared_from_this(), *provider_);
        serviceProvider_ = provider_;
    }
    return *service_;
}

void ProfileAppearanceTab::chooseBrightness(int id) {
    if (!provider_) return;
    // The radios stay enabled under a lock, and the clicked one is already checked when this runs,
    // so the refusal has to redraw the stored value.
    if (!provider_->effectivePolicy().allowUserBrightnessOverride) {
        // Locked by the policy: the choice snaps back.
        showProviderValues();
        return;
    }
    // Only the changed field is set; the others stay at their defaults.
    theme::PreferenceUpdate update;
    update.brightnessPreference = UserBrightnessPreference(id);
    fireAndForget(preferenceService().updatePreference(update), QStringLiteral("brightness preference"));
}

void ProfileAppearanceTab::chooseTheme(int index) {
    if (!provider_ || index < 0) return;
    const QString id = themes_->itemData(index).toString();
    theme::PreferenceUpdate update;
    if (id.isEmpty()) {
        // Clearing needs its own flag: an update without a themeFamilyId is also what
        // chooseBrightness sends, where the family is not meant to change.
        update.clearThemeFamily = true;
    } else {
        update.themeFamilyId = id;
    }
    fireAndForget(preferenceService().updatePreference(update), QStringLiteral("theme family preference"));
}

void ProfileAppearanceTab::chooseFont(int index) {
    if (!provider_ || index < 0) return;
    // Family and scale share one service call. The nullopt marks the scale as not part of this
    // choice; chooseScale does the reverse.
    fireAndForget(preferenceService().updateFontPreferences(arabicFontOptions()[index].family, std::nullopt),
                  QStringLiteral("font preference"));
}

void ProfileAppearanceTab::chooseScale(double scale) {
    if (!provider_) return;
    fireAndForget(preferenceService().updateFontPreferences(std::nullopt, scale), QStringLiteral("font scale preference"));
}

// Loading waits until the tab is first shown, so a profile opened without visiting it makes no
// request. The two flags keep later show events from starting another load.
void ProfileAppearanceTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (provider_ && !studioLoaded_ && !studioLoading_) fireAndForget(loadThemesFromStudio(), QStringLiteral("studio themes"));
}

QCoro::Task<> ProfileAppearanceTab::loadThemesFromStudio() {
    if (studioLoaded_ || studioLoading_ || !provider_) co_return;
    // Set before the first suspension, so a show event that arrives while the request is pending
    // finds it and does not start a second load.
    studioLoading_ = true;
    // The tab can be destroyed while the coroutine is suspended. This guarded pointer lives in the
    // coroutine's own frame, so it can still be tested afterwards, when touching a member could
    // not be risked.
    QPointer<ProfileAppearanceTab> self(this);
    std::vector<ThemeStudioOption> merged;
    bool ok = false;
    try {
        // Holding the shared_ptr in a local keeps the repository alive across the co_await.
        const std::shared_ptr<theme::ThemeRepository> repository = provider_->repository();
        if (repository) {
            auto finding = repository->findAll();
            const std::vector<theme::ThemePackage> packages = co_await std::move(finding);
            if (!self || !provider_) co_return;
            std::vector<theme::ThemeMetadata> studio;
            for (const theme::ThemePackage& package : packages) {
                // mergeStudioThemes applies the same filter, but testing here also keeps
                // unpublished packages and "nuvra_light" from being registered in the catalog.
                if (!offeredFromStudio(package.metadata)) continue;
                try {
                    provider_->catalog().registerTheme(package.metadata);
                } catch (...) {
                    // A package the catalog refuses is still offered.
                }
                studio.push_back(package.metadata);
            }
            merged = mergeStudioThemes(studio, PlatformLocalizationEngine::currentLanguage());
            ok = true;
        }
    } catch (...) {
        ok = false;
    }
    // Checked again because an exception from the co_await jumps past the first check, and the tab
    // may be gone by then.
    if (!self) co_return;
    // On failure, or without a repository, the built-in options stay in place. The load still
    // counts as done, so there is one attempt and not one per show event.
    if (ok) studioOptions_ = std::move(merged);
    studioLoaded_ = true;
    studioLoading_ = false;
    // Refills the drop-down with the merged options; the selection is looked up again by id, so it
    // survives a change of position.
    showProviderValues();
}

}  // namespace nuvra
