/*
 * Checks a reference-product collection that is read from an in-memory content file whose section
 * text each test supplies. The Products fixture builds the scratch file, binds the collection to
 * the file's access object, and retrieves test 7 unless told not to. The tests then check the
 * collection's lookups, guards, validation order, adds, updates, removals and grid and list
 * filling against that text. held() returns the table the access object caches, so the tests see
 * what an add or remove did before anything is written to disk. Failures are caught with raisedBy
 * and checked by number, source and description.
 */
#include "CReferenceProducts.h"
#include "AuthoringControls.h"
#include "ErrorCodes.h"
#include "ScratchContent.h"

#include <functional>

namespace {

// A cost as the product shows it and keeps it: in the user's locale, as the run-time's text form
// of a currency value is.
QString money(const char* text)
{
    // Parses the text as a currency and gives back its display text, so expected costs follow
    // whatever locale the run uses instead of a fixed "19.95".
    return Currency::from(QString::fromLatin1(text)).text();
}

// Rows as stored: key and fourteen fields, the test added on reading. Key and ID differ, and the
// NextKeys entry lags behind the rows.
const QByteArray kProducts =
    "[NextKeys]\r\nReferenceProducts=2\r\n[ReferenceProducts]\r\n"
    "1=5<z|>Northwind Press<z|>Storage Handbook<z|>19.95<z|>https://example.invalid/book<z|>"
    "Book page<z|>123-4<z|>SH<z|>A handbook<z|>12<z|>2001<z|>cover.png<z|>160<z|>120\r\n"
    "2=2<z|>Blue Course<z|>Storage Course<z|>20<z|><z|><z|><z|>SC<z|>A course<z|>11<z|>2002"
    "<z|><z|><z|>\r\n";

// Declares file before products, so products is destroyed first while the access object it was
// bound to still exists.
struct Products {
    // Passing retrieve as false leaves the collection initialized but unread, which the guard
    // tests need for a first Retrieve that fails or for IsRetrieved to refuse.
    explicit Products(const QByteArray& text = kProducts, bool retrieve = true) : file(text)
    {
        // Initialize must come before Retrieve: on a collection that skipped it, Retrieve, Item
        // and Clear raise "Object not initialized."
        products.Initialize(file.access);
        if (retrieve)
            products.Retrieve(7);
    }
    // Reads the section as the access object holds it for test 7, not the file on disk.
    TableArray held() { return file.access->RetrieveReferenceProducts(7); }

    ScratchContent file;
    CReferenceProducts products;
};

} // namespace

TEST(CReferenceProducts, RetrieveAndLookups)
{
    // The default text holds two rows, so Count is 2: key 1 with ID 5, and key 2 with ID 2.
    Products p;
    ASSERT_EQ(p.products.Count(), 2);
    // A text argument looks a product up by its ID, while a number gives a 1-based position, so
    // "5" and 1 reach the same handbook.
    const auto handbook = p.products.Item(QStringLiteral("5"));
    EXPECT_EQ(p.products.Item(1), handbook);
    EXPECT_EQ(handbook->Cost().text(), money("19.95"));
    EXPECT_EQ(handbook->ReferenceType(), 12);
    EXPECT_EQ(handbook->TestID(), 7) << "rows stored without a test take the retrieved one";
    // The stored row ends in 160 then 120, and these come back as height 160 and width 120, still
    // as text inside the variant.
    EXPECT_EQ(handbook->GraphicWidth(), QVariant("120")) << "kept as text";
    EXPECT_EQ(handbook->GraphicHeight(), QVariant("160"));
    EXPECT_FALSE(CReferenceProduct().GraphicWidth().isValid());
    EXPECT_EQ(p.products.Item(2)->Key(), "2");

    // An unknown ID gives an empty string, and the title lookup matches case exactly, answering 0
    // when nothing matches.
    EXPECT_EQ(p.products.GetReferenceProductForID(2), "Storage Course");
    EXPECT_EQ(p.products.GetReferenceProductForID(9), QString());
    EXPECT_EQ(p.products.GetIDForReferenceProduct("Storage Course"), 2);
    EXPECT_EQ(p.products.GetIDForReferenceProduct("storage course"), 0);
    // A numeric ID gives the 1-based row position (ID 2 is the second row, ID 5 the first), and an
    // unknown ID gives 0, but text that is not a number raises.
    EXPECT_EQ(p.products.GetOrdinalPosition(2), 2);
    EXPECT_EQ(p.products.GetOrdinalPosition(QStringLiteral("5")), 1);
    EXPECT_EQ(p.products.GetOrdinalPosition(9), 0);
    EXPECT_EQ(raisedBy([&] { p.products.GetOrdinalPosition(QStringLiteral("x")); }).source,
              "CReferenceProducts.GetOrdinalPosition");

    // A row that carries its own test keeps it.
    Products own("[ReferenceProducts]\r\n1=3<z|>P<z|>T<z|>0<z|><z|><z|><z|>A<z|><z|>11<z|><z|>"
                 "<z|><z|><z|>9\r\n");
    // The fifteenth field, 9, is the row's own test and wins over the retrieved test 7.
    EXPECT_EQ(own.products.Item(1)->TestID(), 9);
}

TEST(CReferenceProducts, RetrieveFailuresAndGuards)
{
    // The second row repeats the first one's ID: the first stays, and so does the failure.
    Products twice("[ReferenceProducts]\r\n1=3<z|>P<z|>T<z|>0<z|><z|><z|><z|>A<z|><z|>11<z|><z|>"
                   "<z|><z|><z|>9\r\n2=3<z|>P<z|>U<z|>0<z|><z|><z|><z|>A<z|><z|>11<z|><z|>"
                   "<z|><z|><z|>9\r\n",
                   false);
    // Each call to Retrieve raises again, and afterwards only the row read before the repeated ID
    // is held.
    for (int call = 1; call <= 2; ++call)
        EXPECT_EQ(raisedBy([&] { twice.products.Retrieve(7); }).source,
                  "CReferenceProducts.Retrieve");
    EXPECT_EQ(twice.products.Count(), 1);

    CReferenceProducts fresh;
    // Count on a never-initialized collection answers 0 instead of raising, unlike the three calls
    // below.
    EXPECT_EQ(fresh.Count(), 0);
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { fresh.Retrieve(7); },
             [&] { fresh.Item(1); },
             [&] { fresh.Clear(); },
         }) {
        const AppError error = raisedBy(call);
        EXPECT_EQ(error.number, errUnanticipated);
        EXPECT_TRUE(error.description.contains("Object not initialized."));
    }

    Products cleared;
    // Clear releases the collection rather than emptying it, so Count then raises run-time error
    // 91.
    cleared.products.Clear();
    EXPECT_EQ(raisedBy([&] { cleared.products.Count(); }).number, 91);
}

TEST(CReferenceProducts, ReferenceProductIDExistsAndTheRetrievedGuard)
{
    Products p;
    const struct {
        int32_t id;
        bool exists;
    } cases[] = {{5, true}, {2, true}, {1, false}, {-5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(p.products.ReferenceProductIDExists(c.id), c.exists) << c.id;
    // On a retrieved collection IsRetrieved returns without raising; the tests do not use its
    // result.
    p.products.IsRetrieved();

    // Not retrieved: never, or a retrieve that stopped at a repeated ID.
    Products never(kProducts, false);
    Products twice("[ReferenceProducts]\r\n1=3<z|>P<z|>T<z|>0<z|><z|><z|><z|>A<z|><z|>11<z|><z|>"
                   "<z|><z|><z|>9\r\n2=3<z|>P<z|>U<z|>0<z|><z|><z|><z|>A<z|><z|>11<z|><z|>"
                   "<z|><z|><z|>9\r\n",
                   false);
    raisedBy([&] { twice.products.Retrieve(7); });
    // The failed retrieve still holds the row it read first, so ID 3 is found even though the
    // collection does not count as retrieved.
    EXPECT_TRUE(twice.products.ReferenceProductIDExists(3));
    for (CReferenceProducts* products : {&never.products, &twice.products}) {
        const AppError error = raisedBy([&] { products->IsRetrieved(); });
        EXPECT_EQ(error.number, errUnanticipated);
        EXPECT_EQ(error.source, "CReferenceProducts.IsRetrieved");
        EXPECT_TRUE(error.description.contains("Object not retrieved."));
    }

    p.products.Clear();
    // After Clear the lookup raises under its own source name.
    EXPECT_EQ(raisedBy([&] { p.products.ReferenceProductIDExists(5); }).source,
              "CReferenceProducts.ReferenceProductIDExists");
}

TEST(CReferenceProducts, AddValidatesInOrder)
{
    struct Case {
        int32_t testID;
        const char* publisher;
        const char* title;
        const char* abbreviation;
        int16_t type;
        const char* refusal;
    };
    // Validation stops at the first empty field in the order TestID, Publisher, ReferenceProduct,
    // Abbreviation, ReferenceType, so the first case, missing both a test and a publisher, names
    // only the test.
    const Case cases[] = {
        {0, "", "T", "A", 11, "TestID must have value."},
        {7, "", "T", "A", 11, "Publisher must have value."},
        {7, "P", "", "A", 11, "ReferenceProduct must have value."},
        {7, "P", "T", "", 11, "Abbreviation must have value."},
        {7, "P", "T", "A", 0, "ReferenceType must have value."},
        {7, " ", "T", "A", 7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal ? c.refusal : "accepted");
        Products p;
        const auto add = [&] {
            return p.products.Add(c.publisher, c.title, Currency::from(-5), "", "", "",
                                  c.abbreviation, "", c.type, "", "", QVariant(), QVariant(),
                                  c.testID);
        };
        if (!c.refusal) {
            EXPECT_NE(add(), nullptr);
            EXPECT_EQ(p.products.Count(), 3);
            continue;
        }
        const AppError error = raisedBy([&] { add(); });
        EXPECT_EQ(error.number, errNullField);
        EXPECT_EQ(error.source, "CReferenceProduct.Validate");
        EXPECT_EQ(error.description, c.refusal);
        EXPECT_EQ(p.products.Count(), 2);
        // A refused add leaves both the collection and the held table at two rows.
        EXPECT_EQ(p.held().upperBound(2), 2);
    }
}

TEST(CReferenceProducts, AddedProductsTakeAFreshIDAndRecordKey)
{
    Products p;
    const auto added = p.products.Add("Pub", "Guide", Currency::from("12.5"), "", "", "", "G", "",
                                      15, "2024", "guide.png", 90, 60, 7);
    // Key 3 follows the held rows, not the lagging NextKeys entry; ID 6 follows the largest held
    // ID, so no product is overwritten.
    EXPECT_EQ(added->ReferenceProductID(), 6);
    EXPECT_EQ(p.products.Item(QStringLiteral("6")), added);
    // Each held row starts with the key, then the ID, then the fields in their stored order, with
    // the test last.
    const QList<QStringList> held = textRows(p.held());
    ASSERT_EQ(held.size(), 3);
    EXPECT_EQ(held[0][3], "Storage Handbook");
    EXPECT_EQ(held[2], QStringList({"3", "6", "Pub", "Guide", money("12.5"), "", "", "", "G", "",
                                    "15", "2024", "guide.png", "90", "60", "7"}));
    // After the add, the next key is 4, one past the new key 3, although the file's NextKeys entry
    // said 2.
    EXPECT_EQ(p.file.access->GetNextAvailableKey("ReferenceProducts"), 4);
    // The second add takes ID 7, one more than the 6 just given out.
    EXPECT_EQ(p.products
                  .Add("Pub", "Second", Currency(), "", "", "", "S", "", 11, "", "", QVariant(),
                       QVariant(), 7)
                  ->ReferenceProductID(),
              7);
    EXPECT_FALSE(p.file.read().contains("Guide")) << "the file changes only when written back";
}

TEST(CReferenceProducts, UpdateDeleteAndRemoveWork)
{
    Products p;
    const auto handbook = p.products.Item(QStringLiteral("5"));
    handbook->setReferenceProduct("Storage Handbook, 2nd edition");
    // Update rewrites the held row in place: key 1 and ID 5 stay, and only the title changes.
    handbook->Update();
    EXPECT_EQ(textRows(p.held())[0].mid(0, 4),
              QStringList({"1", "5", "Northwind Press", "Storage Handbook, 2nd edition"}));

    p.products.Remove(QStringLiteral("2"));
    EXPECT_EQ(p.products.Count(), 1);
    EXPECT_EQ(p.held().upperBound(2), 1);
    // Held changes reach the file only through WriteAllCachesToDisk, which is why the reads below
    // see the removal and the new title.
    p.file.access->WriteAllCachesToDisk();
    EXPECT_FALSE(p.file.read().contains("Storage Course"));
    EXPECT_TRUE(p.file.read().contains("1=5<z|>Northwind Press<z|>Storage Handbook, 2nd edition"));

    // A product the section does not hold says so.
    CReferenceProduct stray;
    stray.Initialize(p.file.access);
    // The stray product has every field that validation asks for, so its failure below comes from
    // the missing held row and not from Validate.
    stray.setReferenceProductID(9);
    stray.setTestID(7);
    stray.setPublisher("P");
    stray.setReferenceProduct("T");
    stray.setAbbreviation("A");
    stray.setReferenceType(11);
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { stray.Update(); }, [&] { stray.Delete(); }}) {
        const AppError error = raisedBy(call);
        EXPECT_EQ(error.number, errNoRecordsFound);
        EXPECT_EQ(error.description, "No reference product with the ID 9 is held.");
    }
    const AppError guard = raisedBy([&] { CReferenceProduct().Update(); });
    EXPECT_EQ(guard.source, "CReferenceProduct.IsInitialized") << "passed on unchanged";
    EXPECT_TRUE(guard.description.contains("Object not initialized."));
}

TEST(CReferenceProducts, GridAndLists)
{
    Products p;
    FakeGrid grid;
    p.products.FillGrid(grid);
    ASSERT_EQ(grid.cells.size(), 3);
    // The grid puts the ID first and orders the columns differently from the stored row: cost,
    // year and type come before the graphic, and the two further-info fields go last.
    EXPECT_EQ(grid.cells[0], QStringList({"ID", "Publisher", "Reference Product", "Description",
                                          "ISBN", "Abbreviation", "Cost", "Year", "Reference Type",
                                          "Graphic Location", "Graphic Width", "Graphic Height",
                                          "Further Info Link", "Further Info Desc."}));
    // The widths are set per column index and are compared whole, so a missing or extra column
    // would fail.
    EXPECT_EQ(grid.widths, (std::map<int, int>{{0, 650},
                                               {1, 1700},
                                               {2, 3000},
                                               {3, 3000},
                                               {4, 1700},
                                               {5, 650},
                                               {6, 650},
                                               {7, 650},
                                               {8, 1700},
                                               {9, 3000},
                                               {10, 650},
                                               {11, 650},
                                               {12, 3000},
                                               {13, 3000}}));
    EXPECT_EQ(grid.cells[1],
              QStringList({"5", "Northwind Press", "Storage Handbook", "A handbook", "123-4", "SH",
                           money("19.95"), "2001", "12", "cover.png", "120", "160",
                           "https://example.invalid/book", "Book page"}));

    // The lookup reads row 2, the course, matches the field name to its column case-sensitively
    // and leaves that column in grid.col; an unmatched name gives an invalid variant and leaves
    // col at 2.
    grid.row = 2;
    EXPECT_EQ(p.products.GetFromReferenceProductsGrid("ReferenceProduct", grid),
              QVariant("Storage Course"));
    EXPECT_EQ(grid.col, 2);
    EXPECT_FALSE(p.products.GetFromReferenceProductsGrid("referenceproduct", grid).isValid());
    EXPECT_EQ(grid.col, 2);

    FakeListBox types;
    p.products.FillReferenceTypes(types);
    // The type list is a fixed five items with data 11 to 15, whatever types the held rows use.
    EXPECT_EQ(types.items,
              QStringList({"Course", "Halvord", "Vandrel", "Oskary", "Fenlow Guides"}));
    EXPECT_EQ(types.data, (std::map<int, int32_t>{{0, 11}, {1, 12}, {2, 13}, {3, 14}, {4, 15}}));

    FakeListBox titles;
    p.products.FillReferenceProducts(titles);
    // Titles are listed in held order, with each product's ID as the item's data.
    EXPECT_EQ(titles.items, QStringList({"Storage Handbook", "Storage Course"}));
    EXPECT_EQ(titles.data, (std::map<int, int32_t>{{0, 5}, {1, 2}}));

    FakeListBox sorts;
    p.products.FillSortListBox(sorts);
    p.products.FillSortListBox(sorts);
    // FillSortListBox does not empty the box first, so the items from the first call stay.
    EXPECT_EQ(sorts.items.size(), 9) << "not emptied first";
    EXPECT_EQ(sorts.items.mid(1, 4), QStringList({"ReferenceProductID", "ReferenceProduct",
                                                  "Publisher", "Reference Type"}));
}

// A cost stands in the file in one form, a point before its decimals, and reads as the same price
// in every locale; only showing it uses the locale.
TEST(CReferenceProducts, ACostReadsTheSameInEveryLocale)
{
    const struct {
        const char* stored;
        int64_t tenThousandths;
    } cases[] = {
        {"1.995", 19950}, {"0.125", 1250},  {"19.95", 199500},  {"20", 200000},
        {"-0.5", -5000},  {" 7.5 ", 75000}, {"1995", 19950000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Puts the stored cost into the fourth field of a single row.
        Products p("[ReferenceProducts]\r\n1=3<z|>P<z|>T<z|>" + QByteArray(c.stored) +
                   "<z|><z|><z|><z|>A<z|><z|>11<z|><z|><z|><z|>\r\n");
        ASSERT_EQ(p.products.Count(), 1);
        EXPECT_EQ(p.products.Item(1)->Cost().tenThousandths(), c.tenThousandths);
    }
}
