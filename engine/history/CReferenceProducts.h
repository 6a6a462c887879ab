#pragma once

#include "CError.h"
#include "CReferenceProduct.h"
#include "Currency.h"
#include "EngineTypes.h"
#include "ObjectCollection.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CFileAccess;
class FlexGrid;
class ListBoxFiller;

// The reference products of one test, in the row order of the ReferenceProducts section, keyed by
// ID as decimal text. Every member that can fail raises its failure wrapped under
// "CReferenceProducts.<member>"; Add passes application errors (validation) on unchanged.
class CReferenceProducts {
public:
    CReferenceProducts();
    ~CReferenceProducts();
    CReferenceProducts(const CReferenceProducts&) = delete;
    CReferenceProducts& operator=(const CReferenceProducts&) = delete;

    // No guard: 0 before Initialize; fails (91) once Clear has released the collection.
    int32_t Count() const;
    // A number is a position from 1, a text the product's ID as text.
    std::shared_ptr<CReferenceProduct> Item(const QVariant& vntIndexKey);
    // The products in collection order.
    std::vector<std::shared_ptr<CReferenceProduct>> NewEnum() const;
    ReturnType Initialize(std::shared_ptr<CFileAccess> poDataAccess);
    // Adds every row of the section, whatever its test; plTestID only fills in the test of rows
    // stored without one. The collection is not emptied first.
    ReturnType Retrieve(int32_t plTestID);
    // What stopped the last Retrieve, when it was a number cell that cannot be read, in a few
    // words that name the product ("the reference product "..." has the cost "49,95", which
    // cannot be read as a number"); empty otherwise.
    QString UnreadableNumber() const { return m_unreadableNumber; }
    // The authoring grid: a heading row and one row of 14 cells per product.
    void FillGrid(FlexGrid& poGrid);
    void FillSortListBox(ListBoxFiller& poListBox);
    // The title of the first product with the ID; empty when none has it.
    QString GetReferenceProductForID(int16_t piID);
    // The ID of the first product with exactly this title; 0 when none has it.
    int32_t GetIDForReferenceProduct(const QString& psReferenceProduct);
    // The cell of the named field in the grid's current row; Empty for a name that is not a
    // field of the grid (the names are compared exactly).
    QVariant GetFromReferenceProductsGrid(const QString& psFieldName, FlexGrid& poGrid);
    // The titles, each with its ID as item data.
    void FillReferenceProducts(ListBoxFiller& poListBox);
    // The position of the first product whose ID equals the value as a number; 0 when none.
    int16_t GetOrdinalPosition(const QVariant& pvReferenceProductID);
    // The kinds an author can choose, each with its ReferenceType value as item data.
    void FillReferenceTypes(ListBoxFiller& poListBox);
    int16_t GetNextAvailableReferenceProductID();
    // Deletes the product from the held section, then from the collection.
    void Remove(const QVariant& vntIndexKey);
    // A new product, inserted into the held section (where it gets its ID) and then added.
    std::shared_ptr<CReferenceProduct>
    Add(const QString& psPublisher, const QString& psReferenceProduct, Currency pcCost,
        const QString& psFurtherInfoLink, const QString& psFurtherInfoDescription,
        const QString& psISBN, const QString& psAbbreviation, const QString& psDescription,
        int16_t piReferenceType, const QString& psCopyrightYear, const QString& psGraphicLocation,
        const QVariant& pvGraphicHeight, const QVariant& pvGraphicWidth, int32_t plTestID);
    // Releases the collection without making a new one.
    void Clear();

    // Guards of the members that need a bound or a filled collection: each raises "Object not
    // initialized." or "Object not retrieved." for the caller's own trap.
    void IsInitialized();
    void IsRetrieved();
    // Whether some product has the ID; raises a failure wrapped under this member's name.
    bool ReferenceProductIDExists(int32_t plID);

private:
    // The first position whose product matches, or 0; positions count in 16 bits.
    template <class Match> int16_t firstPosition(Match&& matches);

    ObjectCollection<CReferenceProduct> m_products;
    std::shared_ptr<CFileAccess> m_dataAccess;
    bool m_initialized = false;
    // Set once Retrieve has added every row; a failed Retrieve leaves it unset.
    bool m_retrieved = false;
    QString m_unreadableNumber;
    CError m_err;
};
