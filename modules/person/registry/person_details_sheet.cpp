/*
 * Shows one person's data as labelled rows in a sheet attached to the bottom of the opener's
 * window. The constructor copies the data into labels and keeps no reference to the person.
 * Showing the sheet first sizes and places it against that window, and painting fills a shape with
 * rounded top corners over a translucent background. Each value label carries its row label as a
 * property, by which valueOf finds it again.
 */
#include "modules/person/registry/person_details_sheet.h"

#include "modules/person/registry/person_registry_texts.h"
#include "platform/common/ui/left_to_right_text.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace nuvra::person_registry {

namespace {
constexpr double kCornerRadius = 16;
constexpr int kLabelWidth = 180;
constexpr char kNotSet[] = "غير محدد";

// A missing value and an empty one are shown alike, as not set.
QString orNotSet(const std::optional<QString>& value) { return value && !value->isEmpty() ? *value : QString::fromUtf8(kNotSet); }

QString accountText(const PersonDTO& person) {
    if (!person.hasUserAccount) return QStringLiteral("غير مرتبط (لا توجد بيانات دخول)");
    // A linked account without an id still counts as linked and leaves the place after "ID: "
    // empty.
    return QStringLiteral("مرتبط (ID: ") + person.userAccountId.value_or(QString()) + u')';
}

// Aligned by the view's direction, not by the text's own (a Latin name in
// an Arabic sheet still starts at the right).
QLabel* sideAlignedLabel(const QString& text, QWidget* parent) {
    auto* label = design::makePlainLabel(text, parent);
    // Without AlignAbsolute Qt would mirror left and right once more in a right-to-left layout.
    // The parent's direction is read only here, so a later change of direction does not move
    // existing labels.
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (parent->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
    return label;
}
}  // namespace

PersonDetailsSheet::PersonDetailsSheet(const PersonDTO& person, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("personDetailsSheet"));
    setModal(true);
    // Leaves the corners outside the painted shape see-through; paintEvent must therefore fill the
    // whole background of the sheet itself.
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = design::paddedColumn(this, QMargins(24, 20, 24, 24), 12);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* badge = new design::IconView(this);
    design::watchRestyle(badge, [badge] { badge->setIcon(QStringLiteral("badge"), 28, design::controlThemeFor(badge).primary); });
    header->addWidget(badge);
    auto* titles = new QVBoxLayout;
    auto* name = sideAlignedLabel(person.fullName, this);
    name->setObjectName(QStringLiteral("personDetailsName"));
    QFont nameFont = name->font();
    nameFont.setPixelSize(18);
    nameFont.setBold(true);
    name->setFont(nameFont);
    titles->addWidget(name);
    titles->addWidget(sideAlignedLabel(QStringLiteral("كود الهوية: ") + person.personCode, this));
    header->addLayout(titles, 1);
    design::NuvraIconButtonParams close;
    close.icon = QStringLiteral("close");
    close.onPressed = [this] { reject(); };
    auto* closeButton = new design::NuvraIconButton(close, this);
    closeButton->setObjectName(QStringLiteral("personDetailsClose"));
    header->addWidget(closeButton, 0, Qt::AlignTop);
    column->addLayout(header);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);

    // The first text of a row is both its visible label and the key for valueOf, so rewording one
    // changes what callers have to pass, colon included.
    const std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("الهوية الوطنية / الإثبات:"), orNotSet(person.nationalId)},
        {QStringLiteral("رقم الهاتف:"), leftToRightEmbedded(orNotSet(person.phone))},
        {QStringLiteral("الجنس:"), genderText(person)},
        {QStringLiteral("تاريخ الميلاد:"), orNotSet(person.dateOfBirth)},
        {QStringLiteral("مكان الميلاد:"), orNotSet(person.placeOfBirth)},
        {QStringLiteral("حالة السجل:"), person.status},
        {QStringLiteral("حساب المستخدم:"), accountText(person)},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    for (int i = 0; i < int(rows.size()); ++i) {
        auto* label = sideAlignedLabel(rows[i].first, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        // One fixed width for all labels starts the values on a common line; the second column
        // takes the remaining width and long values wrap in it.
        label->setFixedWidth(kLabelWidth);
        auto* value = sideAlignedLabel(rows[i].second, this);
        value->setObjectName(QStringLiteral("personDetailsValue"));
        // All value labels share one object name; this property tells them apart.
        value->setProperty("rowLabel", rows[i].first);
        value->setWordWrap(true);
        grid->addWidget(label, i, 0);
        grid->addWidget(value, i, 1);
    }
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
}

// Returns the text exactly as displayed: the not-set wording for an absent value, and the phone
// with its left-to-right embedding.
QString PersonDetailsSheet::valueOf(const QString& label) const {
    for (const QLabel* value : findChildren<QLabel*>(QStringLiteral("personDetailsValue"))) {
        if (value->property("rowLabel").toString() == label) return value->text();
    }
    return {};
}

void PersonDetailsSheet::showEvent(QShowEvent* event) {
    // Must come before the base call: setGeometry marks the dialog as moved, and
    // QDialog::showEvent then leaves out its own centring over the parent.
    anchorToWindowBottom();
    QDialog::showEvent(event);
}

void PersonDetailsSheet::anchorToWindowBottom() {
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    // With no parent there is no window to attach to, and placement is left to QDialog.
    if (!window) return;
    const QRect frame = window->geometry();
    // A sheet taller than the window is cut to the window's height, so it never starts above the
    // window's top edge.
    const int height = std::min(sizeHint().height(), frame.height());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. For a window at y 100
    // and 600 high it is 699, so a sheet 420 high starts at 280 and also ends on row 699.
    setGeometry(frame.left(), frame.bottom() + 1 - height, frame.width(), height);
}

void PersonDetailsSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath path;
    // Runs clockwise from the bottom left. Each top corner is a curve with the square corner as
    // its control point, from (0, 16) to (16, 0) on the left; the bottom corners stay square
    // against the window edge.
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + kCornerRadius);
    path.quadTo(r.topLeft(), QPointF(r.left() + kCornerRadius, r.top()));
    path.lineTo(r.right() - kCornerRadius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + kCornerRadius));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    painter.fillPath(path, design::controlThemeFor(this).surface);
}

}  // namespace nuvra::person_registry
