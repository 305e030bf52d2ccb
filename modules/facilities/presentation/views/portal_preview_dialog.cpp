/*
 * Shows a portal as the back end renders it, with switches for language, colour mode and frame
 * width. The choose methods store a choice and redraw; language and colour mode also start
 * fetchPreview(), a coroutine that puts its answer in previewData_. renderPage() builds the title
 * and block cards from that data. Calls may overlap, and generation_ makes sure that only the
 * latest one changes the data or ends the loading state.
 */
#include "modules/facilities/presentation/views/portal_preview_dialog.h"

#include "modules/facilities/presentation/views/portal_preview_model.h"
#include "modules/facilities/services/facility_portal_facade_service.h"
#include "platform/common/async.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::facilities {

namespace {

QLabel* previewLabel(const QString& objectName) {
    auto* label = design::plainText(new QLabel, design::TextWrap::words);
    label->setObjectName(objectName);
    return label;
}

// Labels may hold any script and are read as UTF-8; the values are plain ASCII codes such as "ar"
// or "dark", which render() looks up with findData().
void fillCombo(QComboBox* combo, std::initializer_list<std::pair<const char*, const char*>> items) {
    for (const auto& [label, value] : items) combo->addItem(QString::fromUtf8(label), QString::fromLatin1(value));
}

// Ends in a semicolon so that callers can append further declarations: fontCss(15, true) gives
// "font-size: 15pt; font-weight: bold;" and a colour follows.
QString fontCss(int points, bool bold) {
    return QStringLiteral("font-size: %1pt; font-weight: %2;")
        .arg(points)
        .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

}  // namespace

// blockColumn_ is built on blocks_, so blocks_ must stay declared before it in the class, as
// members are initialised in that order. The facade is held by reference and must outlive the
// dialog.
PortalPreviewDialog::PortalPreviewDialog(QString portalId, QString language, QString theme, FacilityPortalFacadeService& facade,
                                         QWidget* parent)
    : QDialog(parent),
      portalId_(std::move(portalId)),
      locale_(std::move(language)),
      theme_(std::move(theme)),
      facade_(facade),
      frameChoice_(new QButtonGroup(this)),
      languages_(new QComboBox),
      colorModes_(new QComboBox),
      body_(new QStackedWidget),
      frame_(new QFrame),
      title_(previewLabel(QStringLiteral("portalPreviewTitle"))),
      badge_(previewLabel(QStringLiteral("portalPreviewBadge"))),
      divider_(new QFrame),
      blocks_(new QWidget),
      blockColumn_(new QVBoxLayout(blocks_)) {
    setObjectName(QStringLiteral("portalPreviewDialog"));
    // Closing the dialog deletes it, so a caller that made it with new should not use a raw
    // pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    QSize size(1100, 850);
    // The size is capped only when a parent tells which screen is meant. With 1024 x 768 available
    // the cap is 976 x 720; with no parent 1100 x 850 stands.
    if (QScreen* screen = parent ? parent->screen() : nullptr) {
        size = size.boundedTo(screen->availableSize() - QSize(48, 48));
    }
    resize(size);
    auto* column = design::flushColumn(this, 0);

    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    QLabel* heading = previewLabel(QStringLiteral("portalPreviewHeading"));
    heading->setText(QStringLiteral("المعاينة الحية التفاعلية"));
    heading->setStyleSheet(fontCss(12, true));
    headerRow->addWidget(heading);
    headerRow->addStretch();
    const std::pair<const char*, bool> frames[] = {{"سطح المكتب", false}, {"الهاتف", true}};
    for (const auto& [label, mobile] : frames) {
        auto* button = new QToolButton;
        button->setText(QString::fromUtf8(label));
        button->setCheckable(true);
        button->setObjectName(mobile ? QStringLiteral("portalPreviewPhone") : QStringLiteral("portalPreviewDesktop"));
        // Id 1 is the phone and 0 the desktop; the idClicked handler and render() rely on these
        // numbers.
        frameChoice_->addButton(button, mobile ? 1 : 0);
        headerRow->addWidget(button);
    }
    frameChoice_->setExclusive(true);
    // idClicked, like activated on the two boxes below, reports user actions only. render() can
    // therefore set the controls without calling the choose methods again.
    connect(frameChoice_, &QButtonGroup::idClicked, this, [this](int id) { chooseMobile(id == 1); });
    languages_->setObjectName(QStringLiteral("portalPreviewLanguage"));
    fillCombo(languages_, {{"العربية", "ar"}, {"English", "en"}, {"کوردی", "ku"}, {"Türkçe", "tr"}});
    connect(languages_, &QComboBox::activated, this, [this](int index) { chooseLocale(languages_->itemData(index).toString()); });
    headerRow->addWidget(languages_);
    colorModes_->setObjectName(QStringLiteral("portalPreviewColorMode"));
    fillCombo(colorModes_, {{"فاتح", "light"}, {"داكن", "dark"}});
    connect(colorModes_, &QComboBox::activated, this,
            [this](int index) { chooseColorMode(colorModes_->itemData(index).toString()); });
    headerRow->addWidget(colorModes_);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("portalPreviewClose"));
    close->setText(QStringLiteral("✕"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    headerRow->addWidget(close);
    column->addWidget(header);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);

    auto* spinnerPage = new QWidget;
    auto* spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->addWidget(new design::NuvraSpinner(32), 0, Qt::AlignCenter);
    // The spinner page gets index 0 and the frame page, added later, index 1. render() picks by
    // these numbers, so the two must be added in this order.
    body_->addWidget(spinnerPage);

    auto* framePage = new QWidget;
    auto* frameRow = design::paddedRow(framePage, QMargins(16, 16, 16, 16));
    frame_->setObjectName(QStringLiteral("portalPreviewFrame"));
    auto* frameColumn = design::flushColumn(frame_);
    auto* scroll = design::makeFlatScrollArea();
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* page = new QWidget;
    auto* pageColumn = design::paddedColumn(page, QMargins(24, 24, 24, 24));
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title_, 1);
    badge_->setText(QStringLiteral("فتح مساحة العمل ↗"));
    badge_->setWordWrap(false);
    titleRow->addWidget(badge_, 0, Qt::AlignVCenter);
    pageColumn->addLayout(titleRow);
    divider_->setFrameShape(QFrame::HLine);
    pageColumn->addWidget(divider_);
    blockColumn_->setContentsMargins(0, 0, 0, 0);
    blockColumn_->setSpacing(16);
    pageColumn->addWidget(blocks_);
    pageColumn->addStretch();
    // QScrollArea needs the page's layout to be in place before setWidget(), or the page would not
    // show.
    scroll->setWidget(page);
    frameColumn->addWidget(scroll);
    frameRow->addWidget(frame_, 0, Qt::AlignHCenter);
    body_->addWidget(framePage);
    column->addWidget(body_, 1);

    render();
    // The constructor cannot wait for the answer, so the fetch runs on by itself while the spinner
    // page is up.
    fireAndForget(fetchPreview(), QStringLiteral("portal preview"));
}

// Needs no call to the back end: the data already held is drawn again at the other width.
void PortalPreviewDialog::chooseMobile(bool mobile) {
    isMobile_ = mobile;
    render();
}

void PortalPreviewDialog::chooseLocale(const QString& language) {
    // itemData() of an index without an item turns into an empty string. It is dropped here,
    // before it could replace locale_ or start a call.
    if (language.isEmpty()) return;
    locale_ = language;
    render();
    fireAndForget(fetchPreview(), QStringLiteral("portal preview"));
}

void PortalPreviewDialog::chooseColorMode(const QString& mode) {
    // Same guard as in chooseLocale(). The mode has two uses: renderPage() picks its colours from
    // it, and the fetch sends it.
    if (mode.isEmpty()) return;
    colorMode_ = mode;
    render();
    fireAndForget(fetchPreview(), QStringLiteral("portal preview"));
}

QCoro::Task<> PortalPreviewDialog::fetchPreview() {
    // Each call keeps its own number. If "ku" is asked as 2 and "tr" as 3, the "ku" answer finds 2
    // against 3 and is dropped, whichever arrives first.
    const int generation = ++generation_;
    isLoading_ = true;
    render();
    // The dialog can be deleted while the call is pending. self is then null and must be tested
    // first, because generation_ is itself a member of the dialog.
    QPointer<PortalPreviewDialog> self(this);
    std::optional<Json> answer;
    try {
        auto call = facade_.loadPreview(portalId_, {colorMode_, locale_, theme_});
        answer = co_await std::move(call);
    } catch (const std::exception&) {
        // A failed preview keeps what was shown, silently.
    }
    // An outdated call leaves without touching isLoading_, so the spinner stays until the newest
    // one is done.
    if (!self || generation != generation_) co_return;
    if (answer) previewData_ = std::move(*answer);
    // Reached after a failure too; otherwise the spinner would never go away.
    isLoading_ = false;
    render();
}

// Searches by object name, so the name must match the one set in renderPage().
QList<QLabel*> PortalPreviewDialog::blockHeadings() const {
    return blocks_->findChildren<QLabel*>(QStringLiteral("portalPreviewBlockHeading"));
}

// A block without body text has no such label, so an index here need not match the same index in
// blockHeadings().
QList<QLabel*> PortalPreviewDialog::blockBodies() const {
    return blocks_->findChildren<QLabel*>(QStringLiteral("portalPreviewBlockBody"));
}

void PortalPreviewDialog::render() {
    frameChoice_->button(isMobile_ ? 1 : 0)->setChecked(true);
    // A code that is not in the list gives -1 from findData() and leaves the box without a choice.
    languages_->setCurrentIndex(languages_->findData(locale_));
    colorModes_->setCurrentIndex(colorModes_->findData(colorMode_));
    body_->setCurrentIndex(isLoading_ ? 0 : 1);
    if (isMobile_) {
        frame_->setFixedWidth(400);
    } else {
        // setFixedWidth(400) sets both limits, so both must be lifted. Resetting the maximum alone
        // would keep the frame at least 400 wide.
        frame_->setMinimumWidth(0);
        frame_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    frame_->setSizePolicy(isMobile_ ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Expanding);
    // With an empty alignment the frame fills the row. A centred frame is held to its preferred
    // width, which suits only the phone.
    if (QLayout* row = frame_->parentWidget()->layout()) {
        row->setAlignment(frame_, isMobile_ ? Qt::AlignHCenter : Qt::Alignment());
    }
    renderPage();
}

void PortalPreviewDialog::renderPage() {
    const bool dark = colorMode_ == QLatin1String("dark");
    const QString ink = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#111827");
    frame_->setStyleSheet(QStringLiteral("QFrame#portalPreviewFrame { background: %1; border: 1px solid rgba(128,128,128,0.35); "
                                         "border-radius: 16px; }")
                              .arg(dark ? QStringLiteral("#071321") : QStringLiteral("#F6F9FF")));
    // Until a first answer has come, an empty object stands in, which gives the fixed title and no
    // cards.
    const Json model = previewData_.value_or(Json::object());
    title_->setText(previewTitle(model));
    title_->setStyleSheet(fontCss(18, true) + QStringLiteral("color: %1;").arg(ink));
    badge_->setStyleSheet(QStringLiteral("background: #1E6FD9; color: white; border-radius: 10px; padding: 4px 10px;"));
    // The cards are built anew on each render. Without this, two renders of a page with two blocks
    // would show four cards.
    design::clearLayout(blockColumn_);
    for (const Json& block : readArray(model, "blocks")) {
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("portalPreviewBlock"));
        // The selector names the object because QLabel is also a QFrame: a bare QFrame rule would
        // put a border round the labels inside the card as well.
        card->setStyleSheet(QStringLiteral("QFrame#portalPreviewBlock { background: %1; border: 1px solid rgba(128,128,128,0.3); "
                                           "border-radius: 12px; }")
                                .arg(dark ? QStringLiteral("#0D1D31") : QStringLiteral("#FFFFFF")));
        auto* cardColumn = design::paddedColumn(card, QMargins(16, 16, 16, 16));
        QLabel* heading = previewLabel(QStringLiteral("portalPreviewBlockHeading"));
        heading->setText(previewBlockHeading(block));
        heading->setStyleSheet(fontCss(15, true) + QStringLiteral("color: %1;").arg(ink));
        cardColumn->addWidget(heading);
        const QString body = previewBlockBody(block);
        if (!body.isEmpty()) {
            QLabel* text = previewLabel(QStringLiteral("portalPreviewBlockBody"));
            text->setText(body);
            text->setStyleSheet(fontCss(13, false) +
                                QStringLiteral("color: %1;").arg(dark ? QStringLiteral("#B8C4D6") : QStringLiteral("#4B5563")));
            cardColumn->addWidget(text);
        }
        blockColumn_->addWidget(card);
    }
}

}  // namespace nuvra::facilities
