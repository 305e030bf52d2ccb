/*
 * Draws the command bar: a strip of tabs over a stack that holds one content widget per tab. Two
 * paths lead to a new page. A change of the controller's selection goes through syncTabs(), which
 * may rebuild the strip, and a person's choice goes through onTabChanged(); both set
 * selectedIndex_ and end in showSelected(), which builds the content if needed and raises it. The
 * strip's tabs and visibleTabs_ must keep the same order, since one index is used for both.
 * Contents stay in contents_ until new data actions or a language change drop them.
 */
#include "nuvra_documents/src/ribbon/frame/nuvra_document_studio_ribbon.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_glyphs.h"
#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_chart.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_image.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_table.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_home.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_insert.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_layout.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_review.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_view.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra::documents {
namespace {

const QColor kContextualCaption(0xFF, 0xA0, 0x00);

}  // namespace

RibbonTabStrip::RibbonTabStrip(QWidget* parent) : QTabBar(parent) {}

// Names all that a tab's size depends on apart from font and style. A selected "Home" without an
// icon gives "Home\n1"; an unselected tab with an icon ends in "\n0\ni". Anything new that affects
// the width must go into the key, or a stale size is returned.
QString RibbonTabStrip::sizeKey(int index) const {
    // The selected caption is bold, so it is measured apart.
    return tabText(index) + (index == currentIndex() ? QStringLiteral("\n1") : QStringLiteral("\n0")) +
           (tabIcon(index).isNull() ? QString() : QStringLiteral("\ni"));
}

QFont RibbonTabStrip::captionFont(bool selected) const {
    QFont caption = font();
    caption.setPixelSize(kCaptionPixelSize);
    caption.setWeight(selected ? QFont::Bold : QFont::Normal);
    return caption;
}

// The style measures every caption in the regular weight; the selected one is
// drawn bold and gets the room the bold letters take.
QSize RibbonTabStrip::tabSizeHint(int index) const {
    const QString key = sizeKey(index);
    const auto found = sizes_.find(key);
    if (found != sizes_.end()) return found->second;
    QSize size = QTabBar::tabSizeHint(index);
    if (index == currentIndex()) {
        const QString caption = tabText(index);
        const int regular = QFontMetrics(captionFont(false)).horizontalAdvance(caption);
        const int bold = QFontMetrics(captionFont(true)).horizontalAdvance(caption);
        // With a regular width of 40 and a bold one of 44 the tab grows by 4. It never shrinks,
        // even if the bold form should measure narrower.
        size.rwidth() += std::max(0, bold - regular);
    }
    // Stored by caption and not by index, so a contextual tab that leaves and comes back is not
    // measured again.
    return sizes_[key] = size;
}

// Kept in a map of its own, because the same key has a different minimum size.
QSize RibbonTabStrip::minimumTabSizeHint(int index) const {
    const QString key = sizeKey(index);
    const auto found = minimumSizes_.find(key);
    if (found != minimumSizes_.end()) return found->second;
    return minimumSizes_[key] = QTabBar::minimumTabSizeHint(index);
}

void RibbonTabStrip::changeEvent(QEvent* event) {
    // The keys do not mention font or style, so both caches are void when either changes. They are
    // emptied before the base class handles the event, as it lays the tabs out again and asks for
    // their sizes.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        sizes_.clear();
        minimumSizes_.clear();
    }
    QTabBar::changeEvent(event);
}

QString contextualTabGlyph(ContextualScope scope) {
    switch (scope) {
    case ContextualScope::table: return QStringLiteral("table_chart");
    case ContextualScope::chart: return QStringLiteral("insert_chart_outlined");
    case ContextualScope::image: return QStringLiteral("image");
    case ContextualScope::control: return QStringLiteral("tune");
    }
    // Reached only by a value outside the enumerators above. With no default in the switch, a
    // compiler can still warn about a new scope that was not given a glyph.
    return QStringLiteral("tune");
}

NuvraDocumentStudioRibbon::NuvraDocumentStudioRibbon(DocumentStudioController& controller,
                                                     DocumentStudioConfiguration configuration,
                                                     DocumentStudioDataActions dataActions, QWidget* headerActions,
                                                     QWidget* parent)
    : QWidget(parent), controller_(&controller), configuration_(std::move(configuration)), dataActions_(std::move(dataActions)) {
    setObjectName(QStringLiteral("documentStudioRibbon"));
    setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    setFixedHeight(kHeight);
    // A plain QWidget subclass paints its style sheet border only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    const design::ControlTheme theme = design::controlThemeFor(this);
    setStyleSheet(QStringLiteral("#documentStudioRibbon { border-bottom: 1px solid %1; }").arg(theme.outline.name()));

    // The bottom margin of 1 keeps the stack off the border line. Of the 132 pixels, 28 go to the
    // strip and 1 to the border, which leaves at most 103 for a tab's content.
    auto* column = design::paddedColumn(this, QMargins(0, 0, 0, 1), 0);
    auto* strip = new QWidget(this);
    strip->setFixedHeight(kStripHeight);
    auto* stripRow = design::paddedRow(strip, QMargins(4, 0, 4, 0));
    tabBar_ = new RibbonTabStrip(strip);
    tabBar_->setObjectName(QStringLiteral("ribbonTabBar"));
    tabBar_->setExpanding(false);
    tabBar_->setDrawBase(false);
    tabBar_->setUsesScrollButtons(true);
    // Captions are never shortened; when the tabs do not fit, the strip scrolls instead.
    tabBar_->setElideMode(Qt::ElideNone);
    tabBar_->setIconSize(QSize(14, 14));
    tabBar_->setStyleSheet(QStringLiteral("QTabBar::tab { font-size: %2px; padding: 4px 12px; border: none; }"
                                          "QTabBar::tab:selected { font-weight: 700; border-bottom: 2px solid %1; }")
                               .arg(theme.primary.name())
                               .arg(RibbonTabStrip::kCaptionPixelSize));
    stripRow->addWidget(tabBar_, 1);
    // Adding it to the row makes the widget a child of the strip, so the ribbon owns it from here
    // on.
    if (headerActions) stripRow->addWidget(headerActions);
    column->addWidget(strip);
    stack_ = new QStackedWidget(this);
    column->addWidget(stack_, 1);

    visibleTabs_ = buildVisibleTabs(controller.selection());
    // std::clamp needs an upper bound that is not below the lower one, so this relies on
    // buildVisibleTabs() returning at least one tab.
    selectedIndex_ = std::clamp(selectedIndex_, 0, int(visibleTabs_.size()) - 1);
    for (const RibbonTabDefinition& tab : visibleTabs_) tabBar_->addTab(DocumentStudioLocalizations::ribbon().text(tab.labelKey));
    tabBar_->setCurrentIndex(selectedIndex_);
    // Connected after the strip is filled, so the change signals sent while tabs are added do not
    // arrive as a person's choice.
    connect(tabBar_, &QTabBar::currentChanged, this, &NuvraDocumentStudioRibbon::onTabChanged);
    connect(&controller, &DocumentStudioController::changed, this, &NuvraDocumentStudioRibbon::syncTabs);
    showSelected();
}

void NuvraDocumentStudioRibbon::setDataActions(DocumentStudioDataActions dataActions) {
    dataActions_ = std::move(dataActions);
    // These are the tabs that buildContent() hands dataActions_ to. A further tab that takes the
    // actions must be listed here as well, or it would keep the old ones. The other contents stay
    // as they are.
    dropContents(
        {QStringLiteral("home"), QStringLiteral("data"), QStringLiteral("contextual_chart"), QStringLiteral("contextual_table")});
    showSelected();
}

void NuvraDocumentStudioRibbon::dropContents(const QStringList& ids) {
    for (auto it = contents_.begin(); it != contents_.end();) {
        if (!ids.isEmpty() && !ids.contains(it->first)) {
            ++it;
            continue;
        }
        // A button of the old tab may be the one whose press led here.
        stack_->removeWidget(it->second);
        // Leaving the stack does not take away the parent, so the widget must be hidden or it
        // could stay on screen until the event loop deletes it.
        it->second->hide();
        it->second->deleteLater();
        it = contents_.erase(it);
    }
}

void NuvraDocumentStudioRibbon::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void NuvraDocumentStudioRibbon::retranslate() {
    const DocumentStudioLocalizations texts = DocumentStudioLocalizations::ribbon();
    setLayoutDirection(texts.textDirection());
    {
        const QSignalBlocker blocker(tabBar_);
        for (int i = 0; i < visibleTabs_.size() && i < tabBar_->count(); ++i)
            tabBar_->setTabText(i, texts.text(visibleTabs_[i].labelKey));
    }
    // An empty list means all contents. They are built anew instead of being retranslated in
    // place; the selected one follows at once in showSelected(), the rest when they are next
    // shown.
    dropContents({});
    showSelected();
}

QWidget* NuvraDocumentStudioRibbon::currentContent() const { return stack_->currentWidget(); }

QWidget* NuvraDocumentStudioRibbon::builtContent(const QString& id) const {
    // find() and not operator[], which would add a null entry. Null is also the answer after
    // dropContents(), and it is what makes showSelected() build the content.
    const auto found = contents_.find(id);
    return found == contents_.end() ? nullptr : found->second;
}

void NuvraDocumentStudioRibbon::syncTabs() {
    // The pointer clears itself when the controller is destroyed.
    if (!controller_) return;
    QList<RibbonTabDefinition> next = buildVisibleTabs(controller_->selection());
    // Qualified because this method hides the free function of the same name, which compares the
    // ids and decides the new index.
    const RibbonTabSync sync = documents::syncTabs(visibleTabs_, next, selectedIndex_);
    if (!sync.replaced) return;
    {
        // The strip's own notifications would take the rebuild for a person's choice.
        const QSignalBlocker blocker(tabBar_);
        // The tabs both lists share at the front stay: every tab the strip
        // lays out again costs a text shaping of each caption.
        int kept = 0;
        while (kept < visibleTabs_.size() && kept < next.size() && visibleTabs_[kept].id == next[kept].id) ++kept;
        while (tabBar_->count() > kept) tabBar_->removeTab(tabBar_->count() - 1);
        // Going from a table to an image keeps the six main tabs, removes the seventh and appends
        // one. The strip holds exactly `kept` tabs at this point, so appending puts each tab at
        // its index in `next`.
        for (qsizetype i = kept; i < next.size(); ++i) addTab(next[i]);
        tabBar_->setCurrentIndex(sync.selectedIndex);
    }
    // Replaced only now, since the comparison above needs the old list, but before showSelected(),
    // which reads both the list and the index.
    visibleTabs_ = std::move(next);
    selectedIndex_ = sync.selectedIndex;
    ++replacements_;
    showSelected();
}

void NuvraDocumentStudioRibbon::onTabChanged(int index) {
    // QTabBar reports -1 when no tab is current, and that must not become an index into
    // visibleTabs_.
    if (index < 0 || index == selectedIndex_) return;
    selectedIndex_ = index;
    showSelected();
}

void NuvraDocumentStudioRibbon::showSelected() {
    if (visibleTabs_.isEmpty()) return;
    const QString id = visibleTabs_[selectedIndex_].id;
    QWidget* content = builtContent(id);
    if (!content) {
        content = buildContent(id);
        content->setObjectName(QStringLiteral("ribbon-tab-") + id);
        // The map only refers to the widget; the stack becomes its parent in the next step and
        // owns it. The widget has to be in the stack before it can be made current.
        contents_[id] = content;
        stack_->addWidget(content);
    }
    stack_->setCurrentWidget(content);
    paintCaptions();
}

QWidget* NuvraDocumentStudioRibbon::buildContent(const QString& id) {
    DocumentStudioController& c = *controller_;
    if (id == QLatin1String("home")) return new RibbonTabHome(c, configuration_, dataActions_);
    if (id == QLatin1String("insert")) return new RibbonTabInsert(c);
    if (id == QLatin1String("layout")) return new RibbonTabLayout(c, configuration_);
    if (id == QLatin1String("review")) return new RibbonTabReview(c);
    if (id == QLatin1String("view")) return new RibbonTabView(c, configuration_);
    if (id == QLatin1String("contextual_chart")) return new RibbonTabContextualChart(c, dataActions_);
    if (id == QLatin1String("contextual_table")) return new RibbonTabContextualTable(c, dataActions_);
    if (id == QLatin1String("contextual_image")) return new RibbonTabContextualImage(c);
    // Serves "data" and also any id not named above, so a new tab without its own line here would
    // show the data tab's content.
    return new RibbonTabData(c, dataActions_);
}

void NuvraDocumentStudioRibbon::addTab(const RibbonTabDefinition& tab) {
    const QString caption = DocumentStudioLocalizations::ribbon().text(tab.labelKey);
    // A main tab gets no icon here, and its colour comes from paintCaptions() because it depends
    // on the selection.
    if (!tab.scope) {
        tabBar_->addTab(caption);
        return;
    }
    const int index = tabBar_->addTab(ribbonIconNamed(contextualTabGlyph(*tab.scope), 14, kContextualCaption), caption);
    tabBar_->setTabTextColor(index, kContextualCaption);
}

void NuvraDocumentStudioRibbon::paintCaptions() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Runs after every switch, as the tab just left must lose the primary colour and the new one
    // gain it.
    for (int i = 0; i < visibleTabs_.size(); ++i) {
        // Contextual captions stay amber, selected or not.
        if (!visibleTabs_[i].scope) tabBar_->setTabTextColor(i, i == selectedIndex_ ? theme.primary : theme.onSurface);
    }
}

}  // namespace nuvra::documents
