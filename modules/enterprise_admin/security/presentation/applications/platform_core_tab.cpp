/*
 * Builds a tab from a table fixed at compile time, with no request and no signal connections.
 * buildPlatformCoreTab puts a banner on top and then one card per table entry, in table order,
 * through componentCard. The theme is read once and handed to each card, so the whole tab is
 * coloured from the same values. platformCoreComponents exposes the same table to other code.
 */
#include "modules/enterprise_admin/security/presentation/applications/platform_core_tab.h"

#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

using namespace app_registry;

namespace {

// The entries are filled by position: code, Arabic name, English name, icon, Arabic description,
// version. All six are plain strings, so two swapped values would still compile. An entry added
// here gets a card without further changes, but the header promises seven components in this
// order.
constexpr PlatformCoreComponent kComponents[] = {
    {"platform.identity", "نظام الهوية والجلسات والمصادقة الموحدة", "Identity, Security & Unified Sessions", "fingerprint",
     "محرك الهوية المؤسسية، إدارة الحسابات، إصدار تصاريح الدخول والجلسات، وتطبيق الصلاحيات المبنية على النطاقات.", "1.0.0"},
    {"platform.facilities", "سجل المنشآت والمراكز والفروع التنظيمية", "Facilities & Spatial Topology Registry", "domain",
     "إدارة المنشآت الطبية والهندسية والإدارية، شجرة العقد التنظيمية، وتوزيع النطاقات المكانية.", "1.0.0"},
    {"platform.organizations", "سجل المؤسسات والتنظيم المؤسسي متعدد المستأجرين", "Multi-Tenant Organizations Registry",
     "corporate_fare", "إدارة الكيانات المؤسسية، ملكية البيانات، عزل المستأجرين، وسياسات الحوكمة العليا.", "1.0.0"},
    {"platform.people", "سجل الكوادر والأشخاص والهويات الموحدة", "People & Unified Master Registry", "badge",
     "السجل المركزي غير القابل للتكرار لجميع الكوادر والأطباء والمهندسين والمستخدمين عبر المنصة.", "1.0.0"},
    {"platform.assignments", "محرك تخصيص التطبيقات والموارد للمنشآت", "Facility Application Assignments Engine", "account_tree",
     "الحوكمة المركزية لتخصيص التطبيقات وسير العمل وتشغيلها لكل منشأة، مع التحقق من الاعتماديات قبل التفعيل.", "1.0.0"},
    {"platform.document_registry", "سجل الوثائق والأرقام الرسمية والتسلسلات", "Enterprise Document & Numbering Ledger",
     "receipt_long", "مخططات الترقيم الرسمية، دفاتر التسلسل غير القابلة للتلاعب، وسجل الباركود العام.", "1.0.0"},
    {"platform.public_portal", "بوابة التحقق العام والباركود والشهادات الرسمية", "Public Verification Portal & QR Engine",
     "qr_code", "خدمة التحقق الخارجي المعتمدة للتقارير والنتائج والوثائق الصادرة عبر رموز الاستجابة السريعة QR.", "1.0.0"},
};

// Lays out the avatar beside a column with the title and version, the description and a status
// line. The widgets are created under a plain body, which is then handed to the card as its
// content. The English name is not shown.
QWidget* componentCard(const PlatformCoreComponent& component, const design::ControlTheme& theme) {
    auto* body = new QWidget;
    auto* row = design::flushRow(body);
    row->addWidget(glyphAvatar(QLatin1String(component.icon), theme.primary, body), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    auto* titleRow = new QHBoxLayout;
    // Arabic text must be decoded as UTF-8, since reading it as Latin-1 would turn each byte into
    // a separate character. The code, icon and version are plain ASCII, for which QLatin1String is
    // enough.
    titleRow->addWidget(textLabel(QString::fromUtf8(component.nameAr), body, true, 15));
    titleRow->addWidget(pill(QStringLiteral("v") + QLatin1String(component.version), theme.textSecondary, body, true));
    titleRow->addStretch();
    column->addLayout(titleRow);
    QLabel* description = textLabel(QString::fromUtf8(component.descriptionAr), body, false, 12, theme.textSecondary);
    description->setWordWrap(true);
    column->addWidget(description);
    auto* badgeRow = new QHBoxLayout;
    auto* verified = new design::IconView(body);
    verified->setIcon(QStringLiteral("verified"), 16, theme.success);
    badgeRow->addWidget(verified);
    // This line is constant text and does not come from the component's entry, so it reads the
    // same on each card.
    badgeRow->addWidget(textLabel(QStringLiteral("مكون أساسي نشط"), body, true, 12, theme.success));
    badgeRow->addStretch();
    column->addLayout(badgeRow);
    row->addLayout(column, 1);
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    auto* shown = new design::NuvraCard(body, card);
    // The code makes the name unique within the tab, for example
    // "coreComponent:platform.identity", so a single card can be looked up.
    shown->setObjectName(QStringLiteral("coreComponent:") + QLatin1String(component.code));
    return shown;
}

}  // namespace

// The span points at the static table and copies nothing, so it stays valid for the life of the
// program.
std::span<const PlatformCoreComponent> platformCoreComponents() { return kComponents; }

// The tab is returned without a parent, so the caller has to place it in a widget that will own
// it.
QWidget* buildPlatformCoreTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("appPlatformCoreTab"));
    // The tab has no place in a window yet, so the theme is requested without a widget to take it
    // from.
    const design::ControlTheme theme = design::controlThemeFor(nullptr);
    auto* column = design::paddedColumn(tab, QMargins(0, 12, 0, 0), 12);
    auto* banner = new QWidget(tab);
    auto* bannerRow = new QHBoxLayout(banner);
    auto* shield = new design::IconView(banner);
    shield->setIcon(QStringLiteral("shield"), 22, theme.info);
    bannerRow->addWidget(shield, 0, Qt::AlignTop);
    QLabel* text =
        textLabel(eaText("eaPlatformCoreBanner",
                         "مكونات البنية التحتية الأساسية لنظام نوفرا. يتم تشغيلها وإدارتها تلقائياً على مستوى المنصة ولا "
                         "تخضع للتثبيت أو الحذف اليدوي."),
                  banner, false, 13, theme.textPrimary);
    text->setWordWrap(true);
    bannerRow->addWidget(text, 1);
    QColor tint = theme.info;
    tint.setAlphaF(0.10);
    banner->setObjectName(QStringLiteral("platformCoreBanner"));
    // The selector names the banner itself, so its background and rounding are not passed down to
    // the icon and label inside; it works only together with the object name set above. HexArgb is
    // needed because the default colour name leaves out the alpha, which would make the 10% tint a
    // solid fill.
    banner->setStyleSheet(
        QStringLiteral("#platformCoreBanner{background:%1;border-radius:8px;}").arg(tint.name(QColor::HexArgb)));
    column->addWidget(banner);
    for (const PlatformCoreComponent& component : kComponents) column->addWidget(componentCard(component, theme));
    // Takes up the spare height below the last card, so the cards stay together at the top instead
    // of being spread over a tall tab.
    column->addStretch();
    return tab;
}

}  // namespace nuvra
