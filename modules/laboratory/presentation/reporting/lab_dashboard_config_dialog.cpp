/*
 * Lets a user reorder and hide dashboard cards and pick a palette, then saves the result for an
 * organization. Edits go to a working copy, config_, and each one ends in render(), which writes
 * the whole state back to the widgets and rebuilds the rows. Saving runs as a coroutine that sends
 * a snapshot of that copy, and success closes the dialog with the snapshot as its result. A failed
 * save leaves the dialog open with its edits and an error banner. Since rows are destroyed on each
 * render, their actions are queued instead of running inside the row's own event.
 */
#include "modules/laboratory/presentation/reporting/lab_dashboard_config_dialog.h"

#include "modules/laboratory/presentation/reporting/lab_report_error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace nuvra::lab {
namespace {

using namespace nuvra::design;

QString dialogText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

// Alpha runs from 0 to 255, so 26 is about a tenth and 77 about three tenths of full opacity.
QString rgba(const QColor& color, int alpha) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
}

// A palette row: the whole row selects its palette.
class PaletteRow final : public QFrame {
public:
    PaletteRow(std::function<void()> onTap, QWidget* parent) : QFrame(parent), onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The widget that took the press also gets the release, so the position is checked: dragging
    // off the row before letting go cancels the choice.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
    }

private:
    std::function<void()> onTap_;
};

// Row actions rebuild the rows, so they run after the event that asked.
std::function<void()> later(QObject* context, std::function<void()> action) {
    // The context is the receiver of the queued call, so Qt drops the call if the dialog is
    // destroyed before it runs.
    return [context, action] { QMetaObject::invokeMethod(context, action, Qt::QueuedConnection); };
}

QWidget* scrolled(QWidget* body, QWidget* parent) {
    auto* scroll = design::makeFlatScrollArea(parent);
    // The scroll area takes ownership of the body, which is why callers create it without a
    // parent.
    scroll->setWidget(body);
    return scroll;
}

}  // namespace

// Builds the lasting frame only: buttons start with empty parameters and both row lists start
// empty. render() comes last because it writes to all of these widgets and gives them their labels
// and actions.
LabDashboardConfigDialog::LabDashboardConfigDialog(std::shared_ptr<LabOrganizationDashboardConfigService> service,
                                                   LabDashboardConfig config, std::optional<QString> organizationId,
                                                   QWidget* parent)
    : QDialog(parent), service_(std::move(service)), config_(std::move(config)), organizationId_(std::move(organizationId)) {
    setObjectName(QStringLiteral("lab_dashboard_config_dialog"));
    setModal(true);
    setMaximumSize(620, 720);
    resize(560, 620);
    const ControlTheme theme = controlThemeFor(this);
    auto* column = new QVBoxLayout(this);

    auto* header = new QHBoxLayout();
    auto* tune = new IconView(this);
    tune->setIcon(QStringLiteral("tune"), 22, theme.primary);
    header->addWidget(tune);
    auto* title = design::plainText(new QLabel(dialogText(QStringLiteral("analytics_customize")), this));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    header->addWidget(title, 1);
    close_ = new NuvraIconButton({}, this);
    close_->setObjectName(QStringLiteral("config_close"));
    header->addWidget(close_);
    column->addLayout(header);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("config_tabs"));
    tabs_->addTab(dialogText(QStringLiteral("analytics_card_order")));
    tabs_->addTab(dialogText(QStringLiteral("analytics_palette")));
    column->addWidget(tabs_);

    banner_ = design::plainText(new QLabel(this), design::TextWrap::words);
    banner_->setObjectName(QStringLiteral("config_error_banner"));
    banner_->setStyleSheet(QStringLiteral("color:%1;background:%2;border:1px solid %3;border-radius:8px;padding:8px;"
                                          "font-size:13pt;")
                               .arg(theme.danger.name(), rgba(theme.danger, 26), rgba(theme.danger, 77)));
    column->addWidget(banner_);

    views_ = new QStackedWidget(this);
    auto* cards = new QWidget();
    cardRows_ = new QVBoxLayout(cards);
    auto* palettes = new QWidget();
    paletteRows_ = new QVBoxLayout(palettes);
    // Pages must be added in the same order as the tabs, because the tab index is passed straight
    // on as the page index.
    views_->addWidget(scrolled(cards, views_));
    views_->addWidget(scrolled(palettes, views_));
    column->addWidget(views_, 1);
    connect(tabs_, &QTabBar::currentChanged, views_, &QStackedWidget::setCurrentIndex);

    auto* footer = new QHBoxLayout();
    reset_ = new NuvraButton({}, this);
    reset_->setObjectName(QStringLiteral("config_reset"));
    footer->addWidget(reset_);
    footer->addStretch(1);
    cancel_ = new NuvraButton({}, this);
    cancel_->setObjectName(QStringLiteral("config_cancel"));
    footer->addWidget(cancel_);
    saveButton_ = new NuvraButton({}, this);
    saveButton_->setObjectName(QStringLiteral("config_save"));
    footer->addWidget(saveButton_);
    column->addLayout(footer);
    render();
}

// Opens the dialog and waits for it to finish. The result holds the configuration that was saved;
// closing or cancelling gives an empty optional, since only a successful save calls accept().
QCoro::Task<std::optional<LabDashboardConfig>> LabDashboardConfigDialog::show(
    QWidget* context, std::shared_ptr<LabOrganizationDashboardConfigService> service, LabDashboardConfig config,
    std::optional<QString> organizationId) {
    auto* dialog = new LabDashboardConfigDialog(std::move(service), std::move(config), std::move(organizationId), context);
    // Taken before the dialog goes away after it finishes.
    auto result = std::make_shared<std::optional<LabDashboardConfig>>();
    // The handler runs inside accept(), while the dialog still exists, and writes to shared
    // storage that the coroutine can read afterwards.
    connect(dialog, &QDialog::accepted, dialog, [dialog, result] { *result = dialog->savedConfig(); });
    co_await design::openDialog(dialog);
    co_return *result;
}

// Moves a card within the full order, hidden cards included, so a step past a hidden neighbour
// changes nothing on the dashboard. Indexes outside the list are ignored. Moving 0 to 1 in a, b, c
// gives b, a, c.
void LabDashboardConfigDialog::moveCard(int from, int to) {
    QStringList order = config_.cardOrder;
    if (from < 0 || from >= order.size() || to < 0 || to >= order.size()) return;
    order.move(from, to);
    config_ = config_.copyWith(order);
    render();
}

void LabDashboardConfigDialog::toggleVisibility(const QString& id, bool visible) {
    QMap<QString, bool> visibility = config_.cardVisibility;
    // Overwrites the entry for this id or adds one; the card keeps its place in the order, so
    // showing it again restores it there.
    visibility.insert(id, visible);
    config_ = config_.copyWith(std::nullopt, visibility);
    render();
}

void LabDashboardConfigDialog::selectPalette(const QString& id) {
    config_ = config_.copyWith(std::nullopt, std::nullopt, id);
    render();
}

void LabDashboardConfigDialog::resetDefaults() {
    // Replaces only the working copy, so the organization's stored configuration stays as it is
    // until the user saves.
    config_ = LabDashboardConfig::defaultConfig();
    render();
}

void LabDashboardConfigDialog::saveForOrganization() {
    // save() dereferences the id without a check of its own, so a missing or empty one must stop
    // here, with the reason in the banner.
    if (!organizationId_ || organizationId_->isEmpty()) {
        error_ = QStringLiteral("Organization ID is missing. Cannot save at organization level.");
        render();
        return;
    }
    tasks_.start(save(), QStringLiteral("lab dashboard configuration save"));
}

QCoro::Task<> LabDashboardConfigDialog::save() {
    // The dialog can be destroyed while the request is running; this pointer then turns null, and
    // no member may be touched after the await until it has been checked.
    QPointer<LabDashboardConfigDialog> self(this);
    saving_ = true;
    error_.reset();
    // Drawn before the request starts, so the old error disappears and the buttons lose their
    // actions while it runs.
    render();
    // The card and palette rows stay active during the request, so config_ may change meanwhile.
    // The copy keeps the result equal to what was sent.
    const LabDashboardConfig sent = config_;
    // A local share keeps the service alive until the request ends, even if the dialog and its own
    // share are gone.
    const auto service = service_;
    std::exception_ptr failure;
    try {
        co_await service->saveConfig(*organizationId_, sent);
    } catch (...) {
        // Kept for later instead of handled here, so that success and failure both pass the check
        // on self first.
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        error_ = labReportErrorText(failure);
        // Must be cleared before render(), which otherwise would leave the buttons without actions
        // and block another try.
        saving_ = false;
        render();
        co_return;
    }
    // Shown on the parent when there is one, because this dialog closes straight afterwards.
    NuvraSnackBar::show(parentWidget() != nullptr ? parentWidget() : this, NuvraSnackBarType::success,
                        dialogText(QStringLiteral("analytics_saved_org_success")));
    // Set before accept(), whose signal handler in show() reads it at once.
    saved_ = sent;
    accept();
}

// Brings the widgets in line with config_, error_ and saving_. Whatever changes one of these has
// to call it, as nothing else updates the view. The frame's widgets are reused, while card and
// palette rows are made anew.
void LabDashboardConfigDialog::render() {
    banner_->setVisible(error_.has_value());
    banner_->setText(error_.value_or(QString()));
    // During a save the wrapped buttons get an empty function, so none of them can start a second
    // request or dismiss the dialog.
    const auto idle = [this](std::function<void()> action) { return saving_ ? std::function<void()>() : action; };
    close_->setIconParams({QStringLiteral("close"), {}, idle([this] { reject(); })});
    NuvraButtonParams reset;
    reset.label = dialogText(QStringLiteral("analytics_reset_defaults"));
    reset.icon = QStringLiteral("refresh");
    reset.variant = NuvraButtonVariant::text;
    reset.onPressed = idle([this] { resetDefaults(); });
    reset_->setParams(reset);
    NuvraButtonParams cancel;
    // Takes Qt's own standard wording for Cancel from a temporary button box, so no translation
    // key is needed, and removes the mnemonic mark.
    cancel.label = QDialogButtonBox(QDialogButtonBox::Cancel).buttons().value(0)->text().remove(QLatin1Char('&'));
    cancel.variant = NuvraButtonVariant::outlined;
    cancel.onPressed = idle([this] { reject(); });
    cancel_->setParams(cancel);
    NuvraButtonParams save;
    save.label = dialogText(QStringLiteral("analytics_save_org"));
    save.icon = QStringLiteral("save");
    save.isLoading = saving_;
    save.onPressed = idle([this] { saveForOrganization(); });
    saveButton_->setParams(save);
    renderCards();
    renderPalettes();
}

// Rebuilds one row for each id in the order. Hidden cards are listed too, in the muted colour,
// since this is where they can be turned on again.
void LabDashboardConfigDialog::renderCards() {
    design::clearLayout(cardRows_);
    const ControlTheme theme = controlThemeFor(this);
    const QStringList& order = config_.cardOrder;
    for (int i = 0; i < order.size(); ++i) {
        // Copied, as the handlers run after this call, when config_ and its order may have been
        // replaced.
        const QString id = order[i];
        auto* row = new QWidget();
        row->setObjectName(QStringLiteral("config_card_") + id);
        auto* line = new QHBoxLayout(row);
        auto* icon = new IconView(row);
        icon->setIcon(LabDashboardCardIds::getIcon(id), 20, theme.primary);
        line->addWidget(icon);
        auto* title = design::plainText(new QLabel(dialogText(LabDashboardCardIds::getTitleKey(id)), row));
        title->setStyleSheet(
            QStringLiteral("font-weight:600;color:%1;").arg((config_.isVisible(id) ? theme.textPrimary : theme.muted).name()));
        line->addWidget(title, 1);
        const QString upTip = dialogText(QStringLiteral("analytics_move_up"));
        const QString downTip = dialogText(QStringLiteral("analytics_move_down"));
        // The first row gets no upward action and the last no downward one: with five cards, row 0
        // can only move down and row 4 only up.
        auto* up = new NuvraIconButton(
            {QStringLiteral("arrow_upward"), upTip, i > 0 ? later(this, [this, i] { moveCard(i, i - 1); }) : nullptr}, row);
        up->setObjectName(QStringLiteral("move_up"));
        auto* down = new NuvraIconButton({QStringLiteral("arrow_downward"), downTip,
                                          i + 1 < order.size() ? later(this, [this, i] { moveCard(i, i + 1); }) : nullptr},
                                         row);
        down->setObjectName(QStringLiteral("move_down"));
        auto* shown = new QCheckBox(row);
        shown->setObjectName(QStringLiteral("visible"));
        // The box has no text of its own, so assistive tools need the card's title as its name.
        shown->setAccessibleName(title->text());
        // Set before the signal is connected; the other way round, filling in a visible card would
        // count as a user's change and queue another rebuild, without end.
        shown->setChecked(config_.isVisible(id));
        connect(shown, &QCheckBox::toggled, this,
                [this, id](bool on) { later(this, [this, id, on] { toggleVisibility(id, on); })(); });
        line->addWidget(up);
        line->addWidget(down);
        line->addWidget(shown);
        cardRows_->addWidget(row);
    }
    // Takes up the spare height, so the rows stay together at the top.
    cardRows_->addStretch(1);
}

void LabDashboardConfigDialog::renderPalettes() {
    design::clearLayout(paletteRows_);
    const ControlTheme theme = controlThemeFor(this);
    for (const LabDashboardPalette& palette : LabDashboardPalette::all()) {
        const bool selected = palette.id == config_.paletteId;
        // The tap handler outlives this loop and therefore needs its own copy of the id.
        const QString id = palette.id;
        auto* row = new PaletteRow(later(this, [this, id] { selectPalette(id); }), nullptr);
        row->setObjectName(QStringLiteral("config_palette_") + id);
        row->setProperty("selected", selected);
        // The rule is bound to the row's object name, so the labels inside do not inherit its
        // border. It must match the name set above.
        row->setStyleSheet(
            selected
                ? QStringLiteral("#config_palette_%1{border:2px solid %2;background:%3;border-radius:10px;}")
                      .arg(id, theme.primary.name(), rgba(theme.primary, 20))
                : QStringLiteral("#config_palette_%1{border:1px solid %2;border-radius:10px;}").arg(id, theme.border.name()));
        auto* column = new QVBoxLayout(row);
        auto* top = new QHBoxLayout();
        auto* mark = new IconView(row);
        mark->setIcon(selected ? QStringLiteral("radio_button_checked") : QStringLiteral("radio_button_unchecked"), 20,
                      selected ? theme.primary : theme.muted);
        top->addWidget(mark);
        auto* name = design::plainText(new QLabel(dialogText(palette.nameKey), row));
        name->setStyleSheet(QStringLiteral("font-weight:700;%1")
                                .arg(selected ? QStringLiteral("color:%1;").arg(theme.primary.name()) : QString()));
        top->addWidget(name);
        // The badge follows this fixed id and not defaultConfig(), so choosing another default
        // palette means changing it here as well.
        if (id == QLatin1String("high_contrast")) {
            auto* badge = new QLabel(QStringLiteral("DEFAULT"), row);
            badge->setStyleSheet(
                QStringLiteral("font-size:9pt;padding:1px 6px;border-radius:6px;background:%1;").arg(rgba(theme.primary, 30)));
            top->addWidget(badge);
        }
        top->addStretch(1);
        column->addLayout(top);
        auto* swatches = design::paddedRow(nullptr, QMargins(28, 0, 0, 0));
        for (const QColor& color : palette.chartColors) {
            auto* swatch = new QLabel(row);
            // A radius of half the side turns the 26-pixel square into a circle.
            swatch->setFixedSize(26, 26);
            swatch->setStyleSheet(QStringLiteral("background:%1;border:2px solid white;border-radius:13px;").arg(color.name()));
            swatches->addWidget(swatch);
        }
        swatches->addStretch(1);
        column->addLayout(swatches);
        paletteRows_->addWidget(row);
    }
    paletteRows_->addStretch(1);
}

}  // namespace nuvra::lab
