/*
 * Builds the settings card for a portal's slug, default language and visibility, with a panel that
 * tells whether the portal is live. Choices in the two boxes go into the shared PortalStudioState
 * through its setters, and render() copies the state back into the widgets. The slug field edits
 * the state's own text controller, so the address line can be refreshed alone through
 * renderAddress() as the text changes. The constructor has to create every widget before its
 * closing render(), which touches them all.
 */
#include "modules/facilities/presentation/views/portal_overview_tab.h"

#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::facilities {

namespace {

QLabel* overviewLabel(const QString& objectName, const QString& text = {}) {
    auto* label = design::plainText(new QLabel(text), design::TextWrap::words);
    label->setObjectName(objectName);
    return label;
}

// Each pair is the shown text and the value kept as item data: {"English (EN)", "en"} shows the
// first and yields "en" from itemData(). The handlers and select() work with the data only, so a
// label can be reworded without touching the state.
QComboBox* choiceBox(const QString& objectName, std::initializer_list<std::pair<const char*, const char*>> items) {
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    for (const auto& [label, value] : items) box->addItem(QString::fromUtf8(label), QString::fromUtf8(value));
    return box;
}

// Picks the item whose data equals value, with the box's signals blocked meanwhile. findData()
// gives -1 for a value the box does not offer, and the box then shows no choice.
void select(QComboBox* box, const QString& value) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(box->findData(value));
}

}  // namespace

QString portalPublicHost() {
    // An unset variable and one holding only spaces are both empty after trimmed(), so both take
    // the fallback.
    const QString host = qEnvironmentVariable("NUVRA_PORTAL_HOST").trimmed();
    return host.isEmpty() ? QStringLiteral("portal.nuvra.local") : host;
}

QString portalPublicAddress(const QString& slug) {
    return QStringLiteral("https://") + portalPublicHost() + QStringLiteral("/f/") + slug;
}

// The state is kept by reference and must outlive this tab. Labels and boxes made in the
// initialiser list have no parent until a layout below takes them in.
PortalOverviewTab::PortalOverviewTab(PortalStudioState& state, QWidget* parent)
    : QWidget(parent),
      state_(state),
      address_(overviewLabel(QStringLiteral("portalOverviewAddress"))),
      language_(choiceBox(QStringLiteral("portalOverviewLanguage"),
                          {{"العربية (AR)", "ar"}, {"English (EN)", "en"}, {"کوردی (KU)", "ku"}, {"Türkçe (TR)", "tr"}})),
      visibility_(
          choiceBox(QStringLiteral("portalOverviewVisibility"), {{"عام ومفهرس في الدليل ومحركات البحث (Public)", "PUBLIC"},
                                                                 {"متاح عبر الرابط المباشر فقط (Unlisted)", "UNLISTED"},
                                                                 {"خاص بالمؤسسة والمشرفين (Private)", "PRIVATE"}})),
      status_(overviewLabel(QStringLiteral("portalOverviewStatus"))),
      activation_(overviewLabel(QStringLiteral("portalOverviewActivation"))) {
    setObjectName(QStringLiteral("portalOverviewTab"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    QLabel* heading = overviewLabel(QStringLiteral("portalOverviewHeading"), QStringLiteral("الإعدادات الأساسية للبوابة"));
    QFont bold = heading->font();
    bold.setBold(true);
    // A 10 point font becomes 11.5. The same font object is used for the status heading further
    // down, so a change here alters both.
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    heading->setFont(bold);
    column->addWidget(heading);
    design::NuvraTextFieldParams slug;
    slug.label = QStringLiteral("المعرف العام في الرابط (Slug)");
    slug.controller = state_.slug();
    slug.onChanged = [this](const QString&) { renderAddress(); };
    slug_ = new design::NuvraTextField(slug);
    slug_->setObjectName(QStringLiteral("portalOverviewSlug"));
    // renderAddress() is reached from the field's callback and from this signal. It only rereads
    // the state and sets one label, so running twice for one edit does no harm.
    connect(state_.slug().get(), &design::NuvraTextController::textChanged, this, [this] { renderAddress(); });
    column->addWidget(slug_);
    QFont small = address_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    address_->setFont(small);
    address_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.textSecondary.name()));
    column->addWidget(address_);

    auto* choices = new QHBoxLayout;
    const auto labelled = [](const QString& label, QComboBox* box) {
        auto* cell = new QVBoxLayout;
        auto* caption = design::makePlainLabel(label);
        cell->addWidget(caption);
        cell->addWidget(box);
        return cell;
    };
    choices->addLayout(labelled(QStringLiteral("اللغة الافتراضية للبوابة"), language_), 1);
    choices->addLayout(labelled(QStringLiteral("مستوى الظهور والفهرسة"), visibility_), 1);
    column->addLayout(choices);
    // activated is emitted for a user's pick, not when select() sets the index, so render() does
    // not write back into the state.
    connect(language_, &QComboBox::activated, this,
            [this](int index) { state_.setDefaultLocale(language_->itemData(index).toString()); });
    connect(visibility_, &QComboBox::activated, this,
            [this](int index) { state_.setVisibility(visibility_->itemData(index).toString()); });

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("portalOverviewStatusPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    QColor tint = theme.primary;
    // Alpha 20 of 255 is about 8 percent, a faint wash. HexArgb below keeps it as the leading "14"
    // in the colour text; the default name() would drop it.
    tint.setAlpha(20);
    panel->setStyleSheet(
        QStringLiteral("#portalOverviewStatusPanel { background: %1; border-radius: 8px; }").arg(tint.name(QColor::HexArgb)));
    auto* panelColumn = new QVBoxLayout(panel);
    QLabel* statusHeading = overviewLabel(QStringLiteral("portalOverviewStatusHeading"), QStringLiteral("حالة البوابة"));
    statusHeading->setFont(bold);
    statusHeading->setStyleSheet(QStringLiteral("color: %1;").arg(theme.primary.name()));
    panelColumn->addWidget(statusHeading);
    panelColumn->addWidget(status_);
    panelColumn->addWidget(activation_);
    column->addWidget(panel);

    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new design::NuvraCard(body, card));
    // The stretch takes the spare height, so the card stays at the top.
    outer->addStretch();
    render();
}

void PortalOverviewTab::renderAddress() {
    address_->setText(QStringLiteral("الرابط العام للبوابة: ") + portalPublicAddress(state_.slug()->text()));
}

// Nothing here listens for changes to the language, visibility or portal in the state, so whoever
// changes those elsewhere must call this.
void PortalOverviewTab::render() {
    renderAddress();
    select(language_, state_.defaultLocale());
    select(visibility_, state_.visibility());
    // No portal and a portal without a first publication date both give an empty optional, so both
    // read as not yet activated.
    const std::optional<QString> firstPublished = state_.portal() ? state_.portal()->firstPublishedAt : std::optional<QString>();
    status_->setText(firstPublished ? QStringLiteral("مباشرة: كل حفظ يظهر على البوابة فوراً.")
                                    : QStringLiteral("لم تُفعَّل بعد: احفظ لتظهر البوابة للجمهور."));
    activation_->setVisible(firstPublished.has_value());
    // The date is read only when there is one. Otherwise the hidden line is emptied too, so no old
    // date stays in it.
    activation_->setText(firstPublished ? QStringLiteral("تاريخ التفعيل: ") + *firstPublished : QString());
}

}  // namespace nuvra::facilities
