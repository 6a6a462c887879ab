/*
 * Checks the recommendation collection loaded from a ScratchContent text holding a
 * [Recommendations] section. Each numbered row there lists, separated by <z|>, the test ID,
 * objective ID, reseller, the bottom and top of the score range, the recommendation text, a link,
 * its description and an image. The Recommendations helper initializes CRecommendations with the
 * scratch access object and calls Retrieve(3), which the first test shows loads the rows of every
 * test; keys() lists the item keys in the collection's current order. The tests cover load order
 * and sorting, lookups at the edges of ranges, validation on Add, updates and deletes written back
 * to the section, grid filling, text search, and the guards on an uninitialized or cleared
 * collection.
 */
#include "CRecommendations.h"
#include "AuthoringControls.h"
#include "ErrorCodes.h"
#include "ScratchContent.h"

#include <QDir>
#include <functional>
#include <optional>
#include <string>

namespace {

// Keys are test-objective-reseller-bottom-top. Row 8 belongs to test 4 and row 9 has reseller 7.
// Rows 2, 7 and 10 share OBJ1 with the ranges 0-69, 70-100 and 60-80, and the last overlaps both
// of the others.
const QByteArray kRanges = "[Recommendations]\r\n"
                           "1=3<z|>None<z|>0<z|>0<z|>49<z|>Start "
                           "over<z|>https://example.invalid/Link<z|>Course Link<z|>\r\n"
                           "2=3<z|>OBJ1<z|>0<z|>0<z|>69<z|>Review objective one<z|><z|><z|>\r\n"
                           "3=3<z|>None<z|>0<z|>50<z|>100<z|>Well done<z|><z|><z|>pass.png\r\n"
                           "4=3<z|>10<z|>0<z|>0<z|>100<z|>Objective ten<z|><z|><z|>\r\n"
                           "5=3<z|>2<z|>0<z|>0<z|>100<z|>Objective two<z|><z|><z|>\r\n"
                           "6=3<z|>A1<z|>0<z|>0<z|>100<z|>Objective A1<z|><z|><z|>\r\n"
                           "7=3<z|>OBJ1<z|>0<z|>70<z|>100<z|>Objective one is solid<z|><z|><z|>\r\n"
                           "8=4<z|>None<z|>0<z|>0<z|>100<z|>Another test<z|><z|><z|>\r\n"
                           "9=3<z|>None<z|>7<z|>0<z|>100<z|>Reseller seven<z|><z|><z|>\r\n"
                           "10=3<z|>OBJ1<z|>0<z|>60<z|>80<z|>Overlapping<z|><z|><z|>\r\n";

struct Recommendations {
    explicit Recommendations(const QByteArray& text = kRanges) : file(text)
    {
        items.Initialize(file.access);
        items.Retrieve(3);
    }
    QStringList keys() const
    {
        QStringList result;
        // NewEnum walks the items in the collection's current order, so keys() shows the effect of
        // each sort.
        for (const auto& item : items.NewEnum())
            result << item->Key();
        return result;
    }

    ScratchContent file;
    CRecommendations items;
};

} // namespace

TEST(CRecommendations, RetrieveLoadsEveryRowOrderedByObjective)
{
    Recommendations r;
    EXPECT_TRUE(r.items.IsRetrieved());
    // By character code, "10" before "2", "None" among the letters; file order within one ID.
    EXPECT_EQ(r.keys(), QStringList({"3-10-0-0-100", "3-2-0-0-100", "3-A1-0-0-100", "3-None-0-0-49",
                                     "3-None-0-50-100", "4-None-0-0-100", "3-None-7-0-100",
                                     "3-OBJ1-0-0-69", "3-OBJ1-0-70-100", "3-OBJ1-0-60-80"}));
    EXPECT_EQ(r.items.Item(QStringLiteral("3-None-0-50-100"))->ImageLink(), "pass.png");
    // A second Retrieve reports success without loading the rows again.
    EXPECT_EQ(r.items.Retrieve(4), enuSUCCESS);
    EXPECT_EQ(r.items.Count(), 10) << "loaded once per collection";

    // Sorting by top puts 49, 69 and 80 first; all the tops of 100 follow in their previous order.
    r.items.Sort("Top Range");
    EXPECT_EQ(r.keys().mid(0, 3),
              QStringList({"3-None-0-0-49", "3-OBJ1-0-0-69", "3-OBJ1-0-60-80"}));
    EXPECT_EQ(r.keys()[3], "3-10-0-0-100") << "equal tops keep their order";
    const QStringList before = r.keys();
    // A sort by "Objective" keeps the order that the top-range sort left.
    r.items.Sort("Objective");
    EXPECT_EQ(r.keys(), before);
}

TEST(CRecommendations, LookupAtEachRangeEdge)
{
    Recommendations r;
    struct Case {
        int32_t test;
        const char* objective;
        int32_t reseller;
        int16_t score;
        const char* found;
    };
    // Ranges include both ends, so 49 hits 0-49 and 50 hits 50-100, and scores outside 0 to 100
    // find nothing. The objective match ignores case. A reseller with no row of its own finds
    // nothing, rather than falling back to reseller 0.
    const Case cases[] = {
        {3, "None", 0, 0, "3-None-0-0-49"},
        {3, "None", 0, 49, "3-None-0-0-49"},
        {3, "None", 0, 50, "3-None-0-50-100"},
        {3, "none", 0, 100, "3-None-0-50-100"},
        {3, "None", 0, 101, nullptr},
        {3, "None", 0, -1, nullptr},
        {3, "obj1", 0, 69, "3-OBJ1-0-0-69"},
        {3, "OBJ1", 0, 70, "3-OBJ1-0-70-100"},
        // Overlapping ranges: the one that comes first wins.
        {3, "OBJ1", 0, 65, "3-OBJ1-0-0-69"},
        {3, "OBJ1", 0, 80, "3-OBJ1-0-70-100"},
        {3, "OBJ2", 0, 50, nullptr},
        {4, "None", 0, 0, "4-None-0-0-100"},
        {3, "None", 7, 100, "3-None-7-0-100"},
        {3, "None", 5, 50, nullptr},
    };
    for (const Case& c : cases) {
        const auto item =
            r.items.GetSpecificRecommendation(c.test, c.objective, c.reseller, c.score);
        // Wrapping the key in optional lets a missing item compare equal to a nullptr expectation.
        const std::optional<QString> key =
            item ? std::optional<QString>(item->Key()) : std::nullopt;
        const std::optional<QString> expected =
            c.found ? std::optional<QString>(QString::fromLatin1(c.found)) : std::nullopt;
        EXPECT_EQ(key, expected) << c.test << " " << c.objective << " " << c.reseller << " "
                                 << c.score;
    }
}

TEST(CRecommendations, AddChecksTheRangeThenTheFields)
{
    // A single OBJ1 range, 0-49, that each case must either conflict with or avoid.
    const QByteArray existing =
        "[Recommendations]\r\n1=3<z|>OBJ1<z|>0<z|>0<z|>49<z|>Low<z|><z|><z|>\r\n";
    const QString conflict = "The range of values you requested cannot be added \r\n"
                             " because they would conflict with an existing \r\n"
                             " recommendation which has a range from 0 to 49.";
    struct Case {
        int32_t test;
        const char* objective;
        int32_t reseller;
        int32_t bottom;
        int32_t top;
        const char* text;
        int32_t number; // 0: accepted
        QString refusal;
    };
    // 49-60 touches 49 and conflicts, while 50-60 does not. A bottom or top of 0 counts as having
    // no value, and an equal bottom and top is accepted.
    const Case cases[] = {
        {3, "OBJ1", 0, 49, 60, "x", errInvalidField, conflict},
        {3, "OBJ1", 0, 50, 60, "x", 0, {}},
        // Tests and resellers are not told apart by the check; letter case is.
        {3, "OBJ1", 7, 10, 20, "x", errInvalidField, conflict},
        {9, "OBJ1", 0, 10, 20, "x", errInvalidField, conflict},
        {3, "obj1", 0, 10, 20, "x", 0, {}},
        // A conflict is found before the empty text.
        {3, "OBJ1", 0, 10, 20, "", errInvalidField, conflict},
        {0, "OBJ2", 0, 10, 20, "x", errNullField, "TestID must have value."},
        {3, "", 0, 10, 20, "x", errNullField, "Objective ID must have value."},
        {3, "OBJ2", 0, 10, 20, "", errNullField, "Recommendation must have value."},
        {3, "OBJ2", 0, 0, 20, "x", errNullField, "Bottom Range must have value."},
        {3, "OBJ2", 0, 10, 0, "x", errNullField, "Top Range must have value."},
        {3, "OBJ2", 0, 70, 60, "x", errInvalidField, "Bottom Range must be less than Top Range."},
        {3, "OBJ2", 0, 60, 60, "x", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.objective) + " " + std::to_string(c.bottom) + "-" +
                     std::to_string(c.top));
        Recommendations r(existing);
        // The link, description and image are passed empty.
        const auto add = [&] {
            return r.items.Add(c.test, c.objective, c.reseller, c.bottom, c.top, c.text, "", "",
                               "");
        };
        if (c.number == 0) {
            const auto item = add();
            EXPECT_EQ(r.items.Count(), 2);
            EXPECT_EQ(r.items.Item(2), item);
            // The held section gets the row under the next record key.
            const QList<QStringList> held = textRows(r.file.access->RetrieveRecommendations(3));
            ASSERT_EQ(held.size(), 2);
            // The fields as written: record key, test, objective, reseller, bottom, top, text.
            EXPECT_EQ(held[1].mid(0, 7),
                      QStringList({"2", QString::number(c.test), c.objective, "0",
                                   QString::number(c.bottom), QString::number(c.top), "x"}));
            continue;
        }
        const AppError error = raisedBy([&] { add(); });
        EXPECT_EQ(error.number, c.number);
        EXPECT_EQ(error.description, c.refusal);
        // Range conflicts come from the collection's check, and field errors from the single
        // item's check.
        EXPECT_EQ(error.source,
                  c.refusal == conflict ? "CRecommendations.Validate" : "CRecommendation.Validate");
        EXPECT_EQ(r.items.Count(), 1);
        // The held section still has only its one row.
        EXPECT_EQ(r.file.access->RetrieveRecommendations(3).upperBound(2), 1);
    }
}

TEST(CRecommendations, UpdateDeleteAndRemoveWork)
{
    Recommendations r;
    // Update rewrites this item's row in place under its record key 3, the third row of the
    // section.
    const auto high = r.items.Item(QStringLiteral("3-None-0-50-100"));
    high->setRecommendation("Well done, again");
    high->Update();
    EXPECT_EQ(textRows(r.file.access->RetrieveRecommendations(3))[2].mid(0, 7),
              QStringList({"3", "3", "None", "0", "50", "100", "Well done, again"}));

    // Removing by key also deletes the row from the held section, leaving 9 of the 10 rows, and
    // from the file once the caches are written.
    r.items.Remove(QStringLiteral("3-None-0-0-49"));
    EXPECT_FALSE(r.items.ItemExists("3-None-0-0-49"));
    EXPECT_EQ(r.file.access->RetrieveRecommendations(3).upperBound(2), 9);
    r.file.access->WriteAllCachesToDisk();
    EXPECT_FALSE(r.file.read().contains("Start over"));
    EXPECT_TRUE(r.file.read().contains("3=3<z|>None<z|>0<z|>50<z|>100<z|>Well done, again"));

    // A range the section does not hold says so, and the item stays.
    high->setBottomRange(51);
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { high->Update(); }, [&] { high->Delete(); }}) {
        const AppError error = raisedBy(call);
        EXPECT_EQ(error.number, errNoRecordsFound);
        EXPECT_EQ(error.description, "No recommendation of test 3, objective None, reseller 0 "
                                     "and range 51 to 100 is held.");
    }
    EXPECT_TRUE(r.items.ItemExists("3-None-0-50-100"));
}

TEST(CRecommendations, GridFindAndPositions)
{
    // Row 1 has "Link" in its text, its link and its description, so the search below finds three
    // hits there.
    Recommendations r("[Recommendations]\r\n"
                      "1=3<z|>None<z|>0<z|>0<z|>49<z|>Study the Link page<z|>"
                      "https://example.invalid/Link<z|>Course Link<z|>pic.png\r\n"
                      "2=3<z|>OBJ1<z|>0<z|>0<z|>100<z|>Review<z|><z|><z|>\r\n");
    FakeGrid grid;
    // The first grid row is the header, and the column widths are set per column index.
    r.items.FillGrid(grid);
    ASSERT_EQ(grid.cells.size(), 3);
    EXPECT_EQ(grid.cells[0],
              QStringList({"Test ID", "Applies To", "Bottom", "Top", "Recommendation",
                           "Further Info Link", "Further Info Desc.", "Image"}));
    EXPECT_EQ(
        grid.widths,
        (std::map<int, int>{
            {0, 650}, {1, 1100}, {2, 650}, {3, 650}, {4, 5500}, {5, 3000}, {6, 3000}, {7, 3000}}));
    // The objective None shows as "Test" in Applies To, but reading the cell back gives the stored
    // "None".
    EXPECT_EQ(grid.cells[1],
              QStringList({"3", "Test", "0", "49", "Study the Link page",
                           "https://example.invalid/Link", "Course Link", "pic.png"}));
    grid.row = 1;
    EXPECT_EQ(r.items.GetFromRecommendationsGrid("Applies To", grid), QVariant("None"));
    EXPECT_EQ(r.items.GetFromRecommendationsGrid("Top", grid), QVariant(49));
    // A field name that is not a grid heading gives an invalid QVariant.
    EXPECT_FALSE(r.items.GetFromRecommendationsGrid("FurtherInfoDescription", grid).isValid());
    EXPECT_EQ(grid.col, 3) << "left as it was";

    KeyedList<std::shared_ptr<CFindItem>> found;
    // Positions are 1-based: "Study the Link page" matches at character 11 and "Course Link" at 8.
    r.items.Find("Link", found);
    ASSERT_EQ(found.Count(), 3);
    QStringList hits;
    for (const auto& hit : found)
        hits << QStringLiteral("%1 %2 %3 %4")
                    .arg(hit->FindArea(), hit->FindItemID().toString(), hit->FindFieldName())
                    .arg(hit->FindPosition());
    EXPECT_EQ(hits, QStringList({"Recommendations 3-None-0-0-49 Recommendation 11",
                                 "Recommendations 3-None-0-0-49 FurtherInfoLink 25",
                                 "Recommendations 3-None-0-0-49 FurtherInfoDescription 8"}));
    r.items.Find("link", found);
    EXPECT_EQ(found.Count(), 3) << "letter case counts";
    r.items.Find("", found);
    EXPECT_EQ(found.Count(), 7) << "every non-empty field, at 1";
    EXPECT_EQ(found.Item(7)->FindPosition(), 1);

    // GetOrdinalPosition compares keys exactly and gives 0 when none matches.
    EXPECT_EQ(r.items.GetOrdinalPosition("3-OBJ1-0-0-100"), 2);
    EXPECT_EQ(r.items.GetOrdinalPosition("3-obj1-0-0-100"), 0);
    EXPECT_TRUE(r.items.ItemExists("3-obj1-0-0-100")) << "the collection's keys ignore case";
    EXPECT_FALSE(r.items.ItemExists("3-OBJ9-0-0-100"));
    EXPECT_TRUE(QDir(r.file.folder.path()).entryList({"*.log"}).isEmpty())
        << "a missing key is no failure";

    FakeListBox sorts;
    r.items.FillSortListBox(sorts);
    EXPECT_EQ(sorts.items, QStringList({"left over", "ObjectiveID", "Top Range", "Bottom Range"}));
}

TEST(CRecommendations, GuardsAndClear)
{
    TempProgramFolder folder;
    // Never initialized: Count gives 0, Item raises, and ItemExists only logs unless its second
    // argument is true.
    CRecommendations fresh;
    EXPECT_EQ(fresh.Count(), 0);
    EXPECT_TRUE(raisedBy([&] { fresh.Item(1); }).description.contains("Object not initialized."));
    EXPECT_FALSE(fresh.ItemExists("x")) << "logged, not raised";
    // The pattern matches log names of six characters.
    EXPECT_FALSE(QDir(folder.path()).entryList({"??????.log"}).isEmpty());
    EXPECT_EQ(raisedBy([&] { fresh.ItemExists("x", true); }).source, "CRecommendations.ItemExists");

    Recommendations r;
    // After Clear the collection is released, so Count raises.
    r.items.Clear();
    EXPECT_EQ(raisedBy([&] { r.items.Count(); }).number, 91);
}
