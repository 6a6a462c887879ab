/*
 * Runs CCommon's list lookups and form centering over real Qt widgets through adapters.
 * WidgetListBoxFiller writes items and their data into a QListWidget or a QComboBox, and
 * WidgetListControl reads them back. WidgetFormControl wraps a widget as a form. The list test
 * fills both widget kinds the same way, then checks that the text, the ID and the index lookups
 * agree for the selected item. The form test checks that only a top-level widget counts as a form,
 * and that centering a child raises errNoCenterForm.
 */
#include "CCommon.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"
#include "WidgetFormControl.h"
#include "WidgetListBoxFiller.h"
#include "WidgetListControl.h"

#include <QComboBox>
#include <QListWidget>
#include <QWidget>
#include <gtest/gtest.h>

// The engine's list members, driven through the real widgets.
TEST(WidgetAdapters, ListLookupsReadWhatTheFillerWrote)
{
    CCommon common;
    // The item is the text, the list delimiter, then the ID: the lookups take "Planning" from
    // before the delimiter and "OBJ1" from after it.
    const QString item = "Planning" + common.ListBoxDelimeter() + "OBJ1";
    QListWidget list;
    QComboBox combo;
    WidgetListBoxFiller listFiller(list);
    WidgetListBoxFiller comboFiller(combo);
    for (ListBoxFiller* filler :
         {static_cast<ListBoxFiller*>(&listFiller), static_cast<ListBoxFiller*>(&comboFiller)}) {
        filler->AddItem("stale");
        // Clear must leave no trace of "stale", so index 1 is the delimited item for both widgets.
        filler->Clear();
        filler->AddItem("Other");
        filler->AddItem(item);
        filler->setItemData(1, 42);
        // With two items, index 2 is past the end: setItemData raises error 9 instead of adding an
        // entry.
        EXPECT_EQ(raisedBy([&] { filler->setItemData(2, 1); }).number, 9);
    }
    EXPECT_EQ(list.item(1)->data(Qt::UserRole), QVariant(42));
    EXPECT_EQ(combo.itemData(1), QVariant(42));
    list.setCurrentRow(1);
    combo.setCurrentIndex(1);
    for (const WidgetListControl& control : {WidgetListControl(list), WidgetListControl(combo)}) {
        EXPECT_EQ(control.ListCount(), 2);
        EXPECT_EQ(common.FindStringIDFromListIndex(control).toString(), "OBJ1");
        EXPECT_EQ(common.FindListTextFromListIndex(control).toString(), "Planning");
        EXPECT_EQ(common.FindListIndexFromStringID(control, "OBJ1"), 1);
    }
}

TEST(WidgetAdapters, OnlyTopLevelWindowsAreForms)
{
    QWidget window;
    QWidget child(&window);
    window.resize(200, 100);
    EXPECT_TRUE(WidgetFormControl(window).isForm());
    EXPECT_FALSE(WidgetFormControl(child).isForm());

    WidgetFormControl form(window);
    CCommon common;
    common.CenterFormAlongTop(&form);
    // Centering along the top puts the top-level window at y 0.
    EXPECT_EQ(window.y(), 0);
    WidgetFormControl notForm(child);
    EXPECT_EQ(raisedBy([&] { common.CenterForm(&notForm); }).number, errNoCenterForm);
}
