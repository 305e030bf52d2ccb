/*
 * Rates six fixed foreground and background pairs of the active theme variant against three
 * contrast limits. The constructor builds one card per pair and stores its widgets in `pairs_`, in
 * the order of `kPairs`; render() then walks both by the same index. It resolves the colours,
 * computes the ratio and updates the sample, the texts, the badges and the summary without
 * creating widgets. Each badge keeps its verdict as a property, which badgeMet reads back.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_accessibility_tab.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/contrast_ratio.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QLabel>

#include <cctype>

namespace nuvra {

namespace {

// A colour token of the draft, and the colour shown when the draft has none.
struct TokenColor {
    // Searched first among the semantic colours and then as the name of a material family.
    const char* token;
    QColor fallback;
};

// The texts are read with fromLatin1, so they must stay within Latin-1. The entries are matched to
// the cards by position alone.
struct PairRow {
    const char* title;
    const char* description;
    TokenColor foreground;
    TokenColor background;
};

// One row per pair: texts, then the two colours (kept on lines of their own).
// clang-format off
const PairRow kPairs[EditorAccessibilityTab::kPairCount] = {
    {"Canvas & Text Primary", "Main background and primary body text readability",
     {"textPrimary", QColor(0, 0, 0)}, {"canvas", QColor(0xFF, 0xFF, 0xFF)}},
    {"Surface & onSurface", "Card/sheet surfaces and text/icons placed on them",
     {"onSurface", QColor(0, 0, 0)}, {"surface", QColor(0xF7, 0xF8, 0xFA)}},
    {"Primary & onPrimary", "Filled buttons, active badges, and brand highlights",
     {"onPrimary", QColor(0xFF, 0xFF, 0xFF)}, {"primary", QColor(0x00, 0x33, 0x66)}},
    {"Secondary & onSecondary", "Secondary action buttons, auxiliary badges",
     {"onSecondary", QColor(0xFF, 0xFF, 0xFF)}, {"secondary", QColor(0x5A, 0x6A, 0x85)}},
    {"Error & onError", "Alert banners, error dialogs, danger action buttons",
     {"onError", QColor(0xFF, 0xFF, 0xFF)}, {"error", QColor(0xBA, 0x1A, 0x1A)}},
    {"Surface & Text Secondary", "Card/sheet surfaces and subtle/secondary text",
     {"textSecondary", QColor(0x6B, 0x72, 0x80)}, {"surface", QColor(0xF7, 0xF8, 0xFA)}},
};
// clang-format on

const QColor kPassInk(0x1B, 0x5E, 0x20);
// Colours the badge's icon and text, and also the ratio line of a pair that misses AA.
const QColor kFailInk(0xB7, 0x1C, 0x1C);
// Serves as the badge's border and, thinned out, as its fill. The summary uses it too when all
// pairs pass.
const QColor kPassEdge(0x4C, 0xAF, 0x50);
const QColor kFailEdge(0xF4, 0x43, 0x36);
const QColor kSomeFailTone(0xEF, 0x6C, 0x00);

QLabel* styledText(const QString& text, const QString& sheet, QWidget* parent) {
    auto* l = design::makePlainLabel(text, parent);
    l->setStyleSheet(sheet);
    return l;
}

// A pill of an icon and a text, drawn met (green, check) or missed (red, cross).
void drawBadge(QWidget* badge, bool met, qreal ratio) {
    // Both children are found by the names makeBadge gives them and are used without a null check,
    // so only a badge made there may be passed in.
    auto* icon = badge->findChild<QLabel*>(QStringLiteral("badge_icon"));
    auto* text = badge->findChild<QLabel*>(QStringLiteral("badge_text"));
    const QColor ink = met ? kPassInk : kFailInk;
    const QColor edge = met ? kPassEdge : kFailEdge;
    icon->setPixmap(design::iconPixmap(met ? QStringLiteral("check") : QStringLiteral("close"), 14, ink, ratio));
    text->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; font-size: 11px; }").arg(ink.name()));
    // The selector names the badge itself, which keeps border and fill off the two labels inside.
    // An alpha of 30 out of 255 gives a tint of about 12%.
    badge->setStyleSheet(QStringLiteral("#%1 { background: rgba(%2, %3, %4, 30); border: 1px solid %5; border-radius: 6px; }")
                             .arg(badge->objectName())
                             .arg(edge.red())
                             .arg(edge.green())
                             .arg(edge.blue())
                             .arg(edge.name()));
    // This property is the only record of the verdict, and badgeMet depends on its name.
    badge->setProperty("met", met);
}

// The badge has a caption but no icon or colours until drawBadge runs. Since `key` becomes an id
// selector there, it uses underscores; a dot in it would be read as the start of a class selector.
QWidget* makeBadge(const QString& key, const QString& text, QWidget* parent) {
    auto* badge = new QWidget(parent);
    badge->setObjectName(key);
    badge->setAttribute(Qt::WA_StyledBackground);
    auto* row = design::paddedRow(badge, QMargins(8, 4, 8, 4), 4);
    auto* icon = new QLabel(badge);
    icon->setObjectName(QStringLiteral("badge_icon"));
    row->addWidget(icon);
    auto* caption = design::makePlainLabel(text, badge);
    caption->setObjectName(QStringLiteral("badge_text"));
    row->addWidget(caption);
    return badge;
}

}  // namespace

// AA must stay first, because render() uses index 0 for the pass count and for the colour of the
// ratio. The order also fixes the badge numbers in the object names. A ratio of 5.0 lies above the
// first two limits and below the third.
const EditorAccessibilityTab::Badge EditorAccessibilityTab::kBadges[3] = {
    {"WCAG AA", 4.5}, {"WCAG AA Large", 3.0}, {"WCAG AAA", 7.0}};

EditorAccessibilityTab::EditorAccessibilityTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged,
                                               QWidget* parent)
    : EditorTab(std::move(draft), std::move(onChanged), parent) {
    setObjectName(QStringLiteral("theme_editor_accessibility_tab"));
    column()->setContentsMargins(24, 24, 24, 24);
    auto* top = new QHBoxLayout;
    heading_ = styledText({}, QStringLiteral("QLabel { font-size: 18px; font-weight: bold; }"), this);
    heading_->setObjectName(QStringLiteral("accessibility_heading"));
    top->addWidget(heading_, 1);
    summaryIcon_ = new QLabel(this);
    top->addWidget(summaryIcon_);
    summary_ = styledText({}, {}, this);
    summary_->setObjectName(QStringLiteral("accessibility_summary"));
    top->addWidget(summary_);
    column()->addLayout(top);
    auto* intro =
        styledText(QStringLiteral("Evaluates color contrast ratios against WCAG 2.1 Level AA (>= 4.5:1 for standard text, "
                                  ">= 3.0:1 for large text / UI elements) and Level AAA (>= 7.0:1)."),
                   QStringLiteral("QLabel { font-size: 13px; color: #6B7280; }"), this);
    intro->setWordWrap(true);
    column()->addWidget(intro);

    for (int i = 0; i < kPairCount; ++i) {
        const PairRow& row = kPairs[i];
        // Created without a parent and handed to addCard once it is filled.
        auto* content = new QWidget;
        auto* line = design::flushRow(content, 16);
        PairView view{};
        view.sample = styledText(QStringLiteral("Aa Sample"), {}, content);
        // The fixed size keeps the samples alike from card to card, whatever the length of the
        // texts beside them.
        view.sample->setFixedSize(140, 80);
        view.sample->setAlignment(Qt::AlignCenter);
        line->addWidget(view.sample);
        auto* texts = new QVBoxLayout;
        texts->addWidget(styledText(QString::fromLatin1(row.title),
                                    QStringLiteral("QLabel { font-size: 15px; font-weight: bold; }"), content));
        texts->addWidget(styledText(QString::fromLatin1(row.description),
                                    QStringLiteral("QLabel { font-size: 12px; color: #6B7280; }"), content));
        view.ratio = styledText({}, {}, content);
        view.ratio->setObjectName(QStringLiteral("accessibility_ratio.%1").arg(i));
        texts->addWidget(view.ratio);
        line->addLayout(texts, 1);
        auto* badges = new QVBoxLayout;
        badges->setSpacing(4);
        for (int b = 0; b < 3; ++b) {
            view.badges[b] = makeBadge(QStringLiteral("accessibility_badge_%1_%2").arg(i).arg(b),
                                       QString::fromLatin1(kBadges[b].label), content);
            badges->addWidget(view.badges[b]);
        }
        line->addLayout(badges);
        // Stores a copy of the widget pointers, so the view must be complete by now; later changes
        // go through `pairs_`.
        pairs_.push_back(view);
        addCard({}, content);
    }
    column()->addStretch(1);
    // Has to come last, since render() indexes all kPairCount entries of `pairs_` and writes to
    // the heading and summary widgets.
    render();
}

// "#003366" becomes opaque dark blue. Texts of any other length than six or eight digits, such as
// "#036", give the fallback, as does a text with a character that is not a hexadecimal digit.
QColor EditorAccessibilityTab::parseHex(const QString& text, const QColor& fallback) {
    QString digits = text;
    // The hash goes first and the spaces after it, so " #003366 " and "# 003366" both come down to
    // six digits.
    digits.remove(QLatin1Char('#'));
    digits = digits.trimmed();
    if (digits.size() != 6 && digits.size() != 8) return fallback;
    // toUInt would take a "0x" prefix or a sign; only hexadecimal digits count.
    for (const QChar c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())) || c.unicode() > 0x7F) return fallback;
    // Six digits get "FF" in front and become opaque, while eight are read with the alpha first.
    // After the checks above the text is at most eight hexadecimal digits, which fit 32 bits, so
    // the conversion cannot fail.
    const quint32 argb = (digits.size() == 6 ? QStringLiteral("FF") + digits : digits).toUInt(nullptr, 16);
    return QColor::fromRgba(argb);
}

// Tries the semantic colour, then tone 40 of the family with the same name, then the fallback. A
// null variant gives the fallback at once, but a variant's palette pointer must be set, as it is
// dereferenced unchecked.
QColor EditorAccessibilityTab::resolveColor(const DraftVariant* variant, const QString& token, const QColor& fallback) {
    if (!variant) return fallback;
    const theme::ThemePalette& palette = *variant->tokens.palette;
    QString text;
    if (const QString* semantic = palette.semantic.find(token)) text = *semantic;
    // An empty semantic text counts as absent and lets the family step in. A text that is present
    // but does not parse does not; it ends at the fallback in parseHex.
    if (text.isEmpty())
        if (const theme::ColorFamily* family = palette.materialFamilies.find(token))
            if (const QString* tone = family->find(QStringLiteral("40"))) text = *tone;
    return text.isEmpty() ? fallback : parseHex(text, fallback);
}

// Gives the verdict of the last render() and computes nothing. The indexes are not checked, so
// they must lie within the pairs and the three badges.
bool EditorAccessibilityTab::badgeMet(int index, int badge) const {
    return pairs_[index].badges[badge]->property("met").toBool();
}

void EditorAccessibilityTab::render() {
    // May be null, in which case each pair is rated with its fallback colours. The first pair is
    // then black on white and shows 21.00:1.
    const DraftVariant* active = variant();
    heading_->setText(QStringLiteral("WCAG 2.1 Contrast Evaluation (") + draft().activeVariantCode().toUpper() +
                      QStringLiteral(")"));
    const auto resolve = [active](const TokenColor& color) {
        return resolveColor(active, QString::fromLatin1(color.token), color.fallback);
    };
    int passing = 0;
    for (int i = 0; i < kPairCount; ++i) {
        const PairRow& row = kPairs[i];
        PairView& view = pairs_[i];
        view.foreground = resolve(row.foreground);
        view.background = resolve(row.background);
        const double ratio = calculateContrastRatio(view.foreground, view.background);
        // Only AA for standard text counts towards the summary; the other two limits affect
        // nothing but their own badges.
        const bool aa = meetsBadge(ratio, 0);
        passing += aa ? 1 : 0;
        // HexArgb writes "#AARRGGBB", the form in which Qt style sheets read a hex colour with
        // alpha, so a translucent colour stays translucent in the sample.
        view.sample->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; font-size: 16px; font-weight: bold; }")
                                       .arg(view.background.name(QColor::HexArgb), view.foreground.name(QColor::HexArgb)));
        // Only the shown number is rounded. The verdicts use the full value, so 4.496 reads
        // "4.50:1" and still lies below the AA limit of 4.5.
        view.ratio->setText(QStringLiteral("Contrast Ratio: ") + QString::number(ratio, 'f', 2) + QStringLiteral(":1"));
        view.ratio->setStyleSheet(
            QStringLiteral("QLabel { font-size: 15px; font-weight: bold; color: %1; }").arg((aa ? kPassInk : kFailInk).name()));
        // The icon is drawn for the current device pixel ratio, so that it stays sharp on scaled
        // screens.
        for (int b = 0; b < 3; ++b) drawBadge(view.badges[b], meetsBadge(ratio, b), devicePixelRatioF());
    }
    const bool all = passing == kPairCount;
    // One missed pair is enough to turn both the icon and the pill from green to orange.
    const QColor tone = all ? kPassEdge : kSomeFailTone;
    summaryIcon_->setPixmap(
        design::iconPixmap(all ? QStringLiteral("check_circle") : QStringLiteral("warning"), 18, tone, devicePixelRatioF()));
    summary_->setText(QStringLiteral("%1 / %2 Passed AA").arg(passing).arg(kPairCount));
    summary_->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: 10px; padding: 4px 10px;"
                                           " font-weight: bold; }")
                                .arg(tone.name()));
    // Keeps the overall result on the label in a form that can be read without parsing its text.
    summary_->setProperty("allPassed", all);
}

}  // namespace nuvra
