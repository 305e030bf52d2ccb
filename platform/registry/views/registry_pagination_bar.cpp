/*
 * Builds a row with the page text and two arrow buttons that pass the wanted page number to
 * onPageChanged. The bar doesn't turn the page itself: text, targets and enabled state all come
 * from the constructor's arguments, and a click only reports.
 */
#include "platform/registry/views/registry_pagination_bar.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>

namespace nuvra {

using namespace design;

RegistryPaginationBar::RegistryPaginationBar(int page, qint64 totalCount, bool hasPrevious, bool hasNext,
                                             std::function<void(int)> onPageChanged, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("registryPagination"));
    const auto chevron = [&](const char* icon, bool enabled, int target, const char* name) {
        NuvraButtonParams params;
        params.icon = QString::fromLatin1(icon);
        params.isIconOnly = true;
        params.variant = NuvraButtonVariant::text;
        // A button gets an action only when its page exists. The target is fixed here, so on page
        // 3 the buttons report 2 and 4. The callback is copied in because it's called after the
        // constructor has ended, and it must not be empty when either flag is true.
        if (enabled) params.onPressed = [onPageChanged, target] { onPageChanged(target); };
        auto* made = new NuvraButton(params);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    previous_ = chevron("chevron_left", hasPrevious, page - 1, "registryPreviousPage");
    next_ = chevron("chevron_right", hasNext, page + 1, "registryNextPage");
    label_ = new LineLimitedLabel;
    label_->setMaxLines(1);
    label_->setColor(controlThemeFor(this).onSurface);
    label_->setText(nuvra::tr("lblPage") + QLatin1Char(' ') + QString::number(page) + QStringLiteral(" (") +
                    nuvra::tr("lblShowingItems") + QStringLiteral(": ") + QString::number(totalCount) + QLatin1Char(')'));
    auto* row = design::flushRow(this);
    // The stretch gives the text all spare width and so pushes the buttons to the end.
    row->addWidget(label_, 1, Qt::AlignVCenter);
    row->addWidget(previous_);
    row->addWidget(next_);
}

}  // namespace nuvra
