#pragma once

#include <QCoro/QCoroTask>

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::design {

struct NuvraUserAvatarMenuParams {
    QString userName{};
    std::optional<QString> role{};
    std::optional<QString> roleLabel{};
    std::optional<QString> avatarUrl{};
    std::optional<QString> avatarBase64{};
    std::function<void()> onProfile{};
    std::optional<QString> profileLabel{};
    std::optional<QString> themeLabel{};
    std::optional<QString> languageLabel{};
    std::optional<QString> logoutLabel{};
    std::function<void()> onLogout{};
    std::function<void()> onContactSupport{};  // none: the menu opens the ticket form
};

// "?" for an empty name; else the upper-cased first letters of the first two words.
QString avatarInitials(const QString& userName);
// The image address for a reference: absolute and data: references as
// they are, others joined to the API origin.
std::optional<QString> avatarAddress(const std::optional<QString>& avatarUrl, const QString& apiBaseUrl);
// The name a language is shown by; an unknown code in upper case.
QString languageDisplayName(const QString& code);
// The four offered languages in order.
const QStringList& offeredLanguages();

struct AvatarMenuEntry {
    QString value;  // "theme", "language", ...
    QString icon;
    QString text;
    bool danger = false;
    bool emphasised = false;
};

// The choosable entries, in order, for a direction and the superuser flag.
// "contact_support" only when the owner's callback is given or the support
// ticket form can be opened (`supportFormOpens`), and the superuser's
// "admin_support_tickets" only when the desk opens (`adminDeskOpens`):
// never as a dead entry.
std::vector<AvatarMenuEntry> avatarMenuEntries(const NuvraUserAvatarMenuParams& params, Qt::LayoutDirection direction,
                                               bool isSuperuser, bool darkScheme, bool supportFormOpens, bool adminDeskOpens);
// Where the pop-up's top-left corner goes, in the coordinates of `window`:
// 48 below the chip's top edge with its end edge on the chip's end edge (the
// right edge left to right, the left edge right to left), moved inside
// `window` where it would cross an edge.
QPoint avatarMenuOrigin(const QRect& chip, const QSize& menu, const QRect& window, Qt::LayoutDirection direction);
// The role line, or none without a role.
std::optional<QString> avatarRoleLine(const NuvraUserAvatarMenuParams& params, Qt::LayoutDirection direction);

// Picks one of the four languages; finishes with the code's index + 1, or
// Rejected when closed otherwise.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    LanguageDialog(const QString& currentCode, Qt::LayoutDirection direction, QWidget* parent = nullptr);
    // The code a finished result stands for.
    static std::optional<QString> codeOf(int result);
    QWidget* rowFor(const QString& code) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The signed-in person's chip and menu at the end of a top bar.
class NuvraUserAvatarMenu : public QAbstractButton {
    Q_OBJECT
public:
    explicit NuvraUserAvatarMenu(NuvraUserAvatarMenuParams params, QWidget* parent = nullptr);
    ~NuvraUserAvatarMenu() override;

    void setParams(NuvraUserAvatarMenuParams params);
    const NuvraUserAvatarMenuParams& params() const { return params_; }

    QString initials() const { return avatarInitials(params_.userName); }
    // The decoded or loaded avatar, when there is one.
    const std::optional<QImage>& avatarImage() const { return image_; }

    // Builds and shows the menu (also what a click does); the entries are
    // worked out now.
    QMenu* openMenu();
    QMenu* menu() const { return menu_; }
    // What choosing an entry does.
    void choose(const QString& value);
    // The language dialog and the switch that follows it.
    QCoro::Task<> chooseLanguage();

    QSize sizeHint() const override;

signals:
    // The avatar image arrived or was cleared (tests, repaint).
    void avatarChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();
    void loadAvatar();

    NuvraUserAvatarMenuParams params_;
    std::optional<QImage> image_;
    quint64 generation_ = 0;
    QPointer<QMenu> menu_;
    QColor box_, border_, circle_, chevron_, initialsColor_;
    QFont initialsFont_;
};

}  // namespace nuvra::design
