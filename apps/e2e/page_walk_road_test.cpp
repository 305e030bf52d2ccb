// Every entry the running application offers, opened by every demo account in
// Arabic and in English: each launcher card, each sidebar entry of the
// workspace it opens and each entry of the user menus. A walk fails on a page
// that is only a placeholder, on an entry that opens nothing, on a visible
// text that is a catalogue key or its humanised form instead of its
// translation, on a role or event code shown as such, and on a registered
// page of the enterprise frame that the account may open but no entry reaches.

#include "apps/e2e/road_fixture.h"
#include "apps/e2e/shown_texts.h"
#include "modules/enterprise_admin/shell/enterprise_shell_rules.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/service/quillon_home.h"

#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <iostream>

namespace {

using namespace nuvra::e2e;

// Pages of the frame that home opens, not the sidebar.
const QStringList& pagesOpenedFromHome() {
    static const QStringList pages{"enterprise.organization.create"};
    return pages;
}

// Names of the views that stand for a page not built yet.
const QStringList& placeholderNames() {
    static const QStringList names{"labPlaceholderPageId", "enterpriseShellPlaceholder", "nuvra_screen_unavailable"};
    return names;
}

struct Account {
    const char* name;
    const char* email;
};

const Account kAccounts[] = {
    {"admin", "admin@demo.nuvra.local"},
    {"lab_admin", "lab.admin@demo.nuvra.local"},
    {"lab_technician", "lab.technician@demo.nuvra.local"},
    {"lab_reviewer", "lab.reviewer@demo.nuvra.local"},
    {"lab_director", "lab.director@demo.nuvra.local"},
    {"lab_viewer", "lab.viewer@demo.nuvra.local"},
    {"department_head", "department.head@demo.nuvra.local"},
    {"teacher", "teacher@demo.nuvra.local"},
    {"student", "student@demo.nuvra.local"},
    {"newstudent", "newstudent@demo.nuvra.local"},
    {"platform_admin", "platform.admin@demo.nuvra.local"},
};

class PageWalkRoad : public RoadFixture, public ::testing::WithParamInterface<Account> {
protected:
    // Fails on what the screen shows now: a placeholder or an untranslated key.
    void expectABuiltTranslatedPage(const QString& where) {
        QTest::qWait(150);  // late texts (loaded lists, retranslation) settle
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (const QString& name : placeholderNames()) {
                for (QWidget* shown : top->findChildren<QWidget*>(name)) {
                    EXPECT_FALSE(shown->isVisible()) << where.toStdString() << ": a placeholder page";
                }
            }
        }
        for (const QString& text : visibleTexts()) {
            if (catalogue.texts.contains(text)) continue;
            const bool rawKey = catalogue.keys.contains(text);
            const bool humanisedKey = humanisedKeys.contains(text);
            EXPECT_FALSE(rawKey || humanisedKey)
                << where.toStdString() << ": shows the untranslated key \"" << text.toStdString() << "\"";
            for (const QString& segment : segmentsOf(text)) {
                EXPECT_FALSE(catalogue.codes.contains(segment.toUpper()) && segment.contains(u'_'))
                    << where.toStdString() << ": shows the code \"" << segment.toStdString() << "\" in \"" << text.toStdString()
                    << "\"";
            }
        }
    }

    void useLanguage(const char* code) {
        language = QString::fromLatin1(code);
        catalogue = loadCatalogue(language);
        ASSERT_FALSE(catalogue.keys.isEmpty()) << "catalogue " << code;
        humanisedKeys.clear();
        for (const QString& key : catalogue.keys) {
            if (const QString shown = humanised(key); !catalogue.texts.contains(shown)) humanisedKeys.insert(shown);
        }
        ASSERT_TRUE(chooseLanguage(code, "homeUserMenu"));
        const Qt::LayoutDirection direction = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
        ASSERT_TRUE(waitUntil([&] { return QGuiApplication::layoutDirection() == direction; }, 10s));
    }

    // What fills the window now: the page host's current view, the current
    // view of every visible stack inside it, and the windows over it.
    QString shownState() const {
        QStringList parts;
        for (QStackedWidget* stack : root()->findChildren<QStackedWidget*>()) {
            if (stack->isVisible() && stack->currentWidget())
                parts << QString::number(quintptr(stack->currentWidget())) + stack->currentWidget()->objectName();
        }
        // Pages shown without a stack of their own (the education shells).
        for (QWidget* widget : root()->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->objectName().endsWith(QLatin1String("page"), Qt::CaseInsensitive))
                parts << QString::number(quintptr(widget)) + widget->objectName();
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top != root()->window()) parts << QString::number(quintptr(top));
        }
        return parts.join(u'|');
    }

    static QStringList visibleNames(QWidget* within, const QString& prefix) {
        QStringList names;
        for (QWidget* widget : within->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->objectName().startsWith(prefix) && !names.contains(widget->objectName()))
                names << widget->objectName();
        }
        return names;
    }

    bool backHome() {
        nuvra::returnToQuillonHome();
        return reachHome() && waitFor("NuvraHomeLauncherScreen") != nullptr;
    }

    void closeDialogsAndMenus() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top == root()->window()) continue;
            if (auto* dialog = qobject_cast<QDialog*>(top)) dialog->reject();
            if (auto* menu = qobject_cast<QMenu*>(top)) menu->hide();
        }
        QTest::qWait(100);
    }

    // Opens each entry of the user menu named `menuName` that leaves the menu's
    // screen in place or opens a page (not the language or the sign-out).
    void walkUserMenu(const char* menuName, const QString& where) {
        for (const char* value : {"theme", "profile", "contact_support", "admin_support_tickets"}) {
            auto* avatar = waitFor<QAbstractButton>(menuName, 10s);
            ASSERT_NE(avatar, nullptr) << where.toStdString() << " " << menuName;
            avatar->click();
            QMenu* menu = nullptr;
            QAction* entry = nullptr;
            waitUntil(
                [&] {
                    for (QMenu* candidate : root()->window()->findChildren<QMenu*>()) {
                        if (!candidate->isVisible()) continue;
                        menu = candidate;
                        entry = candidate->findChild<QAction*>(QStringLiteral("nuvra_user_menu_") + value);
                    }
                    return menu != nullptr;
                },
                5s);
            ASSERT_NE(menu, nullptr) << where.toStdString() << ": the user menu opens";
            if (QByteArray(value) == "theme") expectABuiltTranslatedPage(where + QStringLiteral(" user menu"));
            if (entry == nullptr || !entry->isVisible()) {
                menu->hide();
                continue;
            }
            const QString before = shownState();
            entry->trigger();
            menu->hide();
            const QString step = where + QStringLiteral(" menu ") + QString::fromLatin1(value);
            if (QByteArray(value) == "theme") {
                QTest::qWait(400);
                expectABuiltTranslatedPage(step);
                continue;
            }
            EXPECT_TRUE(waitUntil([&] { return shownState() != before; }, 10s)) << step.toStdString() << ": opens nothing";
            expectABuiltTranslatedPage(step);
            closeDialogsAndMenus();
            return;  // a page replaced the screen: the caller goes on from home
        }
    }

    // Tabs are entries too: opens every other tab of the tab views the page shows.
    void walkPageTabs(const QString& where) {
        QList<QPointer<QTabWidget>> views;
        for (QTabWidget* tabs : root()->findChildren<QTabWidget*>()) {
            if (tabs->isVisible()) views << tabs;
        }
        for (const QPointer<QTabWidget>& tabs : views) {
            if (tabs.isNull() || !tabs->isVisible()) continue;
            const int first = tabs->currentIndex();
            for (int i = 0; i < tabs->count() && !tabs.isNull(); ++i) {
                if (i == first || !tabs->isTabVisible(i) || !tabs->isTabEnabled(i)) continue;
                QTabBar* bar = tabs->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                if (tabs.isNull()) break;
                EXPECT_EQ(tabs->currentIndex(), i) << where.toStdString() << ": tab " << i << " opens nothing";
                std::cerr << "[walk] " << where.toStdString() << " tab " << tabs->tabText(i).toStdString() << "\n";
                expectABuiltTranslatedPage(where + QStringLiteral(" tab ") + tabs->tabText(i));
                closeDialogsAndMenus();
            }
            if (!tabs.isNull()) tabs->setCurrentIndex(first);
        }
    }

    // Clicks each sidebar entry ("prefix:pageId") and checks the page it shows.
    void walkSidebar(const QStringList& entries, const QString& where, const std::function<bool(const QString&)>& shows) {
        for (const QString& name : entries) {
            auto* entry = waitFor<QAbstractButton>(name.toUtf8().constData(), 5s);
            if (entry == nullptr) continue;
            entry->click();
            EXPECT_TRUE(shows(name.section(u':', 1))) << where.toStdString() << " " << name.toStdString() << ": opens nothing";
            std::cerr << "[walk] " << where.toStdString() << " " << name.toStdString() << "\n";
            expectABuiltTranslatedPage(where + u' ' + name);
            closeDialogsAndMenus();
            walkPageTabs(where + u' ' + name);
        }
    }

    void walkLaboratory(const QString& where) {
        QWidget* shell = waitFor("LaboratoryShell");
        ASSERT_NE(shell, nullptr);
        // The sidebar fills once the shell has its context.
        QStringList entries;
        EXPECT_TRUE(waitUntil([&] { return !(entries = visibleNames(shell, QStringLiteral("labNavItem:"))).isEmpty(); }, 20s))
            << where.toStdString() << ": a sidebar";
        walkSidebar(entries, where, [this](const QString& pageId) { return laboratoryShows(pageId); });
        walkUserMenu("labUserMenu", where);
    }

    void walkEnterprise(const QString& where) {
        QWidget* frame = waitFor("EnterpriseAdminShell");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(waitUntil(
            [&] { return frame->property("contextStatus").toString() == QLatin1String("EnterpriseShellContextStatus.ready"); },
            60s))
            << where.toStdString() << ": the frame's context";
        // Every group open, so every entry is on screen: one at a time, as each
        // opening rebuilds the sidebar. It fills once the frame has its context.
        QStringList entries;
        EXPECT_TRUE(waitUntil(
            [&] {
                for (auto* head : frame->findChildren<QAbstractButton*>()) {
                    if (head->isVisible() && head->objectName().startsWith(QLatin1String("enterpriseNavGroup:")) &&
                        !head->property("expanded").toBool()) {
                        head->click();
                        return false;
                    }
                }
                return !(entries = visibleNames(frame, QStringLiteral("enterpriseNav:"))).isEmpty();
            },
            20s))
            << where.toStdString() << ": a sidebar";
        QTest::qWait(300);
        entries = visibleNames(frame, QStringLiteral("enterpriseNav:"));
        walkSidebar(entries, where, [this](const QString& pageId) { return frameShows(pageId); });
        expectEveryOpenPageReached(entries, where);
        walkUserMenu("enterpriseUserMenu", where);
    }

    // A registered page with a screen code of its own (not its parent's, not
    // an offered entry's) that the frame opens for this account instead of
    // refusing it is a page no entry reaches.
    void expectEveryOpenPageReached(const QStringList& entries, const QString& where) {
        QSet<QString> offeredCodes;
        for (const QString& entry : entries) {
            if (const auto code = nuvra::enterpriseGateScreenCode(entry.section(u':', 1))) offeredCodes.insert(*code);
        }
        for (const QString& pageId : nuvra::PageRegistry::instance().pageIds()) {
            if (!pageId.startsWith(QLatin1String("enterprise.")) || pagesOpenedFromHome().contains(pageId)) continue;
            const auto code = nuvra::enterpriseGateScreenCode(pageId);
            if (!code || offeredCodes.contains(*code)) continue;
            const auto parent = nuvra::NuvraNavigationHierarchyRegistry::instance().parentOf(pageId);
            if (parent && nuvra::enterpriseGateScreenCode(*parent) == code) continue;
            nuvra::PageRegistry::instance().navigate(pageId);
            // The frame answers with the page or with its refusal of the page's code.
            QString shown;
            waitUntil(
                [&] {
                    QWidget* content = waitFor("enterpriseShellContent", 100ms);
                    for (QWidget* child :
                         content ? content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>{}) {
                        const QString key = child->property("enterprisePageKey").toString();
                        if (child->isVisible() &&
                            (key.startsWith(pageId + u'_') || key.startsWith(QStringLiteral("deny:") + *code)))
                            shown = key;
                    }
                    return !shown.isEmpty();
                },
                10s);
            ASSERT_FALSE(shown.isEmpty()) << where.toStdString() << ": the frame answers nothing for " << pageId.toStdString();
            const bool opened = !shown.startsWith(QLatin1String("deny:"));
            std::cerr << "[walk] " << where.toStdString() << " registered " << pageId.toStdString()
                      << (opened ? " opens" : " refused") << "\n";
            EXPECT_FALSE(opened) << where.toStdString() << ": the registered page " << pageId.toStdString()
                                 << " opens for this account but no entry reaches it";
        }
    }

    void walkEducation(QWidget* shell, const QString& where) {
        const QStringList tabs = visibleNames(shell, QStringLiteral("sidebar_tab_"));
        for (const QString& name : tabs) {
            auto* tab = waitFor(name.toUtf8().constData(), 5s);
            if (tab == nullptr) continue;
            const QString before = shownState();
            QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
            // The first tab is already open.
            if (name != tabs.first()) {
                EXPECT_TRUE(waitUntil([&] { return shownState() != before; }, 10s))
                    << where.toStdString() << " " << name.toStdString() << ": opens nothing";
            }
            expectABuiltTranslatedPage(where + u' ' + name);
            closeDialogsAndMenus();
        }
        walkUserMenu("educationAvatarMenu", where);
    }

    // Opens every launcher card from home, walks what it opens and comes back.
    void walkFromHome() {
        ASSERT_TRUE(backHome());
        // The cards come with the home projection.
        QStringList cards;
        waitUntil(
            [&] {
                cards = visibleNames(root(), QStringLiteral("btnOpenApp:"));
                return !cards.isEmpty() || waitFor("emptyNoAssignedApps", 50ms) || waitFor("emptyNoOrganizations", 50ms);
            },
            15s);
        expectABuiltTranslatedPage(QStringLiteral("home ") + language);
        std::cerr << "[walk] " << language.toStdString() << " home offers " << cards.join(u' ').toStdString() << "\n";
        for (const QString& card : cards) {
            ASSERT_TRUE(backHome());
            const QString where = language + u' ' + card;
            auto* open = waitFor<QAbstractButton>(card.toUtf8().constData());
            ASSERT_NE(open, nullptr) << where.toStdString();
            open->click();
            QWidget* workspace = nullptr;
            const bool left = waitUntil(
                [&] {
                    for (const char* name : {"LaboratoryShell", "EnterpriseAdminShell", "teacher_shell", "student_shell",
                                             "department_shell", "myWorkPage"}) {
                        if ((workspace = waitFor(name, 50ms)) != nullptr) return true;
                    }
                    return false;
                },
                25s);
            ASSERT_TRUE(left) << where.toStdString() << ": the card opens no workspace";
            expectABuiltTranslatedPage(where);
            // My Work is also a page inside the laboratory shell.
            for (QWidget* at = workspace; at != nullptr; at = at->parentWidget()) {
                if (at->objectName() == QLatin1String("LaboratoryShell")) workspace = at;
            }
            const QString kind = workspace->objectName();
            std::cerr << "[walk] " << where.toStdString() << " opens " << kind.toStdString() << "\n";
            if (kind == QLatin1String("LaboratoryShell")) walkLaboratory(where);
            if (kind == QLatin1String("EnterpriseAdminShell")) walkEnterprise(where);
            if (kind == QLatin1String("teacher_shell") || kind == QLatin1String("student_shell") ||
                kind == QLatin1String("department_shell"))
                walkEducation(workspace, where);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(backHome());
        walkUserMenu("homeUserMenu", language + QStringLiteral(" home"));
    }

    QString language;
    Catalogue catalogue;
    QSet<QString> humanisedKeys;
};

TEST_P(PageWalkRoad, EveryOfferedEntryOpensATranslatedPage) {
    useArtifacts("page_walk");
    startClient();
    signInAs(QString::fromLatin1(GetParam().email));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(reachHome());
    for (const char* code : {"ar", "en"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(backHome());
        useLanguage(code);
        if (HasFatalFailure()) return;
        walkFromHome();
        if (HasFatalFailure()) return;
        screenshot((QByteArray(GetParam().name) + "_" + code).constData());
    }
}

INSTANTIATE_TEST_SUITE_P(Accounts, PageWalkRoad, ::testing::ValuesIn(kAccounts),
                         [](const ::testing::TestParamInfo<Account>& info) { return std::string(info.param.name); });

}  // namespace
