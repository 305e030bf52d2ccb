/*
 * Builds the card for one person: avatar, name, code and status on top, then identity and phone
 * rows, then a footer with the actions. The constructor does all the work and the content is fixed
 * from then on; only colours are looked up again on a restyle. Whether the person has a user
 * account decides if the footer offers editing or a read-only mark. The button and badge callbacks
 * hold their own copies of the data they need.
 */
#include "modules/person/registry/person_card_tile.h"

#include "modules/person/registry/person_badge.h"
#include "modules/person/registry/person_registry_labels.h"
#include "modules/person/registry/person_registry_texts.h"
#include "platform/common/ui/left_to_right_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::person_registry {

using design::ControlTheme;
using design::IconView;
using design::NuvraButton;
using design::NuvraButtonParams;

namespace {
IconView* icon(const QString& name, QWidget* parent) {
    auto* view = new IconView(parent);
    // The closure outlives this call, so it copies the name, and it asks for the theme on each run
    // instead of keeping a colour.
    design::watchRestyle(view, [view, name] { view->setIcon(name, 18, design::controlThemeFor(view).textSecondary); });
    return view;
}

// An icon, a text and, at the end, an optional trailing widget.
QHBoxLayout* infoRow(const QString& iconName, const QString& text, QWidget* trailing, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(icon(iconName, parent));
    // The text takes the stretch, which pushes whatever follows it to the end of the row.
    row->addWidget(plainLabel(text, parent), 1);
    if (trailing) row->addWidget(trailing);
    return row;
}

QWidget* avatar(const PersonDTO& person, QWidget* parent) {
    auto* view = plainLabel(initialOf(person), parent);
    view->setAlignment(Qt::AlignCenter);
    // The style sheet's radius of 20 is half of this 40 pixel square, which makes the avatar a
    // circle; change both together.
    view->setFixedSize(40, 40);
    design::watchRestyle(view, [view] {
        const ControlTheme theme = design::controlThemeFor(view);
        QColor fill = theme.primary;
        fill.setAlphaF(0.14);
        // The fill is written as HexArgb because the plain colour name would drop its 0.14 alpha
        // and give a solid disc that hides the initial, drawn in the same primary colour.
        view->setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;border-radius:20px;font-weight:bold;}")
                                .arg(fill.name(QColor::HexArgb), theme.primary.name()));
    });
    return view;
}

NuvraButton* textButton(const char* label, const char* iconName, std::function<void()> onPressed, QWidget* parent) {
    NuvraButtonParams params;
    params.label = QString::fromUtf8(label);
    params.icon = QString::fromLatin1(iconName);
    params.variant = design::NuvraButtonVariant::text;
    params.isCompact = true;
    params.onPressed = std::move(onPressed);
    return new NuvraButton(params, parent);
}
}  // namespace

// The parameter is moved into person_ first, so the body must read person_ and not the emptied
// parameter.
PersonCardTile::PersonCardTile(PersonDTO person, const PersonActions& actions, QWidget* parent)
    : QWidget(parent), person_(std::move(person)) {
    // The id is part of the object name, so a single card can be found in the grid: id "p-4" gives
    // "personCard:p-4".
    setObjectName(QStringLiteral("personCard:") + person_.id);
    setMaximumWidth(kMaxWidth);
    setFixedHeight(kHeight);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 8);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(avatar(person_, body));
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* name = plainLabel(person_.fullName, body);
    name->setObjectName(QStringLiteral("personCardName"));
    QFont nameFont = name->font();
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setMinimumWidth(0);
    // Ignored takes the name's own width out of the layout, so a long name has to make do with the
    // space the row leaves and cannot widen the card or push the badge out.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    names->addWidget(name);
    auto* code = plainLabel(person_.personCode, body);
    design::watchRestyle(
        code, [code] { code->setStyleSheet(QStringLiteral("color:%1;").arg(design::controlThemeFor(code).primary.name())); });
    names->addWidget(code);
    top->addLayout(names, 1);
    // The status is copied into the callback, which the badge calls again on every restyle.
    top->addWidget(new PersonBadge([status = person_.status](const ControlTheme& t) { return statusBadgeLook(status, t); }, body),
                   0, Qt::AlignTop);
    column->addLayout(top);

    column->addLayout(infoRow(
        QStringLiteral("badge"), QString::fromUtf8(kNationalIdPrefix) + orDash(person_.nationalId),
        new PersonBadge([linked = person_.hasUserAccount](const ControlTheme& t) { return accountBadgeLook(linked, t); }, body),
        body));
    // The placeholder for a missing phone is chosen first and the result is then embedded left to
    // right, so that a number keeps its order in a right-to-left card. The gender icon and label
    // are appended to this same row, after the stretched phone text.
    auto* phoneRow = infoRow(QStringLiteral("phone"), leftToRightEmbedded(orDash(person_.phone)), nullptr, body);
    phoneRow->addWidget(icon(QString::fromLatin1(person_.gender == QLatin1String("M") ? "male" : "female"), body));
    phoneRow->addWidget(plainLabel(genderText(person_), body));
    column->addLayout(phoneRow);
    // Takes up the spare height of the fixed-size card, which keeps the divider and footer at the
    // bottom.
    column->addStretch();

    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);

    auto* footer = new QHBoxLayout;
    // Capturing this reference by value copies the whole person into each button's callback, so
    // the callbacks don't depend on the tile's member.
    const PersonDTO& shown = person_;
    // A linked person gets a lock and an explaining tooltip in place of the edit button; the
    // details button below is there in both cases.
    if (person_.hasUserAccount) {
        auto* locked = new QWidget(body);
        locked->setObjectName(QStringLiteral("personCardLocked"));
        locked->setToolTip(QString::fromUtf8(kLinkedReadOnly));
        auto* lockRow = design::flushRow(locked, 4);
        lockRow->addWidget(icon(QStringLiteral("lock"), locked));
        lockRow->addWidget(plainLabel(QString::fromUtf8(kReadOnly), locked));
        footer->addWidget(locked);
    } else {
        auto* edit = textButton(
            kEditData, "edit", [edit = actions.edit, shown] { edit(shown); }, body);
        edit->setObjectName(QStringLiteral("personCardEdit"));
        footer->addWidget(edit);
    }
    footer->addStretch();
    auto* details = textButton(
        kDetails, "visibility", [showDetails = actions.showDetails, shown] { showDetails(shown); }, body);
    details->setObjectName(QStringLiteral("personCardDetails"));
    footer->addWidget(details);
    column->addLayout(footer);

    design::NuvraCardParams cardParams;
    cardParams.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(body, cardParams, this);
    auto* outer = design::flushColumn(this);
    outer->addWidget(card);
}

}  // namespace nuvra::person_registry
