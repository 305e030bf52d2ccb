/*
 * Shows one application in a modal dialog, from two sources: the record handed in by the caller
 * and the details fetched later from the security service. All drawing goes through render, which
 * empties the column and rebuilds it from application_, details_ and isLoading_. The constructor
 * draws once without starting the fetch; fetchDetails then changes the state and draws again. The
 * governance rows need the record alone, while facilities and screens appear when the details
 * contain them.
 */
#include "modules/enterprise_admin/security/presentation/applications/application_details_dialog.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/models/record_reading.h"
#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"
#include "modules/enterprise_admin/security/presentation/applications/application_registry_rules.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

using namespace app_registry;

namespace {

// An absent value becomes empty text, so callers can put the result straight into a label.
QString shownText(const Json& entry, const char* key) {
    const Json* value = records::present(entry, key);
    return value ? records::textForm(*value) : QString();
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

}  // namespace

ApplicationDetailsDialog::ApplicationDetailsDialog(ApplicationRegistryDTO application, SecurityService& security, QWidget* parent)
    : QDialog(parent), application_(std::move(application)), security_(security) {
    setObjectName(QStringLiteral("ApplicationDetailsDialog"));
    setModal(true);
    // A dialog is a window, and Qt does not pass the layout direction on to child windows, so a
    // right-to-left parent has to be copied here.
    if (parent) setLayoutDirection(parent->layoutDirection());
    resize(750, 620);
    auto* outer = new QVBoxLayout(this);
    auto* scroll = design::makeFlatScrollArea(this);
    content_ = new QWidget;
    column_ = new QVBoxLayout(content_);
    scroll->setWidget(content_);
    // The scroll area takes the spare height, and the close row stays outside it. The button
    // therefore remains visible while the content scrolls, and is not removed when render clears
    // the column.
    outer->addWidget(scroll, 1);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    auto* close = new QPushButton(QStringLiteral("إغلاق"), this);
    close->setObjectName(QStringLiteral("appDetailsClose"));
    close->setFlat(true);
    // Push buttons in a dialog are auto default, which would let Enter press this one.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    closeRow->addWidget(close);
    outer->addLayout(closeRow);
    // Needs content_ and column_ in place, so it comes after the layout is built.
    render();
}

// Fetches the details and redraws. A failed fetch is not passed on to the caller as long as it
// throws a std::exception; the dialog then shows what the record alone provides.
QCoro::Task<> ApplicationDetailsDialog::fetchDetails() {
    // The dialog can be destroyed while the coroutine is suspended, and the QPointer turns null
    // when that happens.
    QPointer<ApplicationDetailsDialog> self(this);
    // Held in the coroutine rather than written to details_ directly, because the member may no
    // longer exist when the answer arrives.
    std::optional<Json> read;
    try {
        auto fetching = security_.getApplicationDetails(application_.id);
        read = co_await std::move(fetching);
    } catch (const std::exception&) {
        // An empty result makes render leave out the facility and screen sections.
        read.reset();
    }
    // Must come before any use of a member, on the success path and on the failure path alike.
    if (!self) co_return;
    // Both members are set before render, which reads them: with isLoading_ still true it would
    // draw the spinner again.
    details_ = std::move(read);
    isLoading_ = false;
    render();
}

// Returns a row without a parent; adding it to the layout of a visible container gives it one. The
// label is bold on one side, the value in fixed pitch on the other, with a stretch between them.
QWidget* ApplicationDetailsDialog::buildDetailRow(const QString& label, const QString& value) {
    auto* row = new QWidget;
    auto* line = design::paddedRow(row, QMargins(0, 2, 0, 2));
    QLabel* name = textLabel(label, row, true, 12);
    line->addWidget(name);
    line->addStretch();
    QLabel* shown = textLabel(value, row, false, 12);
    // This font replaces the one textLabel set, so the size of 12 has to be given again.
    QFont mono = nuvra::design::fixedPitchFont();
    mono.setPixelSize(12);
    shown->setFont(mono);
    line->addWidget(shown);
    return row;
}

// Rebuilds the whole content, so it can run repeatedly. Clearing comes first, as the sections
// would otherwise be appended below the previous ones.
void ApplicationDetailsDialog::render() {
    design::clearLayout(column_);
    const design::ControlTheme theme = design::controlThemeFor(this);
    if (isLoading_) {
        // The stretches above and below the spinner centre it vertically.
        column_->addStretch();
        column_->addWidget(new design::NuvraSpinner(28, content_), 0, Qt::AlignCenter);
        column_->addStretch();
        return;
    }
    // Header.
    auto* header = new QWidget(content_);
    auto* headerRow = design::flushRow(header);
    headerRow->addWidget(glyphAvatar(QStringLiteral("apps"), theme.primary, header));
    auto* names = new QVBoxLayout;
    names->addWidget(textLabel(localizedName(application_.nameAr, application_.nameEn), header, true, 17));
    // Passing both values in one arg call fills the markers in a single pass, so a code that
    // itself contains "%2" is not filled with the version.
    names->addWidget(textLabel(QStringLiteral("الرمز: %1 • الإصدار: v%2").arg(application_.code, application_.version), header,
                               false, 12, theme.textSecondary));
    headerRow->addLayout(names, 1);
    // Checks active first, then suspended, and treats whatever remains as disabled. Just the
    // active state gets the success colour below.
    const QString status = application_.isActive()      ? QStringLiteral("مفعل")
                           : application_.isSuspended() ? QStringLiteral("معلق")
                                                        : QStringLiteral("معطل");
    QLabel* badge = pill(status, application_.isActive() ? theme.success : theme.info, header);
    badge->setObjectName(QStringLiteral("appDetailsStatus"));
    headerRow->addWidget(badge, 0, Qt::AlignTop);
    column_->addWidget(header);
    column_->addWidget(divider(content_));

    // Governance rows come from the row's record, fetched or not.
    column_->addWidget(textLabel(QStringLiteral("بيانات الحوكمة والتركيب"), content_, true, 14));
    auto* box = new QWidget(content_);
    box->setObjectName(QStringLiteral("appGovernance"));
    auto* rows = new QVBoxLayout(box);
    rows->addWidget(buildDetailRow(QStringLiteral("نوع التركيب (Composition Type):"), application_.compositionType));
    rows->addWidget(buildDetailRow(QStringLiteral("حالة الجاهزية (Availability):"), application_.availabilityStatus));
    rows->addWidget(buildDetailRow(QStringLiteral("رؤية الكتالوج (Catalog Visibility):"), application_.catalogVisibility));
    rows->addWidget(buildDetailRow(QStringLiteral("تخصيصات المنشآت المرتبطة:"),
                                   QStringLiteral("%1 منشأة").arg(application_.facilityAssignmentsCount)));
    rows->addWidget(buildDetailRow(QStringLiteral("الشاشات المسجلة:"), QStringLiteral("%1 شاشة").arg(application_.screensCount)));
    column_->addWidget(box);

    // The details can be unset after a failed fetch, or hold JSON of another shape. A section is
    // added when its key holds a list, so a missing list drops the section, heading included,
    // while an empty facilities list still shows its notice.
    if (details_ && details_->is_object()) {
        if (const Json* facilities = records::present(*details_, "facilities"); facilities && facilities->is_array()) {
            addFacilities(*facilities);
        }
        if (const Json* screens = records::present(*details_, "screens"); screens && screens->is_array()) addScreens(*screens);
    }
    // Both conditions are needed: the text blames the linked facilities and quotes their number,
    // so an application locked for another reason, with a count of 0, gets no such warning.
    if (!application_.canUnregister() && application_.facilityAssignmentsCount > 0) {
        auto* warning = new QWidget(content_);
        warning->setObjectName(QStringLiteral("appDetailsWarning"));
        auto* line = new QHBoxLayout(warning);
        auto* icon = new design::IconView(warning);
        icon->setIcon(QStringLiteral("lock_clock"), 20, QColor(0xEF, 0x6C, 0x00));
        line->addWidget(icon, 0, Qt::AlignTop);
        QLabel* text =
            textLabel(QStringLiteral("لا يمكن إلغاء تسجيل التطبيق حالياً لوجود %1 تخصيص منشأة نشط. يجب فك ارتباط المنشآت أولاً.")
                          .arg(application_.facilityAssignmentsCount),
                      warning, false, 12, QColor(0xE6, 0x51, 0x00));
        text->setObjectName(QStringLiteral("appDetailsWarningText"));
        text->setWordWrap(true);
        line->addWidget(text, 1);
        // The selector by object name limits the background and rounding to this box; a bare rule
        // would also reach the icon and the label inside it.
        warning->setStyleSheet(QStringLiteral("#appDetailsWarning{background:#FFF3E0;border-radius:8px;}"));
        column_->addWidget(warning);
    }
    // Pushes the sections to the top when they are shorter than the dialog.
    column_->addStretch();
}

// Appends the heading and a row for each facility that is an object, or a single notice when the
// list is empty.
void ApplicationDetailsDialog::addFacilities(const Json& facilities) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    column_->addWidget(textLabel(QStringLiteral("تخصيصات المنشآت"), content_, true, 14));
    if (facilities.empty()) {
        QLabel* none =
            textLabel(QStringLiteral("لا توجد منشآت مخصصة لهذا التطبيق حالياً."), content_, false, 12, theme.textSecondary);
        none->setObjectName(QStringLiteral("appDetailsNoFacilities"));
        column_->addWidget(none);
        return;
    }
    for (const Json& entry : facilities) {
        // The lookups below need an object, so an entry of another type gets no row.
        if (!entry.is_object()) continue;
        // The order of the tests matters: reading a missing key of a const JSON object is not
        // allowed, and get<bool> throws on another type. A missing flag, null or the text "true"
        // all count as disabled.
        const bool enabled = entry.contains("is_enabled") && entry["is_enabled"].is_boolean() && entry["is_enabled"].get<bool>();
        auto* row = new QWidget(content_);
        row->setObjectName(QStringLiteral("appDetailsFacility"));
        // Makes the state readable from the widget itself, without going by the chip's wording.
        row->setProperty("facilityEnabled", enabled);
        auto* line = design::paddedRow(row, QMargins(0, 2, 0, 2));
        auto* icon = new design::IconView(row);
        icon->setIcon(QStringLiteral("business"), 20, enabled ? theme.success : theme.textSecondary);
        line->addWidget(icon);
        auto* texts = new QVBoxLayout;
        // A facility without a name is shown under the general word for a facility, so the row is
        // not left blank.
        const QString name =
            records::present(entry, "facility_name") ? shownText(entry, "facility_name") : QStringLiteral("منشأة");
        texts->addWidget(textLabel(name, row, true, 13));
        texts->addWidget(
            textLabel(QStringLiteral("الرمز: ") + shownText(entry, "facility_code"), row, false, 11, theme.textSecondary));
        line->addLayout(texts, 1);
        QLabel* chip = pill(enabled ? QStringLiteral("مفعل بالمنشأة") : QStringLiteral("معطل بالمنشأة"),
                            enabled ? theme.success : theme.error, row);
        chip->setObjectName(QStringLiteral("appDetailsFacilityState"));
        line->addWidget(chip);
        column_->addWidget(row);
    }
}

// Appends the heading and the first screens of the list, at most kShownScreens, in the order they
// were sent. The rest are dropped without a notice.
void ApplicationDetailsDialog::addScreens(const Json& screens) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    column_->addWidget(textLabel(QStringLiteral("شاشات التطبيق"), content_, true, 14));
    int shown = 0;
    for (const Json& entry : screens) {
        // Tested before a row is built, so a list of exactly kShownScreens entries is shown in
        // full.
        if (shown == kShownScreens) break;
        ++shown;
        auto* row = new QWidget(content_);
        row->setObjectName(QStringLiteral("appDetailsScreen"));
        auto* line = design::paddedRow(row, QMargins(0, 2, 0, 2));
        auto* icon = new design::IconView(row);
        icon->setIcon(QStringLiteral("web"), 18, theme.primary);
        line->addWidget(icon);
        auto* texts = new QVBoxLayout;
        QString title;
        // Unlike a facility, an entry that is not an object keeps its row, with empty title and
        // route, and counts towards the limit. For an object the Arabic name comes first, then the
        // code.
        if (entry.is_object())
            title = records::present(entry, "name_ar") ? shownText(entry, "name_ar") : shownText(entry, "code");
        texts->addWidget(textLabel(title, row, true, 13));
        texts->addWidget(
            textLabel(entry.is_object() ? shownText(entry, "route_path") : QString(), row, false, 11, theme.textSecondary));
        line->addLayout(texts, 1);
        column_->addWidget(row);
    }
}

}  // namespace nuvra
