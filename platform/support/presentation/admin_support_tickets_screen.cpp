/*
 * Runs the ticket desk for superusers: it lists tickets by search text and filters, shows the
 * chosen one in a side panel, and changes, annotates or deletes it through the service. Widget
 * handlers call plain methods, which start coroutines; those that write to the desk hold a guarded
 * pointer to it and check it after waiting. Results go into shared state (list model, selection,
 * filters, error), and the render methods draw from that state. One counter for loads and one for
 * recordings let a newer request disown an older one. Nothing but the refusal page is built until
 * the identity gate has passed.
 */
#include "platform/support/presentation/admin_support_tickets_screen.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/ui/desktop_external_opener.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/http_exception.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/support/presentation/admin_desk_rules.h"
#include "platform/support/presentation/admin_desk_texts.h"
#include "platform/support/presentation/admin_desk_widgets.h"
#include "platform/support/presentation/support_image_lightbox.h"
#include "platform/support/presentation/support_screen_canvas.h"
#include "platform/support/presentation/support_ticket_card_delegate.h"
#include "platform/support/presentation/support_ticket_detail_panel.h"
#include "platform/support/presentation/support_ticket_list_model.h"
#include "platform/tasks/voice/task_voice_media.h"

#include <QAction>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// These values are page indexes of content_, so their order must match the order in which
// buildDesk adds the pages: loading, error, empty, list. A page inserted in one place alone would
// make renderContent show the wrong one.
enum DeskContentPage { kDeskLoadingPage, kDeskErrorPage, kDeskEmptyPage, kDeskListPage };

// The desk is a page over the shell: its app bar leads with the back control
// that closes the page, as every other page's does.
QWidget* deskAppBar(QWidget* parent, const QString& title, QWidget* action) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("support_desk_app_bar"));
    auto* row = design::paddedRow(bar, QMargins(8, 10, 12, 10), 10);
    auto* back = new design::GlyphButton({.icon = QStringLiteral("arrow_back"),
                                          .iconSize = 22,
                                          .color = theme.onSurface,
                                          .tooltip = deskText(u"back"),
                                          .onPressed =
                                              [bar] {
                                                  // The hook is read at the press and not when the bar
                                                  // is built, so one installed later still counts.
                                                  // Without a hook the press does nothing.
                                                  if (const auto& goBack = design::designServices().goBack) goBack(bar);
                                              }},
                                         bar);
    back->setObjectName(QStringLiteral("btn_support_desk_app_back"));
    row->addWidget(back);
    auto* icon = new design::IconView(bar);
    icon->setIcon(QStringLiteral("admin_panel_settings"), 22, theme.primary);
    QColor tint = theme.primary;
    tint.setAlpha(30);
    icon->setDisc(tint, 6);
    row->addWidget(icon);
    QLabel* label = admin_desk::heading(bar, title, 18);
    label->setObjectName(QStringLiteral("support_desk_title"));
    row->addWidget(label, 1);
    // The refusal page passes no action. The title's stretch of 1 takes the free width, which puts
    // an action at the far end of the row.
    if (action) row->addWidget(action);
    return bar;
}

// The application's one player, stopped from a frame of its own, so the
// desk may go away meanwhile.
QCoro::Task<> stopDeskPlayback() {
    TaskVoiceMedia voice;
    co_await voice.stopPlayback();
}

QFrame* deskLine(QWidget* parent, QFrame::Shape shape) {
    auto* made = new QFrame(parent);
    made->setFrameShape(shape);
    made->setFrameShadow(QFrame::Plain);
    return made;
}

}  // namespace

QCoro::Task<> AdminSupportTicketsScreen::open(QWidget* context) {
    auto pushing = PlatformRoutingService::pushPage(context, new AdminSupportTicketsScreen());
    co_await std::move(pushing);
}

AdminSupportTicketsScreen::AdminSupportTicketsScreen(AdminSupportTicketsScreenParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("admin_support_tickets_screen"));
    setLayoutDirection(Qt::RightToLeft);
    // Pictures named by ticket data go without the session's credentials, also
    // to the API origin: their signed addresses need none.
    if (!params_.images) params_.images = std::make_shared<design::NetworkImageLoader>(QUrl(), std::function<QString()>());
    if (!params_.opener) params_.opener = std::make_shared<DesktopExternalOpener>();
    // Shared, because the coroutines take their own hold on it: a request still running when the
    // desk closes keeps the service alive until it ends.
    service_ = std::make_shared<SupportTicketService>(params_.makeService ? params_.makeService()
                                                                          : SupportTicketService(PlatformApiClient()));
    auto* root = supportCanvasColumn(this);
    pages_ = new QStackedWidget(this);
    root->addWidget(pages_);
    // The refusal page has to exist before the first applyGate, which may show it at once. The
    // connection has the desk as its context object, so it ends with the desk.
    buildRefusal();
    connect(&PlatformIdentityRuntime::instance().currentContextNotifier, &NotifierSignal::changed, this, [this] { applyGate(); });
    applyGate();
}

// The stopping coroutine holds nothing of the desk, so destruction does not wait for it. Other
// coroutines still waiting find their guarded pointer null and write nothing.
AdminSupportTicketsScreen::~AdminSupportTicketsScreen() {
    // Only a recording this desk plays; another screen's goes on.
    if (currentRecording_) fireAndForget(stopDeskPlayback(), QStringLiteral("support desk voice"));
}

bool AdminSupportTicketsScreen::showsRefusal() const { return pages_->currentWidget() == refusal_; }

const std::vector<SupportTicketDTO>& AdminSupportTicketsScreen::tickets() const {
    // The model is made together with the desk, so before the gate has passed there is none to
    // ask. The static empty list gives the returned reference something lasting to refer to.
    static const std::vector<SupportTicketDTO> none;
    return model_ ? model_->tickets() : none;
}

// The gate is asked again whenever the context changes; the first load
// waits until it passes.
void AdminSupportTicketsScreen::applyGate() {
    // A gate that closes later merely puts the refusal in front. The built desk stays with its
    // tickets and selection, and when the gate opens again they are shown as they were, without a
    // new load.
    if (!admin_desk::gateOpens(PlatformIdentityRuntime::instance().currentContext())) {
        pages_->setCurrentWidget(refusal_);
        return;
    }
    if (!desk_) buildDesk();
    pages_->setCurrentWidget(desk_);
    if (!loadedOnce_) {
        // Set before the load starts, so further context changes do not start another one. It
        // stays set even if this load fails; the retry and refresh buttons start the next.
        loadedOnce_ = true;
        loadData();
    }
}

void AdminSupportTicketsScreen::buildRefusal() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    refusal_ = new QWidget(pages_);
    refusal_->setObjectName(QStringLiteral("support_desk_refusal"));
    auto* column = design::flushColumn(refusal_);
    column->addWidget(deskAppBar(refusal_, deskText(u"refusalTitle"), nullptr));
    column->addStretch(1);
    auto* icon = new design::IconView(refusal_);
    icon->setIcon(QStringLiteral("gpp_bad"), 80, theme.error);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel* lineOne = admin_desk::heading(refusal_, deskText(u"refusalLine"), 16);
    lineOne->setAlignment(Qt::AlignCenter);
    column->addWidget(lineOne);
    QLabel* lineTwo = admin_desk::plainLabel(refusal_, {}, deskText(u"refusalDetail"));
    lineTwo->setAlignment(Qt::AlignCenter);
    column->addWidget(lineTwo);
    auto* back = new design::NuvraButton({.label = deskText(u"backHome"),
                                          .onPressed =
                                              [this] {
                                                  if (const auto& goBack = design::designServices().goBack) goBack(this);
                                              }},
                                         refusal_);
    back->setObjectName(QStringLiteral("btn_support_desk_back"));
    column->addSpacing(12);
    column->addWidget(back, 0, Qt::AlignHCenter);
    column->addStretch(2);
    pages_->addWidget(refusal_);
}

// Runs once, when the gate first passes. The two render calls at the end read the chips, the
// content stack and the model, so they must stay after the code that makes these.
void AdminSupportTicketsScreen::buildDesk() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    desk_ = new QWidget(pages_);
    desk_->setObjectName(QStringLiteral("support_desk"));
    auto* column = design::flushColumn(desk_, 0);
    auto* refresh = new design::GlyphButton({.icon = QStringLiteral("refresh"),
                                             .iconSize = 22,
                                             .color = theme.onSurface,
                                             .tooltip = deskText(u"refresh"),
                                             .onPressed = [this] { loadData(); }},
                                            desk_);
    refresh->setObjectName(QStringLiteral("btn_support_desk_refresh"));
    column->addWidget(deskAppBar(desk_, deskText(u"title"), refresh));
    column->addWidget(deskLine(desk_, QFrame::HLine));

    auto* panes = new QHBoxLayout;
    panes->setSpacing(0);
    auto* listPane = new QWidget(desk_);
    listPane->setObjectName(QStringLiteral("support_list_pane"));
    auto* listColumn = design::paddedColumn(listPane, QMargins(16, 12, 16, 0), 10);

    // Stats bar: wraps onto further lines when the pane is narrow.
    auto* stats = new QWidget(listPane);
    stats->setObjectName(QStringLiteral("support_stats_bar"));
    auto* flow = new design::FlowLayout(stats, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    // Empty stats are enough here, because this loop takes just the key, text and color of each
    // pill. renderStats later matches counts to labels by position, so statPills has to return the
    // same pills in the same order whatever stats it is given.
    for (const admin_desk::StatPill& pill : admin_desk::statPills({})) {
        auto* box = new QFrame(stats);
        box->setObjectName(QStringLiteral("support_stat_") + pill.key);
        QColor fill = pill.color;
        fill.setAlpha(22);
        QColor outline = pill.color;
        outline.setAlpha(70);
        // The rule is tied to the box's object name, so the border and fill do not spread to the
        // two labels inside it. The name must therefore be set before the style is put together.
        box->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 14px; }")
                               .arg(box->objectName(), fill.name(QColor::HexArgb), outline.name(QColor::HexArgb)));
        auto* row = design::paddedRow(box, QMargins(12, 4, 6, 4), 8);
        QLabel* name = admin_desk::plainLabel(box, {}, pill.text, false);
        name->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(pill.color.name()));
        QLabel* count = admin_desk::plainLabel(box, QStringLiteral("support_stat_count"), QStringLiteral("0"), false);
        count->setAlignment(Qt::AlignCenter);
        count->setMinimumWidth(22);
        count->setStyleSheet(
            QStringLiteral("color: white; background: %1; border-radius: 9px; padding: 1px 6px;").arg(pill.color.name()));
        row->addWidget(name);
        row->addWidget(count);
        flow->addWidget(box);
        pillCounts_.emplace_back(pill.key, count);
    }
    listColumn->addWidget(stats);
    listColumn->addWidget(buildFilterToolbar(listPane));
    listColumn->addWidget(deskLine(listPane, QFrame::HLine));

    content_ = new QStackedWidget(listPane);
    content_->setObjectName(QStringLiteral("support_content"));
    auto* loadingPage = new QWidget(content_);
    auto* loadingColumn = new QVBoxLayout(loadingPage);
    auto* spinner = new design::NuvraSpinner(32, loadingPage);
    spinner->setObjectName(QStringLiteral("support_loading"));
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    content_->addWidget(loadingPage);

    auto* errorPage = new QWidget(content_);
    auto* errorColumn = new QVBoxLayout(errorPage);
    errorColumn->addStretch(1);
    errorText_ = admin_desk::plainLabel(errorPage, QStringLiteral("support_load_error"));
    errorText_->setAlignment(Qt::AlignCenter);
    QPalette red = errorText_->palette();
    red.setColor(QPalette::WindowText, theme.error);
    errorText_->setPalette(red);
    errorColumn->addWidget(errorText_);
    auto* retry = new design::NuvraButton({.label = deskText(u"retry"), .onPressed = [this] { loadData(); }}, errorPage);
    retry->setObjectName(QStringLiteral("btn_support_retry"));
    errorColumn->addWidget(retry, 0, Qt::AlignHCenter);
    errorColumn->addStretch(1);
    content_->addWidget(errorPage);

    auto* empty = new design::NuvraEmptyState({.title = deskText(u"noTickets"), .icon = QStringLiteral("inbox")}, content_);
    empty->setObjectName(QStringLiteral("support_empty"));
    content_->addWidget(empty);

    // Made here and not in the constructor, so other methods may use model_ only once the desk is
    // built.
    model_ = new SupportTicketListModel(this);
    list_ = new QListView(content_);
    list_->setObjectName(QStringLiteral("support_ticket_list"));
    list_->setModel(model_);
    list_->setItemDelegate(new SupportTicketCardDelegate(list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setResizeMode(QListView::Adjust);
    // The view's own selection is off because the chosen ticket is kept in selected_, and
    // renderPanel passes its id to the model. Two records of the choice could drift apart.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    // Lets the view take one item's size for all of them, so the delegate must give every card the
    // same height. A card that grew with its text would be laid out wrongly.
    list_->setUniformItemSizes(true);
    // Without tracking, the view hears of mouse moves only while a button is held down.
    list_->setMouseTracking(true);
    list_->viewport()->setAutoFillBackground(false);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { tapTicket(index.row()); });
    content_->addWidget(list_);
    listColumn->addWidget(content_, 1);
    panes->addWidget(listPane, 6);

    panelPane_ = new QWidget(desk_);
    panelPane_->setObjectName(QStringLiteral("support_detail_pane"));
    auto* panelRow = design::flushRow(panelPane_, 0);
    panelRow->addWidget(deskLine(panelPane_, QFrame::VLine));
    // The panel hands back what was picked or typed but no ticket id. The methods behind these
    // actions take the ticket from selected_, so that must be the ticket the panel shows.
    SupportTicketDetailPanel::Actions actions;
    actions.remove = [this] { deleteSelectedTicket(); };
    actions.close = [this] { closeDetail(); };
    actions.changeStatus = [this](SupportTicketStatus status) { updateTicketStatus(status); };
    actions.saveNotes = [this](QString notes) { saveAdminNotes(std::move(notes)); };
    actions.showImage = [this](QString address, QString name) { showImageLightbox(address, name); };
    actions.openExternally = [this](QString address) {
        fireAndForget(openingExternally(std::move(address)), QStringLiteral("support desk open"));
    };
    actions.toggleRecording = [this](SupportTicketAttachmentDTO attachment) { toggleAudioPlayback(attachment); };
    panel_ = new SupportTicketDetailPanel(params_.images, std::move(actions), panelPane_);
    panelRow->addWidget(panel_, 1);
    panelPane_->hide();
    // The list and the panel share the width 6 to 5: of 1100 pixels, about 600 and 500. While the
    // panel is hidden the list has the whole width.
    panes->addWidget(panelPane_, 5);
    column->addLayout(panes, 1);
    pages_->addWidget(desk_);
    renderChips();
    renderContent();
}

QWidget* AdminSupportTicketsScreen::buildFilterToolbar(QWidget* parent) {
    auto* toolbar = new QWidget(parent);
    toolbar->setObjectName(QStringLiteral("support_filter_toolbar"));
    auto* column = design::flushColumn(toolbar, 8);
    auto* searchRow = new QHBoxLayout;
    search_ = new design::NuvraTextField({.hint = deskText(u"searchHint"),
                                          .prefixIcon = QStringLiteral("search"),
                                          // After the press: emptying the field takes the button away.
                                          .onSuffixTap =
                                              [this] {
                                                  // The desk is the timer's context object, so nothing
                                                  // runs if it closes first. Clearing the text also
                                                  // fires textChanged, which removes the button;
                                                  // loadData then reads the empty field.
                                                  QTimer::singleShot(0, this, [this] {
                                                      search_->lineEdit()->clear();
                                                      loadData();
                                                  });
                                              },
                                          .onSubmitted = [this](const QString&) { loadData(); }},
                                         toolbar);
    search_->setObjectName(QStringLiteral("support_search"));
    // The clear button is there only while the field holds text.
    connect(search_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& typed) {
        const QString wanted = typed.isEmpty() ? QString() : QStringLiteral("clear");
        // Parameters are set just when the button must come or go. Typing "ab" sets them at "a"
        // and returns here at "b".
        if (search_->params().suffixIcon == wanted) return;
        // Starts from the current parameters, so the hint, the icon and both handlers survive the
        // change.
        design::NuvraTextFieldParams params = search_->params();
        params.suffixIcon = wanted;
        search_->setParams(std::move(params));
    });
    searchRow->addWidget(search_, 1);
    auto* searchButton = new design::NuvraButton(
        {.label = deskText(u"search"), .onPressed = [this] { loadData(); }, .variant = design::NuvraButtonVariant::secondary},
        toolbar);
    searchButton->setObjectName(QStringLiteral("btn_support_search"));
    searchRow->addWidget(searchButton, 0, Qt::AlignBottom);
    column->addLayout(searchRow);

    auto* scroller = design::makeFlatScrollArea(toolbar, QStringLiteral("support_filter_chips"));
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* chips = new QWidget(scroller);
    auto* row = design::paddedRow(chips, QMargins(0, 2, 0, 2), 6);
    const auto chip = [&](const QString& name, const QString& label) {
        auto* made = new design::NuvraChip(label, design::NuvraChipKind::choice, chips);
        made->setObjectName(name);
        row->addWidget(made);
        return made;
    };
    row->addWidget(admin_desk::heading(chips, deskText(u"statusLabel"), 13));
    auto* allStatuses = chip(QStringLiteral("support_chip_status_all"), deskText(u"all"));
    connect(allStatuses, &QAbstractButton::clicked, this, [this] { chooseStatusFilter(std::nullopt); });
    // The "all" chip is stored with an empty value, which equals an unset filter. renderChips can
    // therefore treat it like any other chip.
    statusChips_.emplace_back(std::nullopt, allStatuses);
    for (SupportTicketStatus status : kSupportTicketStatuses) {
        auto* made = chip(QStringLiteral("support_chip_status_") + wireCode(status), arabicLabel(status));
        // The status is captured by value, because the loop variable is gone by the time the chip
        // is clicked.
        connect(made, &QAbstractButton::clicked, this, [this, status] { chooseStatusFilter(status); });
        statusChips_.emplace_back(status, made);
    }
    row->addSpacing(16);
    row->addWidget(admin_desk::heading(chips, deskText(u"typeLabel"), 13));
    auto* allTypes = chip(QStringLiteral("support_chip_type_all"), deskText(u"all"));
    connect(allTypes, &QAbstractButton::clicked, this, [this] { chooseTypeFilter(std::nullopt); });
    typeChips_.emplace_back(std::nullopt, allTypes);
    for (SupportTicketType type : kSupportTicketTypes) {
        auto* made = chip(QStringLiteral("support_chip_type_") + wireCode(type), emoji(type) + u' ' + arabicLabel(type));
        connect(made, &QAbstractButton::clicked, this, [this, type] { chooseTypeFilter(type); });
        typeChips_.emplace_back(type, made);
    }
    row->addStretch(1);
    scroller->setWidget(chips);
    // The height is fixed from the chips' own hint plus 14 pixels. Vertical scrolling is off, so
    // chips taller than this would be cut.
    scroller->setFixedHeight(chips->sizeHint().height() + 14);
    column->addWidget(scroller);
    return toolbar;
}

// --- Loading ---

void AdminSupportTicketsScreen::loadData() {
    // The search field and the content stack exist only with the desk, and the lines below use
    // them.
    if (!desk_) return;
    loading_ = true;
    // Dropping the old error now keeps the failure of an earlier load from being shown for this
    // one.
    error_.reset();
    renderContent();
    // Gives this load its number. If a search starts load 5 while load 4 is still running, load 4
    // finds 5 in loadGeneration_ when it ends and leaves the desk alone, even if it ends last.
    const quint64 generation = ++loadGeneration_;
    std::optional<QString> status;
    if (statusFilter_) status = wireCode(*statusFilter_);
    std::optional<QString> type;
    if (typeFilter_) type = wireCode(*typeFilter_);
    // The search text and filters are passed by value as they are now, so typing during the load
    // does not change what was asked for.
    fireAndForget(loading(generation, search_->text(), status, type), QStringLiteral("support desk load"));
}

QCoro::Task<> AdminSupportTicketsScreen::loading(quint64 generation, QString search, std::optional<QString> status,
                                                 std::optional<QString> type) {
    QPointer<AdminSupportTicketsScreen> self(this);
    const std::shared_ptr<SupportTicketService> service = service_;
    // QCoro tasks start when they are called, so the listing and the counting run side by side;
    // the waits below just collect their results.
    auto listing = service->getAdminTickets(std::move(search), std::move(status), std::move(type));
    auto counting = service->getAdminStats();
    std::optional<std::vector<SupportTicketDTO>> tickets;
    std::optional<QString> failure;
    try {
        tickets = co_await std::move(listing);
    } catch (...) {
        // The failure is kept as text and dealt with further down, because the counting still has
        // to be awaited and C++ does not allow co_await inside a catch block.
        failure = errorText(std::current_exception());
    }
    QMap<QString, qint64> stats = co_await std::move(counting);
    // An overtaken load, or one that ends after the desk closed, writes nothing.
    if (!self || generation != loadGeneration_) co_return;
    // Reached by the newest load alone. While an older one ends, loading_ stays true and the
    // loading page stays up.
    loading_ = false;
    if (failure) {
        // A failed load leaves the model and the counts as they were. The error page covers the
        // old list, and the next load that succeeds replaces it.
        error_ = deskText(u"loadFailed") + *failure;
    } else {
        // The selection is not touched here, so an open panel keeps its ticket even when the new
        // filter no longer lists it.
        model_->setTickets(std::move(*tickets));
        stats_ = std::move(stats);
    }
    renderStats();
    renderContent();
}

void AdminSupportTicketsScreen::chooseStatusFilter(std::optional<SupportTicketStatus> status) {
    // The filter is stored first, because both the chips and the load read it from here. Choosing
    // the "all" chip passes no value, and loadData then sends no status.
    statusFilter_ = status;
    renderChips();
    loadData();
}

void AdminSupportTicketsScreen::chooseTypeFilter(std::optional<SupportTicketType> type) {
    typeFilter_ = type;
    renderChips();
    loadData();
}

// --- Drawing ---

void AdminSupportTicketsScreen::renderStats() {
    const std::vector<admin_desk::StatPill> pills = admin_desk::statPills(stats_);
    // Labels and pills are paired by position, and the loop stops at the shorter of the two lists.
    for (std::size_t i = 0; i < pills.size() && i < pillCounts_.size(); ++i)
        pillCounts_[i].second->setText(QString::number(pills[i].count));
}

void AdminSupportTicketsScreen::renderChips() {
    // Optionals compare by presence and then by value: with no filter set just the "all" chip
    // matches, and with a status set just the chip of that status does.
    for (const auto& [value, chip] : statusChips_) chip->setSelected(value == statusFilter_);
    for (const auto& [value, chip] : typeChips_) chip->setSelected(value == typeFilter_);
}

void AdminSupportTicketsScreen::renderContent() {
    // Before the desk is built there is nothing to draw on.
    if (!content_) return;
    // The order of these checks decides what wins. Loading hides an earlier error, and an error is
    // tested before the row count, so a failed first load shows its message and not the page for
    // no tickets.
    if (loading_) {
        content_->setCurrentIndex(kDeskLoadingPage);
    } else if (error_) {
        errorText_->setText(*error_);
        content_->setCurrentIndex(kDeskErrorPage);
    } else if (model_->rowCount() == 0) {
        content_->setCurrentIndex(kDeskEmptyPage);
    } else {
        content_->setCurrentIndex(kDeskListPage);
    }
}

// Draws the selection in three places: the mark in the list, the pane's visibility and the panel's
// content. refillNotes is true for a newly chosen ticket or for notes just saved, and false where
// the ticket on show is merely redrawn.
void AdminSupportTicketsScreen::renderPanel(bool refillNotes) {
    // With nothing selected the model gets an empty id, which replaces the id marked before.
    model_->setSelectedId(selected_ ? selected_->id : QString());
    panelPane_->setVisible(selected_.has_value());
    if (selected_) panel_->showTicket(*selected_, refillNotes);
}

void AdminSupportTicketsScreen::renderRecording() {
    if (panel_) panel_->showRecording(currentRecording_, recordingFetch_);
}

// --- Selection ---

void AdminSupportTicketsScreen::tapTicket(int row) {
    // The row comes from outside, so one beyond the list is ignored and the present selection
    // stays.
    if (row < 0 || row >= model_->rowCount()) return;
    // Any tap on a ticket ends the recording, even a tap on the ticket already shown. Forgetting
    // it at once also disowns a fetch still running, so that fetch cannot start to play under the
    // new ticket.
    if (currentRecording_) {
        fireAndForget(stopDeskPlayback(), QStringLiteral("support desk voice"));
        forgetRecording();
    }
    // Has to be worked out before selected_ is overwritten in the next line; afterwards the two
    // ids would always be equal. A tap on the same ticket gives false, and its notes are not
    // refilled.
    const bool another = !selected_ || selected_->id != model_->ticketAt(row).id;
    selected_ = model_->ticketAt(row);
    renderPanel(another);
    renderRecording();
}

void AdminSupportTicketsScreen::closeDetail() {
    // With no selection renderPanel hides the pane and clears the mark in the list, and the notes
    // flag passed to it has no effect.
    selected_.reset();
    renderPanel(false);
}

// --- Status, notes and deletion ---

void AdminSupportTicketsScreen::updateTicketStatus(SupportTicketStatus status) {
    // Choosing the status the ticket already has sends no request.
    if (!selected_ || selected_->status == status) return;
    // The id is passed by value, so the request stays with this ticket if another one is chosen
    // meanwhile.
    fireAndForget(changingStatus(selected_->id, status), QStringLiteral("support ticket status"));
}

QCoro::Task<> AdminSupportTicketsScreen::changingStatus(QString id, SupportTicketStatus status) {
    QPointer<AdminSupportTicketsScreen> self(this);
    const std::shared_ptr<SupportTicketService> service = service_;
    std::optional<SupportTicketDTO> updated;
    std::optional<QString> failure;
    try {
        auto sending = service->updateTicketStatus(id, wireCode(status));
        updated = co_await std::move(sending);
    } catch (...) {
        // Kept for after the catch block, so that the check for a closed desk comes before
        // anything is shown.
        failure = errorText(std::current_exception());
    }
    if (!self) co_return;
    if (failure) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, deskText(u"statusFailed") + *failure);
        // The dropdown goes back to the status the ticket still has.
        renderPanel(false);
        co_return;
    }
    // Another ticket may have been chosen, or the panel closed, while the request ran. The model
    // gets the answer along with the current selection, and renderPanel then draws whatever is
    // selected now.
    model_->applyUpdated(*updated, selected_);
    renderPanel(false);
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, deskText(u"statusChanged") + arabicLabel(status));
    // A new status moves the ticket from one count to another, so the pills are asked for again.
    // Saving notes changes no count and skips this.
    fireAndForget(refetchingStats(), QStringLiteral("support desk stats"));
}

void AdminSupportTicketsScreen::saveAdminNotes(QString notes) {
    if (!selected_) return;
    fireAndForget(savingNotes(selected_->id, std::move(notes)), QStringLiteral("support ticket notes"));
}

QCoro::Task<> AdminSupportTicketsScreen::savingNotes(QString id, QString notes) {
    QPointer<AdminSupportTicketsScreen> self(this);
    const std::shared_ptr<SupportTicketService> service = service_;
    std::optional<SupportTicketDTO> updated;
    std::optional<QString> failure;
    try {
        // The empty second argument stands for the status, so this request carries notes alone.
        auto sending = service->updateTicketStatus(id, std::nullopt, notes);
        updated = co_await std::move(sending);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self) co_return;
    // After a failure the panel is not redrawn, so the text the user typed is left in place for
    // another attempt.
    if (failure) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, deskText(u"notesFailed") + *failure);
        co_return;
    }
    // Notes are refilled only if the saved ticket is still the selected one. If the user saved t-1
    // and went on to t-2, this is false, and notes being typed for t-2 are not replaced.
    const bool shown = selected_ && selected_->id == updated->id;
    model_->applyUpdated(*updated, selected_);
    renderPanel(shown);
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, deskText(u"notesSaved"));
}

void AdminSupportTicketsScreen::deleteSelectedTicket() {
    if (!selected_) return;
    // Passes a copy of the ticket, so the question and the deletion concern the ticket selected at
    // the press, whatever is selected when the answer comes.
    fireAndForget(deleting(*selected_), QStringLiteral("support ticket deletion"));
}

QCoro::Task<> AdminSupportTicketsScreen::deleting(SupportTicketDTO ticket) {
    QPointer<AdminSupportTicketsScreen> self(this);
    auto asking = design::NuvraConfirmationDialog::show(
        this, deskText(u"confirmTitle"), deskText(u"confirmStart") + u'"' + ticket.ticketNumber + u'"' + deskText(u"confirmEnd"),
        deskText(u"confirmDelete"), deskText(u"cancel"), {.icon = QStringLiteral("warning"), .isDanger = true});
    const std::optional<bool> answer = co_await std::move(asking);
    // An empty answer and a false one both differ from true, so nothing is deleted without an
    // explicit yes.
    if (!self || answer != true) co_return;
    const std::shared_ptr<SupportTicketService> service = service_;
    std::optional<QString> failure;
    try {
        auto removing = service->deleteTicket(ticket.id);
        co_await std::move(removing);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self) co_return;
    if (failure) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, deskText(u"deleteFailed") + *failure);
        co_return;
    }
    // Runs only after the back end has accepted the deletion; a refused one leaves the list and
    // the panel as they are.
    model_->applyDeleted(ticket.id, selected_);
    renderPanel(false);
    // Needed for the last ticket: when the list has become empty, this switches from the list page
    // to the empty page.
    renderContent();
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, deskText(u"deleted"));
    fireAndForget(refetchingStats(), QStringLiteral("support desk stats"));
}

// Updates the pills alone. It leaves loading_ untouched, so the list stays on screen while the
// counts are fetched.
QCoro::Task<> AdminSupportTicketsScreen::refetchingStats() {
    QPointer<AdminSupportTicketsScreen> self(this);
    const std::shared_ptr<SupportTicketService> service = service_;
    auto counting = service->getAdminStats();
    QMap<QString, qint64> stats = co_await std::move(counting);
    if (!self) co_return;
    stats_ = std::move(stats);
    renderStats();
}

// --- Attachments ---

void AdminSupportTicketsScreen::showImageLightbox(const QString& address, const QString& fileName) {
    QPointer<AdminSupportTicketsScreen> self(this);
    // Looked up now and kept by id, because by the time the lightbox asks for a renewal the
    // selection or the address may have changed. It is empty when the address belongs to no
    // attachment of the selected ticket.
    const QString attachmentId = attachmentAt(address);
    // A picture that does not load may only have outlived its address: one more try with a fresh one.
    auto renew = [self, attachmentId]() -> QCoro::Task<QString> {
        // An empty result tells the lightbox that there is no fresh address, either because the
        // desk is gone or because the picture is not an attachment known here.
        if (!self || attachmentId.isEmpty()) co_return QString();
        auto renewing = self->renewedAttachment(attachmentId);
        const std::optional<SupportTicketAttachmentDTO> fresh = co_await std::move(renewing);
        co_return fresh ? SupportTicketService::resolveAttachmentViewUrl(fresh->viewUrl) : QString();
    };
    // Download and Open renew an expired address as the desk's other files do.
    auto openAddress = [self](QString shown) -> QCoro::Task<QString> {
        // With the desk closed the address goes back unchanged and nothing is opened.
        if (!self) co_return shown;
        auto choosing = self->usableAddress(std::move(shown));
        const QString usable = co_await std::move(choosing);
        // The desk may have closed during the wait, so it is checked again before its opener is
        // used. The address is returned in either case.
        if (self) self->params_.opener->openUrl(QUrl(usable));
        co_return usable;
    };
    SupportImageLightbox::show(this, address, fileName, params_.images, params_.opener, renew, openAddress);
}

// Finds which attachment of the selected ticket an address belongs to. An empty id means none, and
// callers then leave the address as it is.
QString AdminSupportTicketsScreen::attachmentAt(const QString& address) const {
    if (!selected_) return {};
    for (const SupportTicketAttachmentDTO& attachment : selected_->attachments) {
        const QString shown = SupportTicketService::resolveAttachmentViewUrl(attachment.viewUrl);
        // The panel may hand over either the viewing address or its download form, so both are
        // compared, after the stored address has been resolved the same way.
        if (address == shown || address == admin_desk::downloadAddress(shown)) return attachment.id;
    }
    return {};
}

// Reads the ticket again to get a fresh address for one of its attachments. The result is empty
// when nothing is selected, the desk has closed, or the ticket or attachment is no longer found.
QCoro::Task<std::optional<SupportTicketAttachmentDTO>> AdminSupportTicketsScreen::renewedAttachment(QString attachmentId) {
    QPointer<AdminSupportTicketsScreen> self(this);
    if (!selected_) co_return std::nullopt;
    // Copied before the wait, since the selection may be a different ticket afterwards.
    const QString ticketId = selected_->id;
    const std::shared_ptr<SupportTicketService> service = service_;
    // The ticket number serves as the search text. A search may return several tickets, so the
    // right one is picked by id below.
    auto reading = service->getAdminTickets(selected_->ticketNumber);
    const std::vector<SupportTicketDTO> found = co_await std::move(reading);
    if (!self) co_return std::nullopt;
    for (const SupportTicketDTO& ticket : found) {
        if (ticket.id != ticketId) continue;
        // Storing the whole ticket and redrawing the panel brings the new addresses into the
        // selection too, so a later attachmentAt compares against these and not the expired ones.
        // The false keeps the notes from being refilled.
        model_->applyUpdated(ticket, selected_);
        renderPanel(false);
        for (const SupportTicketAttachmentDTO& attachment : ticket.attachments) {
            if (attachment.id == attachmentId) co_return attachment;
        }
    }
    co_return std::nullopt;
}

// The system opens the address on its own, so its refusal never comes back here: an address past its
// expiry, or one the back end refuses (signed under the key of an earlier start), is renewed first.
QCoro::Task<> AdminSupportTicketsScreen::openingExternally(QString address) {
    QPointer<AdminSupportTicketsScreen> self(this);
    auto choosing = usableAddress(std::move(address));
    const QString opened = co_await std::move(choosing);
    // If the desk was closed while the address was being checked, nothing is opened.
    if (self) params_.opener->openUrl(QUrl(opened));
}

QCoro::Task<QString> AdminSupportTicketsScreen::usableAddress(QString address) {
    QPointer<AdminSupportTicketsScreen> self(this);
    // The given address is the fallback: it is returned when it belongs to no attachment, when it
    // still works and when no fresh one can be found.
    QString opened = address;
    const QString attachmentId = attachmentAt(address);
    // Expiry is checked first because it costs no request. An address already past it goes
    // straight to renewal.
    bool renew = !attachmentId.isEmpty() && admin_desk::addressExpired(address, QDateTime::currentDateTimeUtc());
    // An address that looks valid by the clock may still be refused, so it is tried once.
    // Addresses that are not attachments of the selected ticket skip both checks.
    if (!attachmentId.isEmpty() && !renew) {
        auto trying = addressRefused(address);
        renew = co_await std::move(trying);
        if (!self) co_return opened;
    }
    if (renew) {
        // Remembers which form was asked for, because the renewed address arrives in the viewing
        // form. One that ended in "download=1" is turned back into a download address below.
        const bool download = address.endsWith(QLatin1String("download=1"));
        auto renewing = renewedAttachment(attachmentId);
        const std::optional<SupportTicketAttachmentDTO> fresh = co_await std::move(renewing);
        if (!self) co_return opened;
        if (fresh) {
            const QString shown = SupportTicketService::resolveAttachmentViewUrl(fresh->viewUrl);
            opened = download ? admin_desk::downloadAddress(shown) : shown;
        }
    }
    co_return opened;
}

// Tries the address by fetching the file and dropping its bytes, so it costs a full download.
QCoro::Task<bool> AdminSupportTicketsScreen::addressRefused(QString address) {
    const std::shared_ptr<SupportTicketService> service = service_;
    bool refused = false;
    try {
        auto fetching = service->getAttachmentBytes(address);
        co_await std::move(fetching);
    } catch (const HttpException& failure) {
        // A 403 alone counts as refused. A 404 or a lost connection gives false, and the address
        // is then opened as it is.
        refused = failure.statusCode() == 403;
    } catch (...) {
        // Any other failure is the system's to show when it opens the address.
    }
    co_return refused;
}

// Clears the state and does nothing else. Callers redraw the panel themselves, and those that may
// interrupt a playing recording also stop the player.
void AdminSupportTicketsScreen::forgetRecording() {
    ++recordingToken_;  // a fetch or playback in flight no longer owns the state
    currentRecording_.reset();
    recordingFetch_ = false;
}

void AdminSupportTicketsScreen::toggleAudioPlayback(const SupportTicketAttachmentDTO& attachment) {
    // A second press on the same recording stops it, also while it is still being fetched. The
    // state is cleared and drawn first, so the panel does not wait for the player.
    if (currentRecording_ == attachment.id) {
        forgetRecording();
        renderRecording();
        fireAndForget(stopDeskPlayback(), QStringLiteral("support desk voice"));
        return;
    }
    // Taking a new token disowns the press before. If recording A holds token 7 and B is pressed,
    // B gets 8, and A's coroutine ends at its next check without touching what B has set.
    const quint64 token = ++recordingToken_;
    currentRecording_ = attachment.id;
    // True until playback has started; drawn at once, so the panel can show that the press was
    // taken while the file is on its way.
    recordingFetch_ = true;
    renderRecording();
    fireAndForget(startingRecording(attachment, token), QStringLiteral("support desk recording"));
}

// Stops the player, fetches the file, renews the address once if it is refused, and starts
// playback. Ownership is checked after each wait, because during any of them the desk may close or
// another press may take over.
QCoro::Task<> AdminSupportTicketsScreen::startingRecording(SupportTicketAttachmentDTO attachment, quint64 token) {
    QPointer<AdminSupportTicketsScreen> self(this);
    const std::shared_ptr<SupportTicketService> service = service_;
    // Still this press's: not closed, not overtaken by another press.
    const auto owns = [&] { return self && token == recordingToken_; };
    TaskVoiceMedia voice;  // the application's one player, reached from this frame
    std::optional<QString> failure;
    try {
        // Stopping comes before the fetch, so an earlier recording does not go on sounding while
        // the new one loads.
        co_await voice.stopPlayback();
        if (!owns()) co_return;
        QByteArray bytes;
        bool expired = false;
        try {
            auto fetching = service->getAttachmentBytes(attachment.viewUrl);
            bytes = co_await std::move(fetching);
        } catch (const HttpException& refused) {
            // Other failures go on to the outer handler and become the message. A 403 just sets a
            // flag, because the renewal has to wait for the network and co_await cannot stand in a
            // catch block.
            if (refused.statusCode() != 403) throw;
            expired = true;
        }
        if (!owns()) co_return;
        if (expired) {
            // The address outlived its signature: the record read again, the file fetched once more.
            auto renewing = renewedAttachment(attachment.id);
            const std::optional<SupportTicketAttachmentDTO> fresh = co_await std::move(renewing);
            if (!owns()) co_return;
            // Thrown so that a missing attachment takes the same way out as a failed fetch: state
            // cleared, panel redrawn, message shown.
            if (!fresh) throw GenericError(deskText(u"attachmentGone"));
            // This fetch has no 403 handler of its own, so a second refusal ends in the error
            // message and not in another renewal.
            auto fetching = service->getAttachmentBytes(fresh->viewUrl);
            bytes = co_await std::move(fetching);
            if (!owns()) co_return;
        }
        // The callback may come after the desk has closed or another recording has taken over, so
        // it checks both before clearing the state. It leaves the token as it is.
        auto playing = voice.play(std::move(bytes), admin_desk::recordingType(attachment), [self, token] {
            if (!self || token != self->recordingToken_) return;
            self->currentRecording_.reset();
            self->recordingFetch_ = false;
            self->renderRecording();
        });
        co_await std::move(playing);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // A press that was overtaken ends silently here, even if it failed: its error message would
    // appear while a different recording is on.
    if (!owns()) co_return;
    if (failure) {
        forgetRecording();
        renderRecording();
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, deskText(u"playFailed") + *failure);
        co_return;
    }
    // The callback above may already have run while playback was being started. It clears
    // currentRecording_ but not the token, so owns() still holds, and this comparison tells
    // whether the recording is still current.
    if (currentRecording_ == attachment.id) recordingFetch_ = false;
    renderRecording();
}

}  // namespace nuvra
