/*
 * Builds a non-working dashboard as a preview, from fixed sample figures, chips and table rows.
 * The constructor creates the widgets and, along the way, collects two lists: style functions in a
 * local vector, and text setters that addText puts in texts_. A restyle closure takes over the
 * first list and runs at the end of construction and on later restyles; setLanguage replays the
 * second. Both lists must be complete before their first run, so the constructor ends with the
 * restyle and then the language.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/mini_app_shell.h"

#include "platform/design_system/support/flush_layouts.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>

namespace nuvra {

// The match is exact: "ar" gives Arabic, while "AR" or "ar-EG" gives English. Both texts are read
// as UTF-8, which the Arabic literals need.
QString miniAppText(const QString& languageCode, const char* english, const char* arabic) {
    return languageCode == QLatin1String("ar") ? QString::fromUtf8(arabic) : QString::fromUtf8(english);
}

namespace {

struct KpiFigure {
    const char* delta;
    bool positive;
    const char* value;
    const char* english;
    const char* arabic;
};

// Delta and value are shown the same in both languages and are read as Latin-1, so they must stay
// within that character set. Only the two names go through addText.
const KpiFigure kFigures[] = {
    {"+12%", true, "1,428", "Total Patients", "إجمالي المرضى"},
    {"+4%", true, "84", "Active Visits", "المواعيد النشطة"},
    {"-2%", false, "91%", "Occupancy", "نسبة الإشغال"},
};

struct Chip {
    const char* english;
    const char* arabic;
    QColor colour;
};

// These colours are fixed and do not follow the theme. Each one serves as both the border and the
// text colour of its chip.
const Chip kChips[] = {{"Active (42)", "نشط (42)", QColor(0x2E, 0x7D, 0x32)},
                       {"Pending (18)", "قيد الانتظار (18)", QColor(0xEF, 0x6C, 0x00)},
                       {"Discharged (120)", "مغلق (120)", QColor(0xC6, 0x28, 0x28)}};

// The heading loop in the constructor runs over exactly four pairs, and each sample row has four
// cells in this order. A new column needs a change in all three places.
const char* const kColumns[][2] = {{"ID", "المعرف"}, {"Patient", "المريض"}, {"Department", "القسم"}, {"Status", "الحالة"}};

design::NuvraMaterialRow sampleRow(std::initializer_list<const char*> texts) {
    design::NuvraMaterialRow row;
    for (const char* text : texts) {
        design::NuvraMaterialCell cell;
        cell.content.text = QString::fromUtf8(text);
        row.cells.append(cell);
    }
    return row;
}

design::NuvraCard* raisedCard(QWidget* body, QWidget* parent) {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    return new design::NuvraCard(body, params, parent);
}

}  // namespace

MiniAppShell::MiniAppShell(QWidget* parent) : QWidget(parent), language_(QStringLiteral("ar")) {
    setObjectName(QStringLiteral("mini_app_shell"));
    // Sheets set from the theme around on every restyle.
    std::vector<std::pair<QWidget*, std::function<QString(const design::ControlTheme&)>>> sheets;

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("mini_app_bar"));
    // Has Qt paint the background given in the style sheet. The sheet selects by object name, so
    // the colour applies to the bar and not to the labels inside it.
    bar->setAttribute(Qt::WA_StyledBackground);
    sheets.push_back(
        {bar, [](const auto& t) { return QStringLiteral("#mini_app_bar { background: %1; }").arg(t.cardBackground.name()); }});
    auto* barLine = design::paddedRow(bar, QMargins(16, 10, 16, 10));
    title_ = design::makePlainLabel({}, bar);
    title_->setObjectName(QStringLiteral("mini_app_title"));
    sheets.push_back(
        {title_, [](const auto& t) {
             return QStringLiteral("QLabel { font-weight: bold; font-size: 16px; color: %1; }").arg(t.onSurface.name());
         }});
    // This only registers the text; the label stays empty until setLanguage runs at the end of the
    // constructor. The lambda holds the label pointer itself, so it does not depend on title_
    // later.
    addText("Clinical Dashboard", "لوحة المتابعة السريرية", [label = title_](const QString& s) { label->setText(s); });
    barLine->addWidget(title_);
    barLine->addStretch(1);
    design::NuvraIconButtonParams bell;
    bell.icon = QStringLiteral("notifications");
    bell.onPressed = [] {};
    barLine->addWidget(new design::NuvraIconButton(bell, bar));
    auto* avatar = design::makePlainLabel(QStringLiteral("DR"), bar);
    avatar->setFixedSize(32, 32);
    avatar->setAlignment(Qt::AlignCenter);
    // The radius of 16px is half the fixed size of 32, which makes the avatar a circle.
    sheets.push_back({avatar, [](const auto& t) {
                          return QStringLiteral("QLabel { background: %1; color: %2; border-radius: 16px; font-weight: bold; }")
                              .arg(t.primary.name(), t.onPrimary.name());
                      }});
    barLine->addWidget(avatar);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("mini_app_body"));
    body->setAttribute(Qt::WA_StyledBackground);
    sheets.push_back(
        {body, [](const auto& t) { return QStringLiteral("#mini_app_body { background: %1; }").arg(t.canvas.name()); }});
    auto* column = new QVBoxLayout(body);
    auto* figures = new QHBoxLayout;
    for (const KpiFigure& figure : kFigures) {
        auto* card = new QWidget;
        auto* cardColumn = design::flushColumn(card);
        auto* top = new QHBoxLayout;
        top->addStretch(1);
        auto* delta = design::makePlainLabel(QString::fromLatin1(figure.delta), card);
        // The name tells the direction of the change and is not unique: "+12%" and "+4%" both get
        // mini_app_delta_up.
        delta->setObjectName(figure.positive ? QStringLiteral("mini_app_delta_up") : QStringLiteral("mini_app_delta_down"));
        const QColor tint = figure.positive ? QColor(0x4C, 0xAF, 0x50) : QColor(0xF4, 0x43, 0x36);
        const QColor ink = figure.positive ? QColor(0x1B, 0x5E, 0x20) : QColor(0xB7, 0x1C, 0x1C);
        // Each arg call fills the lowest marker still open, so the order is red, green, blue, text
        // colour. "+12%" becomes rgba(76, 175, 80, 26) with text #1b5e20; an alpha of 26 out of
        // 255 is about a tenth. This sheet is set once and is not part of the restyle list.
        delta->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1, %2, %3, 26); color: %4; border-radius: 4px;"
                                            " padding: 2px 6px; font-size: 10px; font-weight: bold; }")
                                 .arg(tint.red())
                                 .arg(tint.green())
                                 .arg(tint.blue())
                                 .arg(ink.name()));
        top->addWidget(delta);
        cardColumn->addLayout(top);
        auto* value = design::makePlainLabel(QString::fromLatin1(figure.value), card);
        sheets.push_back(
            {value, [](const auto& t) {
                 return QStringLiteral("QLabel { font-size: 22px; font-weight: bold; color: %1; }").arg(t.onSurface.name());
             }});
        cardColumn->addWidget(value);
        auto* label = design::makePlainLabel({}, card);
        sheets.push_back({label, [](const auto& t) {
                              QColor muted = t.onSurface;
                              muted.setAlphaF(0.6);
                              // The plain name() drops the alpha, so HexArgb is needed to keep the
                              // label faded. An alpha of 0.6 comes out as 99, giving "#99"
                              // followed by the six colour digits.
                              return QStringLiteral("QLabel { font-size: 12px; color: %1; }").arg(muted.name(QColor::HexArgb));
                          }});
        addText(figure.english, figure.arabic, [label](const QString& s) { label->setText(s); });
        cardColumn->addWidget(label);
        figures->addWidget(raisedCard(card, body), 1);
    }
    column->addLayout(figures);

    auto* cardBody = new QWidget;
    auto* cardColumn = design::flushColumn(cardBody);
    auto* actions = new QHBoxLayout;
    auto* search = new design::NuvraSearchBox({}, cardBody);
    search->setObjectName(QStringLiteral("mini_app_search"));
    // Starts from fresh parameters and sets only the hint, so any other search box parameter added
    // at construction would have to be repeated here.
    addText("Search by name or record...", "البحث بالاسم أو السجل...", [search](const QString& s) {
        design::NuvraSearchBoxParams params;
        params.hint = s;
        search->setParams(params);
    });
    actions->addWidget(search, 1);
    // The first pass makes the primary button with an icon, the second the outlined one without.
    // Both handlers are empty, so a press does nothing.
    for (const bool raised : {true, false}) {
        design::NuvraButtonParams params;
        params.icon = raised ? QStringLiteral("add") : QString();
        params.variant = raised ? design::NuvraButtonVariant::primary : design::NuvraButtonVariant::outlined;
        params.onPressed = [] {};
        auto* button = new design::NuvraButton(params, cardBody);
        // Unlike the search box, this starts from the button's current parameters and changes the
        // label, because icon, variant and handler were set above and must survive a language
        // change.
        addText(raised ? "New Admission" : "Export", raised ? "إضافة" : "تصدير",
                [button](const QString& s) { button->setParams(button->params().copyWith({.label = s})); });
        actions->addWidget(button);
    }
    cardColumn->addLayout(actions);
    auto* chips = new QHBoxLayout;
    for (const Chip& chip : kChips) {
        auto* label = design::makePlainLabel({}, cardBody);
        label->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; color: %1; border-radius: 8px; padding: 4px 8px; }")
                                 .arg(chip.colour.name()));
        addText(chip.english, chip.arabic, [label](const QString& s) { label->setText(s); });
        chips->addWidget(label);
    }
    chips->addStretch(1);
    cardColumn->addLayout(chips);
    design::NuvraMaterialDataTableParams table;
    table.rows = {sampleRow({"#1042", "Lena Hartwig", "Cardiology", "In-Patient"}),
                  sampleRow({"#1043", "Omar Castell", "Neurology", "Observation"})};
    table.showCheckboxColumn = false;
    auto* sampleTable = new design::NuvraMaterialDataTable(table, cardBody);
    sampleTable->setObjectName(QStringLiteral("mini_app_table"));
    // All four headings change together, so the table's columns are one text each.
    for (int i = 0; i < 4; ++i)
        addText(kColumns[i][0], kColumns[i][1], [sampleTable, i](const QString& s) {
            // Works on a copy and hands it back whole. In the first language run the table has no
            // columns: the setter for index 2 finds two, appends an empty one and then names it.
            // Later runs find all four and only replace the text.
            design::NuvraMaterialDataTableParams params = sampleTable->params();
            while (params.columns.size() <= i) params.columns.append({QString(), {}});
            params.columns[i].labelText = s;
            sampleTable->setParams(params);
        });
    cardColumn->addWidget(sampleTable);
    column->addWidget(raisedCard(cardBody, body));
    column->addStretch(1);

    auto* scroll = design::makeFlatScrollArea(this, QStringLiteral("mini_app_scroll"));
    // The body was created without a parent; the scroll area takes ownership of it here. The bar
    // stays outside, so it remains in place while the body scrolls.
    scroll->setWidget(body);
    auto* frame = design::flushColumn(this, 0);
    frame->addWidget(bar);
    frame->addWidget(scroll, 1);

    // Moving the list leaves the local one empty, so every sheet must be pushed before this point.
    // The closure keeps raw pointers to widgets and layouts inside this shell and must not outlive
    // them.
    auto restyle = [this, sheets = std::move(sheets), column, figures] {
        const design::ControlTheme theme = design::controlThemeFor(this);
        for (const auto& [widget, sheet] : sheets) widget->setStyleSheet(sheet(theme));
        const int md = int(theme.spacing.md);
        column->setContentsMargins(md, md, md, md);
        column->setSpacing(md);
        figures->setSpacing(int(theme.spacing.sm));
    };
    // The closure is passed as a copy because the next line still calls it, to give the widgets
    // their first colours and spacing.
    design::watchRestyle(this, restyle);
    restyle();
    setLanguage(language_);
}

// Keeps the two pointers without copying the characters, so callers must pass texts that live as
// long as the shell, such as string literals. The text is not shown until the next setLanguage.
void MiniAppShell::addText(const char* english, const char* arabic, std::function<void(const QString&)> put) {
    texts_.push_back({english, arabic, std::move(put)});
}

// Runs every setter even when the language is unchanged. The constructor relies on this: language_
// already holds "ar" when it calls here to fill the empty labels.
void MiniAppShell::setLanguage(const QString& languageCode) {
    language_ = languageCode;
    for (const Text& text : texts_) text.put(miniAppText(language_, text.english, text.arabic));
}

}  // namespace nuvra
