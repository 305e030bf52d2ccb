/*
 * Draws the channel card from one inputs struct and builds its whole content anew when those
 * inputs or the language change. The constructor, setInputs and changeEvent all lead to build(),
 * which replaces the body and refills the chip and badge lists behind the accessors. A press
 * leaves only through the toggle callback and does not touch inputs_, so the active set changes
 * when the owner passes new inputs.
 */
#include "modules/education/attendance/presentation/live_channel_controls_card.h"

#include "modules/education/attendance/presentation/attendance_channel.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

using design::NuvraChip;
using design::NuvraStatusBadge;

LiveChannelControlsCard::LiveChannelControlsCard(LiveChannelControlsInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    design::flushColumn(this);
    build();
}

// Widgets taken earlier from chips() or badges() must not be kept across this call: the old ones
// are scheduled for deletion.
void LiveChannelControlsCard::setInputs(LiveChannelControlsInputs inputs) {
    inputs_ = std::move(inputs);
    build();
}

void LiveChannelControlsCard::changeEvent(QEvent* event) {
    // Texts are translated inside build(), so a repaint alone would keep the old language.
    if (event->type() == QEvent::LanguageChange) build();
    QWidget::changeEvent(event);
}

void LiveChannelControlsCard::build() {
    if (body_ != nullptr) {
        // Hidden at once: the old chips must not show beside the new ones until it goes.
        body_->hide();
        // Deletion waits for the event loop, since toggle may lead the owner to call setInputs
        // while the pressed chip is still emitting its click.
        body_->deleteLater();
    }
    chips_.clear();
    badges_.clear();
    const design::ControlTheme theme = design::controlThemeFor(this);

    const auto [content, column, title] = iconHeadedColumn(QStringLiteral("sensors"), 20, theme.primary);
    auto* heading = new QLabel(EducationText::et(QStringLiteral("edu_live_channels_title")));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    title->addWidget(heading, 1);

    auto* chipRow = new QWidget;
    auto* chipFlow = new design::FlowLayout(chipRow);
    chipFlow->setContentsMargins(0, 0, 0, 0);
    for (const AttendanceChannel& channel : attendanceChannels()) {
        // The loop runs over the channel table, so an allowed list of code, qr still gives the
        // chips qr, code.
        if (!inputs_.allowedMethods.isEmpty() && !inputs_.allowedMethods.contains(channel.method)) continue;
        const bool active = inputs_.activeMethods.contains(channel.method);
        auto* chip = new NuvraChip(EducationText::et(channel.labelKey), design::NuvraChipKind::filter);
        chip->setLeadingIcon(channel.icon, active ? theme.primary : theme.muted);
        chip->setSelected(active);
        chip->setEnabled(!inputs_.switching);
        chip->setObjectName(channel.method);
        // The method is captured by value because the lambda outlives the loop; inputs_ is read at
        // press time.
        connect(chip, &NuvraChip::clicked, this, [this, method = channel.method] {
            // An active channel's press is reported too, so the receiver decides between on and
            // off. An empty toggle is ignored.
            if (!inputs_.switching && inputs_.toggle) inputs_.toggle(method);
        });
        chipFlow->addWidget(chip);
        chips_.append(chip);
    }
    column->addWidget(chipRow);

    const auto isActive = [&](const char* method) { return inputs_.activeMethods.contains(QString::fromLatin1(method)); };
    const QString activeStudents = EducationText::et(QStringLiteral("edu_channel_active_students"));
    // These checks fix the badge order, as a QSet has none: nfc, ble and wifi_local active give
    // Wi-Fi, BLE, NFC. The methods qr and code add no badge.
    QList<std::pair<QString, QString>> states;  // status code, text
    if (isActive("wifi_local")) states.append({QStringLiteral("INFO"), QStringLiteral("Wi-Fi · ") + activeStudents});
    if (isActive("ble")) {
        states.append(inputs_.advertising
                          ? std::pair{QStringLiteral("SUCCESS"), EducationText::et(QStringLiteral("edu_live_ble_on"))}
                          : std::pair{QStringLiteral("INFO"), EducationText::et(QStringLiteral("edu_live_ble_off"))});
    }
    if (isActive("nfc")) {
        states.append(inputs_.nfcActive
                          ? std::pair{QStringLiteral("SUCCESS"), EducationText::et(QStringLiteral("edu_live_nfc_on"))}
                          : std::pair{QStringLiteral("INFO"), QStringLiteral("NFC · ") + activeStudents});
    }
    // With only qr active there is no state to show, and no empty row is added.
    if (!states.isEmpty()) {
        auto* badgeRow = new QWidget;
        auto* badgeFlow = new design::FlowLayout(badgeRow);
        badgeFlow->setContentsMargins(0, 0, 0, 0);
        for (const auto& [status, text] : states) {
            auto* badge = new NuvraStatusBadge(status, text);
            badgeFlow->addWidget(badge);
            badges_.append(badge);
        }
        column->addWidget(badgeRow);
    }

    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    body_ = new design::NuvraCard(content, params);
    layout()->addWidget(body_);
}

}  // namespace nuvra::attendance
