#pragma once

#include "nuvra_documents/src/ribbon/document_studio_configuration.h"
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "nuvra_documents/src/ribbon/frame/ribbon_tab_model.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <map>

class QStackedWidget;

namespace nuvra::documents {

// The ribbon's tab strip. Its captions are measured once per caption and
// state: the strip lays its tabs out again on every change, and shaping the
// Arabic captions each time would dominate a selection change.
class RibbonTabStrip final : public QTabBar {
    Q_OBJECT
public:
    static constexpr int kCaptionPixelSize = 12;

    explicit RibbonTabStrip(QWidget* parent = nullptr);

    // The font a caption is drawn in, bold when its tab is selected.
    QFont captionFont(bool selected) const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void changeEvent(QEvent* event) override;

private:
    QString sizeKey(int index) const;

    mutable std::map<QString, QSize> sizes_;
    mutable std::map<QString, QSize> minimumSizes_;
};

// The command bar above the canvas: a tab strip over the selected tab's
// content, six main tabs and the contextual ones the selection calls for.
// A tab's content is built the first time it is shown and then kept; its
// controls follow the controller themselves. The strip is replaced only when
// the tab ids change. Captions and contents follow the interface language.
class NuvraDocumentStudioRibbon final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 132;
    static constexpr int kStripHeight = 28;

    NuvraDocumentStudioRibbon(DocumentStudioController& controller, DocumentStudioConfiguration configuration,
                              DocumentStudioDataActions dataActions, QWidget* headerActions = nullptr, QWidget* parent = nullptr);

    // New host actions; the tabs built over the old ones are built again.
    void setDataActions(DocumentStudioDataActions dataActions);

    QTabBar* tabBar() const { return tabBar_; }
    const QList<RibbonTabDefinition>& visibleTabs() const { return visibleTabs_; }
    int selectedIndex() const { return selectedIndex_; }
    // The content of the selected tab.
    QWidget* currentContent() const;
    // The content built so far for a tab id; null while it was never shown.
    QWidget* builtContent(const QString& id) const;
    // How many times the strip's tabs were replaced.
    int replacements() const { return replacements_; }

private:
    void syncTabs();
    void onTabChanged(int index);
    void showSelected();
    QWidget* buildContent(const QString& id);
    void addTab(const RibbonTabDefinition& tab);
    void paintCaptions();
    // Drops the built contents of these tabs (all when empty); they are built again when shown.
    void dropContents(const QStringList& ids);
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    QPointer<DocumentStudioController> controller_;
    DocumentStudioConfiguration configuration_;
    DocumentStudioDataActions dataActions_;
    RibbonTabStrip* tabBar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QList<RibbonTabDefinition> visibleTabs_;
    int selectedIndex_ = 0;
    int replacements_ = 0;
    std::map<QString, QWidget*> contents_;
};

// The glyph of a contextual tab's caption.
QString contextualTabGlyph(ContextualScope scope);

}  // namespace nuvra::documents
