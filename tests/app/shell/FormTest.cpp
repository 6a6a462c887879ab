/*
 * Tests the life of a window object across loads, unloads and shows. CountingForm counts how often
 * each handler runs, keeps a value on the object, and can refuse to unload. Load builds the
 * widgets and runs Form_Load once, then Unload asks Form_QueryUnload, runs Form_Unload and drops
 * the widgets. Fields set on the object outlive each unload. ShowModal blocks until the window has
 * unloaded, and the module finds loaded windows by caption.
 */
#include "shell/Form.h"
#include "Program.h"

#include "ShellTestSupport.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window that counts its handlers, keeps a value between loads and may refuse to unload.
class CountingForm : public app::Form {
public:
    int created = 0;
    int loads = 0;
    int unloads = 0;
    bool allowUnload = true;
    QString keptValue;

protected:
    std::unique_ptr<QWidget> CreateWidgets() override
    {
        ++created;
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle("Case Study: Storage");
        // The label is a child of the window, so it goes with it, and Control finds it by the
        // object name set here.
        auto* label = new QLabel(window.get());
        label->setObjectName("lblHeader");
        return window;
    }
    void Form_Load() override
    {
        ++loads;
        // CreateWidgets has already run, so the label exists; keptValue lives on the object, so a
        // reload shows what the last load showed.
        Control<QLabel>("lblHeader")->setText(keptValue);
    }
    bool Form_QueryUnload() override { return allowUnload; }
    void Form_Unload() override { ++unloads; }
};

} // namespace

TEST(FormLifecycle, UnloadDropsTheWidgetsButTheObjectKeepsItsValues)
{
    CountingForm form;
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(form.Control<QLabel>("lblHeader"), nullptr);

    form.keptValue = "Question 3 of 10";
    form.Load();
    // A second Load on a loaded form neither rebuilds the widgets nor runs Form_Load again, so
    // both counts stay at 1.
    form.Load();
    EXPECT_EQ(form.created, 1);
    EXPECT_EQ(form.loads, 1);
    // The QPointer turns null once the widget is deleted, which is how the test sees the first
    // window go after the unload.
    QPointer<QWidget> first = form.Window();
    EXPECT_EQ(form.Control<QLabel>("lblHeader")->text(), "Question 3 of 10");

    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(form.unloads, 1);
    dropUnloadedWindows();
    EXPECT_TRUE(first.isNull());

    // Show on an unloaded form loads it first, building fresh widgets (created becomes 2) that
    // show the kept value again.
    form.Show();
    EXPECT_EQ(form.created, 2);
    EXPECT_EQ(form.loads, 2);
    EXPECT_TRUE(form.Window()->isVisible());
    EXPECT_EQ(form.Control<QLabel>("lblHeader")->text(), "Question 3 of 10");
}

TEST(FormLifecycle, QueryUnloadCanKeepTheWindowOnEveryRoad)
{
    CountingForm form;
    form.Show();
    form.allowUnload = false;
    EXPECT_FALSE(form.Unload());
    // A close from the window itself asks Form_QueryUnload too, and its refusal makes close return
    // false.
    EXPECT_FALSE(form.Window()->close()) << "closing from the desktop asks too";
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_TRUE(form.Window()->isVisible());
    EXPECT_EQ(form.unloads, 0);

    form.allowUnload = true;
    EXPECT_TRUE(form.Window()->close());
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(form.unloads, 1);
}

TEST(FormLifecycle, ModalShowReturnsOnceTheWindowHasUnloaded)
{
    CountingForm form;
    bool wasModal = false;
    // A zero-delay timer runs only once ShowModal's loop handles events, so the lambda sees the
    // modal window and its Unload lets ShowModal return.
    QTimer::singleShot(0, [&] {
        wasModal = form.Window()->isModal();
        form.Unload();
    });
    form.ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(form.IsLoaded());
}

TEST(FormLifecycle, LoadedWindowsAreFoundByCaption)
{
    TempProgramFolder folder;
    app::Program program(testEdition(), {});
    CountingForm form;
    EXPECT_FALSE(program.Module().IsFormLoaded("Case Study: "));
    form.Load();
    EXPECT_TRUE(program.Module().IsFormLoaded("Case Study: ")) << "hidden loaded windows count";
    // The match is case-sensitive: the lowercase form finds nothing even though "Case Study:
    // Storage" is loaded.
    EXPECT_FALSE(program.Module().IsFormLoaded("case study: "));
    EXPECT_FALSE(program.Module().IsFormLoaded("Exhibit"));
    form.Unload();
    EXPECT_FALSE(program.Module().IsFormLoaded("Case Study: "));
}
