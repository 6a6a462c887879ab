// The console's model of a dialog: tabs, their controls and list entries, edited in place.
#include "CConsoleTabs.h"
#include "DuplicateNotice.h"
#include "TestDoubles.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Console;

namespace {

class ConsoleModelTest : public ::testing::Test {
protected:
    // Tabs with the captions given, in that order.
    static CConsoleTabs tabs(const QStringList& captions)
    {
        CConsoleTabs model;
        for (const QString& caption : captions) {
            auto tab = std::make_shared<CConsoleTab>();
            tab->Caption = caption;
            bool refused = false;
            model.Add(tab, refused);
        }
        return model;
    }

    // Reads the captions in position order; positions run from 1 to Count inclusive, which is how
    // Item is indexed throughout these tests.
    static QStringList captions(CConsoleTabs& model)
    {
        QStringList shown;
        for (int p = 1; p <= model.Count(); ++p)
            shown << model.Item(p)->Caption;
        return shown;
    }

    // Both answer flags start true so that the reset tests can see exactly which controls a reset
    // clears and which it leaves set.
    static std::shared_ptr<CConsoleCtrl> ctrl(const char* type, const char* name,
                                              const char* caption = "")
    {
        auto made = std::make_shared<CConsoleCtrl>();
        made->TypeOfCtrl = QString::fromLatin1(type);
        made->Name = QString::fromLatin1(name);
        made->Caption = QString::fromLatin1(caption);
        made->IsSetByDefault = true;
        made->IsSetInAnswer = true;
        return made;
    }

    ScriptedMessageBox m_box;
    // Declared after m_box, so it is built after the box it is given and destroyed before it; the
    // tests read every message the model shows from m_box.shown.
    Service<MessageBox>::Scoped m_boxScope{m_box};
};

// Each case edits a fresh three-tab model, then checks the captions left, that TabAlreadyExists
// agrees with them, and how many messages were shown.
TEST_F(ConsoleModelTest, TabsAreRenamedMovedAndRemovedInPlace)
{
    const QStringList abc = {"General", "Options", "Advanced"};
    struct Case {
        const char* name;
        std::function<void(CConsoleTabs&)> edit;
        QStringList after;
        // The message shown, if any.
        const char* told = nullptr;
    };
    const std::vector<Case> cases = {
        {"rename the middle tab",
         [](CConsoleTabs& m) {
             // Starts true so the case proves UpdateCaption clears the flag on success; the
             // lower-case "options" still finds "Options", so the lookup ignores letter case.
             bool failed = true;
             m.UpdateCaption("options", "Sharing", failed);
             EXPECT_FALSE(failed);
         },
         {"General", "Sharing", "Advanced"}},
        {"rename to a caption another tab has",
         [](CConsoleTabs& m) {
             // Starts false so a refusal must set it; "ADVANCED" clashes with "Advanced"
             // regardless of case, so the caption stays and one message is shown.
             bool failed = false;
             m.UpdateCaption("Options", "ADVANCED", failed);
             EXPECT_TRUE(failed);
         },
         abc, "A tab with the same caption already exists."},
        {"rename a tab that is not there",
         [](CConsoleTabs& m) {
             bool failed = false;
             // A missing tab also sets the flag, but the case expects no message.
             m.UpdateCaption("Security", "Sharing", failed);
             EXPECT_TRUE(failed);
         },
         abc},
        {"last tab left of the first",
         [](CConsoleTabs& m) { m.moveLeft("advanced", "General"); },
         {"Advanced", "General", "Options"}},
        {"first tab left of the last",
         [](CConsoleTabs& m) { m.moveLeft("General", "Advanced"); },
         {"Options", "General", "Advanced"}},
        {"first tab right of the last",
         [](CConsoleTabs& m) { m.moveRight("General", "Advanced"); },
         {"Options", "Advanced", "General"}},
        {"last tab right of the first",
         [](CConsoleTabs& m) { m.moveRight("Advanced", "general"); },
         {"General", "Advanced", "Options"}},
        {"moves naming a missing tab or one tab twice",
         [](CConsoleTabs& m) {
             // A move naming a missing tab, or the same tab twice, leaves the order as it was.
             m.moveLeft("Security", "General");
             m.moveRight("General", "Security");
             m.moveLeft("Options", "Options");
         },
         abc},
        {"remove by caption and by position",
         [](CConsoleTabs& m) {
             // The caption match ignores case; positions are renumbered afterwards, so Remove(2)
             // then takes Advanced, leaving only General.
             m.Remove(QStringLiteral("OPTIONS"));
             m.Remove(2);
         },
         {"General"}},
        {"remove what is not there",
         [](CConsoleTabs& m) {
             // Positions 0 and 4 are outside 1..3 and are ignored; the string "1" is looked up as
             // a caption, not as a position.
             m.Remove(QStringLiteral("Security"));
             m.Remove(0);
             m.Remove(4);
             m.Remove(QStringLiteral("1"));
         },
         abc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_box.shown.clear();
        CConsoleTabs model = tabs(abc);
        c.edit(model);
        EXPECT_EQ(captions(model), c.after);
        // Checks every caption from before and after, in upper case: after the rename case
        // "OPTIONS" must not be found while "SHARING" must be.
        for (const QString& caption : abc + c.after)
            EXPECT_EQ(model.TabAlreadyExists(caption.toUpper()), c.after.contains(caption))
                << caption.toStdString();
        // ASSERT ends the test before shown[0] is read when the count is wrong.
        ASSERT_EQ(m_box.shown.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(m_box.shown[0].prompt, QString::fromLatin1(c.told));
        }
    }
    // A renamed tab keeps its controls and is found under its new caption only.
    CConsoleTabs model = tabs(abc);
    bool refused = false;
    // Item(2) is the Options tab; its one control must survive the rename below.
    model.Item(2)->ConsoleControls.Add(ctrl("CheckBox", "chkOn"), refused);
    model.UpdateCaption("Options", "Sharing", refused);
    EXPECT_EQ(model.Item(2)->Caption, QStringLiteral("Sharing"));
    EXPECT_EQ(model.Item(2)->ConsoleControls.Count(), 1);
    EXPECT_FALSE(model.TabAlreadyExists("Options"));
    auto again = std::make_shared<CConsoleTab>();
    again->Caption = QStringLiteral("Options");
    // The old caption is free again once renamed, so adding a new "Options" tab is not refused.
    model.Add(again, refused);
    EXPECT_FALSE(refused);
}

// Each kind of collection is wrapped in two closures over one shared_ptr, so add and keys see the
// same collection and stay copyable inside std::function.
TEST_F(ConsoleModelTest, EachCollectionRefusesADuplicateKeyWithItsMessage)
{
    // One collection of each kind, seen through its keys: Add under a key, and the keys in order.
    struct Collection {
        // Returns the refused flag that the collection's Add set.
        std::function<bool(const QString&, DuplicateNotice)> add;
        std::function<QStringList()> keys;
    };
    struct Case {
        const char* name;
        std::function<Collection()> make;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"tabs",
         [] {
             auto tabs = std::make_shared<CConsoleTabs>();
             return Collection{[tabs](const QString& caption, DuplicateNotice notice) {
                                   auto tab = std::make_shared<CConsoleTab>();
                                   tab->Caption = caption;
                                   bool refused = false;
                                   tabs->Add(tab, refused, notice);
                                   return refused;
                               },
                               [tabs] {
                                   QStringList keys;
                                   for (const auto& tab : *tabs)
                                       keys << tab->Caption;
                                   return keys;
                               }};
         },
         "A tab with the same name already exists in the tab collection."},
        {"controls",
         [] {
             auto ctrls = std::make_shared<CConsoleCtrls>();
             return Collection{[ctrls](const QString& name, DuplicateNotice notice) {
                                   bool refused = false;
                                   // The key goes through Latin-1 to match the const char* that
                                   // ctrl takes.
                                   ctrls->Add(ctrl("Textbox", name.toLatin1().constData()), refused,
                                              notice);
                                   return refused;
                               },
                               [ctrls] {
                                   QStringList keys;
                                   for (const auto& made : *ctrls)
                                       keys << made->Name;
                                   return keys;
                               }};
         },
         "A control with the same name already exists in the console collection."},
        {"list entries",
         [] {
             auto items = std::make_shared<CConsoleCItems>();
             return Collection{[items](const QString& value, DuplicateNotice notice) {
                                   bool refused = false;
                                   // A list entry is built from its value and two selection flags,
                                   // both false here.
                                   items->Add({value, false, false}, refused, notice);
                                   return refused;
                               },
                               [items] {
                                   QStringList keys;
                                   for (const CConsoleCItem& item : *items)
                                       keys << item.Value;
                                   return keys;
                               }};
         },
         "A item with the same name already exists in the console collection."},
    };
    for (const Case& c : cases) {
        // Every kind is run twice: once with Add showing the message itself and once with it left
        // to the caller.
        for (const DuplicateNotice notice :
             {DuplicateNotice::ShownByAdd, DuplicateNotice::LeftToCaller}) {
            SCOPED_TRACE(std::string(c.name) +
                         (notice == DuplicateNotice::ShownByAdd ? ", shown" : ", left to caller"));
            m_box.shown.clear();
            Collection collection = c.make();
            // The key compares without regard to letter case; the later objects move up.
            EXPECT_FALSE(collection.add("Yes", notice));
            // "yes" clashes with "Yes"; the refused add leaves the collection as it was, so the
            // keys below are still just Yes and No.
            EXPECT_TRUE(collection.add("yes", notice));
            EXPECT_FALSE(collection.add("No", notice));
            EXPECT_EQ(collection.keys(), (QStringList{"Yes", "No"}));
            // Left to the caller, the refusal is still reported but nothing is shown.
            if (notice == DuplicateNotice::LeftToCaller) {
                EXPECT_TRUE(m_box.shown.empty());
                continue;
            }
            ASSERT_EQ(m_box.shown.size(), 1u);
            EXPECT_EQ(m_box.shown[0].prompt, QString::fromLatin1(c.message));
            // The message is shown with style 0.
            EXPECT_EQ(m_box.shown[0].style, 0);
        }
    }
    // Add tells by itself unless asked otherwise.
    m_box.shown.clear();
    CConsoleCItems items;
    bool refused = false;
    // No notice argument is given, so Add falls back to showing the message itself.
    items.Add({QStringLiteral("Yes"), false, false}, refused);
    items.Add({QStringLiteral("YES"), false, false}, refused);
    EXPECT_TRUE(refused);
    EXPECT_EQ(m_box.shown.size(), 1u);
}

// The first half checks both button queries over a table of controls; the second checks the
// option-button resets and removal from the controls collection.
TEST_F(ConsoleModelTest, ButtonsAndOptionButtonsOfATab)
{
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<CConsoleCtrl>> ctrls;
        bool buttons;
        bool applyAndOk;
    };
    const std::vector<Case> cases = {
        {"apply and Ok", {ctrl("Button", "b1", "apply"), ctrl("button", "b2", "Ok")}, true, true},
        {"Apply only",
         {ctrl("Button", "b1", "Apply"), ctrl("Button", "b2", "Cancel")},
         true,
         false},
        {"captions holding more than the word",
         {ctrl("Button", "b1", "Apply now"), ctrl("Button", "b2", "Book")},
         true,
         false},
        {"the captions on other kinds",
         {ctrl("CheckBox", "c1", "Apply"), ctrl("RadioButton", "o1", "OK")},
         false,
         false},
        {"no controls", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CConsoleCtrls ctrls;
        for (const auto& made : c.ctrls) {
            bool refused = false;
            ctrls.Add(made, refused);
        }
        EXPECT_EQ(ctrls.ContainsButtonCtrls(), c.buttons);
        EXPECT_EQ(ctrls.ContainsMaxButtonCtrls(), c.applyAndOk);
    }

    // The resets clear one flag of the option buttons only.
    CConsoleCtrls ctrls;
    bool refused = false;
    for (const auto& made :
         {ctrl("RadioButton", "o1"), ctrl("radiobutton", "o2"), ctrl("CheckBox", "c1")})
        ctrls.Add(made, refused);
    ctrls.ResetOptionButtonDefaults();
    EXPECT_EQ((std::vector<bool>{ctrls.Item(1).IsSetByDefault, ctrls.Item(2).IsSetByDefault,
                                 ctrls.Item(3).IsSetByDefault}),
              (std::vector<bool>{false, false, true}));
    // The defaults reset has left the answer flags alone.
    EXPECT_TRUE(ctrls.Item(1).IsSetInAnswer);
    ctrls.ResetOptionButtonAnswers();
    EXPECT_EQ((std::vector<bool>{ctrls.Item(1).IsSetInAnswer, ctrls.Item(2).IsSetInAnswer,
                                 ctrls.Item(3).IsSetInAnswer}),
              (std::vector<bool>{false, false, true}));

    // Controls go by name or position; the free texts stay with the control.
    auto misc = ctrl("Textbox", "txtNote");
    misc->Misc = QStringLiteral("kept");
    misc->AnswerText = QStringLiteral("typed");
    ctrls.Add(misc, refused);
    // The controls are now o1, o2, c1 and txtNote; removing "O2" ignores case, and Remove(1) then
    // takes o1.
    ctrls.Remove(QStringLiteral("O2"));
    ctrls.Remove(1);
    // An unknown name and position 9 are ignored, so two controls remain: c1 and txtNote.
    ctrls.Remove(QStringLiteral("absent"));
    ctrls.Remove(9);
    ASSERT_EQ(ctrls.Count(), 2);
    EXPECT_EQ(ctrls.Item(1).Name, QStringLiteral("c1"));
    EXPECT_EQ(ctrls.Item(2).Misc, QStringLiteral("kept"));
    EXPECT_EQ(ctrls.Item(2).AnswerText, QStringLiteral("typed"));
}

// The entries start with both selection flags set, so each reset can be seen to clear only its own
// flag.
TEST_F(ConsoleModelTest, ListEntriesAreResetAndRemoved)
{
    CConsoleCItems items;
    for (const char* value : {"Low", "Medium", "High"}) {
        bool refused = false;
        items.Add({QString::fromLatin1(value), true, true}, refused);
    }
    items.ResetAllDefaultSelections();
    for (const CConsoleCItem& item : items) {
        EXPECT_FALSE(item.IsSelectedByDefault);
        EXPECT_TRUE(item.IsSelectedInAnswer);
    }
    items.ResetAllAnswerSelections();
    for (const CConsoleCItem& item : items)
        EXPECT_FALSE(item.IsSelectedInAnswer);
    // An entry's key is "!" and its value.
    items.Remove(QStringLiteral("!medium"));
    // Without the leading "!" this is not an entry's key, so Low stays; "!medium" matches Medium
    // regardless of case.
    items.Remove(QStringLiteral("Low"));
    // Position 5 is out of range and ignored, leaving Low and High; Remove(1) then takes Low.
    items.Remove(5);
    ASSERT_EQ(items.Count(), 2);
    items.Remove(1);
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(1).Value, QStringLiteral("High"));
}

} // namespace
