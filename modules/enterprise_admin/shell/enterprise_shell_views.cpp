/*
 * Builds the full-area widgets the frame shows in place of a page. Each builder makes a bare view,
 * has centredColumn() lay it out, and fills the returned column with an icon or progress bar,
 * texts and buttons from the small helpers above. The views keep no state and decide nothing: user
 * actions leave through the callbacks handed in. Each view comes back without a parent, so the
 * caller has to place it in a widget tree or delete it. Object names and dynamic properties
 * identify the views and their parts from outside.
 */
#include "modules/enterprise_admin/shell/enterprise_shell_views.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/shell/enterprise_shell_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace nuvra {

namespace {

using design::NuvraButton;
using design::NuvraButtonParams;
using design::NuvraButtonVariant;

// Makes a centred, word-wrapping label. `bold` is really the title style, as it also fixes the
// size at 18 pixels; placeholder() sets its own weight to avoid that.
QLabel* text(const QString& value, const char* name, bool bold = false) {
    auto* label = design::plainText(new QLabel(value), design::TextWrap::words);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        font.setPixelSize(18);
        label->setFont(font);
    }
    return label;
}

// A centred column at most 480 wide.
QVBoxLayout* centredColumn(QWidget* view, const char* name) {
    // Installs the top-level layout of `view`, so call it once per view: a widget takes just one.
    // The caller adds content to the returned inner layout, not to the view's own.
    view->setObjectName(QString::fromLatin1(name));
    // Makes the view paint its own background, so whatever lies beneath the frame area does not
    // show through.
    view->setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(view);
    auto* column = new QWidget;
    column->setMaximumWidth(480);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(12);
    // The equal stretches above and below the column share the spare height and so keep it
    // vertically centred.
    outer->addStretch();
    outer->addWidget(column, 0, Qt::AlignHCenter);
    outer->addStretch();
    return layout;
}

// `padding` takes effect only together with `disc`; without a disc colour it is ignored.
design::IconView* glyph(const QString& icon, int size, const QColor& color, std::optional<QColor> disc = std::nullopt,
                        int padding = 0) {
    auto* view = new design::IconView;
    view->setIcon(icon, size, color);
    if (disc) view->setDisc(disc, padding);
    return view;
}

NuvraButton* button(const QString& label, const char* name, const char* icon, NuvraButtonVariant variant,
                    std::function<void()> onPressed) {
    NuvraButtonParams params;
    params.label = label;
    params.icon = QString::fromLatin1(icon);
    params.variant = variant;
    params.onPressed = std::move(onPressed);
    auto* made = new NuvraButton(std::move(params));
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Works on a copy, so the theme colour stays as it was. The opacity, from 0 to 1, replaces any
// alpha the colour had and is not multiplied with it.
QColor faded(QColor color, double opacity) {
    color.setAlphaF(opacity);
    return color;
}

}  // namespace

namespace EnterpriseShellViews {

QWidget* loading() {
    auto* view = new QWidget;
    QVBoxLayout* column = centredColumn(view, "enterpriseShellLoading");
    auto* busy = new QProgressBar;
    // Minimum and maximum both 0 put a QProgressBar into its busy mode, which suits a wait of
    // unknown length.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(120, 6);
    column->addWidget(busy, 0, Qt::AlignHCenter);
    column->addWidget(text(QStringLiteral("جاري تحميل سياق العمل المؤسسي..."), "enterpriseShellLoadingText"));
    return view;
}

QWidget* error(const QString& detail, std::function<void()> onRetry, std::function<void()> onLogout) {
    // Read without a widget, since the view does not exist yet. The colours are picked once while
    // building, and nothing here updates them if the theme changes later.
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    auto* view = new QWidget;
    QVBoxLayout* column = centredColumn(view, "enterpriseShellError");
    column->addWidget(glyph(QStringLiteral("error_outline"), 48, theme.error), 0, Qt::AlignHCenter);
    column->addWidget(text(QStringLiteral("تعذر تحميل سياق الجلسة"), "enterpriseShellErrorTitle", true));
    column->addWidget(text(detail, "enterpriseShellErrorDetail"));
    // The row starts without a parent. Adding it to the column below hands the row and its two
    // buttons to the view, so they are destroyed with it.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button(QStringLiteral("إعادة المحاولة"), "btnEnterpriseRetry", "refresh", NuvraButtonVariant::primary,
                          std::move(onRetry)));
    row->addWidget(button(QStringLiteral("تسجيل الخروج"), "btnEnterpriseLogout", "logout", NuvraButtonVariant::outlined,
                          std::move(onLogout)));
    row->addStretch();
    column->addLayout(row);
    return view;
}

QWidget* noOrganization(std::function<void()> onLogout) {
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    auto* view = new QWidget;
    // Set explicitly here, so this view and its children run right to left whatever the parent's
    // direction. The other builders leave the direction to be inherited.
    view->setLayoutDirection(Qt::RightToLeft);
    QVBoxLayout* column = centredColumn(view, "EnterpriseNoOrgAccessScreen");
    // The disc uses the error container colour at half opacity. A theme without that colour falls
    // back to the plain error colour, so the disc is drawn either way.
    column->addWidget(
        glyph(QStringLiteral("domain_disabled"), 44, theme.error, faded(theme.errorContainer.value_or(theme.error), 0.5), 18), 0,
        Qt::AlignHCenter);
    column->addWidget(text(QStringLiteral("لا توجد مؤسسة مخولة لهذا الحساب"), "enterpriseNoOrgTitle", true));
    column->addWidget(text(QStringLiteral("ليس لديك صلاحية وصول إلى أي مؤسسة. يرجى التواصل مع مدير النظام للحصول على "
                                          "صلاحيات الوصول."),
                           "enterpriseNoOrgMessage"));
    column->addWidget(button(QStringLiteral("تسجيل الخروج"), "btnEnterpriseNoOrgLogout", "logout", NuvraButtonVariant::primary,
                             std::move(onLogout)),
                      0, Qt::AlignHCenter);
    return view;
}

QWidget* accessDenied(const QString& screenCode, AccessDecision decision, std::function<void()> onBackToDashboard) {
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    auto* view = new QWidget;
    QVBoxLayout* column = centredColumn(view, "EnterpriseAccessDeniedScreen");
    // The code and the decision are also kept as dynamic properties, so they can be read from the
    // widget without parsing translated label text.
    view->setProperty("screenCode", screenCode);
    view->setProperty("decision", QString::fromLatin1(accessDecisionName(decision)));
    column->addWidget(
        glyph(QStringLiteral("lock_outline"), 40, theme.error, faded(theme.errorContainer.value_or(theme.error), 0.4), 20), 0,
        Qt::AlignHCenter);
    column->addWidget(text(QStringLiteral("الوصول مقيد"), "enterpriseDeniedTitle", true));
    // The explanation depends on the decision, so different kinds of refusal can be worded
    // differently in the same view.
    column->addWidget(text(enterpriseDenialMessage(decision), "enterpriseDeniedMessage"));
    QLabel* code = text(QStringLiteral("رمز الشاشة: ") + screenCode, "enterpriseDeniedScreenCode");
    // A fixed-pitch font keeps similar characters in the code easy to tell apart. It replaces the
    // label's whole font, including its size.
    code->setFont(nuvra::design::fixedPitchFont());
    column->addWidget(code);
    column->addWidget(button(QStringLiteral("العودة إلى لوحة التحكم"), "btnEnterpriseBackToDashboard", "dashboard",
                             NuvraButtonVariant::primary, std::move(onBackToDashboard)),
                      0, Qt::AlignHCenter);
    return view;
}

QWidget* placeholder(const QString& pageId) {
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    auto* view = new QWidget;
    QVBoxLayout* column = centredColumn(view, "enterpriseShellPlaceholder");
    view->setProperty("pageId", pageId);
    column->addWidget(glyph(QStringLiteral("construction"), 48, theme.textSecondary), 0, Qt::AlignHCenter);
    // The raw page id serves as the title, so an unbuilt page can be identified on screen.
    QLabel* title = text(pageId, "enterpriseShellPlaceholderTitle");
    // font() gives a read-only reference, so the weight is changed on a copy and set back. The
    // size stays the default, unlike the 18-pixel titles.
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    column->addWidget(title);
    // This message is looked up by key through the localization adapter, whereas the other views
    // here carry their texts inline.
    column->addWidget(text(eaTr(QStringLiteral("shellPageNotAvailableMessage")), "enterpriseShellPlaceholderMessage"));
    return view;
}

}  // namespace EnterpriseShellViews

}  // namespace nuvra
