/*
 * Builds the View tab, whose buttons each carry a ready command, unlike actions that first need a
 * dialog. The zoom dropdown is the exception: it makes its command from the chosen level at the
 * time of the choice and then returns to 100%. All of the items are marked as non-mutating, so
 * they stay usable in a read-only document.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_view.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_dropdown.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/ribbon_action_resolver.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/runtime/studio_commands.h"

#include <cmath>

namespace nuvra::documents {
namespace {

using Cap = StudioCapability;
using Icon = RibbonIcon;
using Size = RibbonIconButton::Size;

// The final false marks the item as not editing the document.
RibbonActionItem viewItem(const char* key, Cap capability, Icon icon, StudioSemanticCommand command) {
    return ribbonItem(key, capability, icon, std::move(command), false);
}

// Turns a factor into a percentage and drops any fraction: 1.5 gives "150%", and 0.755 gives
// "75%".
QString zoomLevelLabel(const double& level) {
    return QString::number(static_cast<qint64>(std::trunc(level * 100))) + QLatin1Char('%');
}

}  // namespace

RibbonTabView::RibbonTabView(DocumentStudioController& controller, DocumentStudioConfiguration configuration, QWidget* parent)
    : QScrollArea(parent), controller_(&controller), configuration_(std::move(configuration)) {
    // Captures the controller by reference, which works because the helper is called only inside
    // this constructor.
    const auto button = [&controller](const char* key, Cap capability, Icon icon, StudioSemanticCommand command,
                                      Size size = Size::large) {
        return new RibbonIconButton(controller, viewItem(key, capability, icon, std::move(command)), size);
    };
    // Pairs each configured level with its label. The handlers below capture it by value, since
    // they run long after the constructor has returned.
    const RibbonChoices<double> levels{{configuration_.zoomLevels.begin(), configuration_.zoomLevels.end()}, zoomLevelLabel};
    auto* zoom = new RibbonDropdown(68, [this, levels](int index) {
        // Rejects an index outside the list, such as the -1 a combo box uses for no selection,
        // before it is used to read a level.
        if (!controller_ || index < 0 || index >= int(levels.items.size())) return;
        // The item is built anew for each choice, because the command holds the level: index 4 of
        // the default list sends 1.5.
        choices_.start(RibbonActionExecutor::execute(*controller_, viewItem("grp_zoom", Cap::viewZoom, Icon::zoomIn,
                                                                            StudioViewCommands::zoomScale(levels.items[index]))),
                       QStringLiteral("ribbon zoom level"));
    });
    zoom->setObjectName(QStringLiteral("ribbon-zoom-level"));
    // Starts on the entry for factor 1.0, which is index 2 in the default list.
    zoom->present(levels.labels(), levels.indexOf(1.0), QString(), true);
    // A choice leaves it reading 100% again: it does not follow the canvas.
    connect(zoom, &QComboBox::activated, zoom,
            [zoom, levels] { zoom->present(levels.labels(), levels.indexOf(1.0), QString(), true); });
    // The groups appear in the order listed. In the zoom group the three small buttons form a row,
    // with the dropdown in the same column beneath it.
    ribbonTabRow(
        this,
        {new RibbonGroup(ribbonText("grp_views"), {button("act_view_paged", Cap::viewPageMode, Icon::viewPaged,
                                                          StudioViewCommands::pageMode(QStringLiteral("paging"))),
                                                   button("act_view_continuous", Cap::viewPageMode, Icon::viewContinuous,
                                                          StudioViewCommands::pageMode(QStringLiteral("continuity")))}),
         new RibbonGroup(ribbonText("grp_show_hide"),
                         {button("act_ruler", Cap::viewRuler, Icon::ruler, StudioViewCommands::ruler),
                          button("act_outline", Cap::viewOutline, Icon::outline, StudioViewCommands::outline),
                          button("act_catalog", Cap::viewCatalog, Icon::catalog, StudioViewCommands::catalog)}),
         new RibbonGroup(
             ribbonText("grp_zoom"),
             {ribbonColumn(
                 {ribbonRow({button("act_zoom_in", Cap::viewZoom, Icon::zoomIn, StudioViewCommands::zoomIn, Size::small),
                             button("act_zoom_out", Cap::viewZoom, Icon::zoomOut, StudioViewCommands::zoomOut, Size::small),
                             button("act_zoom_100", Cap::viewZoom, Icon::zoomReset, StudioViewCommands::zoomReset, Size::small)}),
                  zoom})})});
}

}  // namespace nuvra::documents
