/*
 * Holds a test's reference products and serves them to the authoring screens. Retrieve turns each
 * row the data-access object returns into a CReferenceProduct bound to the same data-access object
 * and keyed by its ID text. Add and Remove go through the product's own Insert and Delete first,
 * so the collection changes only after the held section has. Lookups scan positions from 1 through
 * firstPosition, and the grid members share one column table so that grid columns and field names
 * stay paired. Initialize must come before any member that reaches Item.
 */
#include "CReferenceProducts.h"

#include "CFileAccess.h"
#include "CollectionGrid.h"
#include "FlexGrid.h"
#include "GridWiths.h"
#include "ListBoxFiller.h"
#include "ObjectRef.h"
#include "ReferenceType.h"
#include "Trap.h"
#include "VbConvert.h"

#include <functional>

namespace {

const QString kClass = QStringLiteral("CReferenceProducts");

// The authoring grid's columns, in grid order: caption, width, the field name that
// GetFromReferenceProductsGrid reads by, and the cell of a product.
struct GridColumn {
    const char* caption;
    GridWiths width;
    const char* fieldName;
    // Turns a product into its cell's text: IDs and reference types become decimal text, and the
    // cost becomes its Currency text.
    std::function<QString(const CReferenceProduct&)> cell;
};

// Built once on first call and shared by FillGrid and GetFromReferenceProductsGrid. The vector
// position is also the grid column that GetFromReferenceProductsGrid selects, so ISBN at position
// 4 is read from column 4, and reordering the entries moves both together.
const std::vector<GridColumn>& gridColumns()
{
    using P = CReferenceProduct;
    static const std::vector<GridColumn> columns = {
        {"ID", enuID, "ReferenceProductID",
         [](const P& p) { return QString::number(p.ReferenceProductID()); }},
        {"Publisher", enuSmall, "Publisher", [](const P& p) { return p.Publisher(); }},
        {"Reference Product", enuMedium, "ReferenceProduct",
         [](const P& p) { return p.ReferenceProduct(); }},
        {"Description", enuMedium, "Description", [](const P& p) { return p.Description(); }},
        {"ISBN", enuSmall, "ISBN", [](const P& p) { return p.ISBN(); }},
        {"Abbreviation", enuID, "Abbreviation", [](const P& p) { return p.Abbreviation(); }},
        {"Cost", enuID, "Cost", [](const P& p) { return p.Cost().text(); }},
        {"Year", enuID, "CopyrightYear", [](const P& p) { return p.CopyrightYear(); }},
        {"Reference Type", enuSmall, "ReferenceType",
         [](const P& p) { return QString::number(p.ReferenceType()); }},
        {"Graphic Location", enuMedium, "GraphicLocation",
         [](const P& p) { return p.GraphicLocation(); }},
        // The grid shows the width before the height, the reverse of the stored row.
        {"Graphic Width", enuID, "GraphicWidth",
         [](const P& p) { return Vb::textForm(p.GraphicWidth()); }},
        {"Graphic Height", enuID, "GraphicHeight",
         [](const P& p) { return Vb::textForm(p.GraphicHeight()); }},
        {"Further Info Link", enuMedium, "FurtherInfoLink",
         [](const P& p) { return p.FurtherInfoLink(); }},
        {"Further Info Desc.", enuMedium, "FurtherInfoDescription",
         [](const P& p) { return p.FurtherInfoDescription(); }},
    };
    return columns;
}

struct ReferenceTypeItem {
    const char* caption;
    ReferenceType type;
};
// FillReferenceTypes shows these in this order, pairing each list index from 0 with its type, so
// the first entry is index 0 with enuCourse.
const ReferenceTypeItem kReferenceTypeItems[] = {
    {"Course", enuCourse},
    {"Halvord", enuHalvord},
    {"Vandrel", enuVandrel},
    {"Oskary", enuOskary},
    {"Fenlow Guides", eunFenlowGuides},
};

// A product's number cell that cannot be read, told by the product's title.
QString unreadableNumberText(const QString& title, const char* what, const QVariant& cell)
{
    // A blank cell, or one of only spaces, is told as missing: the title Atlas with what "cost"
    // gives: the reference product "Atlas" has no cost.
    const QString product = QStringLiteral("the reference product \"") + title + u'"';
    const QString text = Vb::textForm(cell);
    if (text.trimmed().isEmpty())
        return product + QStringLiteral(" has no ") + QString::fromLatin1(what);
    return product + QStringLiteral(" has the ") + QString::fromLatin1(what) +
           QStringLiteral(" \"") + text + QStringLiteral("\", which cannot be read as a number");
}

} // namespace

CReferenceProducts::CReferenceProducts() = default;

CReferenceProducts::~CReferenceProducts() = default;

int32_t CReferenceProducts::Count() const
{
    return m_products.Count();
}

// IsInitialized runs inside the wrap, so an unbound collection fails as CReferenceProducts.Item,
// and so does an unknown key.
std::shared_ptr<CReferenceProduct> CReferenceProducts::Item(const QVariant& vntIndexKey)
{
    return wrapErrors(m_err, kClass, QStringLiteral("Item"), [&] {
        IsInitialized();
        return m_products.items().Item(vntIndexKey);
    });
}

std::vector<std::shared_ptr<CReferenceProduct>> CReferenceProducts::NewEnum() const
{
    return m_products.NewEnum();
}

// Only the collection is rebound; products already held keep the data-access object they were
// given when they were created.
ReturnType CReferenceProducts::Initialize(std::shared_ptr<CFileAccess> poDataAccess)
{
    return wrapErrors(m_err, kClass, QStringLiteral("Initialize"), [&] {
        m_dataAccess = std::move(poDataAccess);
        m_initialized = true;
        return enuSUCCESS;
    });
}

ReturnType CReferenceProducts::Retrieve(int32_t plTestID)
{
    // Cleared before the wrap, so even a Retrieve that fails its guard leaves no text from an
    // earlier call.
    m_unreadableNumber.clear();
    return wrapErrors(m_err, kClass, QStringLiteral("Retrieve"), [&] {
        IsInitialized();
        const TableArray rows = objectRef(m_dataAccess).RetrieveReferenceProducts(plTestID);
        const int16_t last = Vb::checkedInt16(rows.upperBound(2));
        // Rows are read as (column, row) from 1; row 0 and column 0 carry nothing used here.
        for (int row = 1; row <= last; ++row) {
            // A number cell that cannot be read is kept in words that name the product by its
            // title, for the test to tell the candidate which one stops it.
            const QString title = rows.upperBound(1) >= 4 ? Vb::textForm(rows(4, row)) : QString();
            // Converts one number cell; on failure it records the text and rethrows, so the wrap
            // still raises. Products of earlier rows stay in the collection, because nothing
            // removes them.
            const auto number = [&](int column, const char* what, auto convert) {
                const QVariant& cell = rows(column, row);
                try {
                    return convert(cell);
                } catch (...) {
                    m_unreadableNumber = unreadableNumberText(title, what, cell);
                    throw;
                }
            };
            auto product = std::make_shared<CReferenceProduct>();
            product->Initialize(m_dataAccess);
            product->setReferenceProductID(number(2, "ID", Vb::toInt32));
            product->setPublisher(Vb::textForm(rows(3, row)));
            product->setReferenceProduct(title);
            // Stored in one form whatever the locale; only showing it uses the locale.
            product->setCost(number(5, "cost", Currency::fromStored));
            product->setFurtherInfoLink(Vb::textForm(rows(6, row)));
            product->setFurtherInfoDescription(Vb::textForm(rows(7, row)));
            product->setISBN(Vb::textForm(rows(8, row)));
            product->setAbbreviation(Vb::textForm(rows(9, row)));
            product->setDescription(Vb::textForm(rows(10, row)));
            product->setReferenceType(number(11, "reference type", Vb::toInt16));
            product->setCopyrightYear(Vb::textForm(rows(12, row)));
            product->setGraphicLocation(Vb::textForm(rows(13, row)));
            // Both sizes are stored unconverted, so a blank or text size never stops Retrieve.
            product->setGraphicHeight(rows(14, row));
            product->setGraphicWidth(rows(15, row));
            product->setTestID(number(16, "test ID", Vb::toInt32));
            // Keyed by the ID text that Key gives, so Item("12") finds the product with ID 12.
            m_products.items().Add(product, product->Key());
        }
        m_retrieved = true;
        return enuSUCCESS;
    });
}

void CReferenceProducts::FillGrid(FlexGrid& poGrid)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillGrid"), [&] {
        IsInitialized();
        FillCollectionGrid(poGrid, gridColumns(), *this);
    });
}

void CReferenceProducts::FillSortListBox(ListBoxFiller& poListBox)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillSortListBox"), [&] {
        // Needs no bound data-access object, because the four items are fixed texts.
        for (const char* item :
             {"ReferenceProductID", "ReferenceProduct", "Publisher", "Reference Type"})
            poListBox.AddItem(QString::fromLatin1(item));
    });
}

// Walks positions 1..Count through Item, so an unbound collection raises at the first lookup,
// while an empty one returns 0 without any lookup. With IDs 7, 3, 3, a search for 3 returns 2.
template <class Match> int16_t CReferenceProducts::firstPosition(Match&& matches)
{
    const int16_t count = Vb::checkedInt16(Count());
    for (int16_t position = 1; position <= count; ++position) {
        if (matches(objectRef(Item(position))))
            return position;
    }
    return 0;
}

QString CReferenceProducts::GetReferenceProductForID(int16_t piID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetReferenceProductForID"), [&] {
        const int16_t position = firstPosition(
            [&](const CReferenceProduct& p) { return p.ReferenceProductID() == piID; });
        // The matched product is fetched again by its position to read its title.
        return position == 0 ? QString() : Item(position)->ReferenceProduct();
    });
}

bool CReferenceProducts::ReferenceProductIDExists(int32_t plID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ReferenceProductIDExists"), [&] {
        return firstPosition(
                   [&](const CReferenceProduct& p) { return p.ReferenceProductID() == plID; }) != 0;
    });
}

int32_t CReferenceProducts::GetIDForReferenceProduct(const QString& psReferenceProduct)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetIDForReferenceProduct"), [&] {
        // Titles compare exactly, case included, so "atlas" does not find "Atlas". A product with
        // ID 0 gives the same 0 as no match.
        const int16_t position = firstPosition(
            [&](const CReferenceProduct& p) { return p.ReferenceProduct() == psReferenceProduct; });
        return position == 0 ? 0 : Item(position)->ReferenceProductID();
    });
}

QVariant CReferenceProducts::GetFromReferenceProductsGrid(const QString& psFieldName,
                                                          FlexGrid& poGrid)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetFromReferenceProductsGrid"), [&] {
        const std::vector<GridColumn>& columns = gridColumns();
        for (int c = 0; c < int(columns.size()); ++c) {
            if (psFieldName == QLatin1String(columns[size_t(c)].fieldName)) {
                poGrid.setCol(c);
                return QVariant(poGrid.Text());
            }
        }
        return QVariant();
    });
}

void CReferenceProducts::FillReferenceProducts(ListBoxFiller& poListBox)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillReferenceProductIDs"), [&] {
        poListBox.Clear();
        const int16_t count = Vb::checkedInt16(Count());
        for (int16_t position = 1; position <= count; ++position) {
            const CReferenceProduct& product = objectRef(Item(position));
            poListBox.AddItem(product.ReferenceProduct());
            // The list box counts items from 0 while positions count from 1, hence position - 1.
            // Clearing first keeps a repeated fill from doubling the titles.
            poListBox.setItemData(position - 1, product.ReferenceProductID());
        }
    });
}

int16_t CReferenceProducts::GetOrdinalPosition(const QVariant& pvReferenceProductID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetOrdinalPosition"), [&] {
        const double wanted = Vb::toDouble(pvReferenceProductID);
        return firstPosition(
            [&](const CReferenceProduct& p) { return double(p.ReferenceProductID()) == wanted; });
    });
}

void CReferenceProducts::FillReferenceTypes(ListBoxFiller& poListBox)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillReferenceTypes"), [&] {
        poListBox.Clear();
        int index = 0;
        for (const ReferenceTypeItem& item : kReferenceTypeItems) {
            poListBox.AddItem(QString::fromLatin1(item.caption));
            poListBox.setItemData(index++, item.type);
        }
    });
}

int16_t CReferenceProducts::GetNextAvailableReferenceProductID()
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetNextAvailableReferenceProductID"), [&] {
        // The next key comes from the data-access object's ReferenceProducts section, not from the
        // IDs held in this collection.
        return objectRef(m_dataAccess).GetNextAvailableKey(QStringLiteral("ReferenceProducts"));
    });
}

void CReferenceProducts::Remove(const QVariant& vntIndexKey)
{
    wrapErrors(m_err, kClass, QStringLiteral("Remove"), [&] {
        IsInitialized();
        objectRef(Item(vntIndexKey)).Delete();
        // Only a product that left the held section leaves the collection.
        m_products.items().Remove(vntIndexKey);
    });
}

std::shared_ptr<CReferenceProduct> CReferenceProducts::Add(
    const QString& psPublisher, const QString& psReferenceProduct, Currency pcCost,
    const QString& psFurtherInfoLink, const QString& psFurtherInfoDescription,
    const QString& psISBN, const QString& psAbbreviation, const QString& psDescription,
    int16_t piReferenceType, const QString& psCopyrightYear, const QString& psGraphicLocation,
    const QVariant& pvGraphicHeight, const QVariant& pvGraphicWidth, int32_t plTestID)
{
    // passApplicationErrors lets Insert's errNullField reach the caller unchanged, while the other
    // members wrap every error.
    return passApplicationErrors(m_err, kClass, QStringLiteral("Add"), [&] {
        IsInitialized();
        auto product = std::make_shared<CReferenceProduct>();
        product->Initialize(m_dataAccess);
        product->setPublisher(psPublisher);
        product->setReferenceProduct(psReferenceProduct);
        product->setCost(pcCost);
        product->setFurtherInfoLink(psFurtherInfoLink);
        product->setFurtherInfoDescription(psFurtherInfoDescription);
        product->setISBN(psISBN);
        product->setAbbreviation(psAbbreviation);
        product->setDescription(psDescription);
        product->setReferenceType(piReferenceType);
        product->setCopyrightYear(psCopyrightYear);
        product->setGraphicLocation(psGraphicLocation);
        product->setGraphicHeight(pvGraphicHeight);
        product->setGraphicWidth(pvGraphicWidth);
        product->setTestID(plTestID);
        // Insert sets the ID, so Key is read only after it; a product that Insert refuses is never
        // added.
        product->Insert();
        m_products.items().Add(product, product->Key());
        return product;
    });
}

void CReferenceProducts::Clear()
{
    wrapErrors(m_err, kClass, QStringLiteral("Clear"), [&] {
        IsInitialized();
        m_products.drop();
    });
}

void CReferenceProducts::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CReferenceProducts::IsRetrieved()
{
    if (!m_retrieved)
        raiseNotRetrieved(m_err, kClass);
}
