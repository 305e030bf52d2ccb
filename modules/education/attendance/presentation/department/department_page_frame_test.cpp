/*
 * Drives a DepartmentPageFrame inside a real, active window and checks the toast each report
 * raises, how a busy frame holds and gives back its registered controls, and where focus and
 * scroll position end up after a write or a reload. The fixture owns the window, the toast host
 * and two counters; the callbacks given to the frame and the controls do nothing but count. Tests
 * that need a page call tallContent(), hand the result to showContent() and let settle() run
 * before they measure.
 */
#include "modules/education/attendance/presentation/department/department_page_frame.h"

#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/errors/nuvra_api_exception.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace nuvra::attendance {
namespace {

using widgettest::settle;

// A frame in a window with a toast host and a field outside the frame.
class DepartmentPageFrameTest : public EducationWidgetTest {
protected:
    // Keyboard focus exists only in the active window, so the focus test depends on the wait at
    // the end. An ASSERT that fails in SetUp keeps the test body from running. Adding the field
    // and the frame to the layout makes the window their parent, which deletes them with it.
    void SetUp() override {
        auto* column = new QVBoxLayout(&window);
        outside = new QLineEdit;
        outside->setObjectName(QStringLiteral("outside"));
        column->addWidget(outside);
        frame = new DepartmentPageFrame(QStringLiteral("frame"), [this] { ++reloads; });
        column->addWidget(frame);
        window.resize(600, 400);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Content taller than the frame, with a registered button, icon button and tag.
    QWidget* tallContent() {
        // Thirty fields and three controls do not fit into a window 400 pixels high, so the scroll
        // bar gets a range above zero. The controls come last and so lie at the bottom of the
        // page. Each call builds a new set and points button, icon and tag at it.
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        for (int i = 0; i < 30; ++i) column->addWidget(new QLineEdit);
        button = new design::NuvraButton({.label = QStringLiteral("Go"), .onPressed = [this] { ++pressed; }});
        icon = new design::NuvraIconButton({.icon = QStringLiteral("edit"), .onPressed = [this] { ++pressed; }});
        tag = new design::NuvraChip(QStringLiteral("Person"), design::NuvraChipKind::tag);
        for (QWidget* control : {static_cast<QWidget*>(button), static_cast<QWidget*>(icon), static_cast<QWidget*>(tag)})
            column->addWidget(control);
        // Registration is what ties a control to the frame's busy flag; being in the content alone
        // is not what the busy test relies on.
        frame->controls().add(button);
        frame->controls().add(icon);
        frame->controls().add(tag);
        return content;
    }

    // Must stay above toasts, which is built on its address: members are constructed in
    // declaration order and destroyed in reverse, so the window outlives the toast host.
    QWidget window;
    design::NuvraToastHost toasts{&window};
    DepartmentPageFrame* frame = nullptr;
    QLineEdit* outside = nullptr;
    // These become null by themselves when the content that holds the widgets is deleted.
    QPointer<design::NuvraButton> button;
    QPointer<design::NuvraIconButton> icon;
    QPointer<design::NuvraChip> tag;
    int reloads = 0;
    int pressed = 0;
};

TEST_F(DepartmentPageFrameTest, AWritesReportIsASuccessOrAnErrorToastWithItsText) {
    // The expected texts below are the English ones, so the language is fixed before the first
    // report.
    useLanguage(QStringLiteral("en"));
    // In the two thrown failures the exception's own words, "has students" and "boom", must not
    // reach the user: the toast is expected to carry a text of the catalog instead.
    const struct {
        const char* name;
        std::function<void(DepartmentPageFrame&)> report;
        design::NuvraSnackBarType type;
        QString text;
    } cases[] = {
        {"saved", [](DepartmentPageFrame& f) { f.toastSaved(); }, design::NuvraSnackBarType::success, QStringLiteral("Saved")},
        {"own key", [](DepartmentPageFrame& f) { f.toastSaved(QStringLiteral("edu_dept_refresh")); },
         design::NuvraSnackBarType::success, QStringLiteral("Refresh")},
        {"refused by the back end",
         [](DepartmentPageFrame& f) {
             f.toastFailure(std::make_exception_ptr(NuvraApiException(
                 ApiError{QStringLiteral("GROUP_HAS_STUDENTS"), QStringLiteral("has students"), 409, std::nullopt})));
         },
         design::NuvraSnackBarType::error, QStringLiteral("This group still has students.")},
        {"an unknown failure",
         [](DepartmentPageFrame& f) { f.toastFailure(std::make_exception_ptr(std::runtime_error("boom"))); },
         design::NuvraSnackBarType::error, QStringLiteral("Something went wrong. Please try again.")},
        {"stopped before writing", [](DepartmentPageFrame& f) { f.toastRefusal(QStringLiteral("edu_acad_need_term")); },
         design::NuvraSnackBarType::error, QStringLiteral("Create a term first")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.report(*frame);
        ASSERT_NE(toasts.current(), nullptr);
        EXPECT_EQ(toasts.current()->type(), c.type);
        EXPECT_EQ(toasts.current()->message(), c.text);
        EXPECT_FALSE(c.text.startsWith(QStringLiteral("Edu "))) << "a catalog text, not a raw key";
        // Taken down so that the next row is not judged by this row's toast.
        toasts.hideCurrent();
    }
}

TEST_F(DepartmentPageFrameTest, BusyDisablesTheActionsInPlaceAndGivesThemBack) {
    QWidget* content = tallContent();
    frame->showContent(content);
    settle();
    frame->setBusy(true);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(icon->isEnabled());
    EXPECT_EQ(tag->kind(), design::NuvraChipKind::choice) << "no delete mark while busy";
    // A control built while busy starts disabled.
    auto* late = new design::NuvraButton({.label = QStringLiteral("Late"), .onPressed = [this] { ++pressed; }});
    content->layout()->addWidget(late);
    // Registered while the flag is already up, so add() itself has to apply the busy state; no
    // later setBusy(true) does it.
    frame->controls().add(late);
    EXPECT_FALSE(late->isEnabled());
    // Qt ignores click() on a disabled button, so the counter stays at 0.
    button->click();
    EXPECT_EQ(pressed, 0);

    frame->setBusy(false);
    EXPECT_EQ(frame->content(), content) << "nothing rebuilt";
    // Three clicks, one for each button, take the counter from 0 to 3; a lost handler would leave
    // it lower and a doubled one would push it higher.
    for (QAbstractButton* each : {static_cast<QAbstractButton*>(button.data()), static_cast<QAbstractButton*>(icon.data()),
                                  static_cast<QAbstractButton*>(late)}) {
        EXPECT_TRUE(each->isEnabled());
        each->click();
    }
    EXPECT_EQ(pressed, 3) << "each has its own handler again";
    EXPECT_EQ(tag->kind(), design::NuvraChipKind::tag);
    // A control that went away is forgotten.
    delete late;
    // Another busy round walks the registered controls after one was deleted; a pointer still kept
    // to it would be used here.
    frame->setBusy(true);
    frame->setBusy(false);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(DepartmentPageFrameTest, FocusComesBackWhereTheUserLeftItUnlessTheyMovedIt) {
    const struct {
        const char* name;
        bool reload;        // a reload's spinner in between, else a busy write
        bool userMovesOut;  // the user chose the field outside meanwhile
    } cases[] = {
        {"after a write", false, false},
        {"after a reload", true, false},
        {"moved away during a write", false, true},
        {"moved away during a reload", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* content = tallContent();
        frame->showContent(content);
        settle();
        QScrollBar* bar = frame->scrollArea()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        // Focus is set before scrolling, because focusing a widget may itself move the scroll
        // area.
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
        bar->setValue(bar->maximum() / 2);  // the focused button scrolled out of sight
        const int scrolled = bar->value();

        if (c.reload) {
            frame->beginLoad();
            settle();
            EXPECT_FALSE(content->isVisible()) << "the spinner stands in place of the page";
        } else {
            // Disabling the focused button makes Qt take the focus from it, so the frame has to
            // remember where it was.
            frame->setBusy(true);
        }
        // The move happens after the frame has started its wait and before it ends, so the frame
        // must look at the focus again when it finishes.
        if (c.userMovesOut) outside->setFocus();
        if (c.reload) {
            frame->showContent(content);
        } else {
            frame->setBusy(false);
        }
        settle();
        EXPECT_EQ(frame->content(), content);
        EXPECT_TRUE(content->isVisible());
        // Giving the focus back must not scroll the button into view: the bar stays at half its
        // range although the button lies at the bottom.
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(QApplication::focusWidget(), c.userMovesOut ? static_cast<QWidget*>(outside) : button.data());
    }
}

}  // namespace
}  // namespace nuvra::attendance
