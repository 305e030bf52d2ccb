// Every entry the running application offers, opened by every demo account in
// Arabic and in English: each launcher card, each sidebar entry of the
// workspace it opens and each entry of the user menus (the support form and
// the administrators' desk included). A walk reads what a person reads: the
// labels, buttons and tabs, and the first rows of every table and list. It
// fails on a page that is only a placeholder, on an entry that opens nothing,
// on a visible text that is a catalogue key or its humanised form instead of
// its translation, on a role, event or status code shown as such, on English
// in an Arabic page where the stand-in holds the Arabic, and on a registered
// page of the enterprise frame that the account may open but no entry reaches.

#include "apps/e2e/road_fixture.h"
#include "apps/e2e/shown_texts.h"
#include "modules/enterprise_admin/shell/enterprise_shell_rules.h"
#include "platform/localization/localization_extension.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/service/quillon_home.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <iostream>

namespace {

using namespace nuvra::e2e;

// What the stand-in holds: its roles' codes with the names it keeps for
// them, and every English text it keeps beside an Arabic one ("name_en" /
// "name_ar", {"en": …, "ar": …}) and nowhere on its own (a ledger keeps the
// title it issued, in the language it issued it).
struct StandInData {
    QHash<QString, QStringList> roleNames;  // "LAB_SAMPLE_COURIER" → {"Sample courier"}
    QSet<QString> englishWithArabic;
    QSet<QString> namesWithArabic;  // records' "name" kept beside their "name_ar"
    QSet<QString> heldTexts;        // every text it keeps: names a person gave, in any language
};

struct HeldTexts {
    QSet<QString> paired;
    QSet<QString> names;
    QSet<QString> alone;
};

void collectTexts(const QJsonValue& value, HeldTexts& held) {
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) collectTexts(item, held);
        return;
    }
    if (!value.isObject()) return;
    const QJsonObject object = value.toObject();
    QSet<QString> pairedKeys;
    const auto pair = [&](const QString& en, const QString& ar) {
        const QString shownEn = object.value(en).toString().trimmed();
        const QString shownAr = object.value(ar).toString().trimmed();
        if (!object.contains(ar)) return;
        pairedKeys << en << ar;
        if (shownEn.size() > 2 && hasLatinLetter(shownEn) && !hasArabicLetter(shownEn) && hasArabicLetter(shownAr))
            held.paired.insert(shownEn);
    };
    pair(QStringLiteral("en"), QStringLiteral("ar"));
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.key().endsWith(QLatin1String("_en"))) pair(member.key(), member.key().chopped(3) + QStringLiteral("_ar"));
        // A record's own "name" is its English name when "name_ar" stands beside it.
        const bool arabic = member.key().endsWith(QLatin1String("_ar"));
        const QString base = arabic ? member.key().chopped(3) : QString();
        if (arabic && !base.isEmpty() && object.contains(base) && !object.contains(base + QStringLiteral("_en"))) {
            pair(base, member.key());
            if (base == QLatin1String("name") && held.paired.contains(object.value(base).toString().trimmed()))
                held.names.insert(object.value(base).toString().trimmed());
        }
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.value().isString() && !pairedKeys.contains(member.key()))
            held.alone.insert(member.value().toString().trimmed());
        collectTexts(member.value(), held);
    }
}

StandInData readStandIn(const QString& databasePath) {
    StandInData data;
    HeldTexts held;
    const QString connection = QStringLiteral("page_walk_stand_in");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databasePath);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            for (const QString& table : database.tables()) {
                QSqlQuery rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table), database);
                while (rows.next()) {
                    for (int column = 0; column < rows.record().count(); ++column) {
                        if (const QVariant value = rows.value(column); value.typeId() == QMetaType::QString)
                            data.heldTexts.insert(value.toString().trimmed());
                    }
                }
            }
            QSqlQuery codes(QStringLiteral("SELECT DISTINCT role_code FROM memberships"), database);
            while (codes.next()) data.roleNames[codes.value(0).toString().toUpper()];
            QSqlQuery documents(QStringLiteral("SELECT collection, document FROM resources"), database);
            while (documents.next()) {
                const QJsonObject document = QJsonDocument::fromJson(documents.value(1).toByteArray()).object();
                if (documents.value(0).toString() == QLatin1String("security_roles")) {
                    QStringList& names = data.roleNames[document.value(QStringLiteral("code")).toString().toUpper()];
                    for (const char* field : {"name", "name_en", "name_ar"}) {
                        if (const QString name = document.value(QLatin1String(field)).toString().trimmed(); !name.isEmpty())
                            names << name;
                    }
                }
                collectTexts(document, held);
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    data.roleNames.remove(QString());
    data.englishWithArabic = held.paired - held.alone;
    data.heldTexts += held.alone;
    data.namesWithArabic = held.names & data.englishWithArabic;
    return data;
}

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
    {"lecturer", "lecturer@demo.nuvra.local"},
};

class PageWalk : public RoadFixture {
protected:
    PageWalk() : RoadFixture("page_walk") {}

    // Signed in as `email` at home, with what the stand-in holds read back.
    void signInAndReadTheStandIn(const char* email) {
        startClient();
        signInAs(QString::fromLatin1(email));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(reachHome());
        standIn = readStandIn(data.filePath(QStringLiteral("sandbox.sqlite")));
        ASSERT_FALSE(standIn.roleNames.isEmpty());
        ASSERT_FALSE(standIn.englishWithArabic.isEmpty());
    }

    // A visible text and the widget that shows it.
    struct ShownText {
        QString text;
        QString from;
        bool keptInEnglish = false;
    };

    // Widgets whose labels are English words in every language by design
    // (the organization chart's zoom toolbar).
    static bool keptInEnglish(const QWidget* widget) {
        static const QStringList holders{"org_chart_zoom_toolbar"};
        for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
            if (holders.contains(at->objectName())) return true;
        }
        return false;
    }

    // Every visible text of the window and of the dialogs and menus over it.
    static QList<ShownText> visibleTexts() {
        QList<ShownText> texts;
        QWidget* showing = nullptr;
        const auto add = [&](QString text) {
            text = text.section(u'\t', 0, 0).remove(u'&').trimmed();
            if (!text.isEmpty())
                texts.push_back({text, QString::fromLatin1(showing->metaObject()->className()) + u' ' + showing->objectName(),
                                 keptInEnglish(showing)});
        };
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            QList<QWidget*> widgets = top->findChildren<QWidget*>();
            widgets.prepend(top);
            for (QWidget* widget : widgets) {
                if (!widget->isVisible()) continue;
                showing = widget;
                if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text());
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text());
                if (auto* edit = qobject_cast<QLineEdit*>(widget)) add(edit->placeholderText());
                if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
                    for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
                }
                if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
                    for (int i = 0; i < header->count(); ++i)
                        add(header->model()->headerData(i, header->orientation()).toString());
                }
                if (auto* menu = qobject_cast<QMenu*>(widget)) {
                    for (QAction* action : menu->actions()) add(action->text());
                }
                if (auto* combo = qobject_cast<QComboBox*>(widget)) add(combo->currentText());
                if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
                    for (const QString& cell : firstCells(view)) add(cell);
                }
            }
        }
        return texts;
    }

    // The shown texts of the first rows of a table or list.
    static QStringList firstCells(const QAbstractItemView* view) {
        QStringList cells;
        const QAbstractItemModel* model = view->model();
        const auto* table = qobject_cast<const QTableView*>(view);
        for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 8); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                if (table && table->isColumnHidden(column)) continue;
                cells << model->index(row, column, view->rootIndex()).data(Qt::DisplayRole).toString();
            }
        }
        return cells;
    }

    // What is wrong with what the screen shows now: a placeholder, an
    // untranslated key, a raw code, English over Arabic the stand-in holds.
    QStringList findingsOnScreen() const {
        QStringList findings;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (const QString& name : placeholderNames()) {
                for (QWidget* shown : top->findChildren<QWidget*>(name)) {
                    if (shown->isVisible()) findings << QStringLiteral("a placeholder page");
                }
            }
        }
        const bool arabic = language == QLatin1String("ar");
        const QList<ShownText> shown = visibleTexts();
        // A code beside one of its names is shown as a code on purpose
        // ("Night supervisor (LAB_NIGHT_SUPERVISOR)", a code column).
        QSet<QString> shownParts;
        for (const ShownText& item : shown) {
            for (const QString& part : segmentsOf(item.text, false)) shownParts.insert(part);
        }
        const auto namedOnScreen = [&shownParts](const QStringList& names) {
            return std::any_of(names.begin(), names.end(), [&](const QString& name) { return shownParts.contains(name); });
        };
        for (const ShownText& item : shown) {
            const QString& text = item.text;
            if (catalogue.texts.contains(text)) continue;
            const QString at = QStringLiteral(" (") + item.from + u')';
            if (catalogue.keys.contains(text) || humanisedKeys.contains(text))
                findings << QStringLiteral("shows the untranslated key \"%1\"").arg(text) + at;
            for (const QString& segment : segmentsOf(text)) {
                const QString upper = segment.toUpper();
                const bool shapedAsCode = segment.contains(u'_') || (segment == upper && segment.size() > 2);
                const bool named = catalogue.codeNames.contains(upper);
                if (shapedAsCode && (named || standIn.roleNames.contains(upper))) {
                    QStringList names = standIn.roleNames.value(upper);
                    if (named) names << catalogue.codeNames.value(upper);
                    if (!namedOnScreen(names))
                        findings << QStringLiteral("shows the code \"%1\" in \"%2\" without its name (%3)")
                                            .arg(segment, text, names.join(QStringLiteral(" / "))) +
                                        at;
                }
            }
            if (!arabic) continue;
            if (catalogue.untranslatedEnglish.contains(text) && !standIn.heldTexts.contains(text) && !item.keptInEnglish)
                findings << QStringLiteral("shows the English text \"%1\" untranslated").arg(text) + at;
            for (const QString& segment : segmentsOf(text, false)) {
                if (const QString english = heldEnglish(segment); !english.isEmpty())
                    findings << QStringLiteral("shows \"%1\" in English where the stand-in holds its Arabic").arg(english) + at;
            }
        }
        findings.removeDuplicates();
        return findings;
    }

    // The English text the stand-in holds in Arabic that `segment` shows,
    // whole or cut short with an ellipsis ("Nuvra Demo Organiz…").
    QString heldEnglish(const QString& segment) const {
        if (standIn.englishWithArabic.contains(segment)) return segment;
        if (!segment.endsWith(u'…') || segment.size() < 6) return {};
        const QString start = segment.chopped(1).trimmed();
        for (const QString& english : standIn.englishWithArabic) {
            if (english.startsWith(start)) return english;
        }
        return {};
    }

    // Fails on each finding.
    void expectABuiltTranslatedPage(const QString& where) {
        QTest::qWait(150);  // late texts (loaded lists, retranslation) settle
        for (const QString& finding : findingsOnScreen()) ADD_FAILURE() << where.toStdString() << ": " << finding.toStdString();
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
    // screen in place or opens a page (not the language or the sign-out);
    // `reopen` brings the menu's screen back after a page replaced it.
    void walkUserMenu(const char* menuName, const QString& where, const std::function<bool()>& reopen) {
        const char* values[] = {"theme", "profile", "contact_support", "admin_support_tickets"};
        for (const char* value : values) {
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
            std::cerr << "[walk] " << step.toStdString() << "\n";
            if (QByteArray(value) == "theme") {
                QTest::qWait(400);
                expectABuiltTranslatedPage(step);
                continue;
            }
            EXPECT_TRUE(waitUntil([&] { return shownState() != before; }, 10s)) << step.toStdString() << ": opens nothing";
            expectABuiltTranslatedPage(step);
            closeDialogsAndMenus();
            if (value == std::end(values)[-1]) return;
            ASSERT_TRUE(reopen()) << step.toStdString() << ": the menu's screen comes back";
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

    void walkLaboratory(const QString& where, const std::function<bool()>& reopen) {
        QWidget* shell = waitFor("LaboratoryShell");
        ASSERT_NE(shell, nullptr);
        // The sidebar fills once the shell has its context.
        QStringList entries;
        EXPECT_TRUE(waitUntil([&] { return !(entries = visibleNames(shell, QStringLiteral("labNavItem:"))).isEmpty(); }, 20s))
            << where.toStdString() << ": a sidebar";
        walkSidebar(entries, where, [this](const QString& pageId) { return laboratoryShows(pageId); });
        walkUserMenu("labUserMenu", where, reopen);
    }

    void walkEnterprise(const QString& where, const std::function<bool()>& reopen) {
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
        walkUserMenu("enterpriseUserMenu", where, reopen);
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

    void walkEducation(QWidget* shell, const QString& where, const std::function<bool()>& reopen) {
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
        walkUserMenu("educationAvatarMenu", where, reopen);
    }

    // Opens the launcher card `card` from home: the workspace it opens (My
    // Work's laboratory shell for My Work), or null.
    QWidget* openCard(const QString& card, const QString& where) {
        if (!backHome()) return nullptr;
        auto* open = waitFor<QAbstractButton>(card.toUtf8().constData());
        if (open == nullptr) return nullptr;
        open->click();
        QWidget* workspace = nullptr;
        waitUntil(
            [&] {
                for (const char* name : {"LaboratoryShell", "EnterpriseAdminShell", "teacher_shell", "student_shell",
                                         "department_shell", "myWorkPage"}) {
                    if ((workspace = waitFor(name, 50ms)) != nullptr) return true;
                }
                return false;
            },
            25s);
        // My Work is also a page inside the laboratory shell.
        for (QWidget* at = workspace; at != nullptr; at = at->parentWidget()) {
            if (at->objectName() == QLatin1String("LaboratoryShell")) workspace = at;
        }
        if (workspace)
            std::cerr << "[walk] " << where.toStdString() << " opens " << workspace->objectName().toStdString() << "\n";
        return workspace;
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
            const QString where = language + u' ' + card;
            QWidget* workspace = openCard(card, where);
            ASSERT_NE(workspace, nullptr) << where.toStdString() << ": the card opens no workspace";
            expectABuiltTranslatedPage(where);
            const QString kind = workspace->objectName();
            const auto reopen = [this, card, where] { return openCard(card, where) != nullptr; };
            if (kind == QLatin1String("LaboratoryShell")) walkLaboratory(where, reopen);
            if (kind == QLatin1String("EnterpriseAdminShell")) walkEnterprise(where, reopen);
            if (kind == QLatin1String("teacher_shell") || kind == QLatin1String("student_shell") ||
                kind == QLatin1String("department_shell"))
                walkEducation(workspace, where, reopen);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(backHome());
        walkUserMenu("homeUserMenu", language + QStringLiteral(" home"), [this] { return backHome(); });
    }

    QString language;
    Catalogue catalogue;
    QSet<QString> humanisedKeys;
    StandInData standIn;
};

class PageWalkRoad : public PageWalk, public ::testing::WithParamInterface<Account> {};

TEST_P(PageWalkRoad, EveryOfferedEntryOpensATranslatedPage) {
    signInAndReadTheStandIn(GetParam().email);
    if (HasFatalFailure()) return;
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

// The walk's own check over a table planted on the Arabic home screen: a raw
// role code in a cell fails it, with or without an underscore, and so does an
// English name the stand-in holds in Arabic; the role's Arabic name does not.
TEST_F(PageWalk, APlantedRawRoleCodeInATableCellFailsTheWalk) {
    signInAndReadTheStandIn(kDemoEmail);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(backHome());
    useLanguage("ar");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(backHome());
    ASSERT_TRUE(waitUntil([&] { return !visibleNames(root(), QStringLiteral("btnOpenApp:")).isEmpty(); }, 15s));
    QTest::qWait(300);
    ASSERT_EQ(findingsOnScreen(), QStringList()) << "the home screen itself is sound";

    // A role the catalogue names, written as its code; one only the stand-in
    // names (an organization's own), with and without its name beside it.
    QString plainCode;
    QString ownCode;
    for (auto role = standIn.roleNames.begin(); role != standIn.roleNames.end(); ++role) {
        const QString& code = role.key();
        if (!code.contains(u'_') && catalogue.codeNames.contains(code) && (plainCode.isEmpty() || code < plainCode))
            plainCode = code;
        if (code.contains(u'_') && !catalogue.codeNames.contains(code) && !role.value().isEmpty() &&
            (ownCode.isEmpty() || code < ownCode))
            ownCode = code;
    }
    ASSERT_FALSE(plainCode.isEmpty()) << "a named role code without an underscore";
    ASSERT_FALSE(ownCode.isEmpty()) << "an organization's own role";
    QStringList english = standIn.englishWithArabic.values();
    english.sort();
    english.erase(
        std::remove_if(english.begin(), english.end(), [&](const QString& text) { return catalogue.texts.contains(text); }),
        english.end());
    ASSERT_FALSE(english.isEmpty());
    const QString arabicRole = catalogue.codeNames.value(plainCode);
    ASSERT_TRUE(hasArabicLetter(arabicRole)) << arabicRole.toStdString();
    const QString ownName = standIn.roleNames.value(ownCode).front();
    // An organization's or facility's English "name" beside its "name_ar".
    QStringList recordNames = standIn.namesWithArabic.values();
    recordNames.sort();
    ASSERT_FALSE(recordNames.isEmpty()) << "a record's name beside its Arabic name";
    const QString recordName = recordNames.front();
    // An English catalogue text whose Arabic reads otherwise, as a screen
    // that never asked the catalogue shows it.
    QStringList englishTexts = catalogue.untranslatedEnglish.values();
    englishTexts.sort();
    englishTexts.erase(
        std::remove_if(englishTexts.begin(), englishTexts.end(),
                       [&](const QString& text) { return catalogue.texts.contains(text) || standIn.heldTexts.contains(text); }),
        englishTexts.end());
    ASSERT_FALSE(englishTexts.isEmpty());
    const QString untranslated = englishTexts.front();

    struct Case {
        QString cell;
        QString finding;  // what the finding names; none: the cell is sound
    } cases[] = {
        {plainCode, plainCode},
        {ownCode, ownCode},
        {QStringLiteral("REMINDER_ADDED ") + arabicRole, QStringLiteral("REMINDER_ADDED")},
        {ownName + QStringLiteral(" (") + ownCode + u')', {}},
        {english.front(), english.front()},
        {recordName, recordName},
        {untranslated, untranslated},
        {recordName.left(recordName.size() - 3) + u'…', recordName},
        {arabicRole, {}},
    };
    QStandardItemModel model(1, 2);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("1")));
    auto* table = new QTableView(root());
    table->setModel(&model);
    table->setGeometry(40, 400, 600, 200);
    table->show();
    for (const Case& c : cases) {
        model.setItem(0, 1, new QStandardItem(c.cell));
        const QStringList findings = findingsOnScreen();
        const QString all = findings.join(u'\n');
        if (c.finding.isEmpty()) {
            EXPECT_TRUE(findings.isEmpty()) << c.cell.toStdString() << ": " << all.toStdString();
        } else {
            EXPECT_TRUE(all.contains(u'"' + c.finding + u'"')) << c.cell.toStdString() << ": " << all.toStdString();
        }
    }
    screenshot("planted_raw_role_code_ar");
    delete table;
}

}  // namespace
