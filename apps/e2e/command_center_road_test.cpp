// The laboratory command center through the compiled application against the
// stand-in process: the director follows the overdue tile to the worklist and
// back, looks at 90 days on the KPI tab with the volume in bars, enters and
// leaves full screen and is refused saving the organization's dashboard; the
// organization's administrator moves a card and picks a palette, which the
// tab's refresh reads back from the stand-in.

#include "apps/e2e/laboratory_road_fixture.h"

namespace {

using namespace nuvra::e2e;

// Reads the command center as a user sees it, by object names, label texts and widget positions,
// and acts on it with clicks. The test is one long sequence with two accounts: the director's part
// must leave the organization's dashboard unchanged, since the administrator's part starts from
// the default card order. Figures and orders are taken before each action and compared afterwards.
// Widgets are looked up again after a refresh or a page change, because the old ones may be
// destroyed.
class CommandCenterRoad : public LaboratoryRoad {
protected:
    QWidget* dashboard(std::chrono::milliseconds limit = 20s) { return waitFor("lab_reporting_dashboard", limit); }

    // The KPI tab, shown.
    void showKpiTab() {
        auto* tabs = waitFor<QTabBar>("cc_tabs");
        ASSERT_NE(tabs, nullptr);
        // The KPI tab is taken by its position, index 1, so the bar must hold at least two tabs.
        ASSERT_GE(tabs->count(), 2);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        ASSERT_TRUE(waitUntil([&] { return tabs->currentIndex() == 1; }, 5s));
        ASSERT_NE(dashboard(), nullptr);
        // toInt gives 0 for empty or non-numeric text, so a tile that has not received its figure
        // keeps the wait going.
        ASSERT_TRUE(waitUntil([&] { return tileValue("analytics_tile_request_count").toInt() > 0; }, 20s))
            << "the dashboard shows the stand-in's requests";
    }

    // The value a tile shows: its largest-type label, read as a person reads it.
    QString tileValue(const char* name) {
        // The limit is short because this runs inside polling loops; a missing tile gives an empty
        // string and the next poll tries again.
        QWidget* tile = waitFor(name, 100ms);
        if (tile == nullptr) return {};
        QString value;
        int largest = 0;
        for (QLabel* label : tile->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            // Qt reports a point size of -1 for a font set in pixels, so the pixel size stands in.
            // With labels of 12, 28 and 14 the text at 28 is returned, and on a tie the first one
            // found stays.
            const int size = label->font().pointSize() > 0 ? label->font().pointSize() : label->font().pixelSize();
            if (size > largest) {
                largest = size;
                value = label->text();
            }
        }
        return value;
    }

    // The dashboard's cards from top to bottom, as its rows place them.
    QStringList cardsInOrder() {
        QWidget* page = dashboard(2s);
        if (page == nullptr) return {};
        std::vector<std::pair<int, QString>> rows;
        for (QWidget* row : page->findChildren<QWidget*>()) {
            if (!row->isVisible() || !row->objectName().startsWith(QLatin1String("analytics_slot_"))) continue;
            // The prefix "analytics_slot_" is 15 characters long, so mid(15) leaves the card
            // names. mapTo gives each row's height within the page however deeply the row is
            // nested.
            rows.emplace_back(row->mapTo(page, QPoint()).y(), row->objectName().mid(15));
        }
        // findChildren follows the object tree, not the screen, so the rows are sorted by their y
        // position.
        std::sort(rows.begin(), rows.end());
        QStringList cards;
        // A row can hold several cards joined by '+': "analytics_slot_a+b" adds "a" and then "b",
        // in the order of the name.
        for (const auto& row : rows) cards << row.second.split(u'+');
        return cards;
    }

    // The organization's dashboard dialog, opened from the dashboard's toolbar.
    QWidget* openCustomizeDialog() {
        auto* customize = waitForChild<QAbstractButton>("lab_reporting_dashboard", "analytics_customize");
        if (customize == nullptr) return nullptr;
        customize->click();
        return waitAnywhere("lab_dashboard_config_dialog");
    }

    static void showDialogTab(QWidget* dialog, int index) {
        // Searched inside the dialog, so the tab bar of the page behind it cannot be picked up.
        auto* tabs = dialog->findChild<QTabBar*>(QStringLiteral("config_tabs"));
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_TRUE(waitUntil([&] { return tabs->currentIndex() == index; }, 5s));
    }

    static bool paletteChosen(QWidget* dialog, const char* palette) {
        auto* row = dialog->findChild<QWidget*>(QStringLiteral("config_palette_") + QLatin1String(palette));
        // A missing row or an unset property both read as not chosen, which lets callers poll this
        // while the dialog is still filling.
        return row != nullptr && row->property("selected").toBool();
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(CommandCenterRoad, TheDirectorLooksAroundAndTheAdministratorKeepsTheOrganizationsDashboard) {
    startClient();
    ASSERT_TRUE(waitUntil([&] { return waitFor("auth_login_email", 100ms) != nullptr; }, 20s));
    openLaboratoryAs("lab.director@demo.nuvra.local");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseLanguage("en", "labUserMenu"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::LeftToRight; }, 10s));
    openLaboratoryEntry("lab.command_center");
    if (HasFatalFailure()) return;

    // The overdue tile leads to the worklist's overdue tests, as many as it counts, and back.
    QString overdue;
    // The text is assigned within the condition so that the very value that ended the wait is
    // kept, to be compared with the worklist and with the tile on return.
    ASSERT_TRUE(waitUntil([&] { return !(overdue = tileValue("cc_tile_kpi_overdue_work_items")).isEmpty(); }, 20s));
    ASSERT_GT(overdue.toInt(), 0) << "the demo laboratory has overdue work: " << overdue.toStdString();
    settledScreenshot("command_center_01_operations_en");
    clickMiddleOf(waitFor("cc_tile_kpi_overdue_work_items"));
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.execution")));
    auto* tabs = waitFor<QTabBar>("lab.execution.tabs");
    ASSERT_NE(tabs, nullptr);
    // Only the start of the tab's text is compared, so anything shown after the word does not
    // matter.
    EXPECT_TRUE(waitUntil([&] { return tabs->tabText(tabs->currentIndex()).startsWith(QLatin1String("Overdue")); }, 10s))
        << tabs->tabText(tabs->currentIndex()).toStdString();
    EXPECT_TRUE(waitUntil([&] { return worklistRows() == overdue.toInt(); }, 15s)) << worklistRows();
    settledScreenshot("command_center_02_overdue_worklist_en");
    auto* back = waitFor<QAbstractButton>("nuvra_top_bar_back");
    ASSERT_NE(back, nullptr);
    back->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.command_center")));
    EXPECT_TRUE(waitUntil([&] { return tileValue("cc_tile_kpi_overdue_work_items") == overdue; }, 15s));

    // The KPI tab over 90 days, the volume in bars.
    showKpiTab();
    if (HasFatalFailure()) return;
    // The count for the period shown at first, kept as the baseline for the 90-day figure.
    const QString month = tileValue("analytics_tile_request_count");
    auto* ninety = waitForChild<QAbstractButton>("lab_reporting_dashboard", "analytics_preset_90");
    ASSERT_NE(ninety, nullptr);
    ninety->click();
    auto* period = waitForChild<QAbstractButton>("lab_reporting_dashboard", "analytics_period_button");
    ASSERT_NE(period, nullptr);
    // Ninety whole days up to today.
    const QString firstDay = QDate::currentDate().addDays(-89).toString(Qt::ISODate);
    EXPECT_TRUE(waitUntil([&] { return period->text().startsWith(firstDay); }, 10s)) << period->text().toStdString();
    EXPECT_TRUE(waitUntil([&] { return tileValue("analytics_tile_request_count").toInt() > month.toInt(); }, 15s))
        << "90 days hold more requests than 30: " << month.toStdString() << " then "
        << tileValue("analytics_tile_request_count").toStdString();
    auto* bars = waitForChild<QAbstractButton>("lab_reporting_dashboard", "btn_chart_mode_grouped_bar");
    ASSERT_NE(bars, nullptr);
    bars->click();
    EXPECT_NE(waitForChild("lab_reporting_dashboard", "analytics_volume_bar_chart", 10s), nullptr);
    // Proving absence uses up the whole limit, so it is kept to 200 ms. It comes after the bar
    // chart is found, when the switch has already happened.
    EXPECT_EQ(waitForChild("lab_reporting_dashboard", "analytics_volume_area_chart", 200ms), nullptr);
    settledScreenshot("command_center_03_kpis_90_days_bars_en");

    // Full screen, entered and left.
    auto* full = waitForChild<QAbstractButton>("lab_reporting_dashboard", "analytics_fullscreen");
    ASSERT_NE(full, nullptr);
    full->click();
    QWidget* copy = waitAnywhere("lab_reporting_fullscreen_page");
    ASSERT_NE(copy, nullptr) << "the dashboard fills the window";
    settledScreenshot("command_center_04_full_screen_en");
    QPointer<QWidget> watched(copy);
    // The button has the same name here as on the dashboard's toolbar, so it is searched for
    // within the full-screen page.
    auto* leave = copy->findChild<QAbstractButton*>(QStringLiteral("analytics_fullscreen"));
    ASSERT_NE(leave, nullptr);
    leave->click();
    // Leaving may delete the page or only hide it. The QPointer covers both, where a plain pointer
    // could dangle.
    ASSERT_TRUE(waitUntil([&] { return watched.isNull() || !watched->isVisible(); }, 10s)) << "full screen ends";
    ASSERT_NE(waitFor("cc_tabs", 10s), nullptr) << "back on the command center";
    EXPECT_NE(waitForChild("lab_reporting_dashboard", "analytics_volume_bar_chart", 10s), nullptr) << "still in bars";

    // The director may look but not change the organization's dashboard.
    QWidget* dialog = openCustomizeDialog();
    ASSERT_NE(dialog, nullptr);
    auto* save = dialog->findChild<QAbstractButton*>(QStringLiteral("config_save"));
    ASSERT_NE(save, nullptr);
    // The button can be pressed by the director too; the refusal is an answer to the save, shown
    // in the dialog.
    save->click();
    QLabel* banner = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            // Fetched on every poll because the banner may be created only once the refusal
            // arrives.
            banner = dialog->findChild<QLabel*>(QStringLiteral("config_error_banner"));
            return banner != nullptr && banner->isVisible() && !banner->text().isEmpty();
        },
        15s))
        << "the refusal shows in the banner";
    // A failed EXPECT does not end the test, so the banner can still be null here.
    if (banner) {
        EXPECT_TRUE(banner->text().startsWith(u'[')) << banner->text().toStdString();
    }
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open with the edits";
    screenshotOf(dialog, "command_center_05_save_refused_en");
    auto* cancel = dialog->findChild<QAbstractButton*>(QStringLiteral("config_cancel"));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    // Waits for the dialog to go before signing out, so that the next account starts without it.
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere<QWidget>("lab_dashboard_config_dialog") == nullptr; }, 10s));
    signOutOfTheLaboratory();
    if (HasFatalFailure()) return;

    // The administrator moves the volume card down and picks the marine palette.
    openLaboratoryAs(kDemoEmail);
    if (HasFatalFailure()) return;
    openLaboratoryEntry("lab.command_center");
    if (HasFatalFailure()) return;
    showKpiTab();
    if (HasFatalFailure()) return;
    const QStringList before = cardsInOrder();
    // The two cards must be neighbours, so that one step down swaps them. With volume at 2 and
    // status at 3, 2 + 1 equals 3; after the move status is at 2 and volume at 3, which the later
    // check reads the other way round.
    ASSERT_EQ(before.indexOf(QStringLiteral("volume_trend")) + 1, before.indexOf(QStringLiteral("status_distribution")))
        << before.join(u',').toStdString();
    dialog = openCustomizeDialog();
    ASSERT_NE(dialog, nullptr);
    auto* volume = dialog->findChild<QWidget*>(QStringLiteral("config_card_volume_trend"));
    ASSERT_NE(volume, nullptr);
    // Searched within the volume card, so that the button found moves this card and no other.
    auto* down = volume->findChild<QAbstractButton*>(QStringLiteral("move_down"));
    ASSERT_NE(down, nullptr);
    down->click();
    showDialogTab(dialog, 1);
    if (HasFatalFailure()) return;
    QWidget* marine = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (marine = dialog->findChild<QWidget*>(QStringLiteral("config_palette_marine"))); }, 5s));
    clickMiddleOf(marine);
    // The choice has to register in the dialog before the save is clicked, or the old palette
    // could be sent.
    ASSERT_TRUE(waitUntil([&] { return paletteChosen(dialog, "marine"); }, 5s));
    screenshotOf(dialog, "command_center_06_marine_chosen_en");
    save = dialog->findChild<QAbstractButton*>(QStringLiteral("config_save"));
    ASSERT_NE(save, nullptr);
    save->click();
    // The dialog stays open on a refusal, as the director's part shows, so its closing is the sign
    // that the save was accepted.
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere<QWidget>("lab_dashboard_config_dialog") == nullptr; }, 15s))
        << "the dialog closes once saved";

    // After the tab's refresh the dashboard is built anew from the stand-in's settings.
    QPointer<QWidget> shown(dashboard());
    auto* refresh = waitFor<QAbstractButton>("cc_refresh");
    ASSERT_NE(refresh, nullptr);
    refresh->click();
    // The old dashboard must be destroyed first. While it lives, the order read below could come
    // from the widgets on screen before the refresh and prove nothing about what was stored.
    ASSERT_TRUE(waitUntil([&] { return shown.isNull(); }, 15s)) << "the refresh builds the dashboard anew";
    ASSERT_NE(dashboard(), nullptr);
    QStringList after;
    // Polled because the cards may take their places some time after the new dashboard appears;
    // the last order read is kept for the failure message.
    EXPECT_TRUE(waitUntil(
        [&] {
            after = cardsInOrder();
            return after.indexOf(QStringLiteral("status_distribution")) + 1 == after.indexOf(QStringLiteral("volume_trend"));
        },
        15s))
        << after.join(u',').toStdString();
    settledScreenshot("command_center_07_after_refresh_en");
    dialog = openCustomizeDialog();
    ASSERT_NE(dialog, nullptr);
    showDialogTab(dialog, 1);
    if (HasFatalFailure()) return;
    // Read from a newly opened dialog after the refresh, so the selection does not come from the
    // dialog in which it was made.
    EXPECT_TRUE(waitUntil([&] { return paletteChosen(dialog, "marine"); }, 5s)) << "the organization's palette is marine";
    screenshotOf(dialog, "command_center_08_marine_kept_en");
    cancel = dialog->findChild<QAbstractButton*>(QStringLiteral("config_cancel"));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
}

}  // namespace
