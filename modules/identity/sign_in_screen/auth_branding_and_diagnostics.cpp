/*
 * Builds the sign-in screen's header bar and its diagnostics card, then refreshes the card from
 * the screen's state. The two build methods create the widgets and store in members those that
 * change later, leaving the toggle without an icon and the status, connectivity and trace labels
 * without text. renderDiagnostics fills them in, so it has to run after a build. It uses the
 * toggle made with the header as well as the labels made with the card, so both must exist by the
 * time diagnosticsPanel_ is set and a render runs.
 */
#include "modules/identity/sign_in_screen/production_auth_screen.h"

#include "core/config/nuvra_app_config.h"
#include "modules/identity/sign_in_screen/auth_view_helpers.h"
#include "modules/identity/sign_in_screen/sign_in_form_rules.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/service/quillon_home.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

using namespace auth_view;

namespace {

// Height of header_ alone; the divider stacked below it makes the returned frame slightly taller.
constexpr int kHeaderHeight = 72;

// Language codes with each language's own name, in the order the selector lists them. The first
// entry also serves as the fallback when the current language is not found. The static is built on
// the first call, so the returned reference stays valid afterwards.
const std::vector<std::pair<const char*, QString>>& languageChoices() {
    static const std::vector<std::pair<const char*, QString>> choices{{"ar", QStringLiteral("العربية")},
                                                                      {"en", QStringLiteral("English")},
                                                                      {"ku", QStringLiteral("کوردی")},
                                                                      {"tr", QStringLiteral("Türkçe")}};
    return choices;
}

// The named icon when the icon set has it, else a near one it has.

}  // namespace

// Returns an outer frame holding header_ and a divider. Theme colours, language and layout
// direction are read once here, and nothing in this method updates them later, so a change in any
// of them shows only after the widgets are rebuilt or updated elsewhere.
QWidget* ProductionAuthScreen::buildQuillonHeader(QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    auto* frame = new QWidget(parent);
    // Narrow windows drop parts of the header instead of growing the window.
    frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* stack = design::flushColumn(frame, 0);
    header_ = new QWidget(frame);
    header_->setObjectName(QStringLiteral("auth_header"));
    header_->setFixedHeight(kHeaderHeight);
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // surface colour set below would not show.
    header_->setAutoFillBackground(true);
    QPalette palette = header_->palette();
    palette.setColor(QPalette::Window, theme.surface);
    header_->setPalette(palette);
    auto* row = design::paddedRow(header_, QMargins(16, 0, 16, 0), 12);

    const QString backLabel = backToHomeLabel(language);
    backButton_ = new QToolButton(header_);
    backButton_->setObjectName(QStringLiteral("auth_back_home"));
    backButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Back has to point to where reading starts: right in a right-to-left layout, so the forward
    // arrow is used there, and left otherwise.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    backButton_->setIcon(
        design::themedIcon(rtl ? iconOr(QStringLiteral("arrow_forward_rounded"), QStringLiteral("arrow_back_rounded"))
                               : QStringLiteral("arrow_back_rounded"),
                           20, theme.onSurface));
    backButton_->setText(backLabel);
    backButton_->setToolTip(backLabel);
    backButton_->setAutoRaise(true);
    backButton_->setCursor(Qt::PointingHandCursor);
    connect(backButton_, &QToolButton::clicked, this, [] { returnToQuillonHome(); });
    row->addWidget(backButton_);

    separator_ = new QFrame(header_);
    separator_->setObjectName(QStringLiteral("auth_header_separator"));
    separator_->setFixedSize(1, 32);
    separator_->setStyleSheet(QStringLiteral("background:%1;").arg(colorCss(theme.outlineVariant)));
    row->addWidget(separator_);

    auto* brand = new QToolButton(header_);
    brand->setObjectName(QStringLiteral("auth_brand"));
    brand->setAutoRaise(true);
    brand->setCursor(Qt::PointingHandCursor);
    // The layout sits directly on the button, so the mark and both names are its children, while
    // the button's own text and icon stay empty.
    auto* brandRow = design::paddedRow(brand, QMargins(4, 2, 4, 2), 8);
    auto* mark = new QLabel(brand);
    mark->setPixmap(brandMark(theme));
    mark->setFixedSize(38, 38);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    auto* arabicName = plainLabel(QStringLiteral("كويلون"), {}, brand);
    arabicName->setFont(design::themeFont(theme, theme.type.titleMedium, 700));
    auto* latinName = plainLabel(QStringLiteral("Quillon"), {}, brand);
    latinName->setFont(design::themeFont(theme, theme.type.labelSmall));
    latinName->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(theme.textSecondary)));
    names->addWidget(arabicName);
    names->addWidget(latinName);
    brandRow->addWidget(mark);
    brandRow->addLayout(names);
    // A tool button takes its size from its own text and icon, not from a layout placed on it, so
    // without this minimum the brand would be squeezed. The hint is read once, after the fonts are
    // set and the names added, because both affect it.
    brand->setMinimumSize(brandRow->sizeHint());
    connect(brand, &QToolButton::clicked, this, [] { returnToQuillonHome(); });
    row->addWidget(brand);
    // The stretch takes the spare width and pushes the diagnostics toggle and language selector to
    // the far end.
    row->addStretch(1);

    diagnosticsToggle_ = new QToolButton(header_);
    diagnosticsToggle_->setObjectName(QStringLiteral("auth_diagnostics_toggle"));
    diagnosticsToggle_->setAutoRaise(true);
    diagnosticsToggle_->setToolTip(translated("tooltipDiagnostics"));
    diagnosticsToggle_->setIconSize(QSize(22, 22));
    // The click only flips the flag; renderDiagnostics applies it to the panel and the toggle's
    // colour. With no panel the flag still flips but nothing is redrawn.
    connect(diagnosticsToggle_, &QToolButton::clicked, this, [this] {
        diagnosticsShown_ = !diagnosticsShown_;
        renderDiagnostics();
    });
    row->addWidget(diagnosticsToggle_);

    languageSelector_ = new QComboBox(header_);
    languageSelector_->setObjectName(QStringLiteral("auth_language_selector"));
    // The code travels as item data behind the visible name, so handlers read the code and never
    // depend on the displayed text.
    for (const auto& [code, name] : languageChoices()) languageSelector_->addItem(name, QString::fromLatin1(code));
    // findData gives -1 for a language outside the list, and max turns that into 0. For example
    // "ku" selects index 2, while "fr" falls back to index 0, Arabic.
    languageSelector_->setCurrentIndex(std::max(0, languageSelector_->findData(language)));
    // activated fires only when the user picks an entry, not on setCurrentIndex, so preselecting
    // the language never sets it again.
    connect(languageSelector_, &QComboBox::activated, this, [this](int index) {
        const QString code = languageSelector_->itemData(index).toString();
        fireAndForget(PlatformLocalizationEngine::setLanguage(code), QStringLiteral("[SIGN_IN] setLanguage"));
    });
    row->addWidget(languageSelector_);

    stack->addWidget(header_);
    stack->addWidget(divider(theme.outlineVariant, frame));
    return frame;
}

// Returns the card without storing it in diagnosticsPanel_ or hiding it. The caller has to set
// that member before renderDiagnostics has any effect, including applying diagnosticsShown_.
QWidget* ProductionAuthScreen::buildDiagnosticsPanel(QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    params.margin = QMargins(0, 16, 0, 0);
    // The card takes the body while it is still empty.
    auto* card = new design::NuvraCard(body, params, parent);
    card->setObjectName(QStringLiteral("auth_diagnostics_panel"));
    auto* rows = design::flushColumn(body, 8);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(
        iconLabel(iconOr(QStringLiteral("analytics_rounded"), QStringLiteral("info_outline_rounded")), 20, theme.primary, body));
    auto* title = plainLabel(translated("diagnosticsTitle"), QStringLiteral("auth_diag_title"), body);
    title->setFont(design::themeFont(theme, theme.type.titleSmall));
    titleRow->addWidget(title, 1);
    statusChip_ = plainLabel(QString(), QStringLiteral("auth_diag_status_chip"), body);
    statusChip_->setWordWrap(false);
    titleRow->addWidget(statusChip_);
    rows->addLayout(titleRow);
    rows->addWidget(divider(theme.outlineVariant, body));

    const QFont mono = nuvra::design::fixedPitchFont();
    rows->addWidget(
        plainLabel(translated("diagEnvironment") + QStringLiteral(" PRODUCTION"), QStringLiteral("auth_diag_environment"), body));
    auto* apiBase = plainLabel(translated("diagConfiguredApiBase") + QLatin1Char(' ') + NuvraAppConfig::apiBaseUrl(),
                               QStringLiteral("auth_diag_api_base"), body);
    apiBase->setFont(mono);
    rows->addWidget(apiBase);
    connectivityLine_ = plainLabel(QString(), QStringLiteral("auth_diag_connectivity"), body);
    rows->addWidget(connectivityLine_);
    // Adds a caption and, below it, an empty fixed-pitch label that can be selected for copying.
    // Only the value label is returned, since the caption does not change on a render. The lambda
    // captures locals by reference, so it must not outlive this method.
    auto addTrace = [&](const char* key, const QString& objectName) {
        rows->addWidget(plainLabel(translated(key), {}, body));
        auto* text = plainLabel(QString(), objectName, body);
        text->setFont(mono);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        rows->addWidget(text);
        return text;
    };
    traceText_ = addTrace("diagLastTraceRequest", QStringLiteral("auth_diag_trace"));
    auditText_ = addTrace("diagLastResponseAudit", QStringLiteral("auth_diag_audit"));
    return card;
}

// Copies the current state into the widgets and can be run again after any change. Without a panel
// it returns at once, and the toggle's icon is not set either.
void ProductionAuthScreen::renderDiagnostics() {
    if (!diagnosticsPanel_) return;
    const design::ControlTheme theme = design::controlThemeFor(this);
    diagnosticsPanel_->setVisible(diagnosticsShown_);
    // One colour drives both the chip and the connectivity line. The chip's text comes separately
    // from serverStatus_, so code that changes serverReachable_ must keep that text in step.
    const QColor status = serverReachable_ ? theme.success : theme.error;
    diagnosticsToggle_->setIcon(
        design::themedIcon(iconOr(QStringLiteral("bug_report_rounded"), QStringLiteral("info_outline_rounded")), 22,
                           diagnosticsShown_ ? theme.primary : theme.onSurface));
    statusChip_->setText(serverStatus_);
    // The chip's fill is the status colour at alpha 36 of 255, about 14 percent, so the
    // full-strength text stays readable on it.
    statusChip_->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:10px;padding:2px 10px;")
                                   .arg(colorCss(status), colorCss(QColor(status.red(), status.green(), status.blue(), 36))));
    connectivityLine_->setText(
        translated("diagApiConnectivity") + QLatin1Char(' ') +
        (serverReachable_ ? QStringLiteral("ONLINE (Connected)") : QStringLiteral("OFFLINE / UNREACHABLE")));
    connectivityLine_->setStyleSheet(QStringLiteral("color:%1;").arg(colorCss(status)));
    // "None" stands for an absent value; a value that is present but empty shows as a blank line.
    traceText_->setText(lastTraceRequest_.value_or(QStringLiteral("None")));
    auditText_->setText(lastResponseAudit_.value_or(QStringLiteral("None")));
}

}  // namespace nuvra
