/*
 * Shows one card for each entity of the state in a grid and reports a tap on a card through
 * actions_.chooseEntity. The constructor lays out the heading and an empty scrolled grid; render
 * fills that grid and may be called as often as the state changes. A tap changes nothing here by
 * itself: the highlight moves when render next gets a state with another selectedEntityType. To
 * avoid needless rebuilding, render keeps a text of what it last drew in look_ and returns early
 * when the new one is equal.
 */
#include "platform/metadata/studio/presentation/forms_studio_bindings_tab.h"

#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/metadata/studio/model/forms_studio_labels.h"
#include "platform/metadata/studio/presentation/forms_studio_widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::metadata::studio {

namespace {

// A cell 2.2 times as wide as it is high that reports taps.
class BindingCard final : public QFrame {
public:
    // onTap may be empty; the release handler tests it before the call.
    BindingCard(std::function<void()> onTap, QWidget* parent) : QFrame(parent), onTap_(std::move(onTap)) {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setCursor(Qt::PointingHandCursor);
    }
    bool hasHeightForWidth() const override { return true; }
    // The result is cut to a whole number: a width of 300 gives 136.36, so 136.
    int heightForWidth(int width) const override { return int(width / 2.2); }

protected:
    // A tap counts on release, and only with the left button and the pointer still over the card,
    // so dragging off the card before letting go cancels it. The callback stays the last step
    // because it may lead to a new render that takes this very card out of the grid.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

QString tint(const QColor& color, double alpha) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
}

}  // namespace

FormsStudioBindingsTab::FormsStudioBindingsTab(FormsStudioActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    // The heading and the line below it take their language from this one reading; render reads
    // the direction again for the cards.
    const bool rtl = design::isRightToLeft(parent ? parent : this);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->addWidget(
        plainLabel(pick(rtl, QStringLiteral("إدارة ربط النماذج والصفات بكائنات المنصة (M2M Polymorphic Association)"),
                        QStringLiteral("Universal Entity & Scope Associations (M2M Polymorphic)")),
                   content, 16, 600));
    QLabel* line = plainLabel(
        pick(rtl, QStringLiteral("يمكن إنشاء النموذج ومكوناته بشكل مستقل ثم ربطه وتعيينه لأي كائن أو جهة في منظومة نوفرا."),
             QStringLiteral("Form components can be created independently and bound to any entity type or scope in "
                            "the Nuvra ecosystem.")),
        content, 13);
    line->setWordWrap(true);
    column->addWidget(line);
    column->addWidget(divider(content));
    auto* scroll = design::makeFlatScrollArea(content);
    auto* cells = new QWidget(scroll);
    // The grid belongs to the scrolled widget, which render reaches as grid_->parentWidget() to
    // give each card its parent.
    grid_ = new QGridLayout(cells);
    scroll->setWidget(cells);
    column->addWidget(scroll, 1);
    auto* outer = design::flushColumn(this);
    outer->addWidget(raisedCard(content, this, QStringLiteral("bindings_card")));
}

void FormsStudioBindingsTab::render(const FormsStudioState& state) {
    const bool rtl = design::isRightToLeft(this);
    // The direction is added as 0 or 1, so this text is not empty even without entities, and the
    // first call does not match the empty look_. Whatever else a card comes to show from the state
    // has to enter this text too, or a change to it would not be drawn.
    QString look = state.selectedEntityType + QString::number(rtl);
    for (const auto& entity : state.entities) look += QChar(0x1f) + QString::fromStdString(entity.toJson().dump());
    if (look == look_) return;
    look_ = look;
    // Gone from lookups at once; it may be inside its own tap.
    design::clearLayout(grid_, design::TakenWidgets::hiddenUnparentedThenDeletedLater);
    const design::ControlTheme theme = design::controlThemeFor(this);
    for (int i = 0; i < state.entities.size(); ++i) {
        const DynamicAttributeEntityTargetDTO& entity = state.entities[i];
        const bool selected = entity.code == state.selectedEntityType;
        // A copy, since the tap handler runs long after the state reference has gone.
        const QString code = entity.code;
        auto* card = new BindingCard(
            [this, code] {
                if (actions_.chooseEntity) actions_.chooseEntity(code);
            },
            grid_->parentWidget());
        card->setObjectName(QStringLiteral("binding_card"));
        card->setProperty("entityCode", code);
        card->setProperty("selected", selected);
        // The id in the selector keeps the border off the labels inside the card, because QLabel
        // is itself a QFrame and a bare QFrame rule would match it as well.
        card->setStyleSheet(selected
                                ? QStringLiteral("BindingCard, QFrame#binding_card { border: 2px solid %1; border-radius: 12px; "
                                                 "background: %2; }")
                                      .arg(theme.primary.name(), tint(theme.primaryContainer.value_or(theme.primary), 0.25))
                                : QStringLiteral("QFrame#binding_card { border: 1px solid %1; border-radius: 12px; }")
                                      .arg(theme.outlineVariant.name()));
        auto* layout = new QHBoxLayout(card);
        auto* icon = new design::IconView(card);
        icon->setObjectName(QStringLiteral("binding_card_icon"));
        icon->setIcon(entityIcon(code), 22, selected ? theme.onPrimary : theme.primary);
        icon->setDisc(selected ? theme.primary : theme.primaryContainer.value_or(theme.muted), 10);
        layout->addWidget(icon);
        auto* text = new QVBoxLayout;
        // An entity without a name in the current language is titled with its code, not with the
        // name in the other language.
        const QString& name = rtl ? entity.nameAr : entity.nameEn;
        QLabel* title = plainLabel(name.isEmpty() ? code : name, card, 14, 700);
        title->setObjectName(QStringLiteral("binding_card_name"));
        text->addWidget(title);
        text->addWidget(
            plainLabel(pick(rtl, QStringLiteral("الرمز"), QStringLiteral("Code")) + QStringLiteral(": ") + code, card, 12));
        layout->addLayout(text, 1);
        if (selected) {
            auto* check = new design::IconView(card);
            check->setObjectName(QStringLiteral("binding_card_check"));
            check->setIcon(QStringLiteral("check_circle_rounded"), 22, theme.primary);
            layout->addWidget(check);
        }
        // Three cards to a row, filled in entity order: index 4 lands in row 1, column 1.
        grid_->addWidget(card, i / 3, i % 3);
    }
}

}  // namespace nuvra::metadata::studio
