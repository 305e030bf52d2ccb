/*
 * Draws the account chip and runs its popup. A click calls openMenu, which builds a new menu from
 * avatarMenuEntries, places it with avatarMenuOrigin and passes the picked entry's value string to
 * choose; that calls an owner's callback or a design service, or starts the language dialog as a
 * coroutine. Avatar images arrive asynchronously, and generation_ rejects answers to outdated
 * requests. The value strings link avatarMenuEntries, openMenu and choose, so a renamed one must
 * change in all three.
 */
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/async.h"
#include "platform/common/person_initials.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/access_context.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/localization/role_names.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace nuvra::design {

namespace {

struct Language {
    const char* code;
    const char* name;
};

// The order matters: LanguageDialog finishes with a row's position plus one, and codeOf indexes
// back into this table. The dialog's loop and codeOf both use a literal 4, and offeredLanguages
// repeats the codes, so a further language has to be added in all of these places.
constexpr Language kLanguages[] = {{"ar", "العربية"}, {"en", "English"}, {"ku", "کوردی"}, {"tr", "Türkçe"}};

// An avatar circle: the image cropped round, else the initials.
void paintAvatar(QPainter& p, const QRectF& circle, const std::optional<QImage>& image, const QColor& fill,
                 const QString& initials, const QFont& font, const QColor& text) {
    // Saving and restoring keeps the clip, font and pen from leaking into what the caller draws
    // next, such as the chip's chevron.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The fill is drawn even when there is an image, so it shows through transparent pixels.
    p.drawEllipse(circle);
    if (image) {
        QPainterPath clip;
        clip.addEllipse(circle);
        p.setClipPath(clip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QImage scaled = image->scaled(circle.size().toSize() * 2, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawImage(circle, scaled);
    } else {
        p.setFont(font);
        p.setPen(text);
        p.drawText(circle, Qt::AlignCenter, initials);
    }
    p.restore();
}

// The menu's header: a larger avatar, the name and the role line.
class AvatarHeader : public QWidget {
public:
    // Takes copies of the image and colours, so an open menu keeps the avatar it was opened with
    // even if a newer one finishes loading.
    AvatarHeader(const std::optional<QImage>& image, const QString& initials, const ControlTheme& theme)
        : image_(image),
          initials_(initials),
          fill_(theme.primary),
          text_(theme.onPrimary),
          font_(themeFont(theme, theme.type.titleSmall, 700)) {
        setMinimumHeight(48);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // openMenu fixes this widget at 48 wide, so the circle starts at x = 12 left-to-right and
        // at 48 - 12 - 36 = 0 right-to-left. The gap of 12 is thus on the start side in both
        // directions.
        const double x = rtl ? width() - 12 - 36 : 12;
        paintAvatar(p, QRectF(x, (height() - 36) / 2.0, 36, 36), image_, fill_, initials_, font_, text_);
    }

private:
    std::optional<QImage> image_;
    QString initials_;
    QColor fill_, text_;
    QFont font_;
};

}  // namespace

QString avatarInitials(const QString& userName) { return personInitials(userName, InitialsRule{QStringLiteral("?"), 1}); }

// Returns nullopt for an absent or blank reference, which lets loadAvatar turn to the base64
// picture. Complete addresses and data references come back trimmed but otherwise unchanged. The
// rest is taken as relative to the API base: "a/b.png" becomes the base plus "/a/b.png". The base
// is used as given, so one ending in a slash would yield two in a row.
std::optional<QString> avatarAddress(const std::optional<QString>& avatarUrl, const QString& apiBaseUrl) {
    if (!avatarUrl) return std::nullopt;
    const QString ref = avatarUrl->trimmed();
    if (ref.isEmpty()) return std::nullopt;
    if (ref.startsWith(QLatin1String("http://")) || ref.startsWith(QLatin1String("https://")) ||
        ref.startsWith(QLatin1String("data:"))) {
        return ref;
    }
    if (ref.startsWith(u'/')) return apiBaseUrl + ref;
    return apiBaseUrl + u'/' + ref;
}

const QStringList& offeredLanguages() {
    static const QStringList codes{"ar", "en", "ku", "tr"};
    return codes;
}

// An unknown code is shown in capitals instead of failing: "fr" gives "FR".
QString languageDisplayName(const QString& code) {
    for (const auto& l : kLanguages) {
        if (code == QLatin1String(l.code)) return QString::fromUtf8(l.name);
    }
    return code.toUpper();
}

// Returns nullopt when the role is absent or empty, and openMenu then leaves the role line out of
// its header.
std::optional<QString> avatarRoleLine(const NuvraUserAvatarMenuParams& p, Qt::LayoutDirection d) {
    if (!p.role || p.role->isEmpty()) return std::nullopt;
    const QString caption = p.roleLabel.value_or(builtInText(d, QStringLiteral("الدور"), QStringLiteral("Role")));
    return caption + QStringLiteral(": ") + localizedRoleName(*p.role);
}

// The order of the pushes is the order in the menu. Theme, language, profile and logout are
// present in every case; the other two depend on the flags. Those flags are passed in, so the
// function does not look up services or access rights itself.
std::vector<AvatarMenuEntry> avatarMenuEntries(const NuvraUserAvatarMenuParams& p, Qt::LayoutDirection d, bool isSuperuser,
                                               bool darkScheme, bool supportFormOpens, bool adminDeskOpens) {
    auto text = [d](const std::optional<QString>& own, const char* ar, const char* en) {
        return own.value_or(builtInText(d, QString::fromUtf8(ar), QString::fromUtf8(en)));
    };
    std::vector<AvatarMenuEntry> entries;
    // The icon shows the scheme the entry switches to: the light one while the dark scheme is
    // active.
    entries.push_back({"theme", darkScheme ? "light_mode_outlined" : "dark_mode_outlined",
                       text(p.themeLabel, "تبديل المظهر", "Toggle appearance")});
    entries.push_back({"language", "language_rounded", text(p.languageLabel, "اللغة", "Language")});
    entries.push_back({"profile", "person_rounded", text(p.profileLabel, "الملف الشخصي والإعدادات", "Profile & Settings")});
    // Either way of handling the request is enough to show the entry; choose later picks between
    // them.
    if (p.onContactSupport || supportFormOpens) {
        entries.push_back({"contact_support", "support_agent_rounded",
                           text(std::nullopt, "اتصل بنا / التبليغ عن مشكلة ومقترح", "Contact Us / Support & Feedback")});
    }
    if (isSuperuser && adminDeskOpens) {
        entries.push_back({"admin_support_tickets", "admin_panel_settings_rounded",
                           text(std::nullopt, "إدارة البلاغات والمقترحات (المنصة)", "Support Tickets Admin (Platform)"), true,
                           true});
    }
    entries.push_back({"logout", "logout_rounded", text(p.logoutLabel, "تسجيل الخروج", "Logout"), true});
    return entries;
}

// The chip and the window must be in the same coordinate system, and the result is in it too.
// openMenu uses window coordinates and converts to global ones only for the popup.
QPoint avatarMenuOrigin(const QRect& chip, const QSize& menu, const QRect& window, Qt::LayoutDirection direction) {
    const bool rtl = direction == Qt::RightToLeft;
    // Lines up the end edges of menu and chip. Left-to-right, a chip at 700 that is 64 wide and a
    // menu 300 wide give 700 + 64 - 300 = 464.
    const int wanted = rtl ? chip.left() : chip.left() + chip.width() - menu.width();
    const int lowestX = window.left();
    // Falls below lowestX when the menu is wider than the window. std::clamp requires its lower
    // bound not to exceed the upper one, so that case is decided before clamping.
    const int highestX = window.left() + window.width() - menu.width();
    // Wider than the window: keep the start edge (the reading side) inside.
    const int x = highestX < lowestX ? (rtl ? highestX : lowestX) : std::clamp(wanted, lowestX, highestX);
    // Measured from the chip's top, so a chip 36 tall leaves a gap of 12. If the menu does not fit
    // there, it moves up until its bottom meets the window's, though never above the window's top.
    // With the chip at 10, a menu 580 tall and a window 600 tall, 58 exceeds 20, so y becomes 20.
    const int below = chip.top() + 48;
    const int highestY = window.top() + window.height() - menu.height();
    const int y = below <= highestY ? below : std::max(window.top(), highestY);
    return {x, y};
}

LanguageDialog::LanguageDialog(const QString& currentCode, Qt::LayoutDirection direction, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("nuvra_language_dialog"));
    setLayoutDirection(direction);
    const ControlTheme theme = controlThemeFor(parent);
    setWindowTitle(builtInText(direction, QStringLiteral("اختيار اللغة"), QStringLiteral("Choose language")));
    auto* column = new QVBoxLayout(this);
    auto* title = makePlainLabel(windowTitle());
    applyLabelStyle(title, themeFont(theme, theme.type.titleMedium, 600), theme.onSurface);
    column->addWidget(title);
    column->addSpacing(8);
    column->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        const QString code = QString::fromLatin1(kLanguages[i].code);
        const bool current = code == currentCode;
        auto* row = new QWidget;
        // The name serves twice: rowFor finds the row by it, and the style sheet below selects by
        // it, which limits the highlight's background to this row and not its children.
        row->setObjectName(QStringLiteral("nuvra_language_") + code);
        row->setFixedWidth(320);
        row->setCursor(Qt::PointingHandCursor);
        row->setAttribute(Qt::WA_StyledBackground, true);
        row->setProperty("current", current);
        if (current) {
            row->setStyleSheet(QStringLiteral("#%1{background:%2;border-radius:%3px;} QLabel{color:%4;}")
                                   .arg(row->objectName(), theme.primary.name(QColor::HexArgb))
                                   .arg(theme.radius.sm)
                                   .arg(theme.onPrimary.name(QColor::HexArgb)));
        }
        auto* layout = design::paddedRow(row, QMargins(12, 8, 12, 8));
        auto* icon = new IconView;
        icon->setIcon(current ? QStringLiteral("check_circle_rounded") : QStringLiteral("language_rounded"), 20,
                      current ? theme.onPrimary : theme.onSurfaceVariant.value_or(theme.onSurface));
        auto* name = makePlainLabel(QString::fromUtf8(kLanguages[i].name));
        applyLabelStyle(name, themeFont(theme, theme.type.bodyMedium, current ? 700 : 400),
                        current ? theme.onPrimary : theme.onSurface);
        layout->addWidget(icon);
        layout->addWidget(name, 1);
        // Counts from 1 because a missing property reads as 0 in eventFilter, and 0 is also
        // QDialog's result for a rejected dialog.
        row->setProperty("index", i + 1);
        row->installEventFilter(this);
        column->addWidget(row);
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.surface);
    setPalette(palette);
    setAutoFillBackground(true);
}

bool LanguageDialog::eventFilter(QObject* watched, QEvent* event) {
    // A tapped row finishes the dialog with its position.
    if (event->type() == QEvent::MouseButtonRelease) {
        // A watched object without the property gives 0, and its event passes on to QDialog.
        const int index = watched->property("index").toInt();
        if (index > 0) {
            done(index);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Translates the dialog's result back: 1 gives "ar" and 4 gives "tr". Closing without a choice
// gives 0 and therefore nullopt.
std::optional<QString> LanguageDialog::codeOf(int result) {
    if (result >= 1 && result <= 4) return QString::fromLatin1(kLanguages[result - 1].code);
    return std::nullopt;
}

// Returns null for a code that has no row.
QWidget* LanguageDialog::rowFor(const QString& code) const {
    return findChild<QWidget*>(QStringLiteral("nuvra_language_") + code);
}

NuvraUserAvatarMenu::NuvraUserAvatarMenu(NuvraUserAvatarMenuParams params, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("nuvra_user_avatar_menu"));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] { openMenu(); });
    watchRestyle(this, [this] { restyle(); });
    setParams(std::move(params));
}

NuvraUserAvatarMenu::~NuvraUserAvatarMenu() = default;

void NuvraUserAvatarMenu::setParams(NuvraUserAvatarMenuParams params) {
    params_ = std::move(params);
    setToolTip(params_.userName);
    // Without a user name the initials are used, so that assistive tools are not given an empty
    // name.
    setAccessibleName(params_.userName.isEmpty() ? initials() : params_.userName);
    // Runs before restyle, whose update() then repaints the chip with the cleared or decoded
    // picture.
    loadAvatar();
    restyle();
}

// Drops the old picture at once, so the initials show while a new one loads. An address takes
// precedence; the base64 picture is considered only when there is none.
void NuvraUserAvatarMenu::loadAvatar() {
    // Raised on every call, even when no load follows, so that a load still running for the
    // previous reference finds a different number and is dropped.
    const quint64 generation = ++generation_;
    image_.reset();
    emit avatarChanged();
    const auto address = avatarAddress(params_.avatarUrl, NuvraAppConfig::apiBaseUrl());
    if (address) {
        QPointer<NuvraUserAvatarMenu> self(this);
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // copies its parameters into its own frame. Captures would live in the lambda object,
        // which is gone once loadAvatar returns, while the coroutine may still be waiting.
        auto load = [](QPointer<NuvraUserAvatarMenu> self, quint64 generation, QUrl url) -> QCoro::Task<> {
            std::optional<QImage> image = co_await ImageLoader::shared().load(url);
            // Only the answer for the newest reference, and only while shown.
            if (!self || self->generation_ != generation) co_return;
            self->image_ = std::move(image);
            emit self->avatarChanged();
            self->update();
        };
        fireAndForget(load(self, generation, QUrl(*address)), QStringLiteral("avatar image"));
        return;
    }
    if (params_.avatarBase64 && !params_.avatarBase64->trimmed().isEmpty()) {
        image_ = decodeBase64Image(*params_.avatarBase64);
        emit avatarChanged();
    }
}

void NuvraUserAvatarMenu::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    box_ = theme.sidebarSelectedBackground.value_or(theme.sidebarHoverBackground);
    border_ = theme.sidebarDivider;
    circle_ = theme.sidebarSelectedIcon;
    chevron_ = theme.sidebarForeground;
    initialsColor_ = theme.onPrimary;
    initialsFont_ = themeFont(theme, theme.type.labelSmall, 700);
    updateGeometry();
    update();
}

// Padding 8, circle 28, gap 6, chevron 14 and padding 8 make 64 by 36. paintEvent repeats these
// sizes as literals, so both have to change together.
QSize NuvraUserAvatarMenu::sizeHint() const { return QSize(8 + 28 + 6 + 14 + 8, 4 + 28 + 4); }

void NuvraUserAvatarMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the border, 1 wide, on whole pixels and keeps it inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(border_, 1));
    p.setBrush(box_);
    // A radius of half the height makes the two ends full half circles.
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double circleX = rtl ? box.right() - 8 - 28 : box.left() + 8;
    const double chevronX = rtl ? box.left() + 8 : box.right() - 8 - 14;
    paintAvatar(p, QRectF(circleX, box.center().y() - 14, 28, 28), image_, circle_, initials(), initialsFont_, initialsColor_);
    paintIcon(p, QRectF(chevronX, box.center().y() - 7, 14, 14), QStringLiteral("keyboard_arrow_down"), chevron_);
}

QMenu* NuvraUserAvatarMenu::openMenu() {
    const ControlTheme theme = controlThemeFor(this);
    const Qt::LayoutDirection direction = layoutDirection();
    // Each opening builds a new menu, so it reflects the current theme, direction and parameters.
    // A pointer returned by an earlier call is invalid from here on.
    delete menu_;
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("nuvra_user_avatar_menu_popup"));
    menu_->setLayoutDirection(direction);
    menu_->setMinimumWidth(300);
    menu_->setStyleSheet(QStringLiteral("QMenu{background:%1;border:1px solid %2;}"
                                        "QMenu::item{min-height:48px;padding:0 16px 0 12px;color:%3;}"
                                        "QMenu::item:selected{background:%4;}"
                                        "QMenu::separator{height:1px;margin:8px 0;background:%2;}")
                             .arg(theme.surface.name(QColor::HexArgb), theme.outlineVariant.name(QColor::HexArgb),
                                  theme.onSurface.name(QColor::HexArgb), withOpacity(theme.primary, 0.08).name(QColor::HexArgb)));

    // Header: avatar, name and role; not choosable.
    auto* header = new QWidget;
    auto* headerRow = design::paddedRow(header, QMargins(12, 6, 16, 6), int(theme.spacing.sm));
    headerRow->addWidget(new AvatarHeader(image_, initials(), theme));
    headerRow->itemAt(0)->widget()->setFixedWidth(36 + 12);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    auto* name = makePlainLabel(params_.userName);
    name->setObjectName(QStringLiteral("nuvra_user_avatar_menu_name"));
    applyLabelStyle(name, themeFont(theme, theme.type.bodyMedium, 600), theme.onSurface);
    lines->addWidget(name);
    if (auto roleLine = avatarRoleLine(params_, direction)) {
        auto* role = makePlainLabel(*roleLine);
        role->setObjectName(QStringLiteral("nuvra_user_avatar_menu_role"));
        applyLabelStyle(role, themeFont(theme, theme.type.bodySmall), theme.onSurfaceVariant.value_or(theme.onSurface));
        lines->addWidget(role);
    }
    headerRow->addLayout(lines, 1);
    auto* headerAction = new QWidgetAction(menu_);
    // The action takes ownership of the header and is itself owned by the menu, so all of it goes
    // when the menu is deleted.
    headerAction->setDefaultWidget(header);
    headerAction->setEnabled(false);
    menu_->addAction(headerAction);
    menu_->addSeparator();

    // Without an access context the user counts as no superuser, and the second question is not
    // asked.
    const bool superuser = AccessContext::current().hasContext() && AccessContext::current().isPlatformSuperuser();
    const auto entries =
        avatarMenuEntries(params_, direction, superuser, theme.isDark, bool(designServices().openSupportTicketForm),
                          bool(designServices().openAdminSupportTickets));
    const QString language = designServices().currentLanguage();
    for (const auto& entry : entries) {
        if (entry.value == QLatin1String("profile") || entry.value == QLatin1String("logout")) menu_->addSeparator();
        const QColor color = entry.danger ? theme.error : theme.primary;
        // Menu texts treat "&" as a mnemonic mark; show it as written.
        QString text = QString(entry.text).replace(u'&', QStringLiteral("&&"));
        // QMenu shows the text after a tab in its shortcut column, which sets the current
        // language's name apart from the label.
        if (entry.value == QLatin1String("language")) text += QStringLiteral("\t") + languageDisplayName(language);
        QAction* action = menu_->addAction(themedIcon(entry.icon, 18, color), text);
        action->setObjectName(QStringLiteral("nuvra_user_menu_") + entry.value);
        action->setData(entry.value);
        QFont font = themeFont(theme, theme.type.bodyMedium, entry.emphasised ? 600 : 400);
        action->setFont(font);
        // Copied for the lambda, because entries is gone by the time an action is triggered.
        const QString value = entry.value;
        connect(action, &QAction::triggered, this, [this, value] { choose(value); });
    }
    QWidget* frame = window();
    const QRect chip(mapTo(frame, QPoint(0, 0)), size());
    // Uses the size hint because the menu has not been shown yet and has no final size.
    const QPoint origin = avatarMenuOrigin(chip, menu_->sizeHint(), frame->rect(), direction);
    // popup returns at once, unlike exec, so choose runs later from the event loop.
    menu_->popup(frame->mapToGlobal(origin));
    return menu_;
}

// Expects one of the values set in avatarMenuEntries. Others are ignored, and so is an entry whose
// callback is not set.
void NuvraUserAvatarMenu::choose(const QString& value) {
    auto& services = designServices();
    if (value == QLatin1String("profile")) {
        if (params_.onProfile) params_.onProfile();
    } else if (value == QLatin1String("theme")) {
        services.toggleLightDark(this);
    } else if (value == QLatin1String("language")) {
        fireAndForget(chooseLanguage(), QStringLiteral("language dialog"));
    } else if (value == QLatin1String("contact_support")) {
        // The owner's callback wins, and the shared support form opens only when there is none.
        if (params_.onContactSupport)
            params_.onContactSupport();
        else if (services.openSupportTicketForm)
            services.openSupportTicketForm(this);
    } else if (value == QLatin1String("admin_support_tickets")) {
        if (services.openAdminSupportTickets) services.openAdminSupportTickets(this);
    } else if (value == QLatin1String("logout")) {
        if (params_.onLogout) params_.onLogout();
    }
}

QCoro::Task<> NuvraUserAvatarMenu::chooseLanguage() {
    QPointer<NuvraUserAvatarMenu> self(this);
    // The dialog's parent is the window and not the chip, so it can outlive the chip if that is
    // replaced while the dialog is open.
    auto* dialog = new LanguageDialog(designServices().currentLanguage(), layoutDirection(), window());
    const int code = co_await openDialog(dialog);
    // The chip may have been destroyed during the wait; the choice is then dropped, even if a row
    // was tapped.
    if (!self) co_return;
    // Closing the dialog without a choice gives no code and leaves the language as it was.
    if (auto language = LanguageDialog::codeOf(code)) designServices().setLanguage(*language);
}

}  // namespace nuvra::design
