// The authoring layout, for test types other than 1: the test's header, its objectives with their
// sub-objectives and references, its questions, reference products and recommendations.
#include "CKvTestPrinter.h"

#include "LinePrinter.h"

#include "CObjective.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "CRecommendations.h"
#include "CReferenceProduct.h"
#include "CReferenceProducts.h"
#include "CSubObjective.h"
#include "CSubObjectives.h"
#include "CTest.h"
#include "Trap.h"

#include "AppError.h"
#include "ObjectRef.h"
#include "TableArray.h"
#include "VbConvert.h"

#include <algorithm>

namespace {

// Class name given with the errors raised or wrapped in this file.
const QString kClass = QStringLiteral("CKvTestPrinter");

// Identifiers are numbers in the files this system writes: they sort as numbers, and as texts
// where either is not one.
bool identifierBefore(const QString& left, const QString& right)
{
    // "9" and "10" are both numbers, so 9 sorts first; compared as texts "10" would come first.
    // "A1" against "9" falls back to text order.
    if (Vb::isNumeric(left) && Vb::isNumeric(right))
        return Vb::toDouble(left) < Vb::toDouble(right);
    // QString's operator< compares UTF-16 code units, so upper case sorts before lower case.
    return left < right;
}

} // namespace

void CKvTestPrinter::PrintTest()
{
    // Sections in a fixed order with a separator between each; success emits kDoneAuthoringTest.
    RunJob(QStringLiteral("PrintTest"), kDoneAuthoringTest, [&] {
        PrintTestHeader();
        PrintLine();
        PrintObjectives();
        PrintLine();
        PrintQuestions();
        PrintLine();
        PrintReferenceProducts();
        PrintLine();
        PrintAuthoringRecommendations();
    });
}

void CKvTestPrinter::PrintAuthoringTest(const QVariant& pvStartQuestion,
                                        const QVariant& pvEndQuestion, bool pbPrintRecommendations)
{
    RunJob(QStringLiteral("PrintAuthoringTest"), kDoneAuthoringRange, [&] {
        // Positions count in the order AuthoringQuestions returns, so the sort chosen by
        // SortQuestions changes which questions a range covers.
        const auto questions = AuthoringQuestions();
        auto bound = [](const QVariant& given, int32_t fallback) {
            // A missing or non-numeric bound falls back to its default; a numeric one goes through
            // toInt16.
            return given.isValid() && Vb::isNumeric(given) ? int32_t(Vb::toInt16(given)) : fallback;
        };
        const int32_t first = bound(pvStartQuestion, 1);
        const int32_t last = bound(pvEndQuestion, int32_t(questions.size()));
        PrintTestHeader();
        // With 3 questions, start 2 and no end, this prints questions 2 and 3; a start past the
        // end prints the header alone.
        for (int32_t n = first; n <= last; ++n) {
            // A bound outside 1 to the count raises SubscriptOutOfRange partway through, and
            // RunJob then drops the whole document, including pages already composed.
            if (n < 1 || n > int32_t(questions.size()))
                RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
            PrintQuestion(*questions[size_t(n - 1)]);
            // A page break after every question, the last included, so the recommendations start
            // on a new page.
            m_page->NewPage();
        }
        if (pbPrintRecommendations)
            PrintAuthoringRecommendations();
    });
}

std::vector<std::shared_ptr<CQuestion>> CKvTestPrinter::AuthoringQuestions() const
{
    // auto deduces a value, so sorting reorders this local list and never the test's collection.
    auto questions = objectRef(objectRef(m_test).Questions()).NewEnum();
    // Points at the getter to sort by; left null, the collection's order is kept.
    QString (CQuestion::*field)() const = nullptr;
    if (m_authoringSortField == u"Question ID")
        field = &CQuestion::QuestionID;
    else if (m_authoringSortField == u"Objective ID")
        field = &CQuestion::ObjectiveID;
    // stable_sort keeps collection order among equal keys, such as several questions under one
    // objective ID.
    if (field)
        std::stable_sort(questions.begin(), questions.end(),
                         [field](const std::shared_ptr<CQuestion>& left,
                                 const std::shared_ptr<CQuestion>& right) {
                             return identifierBefore(((*left).*field)(), ((*right).*field)());
                         });
    return questions;
}

void CKvTestPrinter::PrintTestHeader()
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintTestHeader"), [&] {
        IsInitialized();
        const CTest& test = objectRef(m_test);
        m_page->SetFontSize(9);
        // The engine's test carries no short name, category, offline flag or lists: their lines
        // stand with an empty value.
        const struct {
            QString label;
            QString value;
            bool gapAfter;
        } lines[] = {
            {QStringLiteral("Name :"), test.Name(), false},
            {QStringLiteral("Short Name :"), QString(), false},
            {QStringLiteral("Version :"), Vb::textForm(test.Version()), false},
            {QStringLiteral("Description :"), test.Description(), true},
            {QStringLiteral("Randomize Questions :"), Vb::boolText(test.RandomizeQuestions()),
             false},
            {QStringLiteral("Category :"), QString(), false},
            {QStringLiteral("Vendor Test :"), test.VendorTest(), true},
            {QStringLiteral("Timer Length :"), QString::number(test.TimerLength()), false},
            {QStringLiteral("Default Questions :"), QString::number(test.DefaultQuestions()),
             false},
            {QStringLiteral("Passing Score :"), QString::number(test.PassingScore()), true},
            {QStringLiteral("Graphics Location :"), test.GraphicsLocation(), false},
            {QStringLiteral("Test Offline :"), QString(), false},
            {QStringLiteral("Free List :"), QString(), false},
            {QStringLiteral("Beta Test :"), Vb::boolText(test.BetaTest()), false},
            {QStringLiteral("GeneralList :"), QString(), false},
        };
        for (const auto& line : lines) {
            // Every header value starts at column 4.
            PrintLabelled(line.label, 4, line.value);
            if (line.gapAfter)
                PrintText(QString());
        }
        // The header stands alone on its page.
        m_page->NewPage();
    });
}

void CKvTestPrinter::PrintObjectives()
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintObjectives"), [&] {
        IsInitialized();
        m_page->SetFontSize(9);
        PrintText(QStringLiteral("OBJECTIVES :"));
        PrintText(QString());
        // A blank line follows each objective.
        for (const auto& objective : objectRef(objectRef(m_test).Objectives()).NewEnum()) {
            PrintObjective(objectRef(objective));
            PrintText(QString());
        }
    });
}

void CKvTestPrinter::PrintObjective(CObjective& objective)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintObjective"), [&] {
        QString line;
        FormatPrintString(line, 0, QStringLiteral("Objective ID :"));
        FormatPrintString(line, 4, objective.ObjectiveID());
        FormatPrintString(line, 5, objective.Objective());
        m_page->Print(line);
        PrintText(QString());
        PrintLabelled(QStringLiteral("Description :"), 4, objective.Description());
        PrintLabelled(QStringLiteral("Further Info Link :"), 4, objective.FurtherInfoLink());
        PrintLabelled(QStringLiteral("Further Info Description :"), 4,
                      objective.FurtherInfoDescription());
        PrintSubObjectives(objectRef(objective.SubObjectives()));
        PrintText(QString());
        // The engine keeps no reference list on an objective: the test reads it on request.
        QVariant references;
        // GetReferences fills the out variant; PrintReferences prints only a blank line when it
        // holds no rows.
        objectRef(m_test).GetReferences(objective.ObjectiveID(), QStringLiteral("OBJECTIVE"),
                                        references, QString(), kProgramCallerMarker);
        PrintReferences(references);
    });
}

void CKvTestPrinter::PrintSubObjectives(CSubObjectives& subObjectives)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintSubObjectives"), [&] {
        PrintText(QStringLiteral("Sub Objectives :"));
        PrintText(QString());
        for (const auto& subObjective : subObjectives.NewEnum())
            PrintSubObjective(objectRef(subObjective));
    });
}

void CKvTestPrinter::PrintSubObjective(CSubObjective& subObjective)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintSubObjective"), [&] {
        QString line;
        FormatPrintString(line, 2, subObjective.SubObjectiveID());
        FormatPrintString(line, 5, subObjective.SubObjective());
        m_page->Print(line);
        PrintText(QString());
    });
}

void CKvTestPrinter::PrintReferences(const QVariant& references)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintReferences"), [&] {
        PrintText(QString());
        const TableArray rows = references.value<TableArray>();
        // Rows run along the second dimension from 1, so an upper bound below 1 means no
        // references and no heading.
        if (rows.upperBound(2) < 1)
            return;
        m_page->SetBold(true);
        PrintText(QStringLiteral("References :"));
        m_page->SetBold(false);
        for (int row = 1; row <= rows.upperBound(2); ++row)
            PrintReference(rows, row);
    });
}

void CKvTestPrinter::PrintReference(const TableArray& references, int row)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintReference"), [&] {
        // The table is indexed column first, then row.
        auto cell = [&](int column) { return Vb::textForm(references(column, row)); };
        PrintText(cell(3));
        PrintText(cell(9) + QStringLiteral(", ") + cell(10));
        // The chapter line is left out when ChapterAndPages returns empty.
        const QString chapter = ChapterAndPages(cell(8), cell(6), cell(7));
        if (!chapter.isEmpty())
            PrintText(chapter);
        // In a reference, labels sit at column 2 and their values at column 7.
        PrintLabelled(2, QStringLiteral("Further Info Description"), 7, cell(5));
        PrintLabelled(2, QStringLiteral("Further Info Link"), 7, cell(4));
        PrintText(QString());
    });
}

void CKvTestPrinter::PrintQuestions()
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintQuestions"), [&] {
        IsInitialized();
        m_page->SetFontSize(9);
        // The same sorted order as a range print, each question on its own page.
        for (const auto& question : AuthoringQuestions()) {
            PrintQuestion(objectRef(question));
            m_page->NewPage();
        }
    });
}

void CKvTestPrinter::PrintReferenceProducts()
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintReferenceProducts"), [&] {
        IsInitialized();
        m_page->SetFontSize(9);
        // Reference products start on a new page.
        m_page->NewPage();
        PrintText(QStringLiteral("REFERENCE PRODUCTS :"));
        PrintText(QString());
        for (const auto& product : objectRef(objectRef(m_test).ReferenceProducts()).NewEnum())
            PrintReferenceProduct(objectRef(product));
    });
}

void CKvTestPrinter::PrintReferenceProduct(CReferenceProduct& product)
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintReferenceProduct"), [&] {
        QString line;
        FormatPrintString(line, 0, QStringLiteral("Reference Prod. ID :"));
        FormatPrintString(line, 4, QString::number(product.ReferenceProductID()));
        FormatPrintString(line, 7, product.ReferenceProduct());
        m_page->Print(line);
        const struct {
            QString label;
            int16_t column;
            QString value;
        } lines[] = {
            {QStringLiteral("Publisher :"), 5, product.Publisher()},
            {QStringLiteral("Cost :"), 5, product.Cost().text()},
            {QStringLiteral("ISBN :"), 4, product.ISBN()},
            {QStringLiteral("Abbreviation :"), 4, product.Abbreviation()},
            {QStringLiteral("Reference Type :"), 4, QString::number(product.ReferenceType())},
            {QStringLiteral("Copyright Year :"), 4, product.CopyrightYear()},
            {QStringLiteral("Description :"), 4, product.Description()},
            {QStringLiteral("Graphic File :"), 4, product.GraphicLocation()},
            {QStringLiteral("Height :"), 4, Vb::textForm(product.GraphicHeight())},
            {QStringLiteral("Width :"), 4, Vb::textForm(product.GraphicWidth())},
            {QStringLiteral("Further Info Link :"), 6, product.FurtherInfoLink()},
            {QStringLiteral("Further Info Description :"), 6, product.FurtherInfoDescription()},
        };
        for (const auto& labelled : lines)
            PrintLabelled(labelled.label, labelled.column, labelled.value);
        // The product's picture follows its fields, on a page of its own; an empty graphic
        // location prints nothing.
        PrintGraphicFile(product.GraphicLocation(),
                         QStringLiteral("Graphic file for Reference Product: ") +
                             product.ReferenceProduct());
    });
}

void CKvTestPrinter::PrintAuthoringRecommendations()
{
    wrapErrors(m_err, kClass, QStringLiteral("PrintAuthoringRecommendations"), [&] {
        IsInitialized();
        m_page->SetFontSize(9);
        CTest& test = objectRef(m_test);
        // Recommendations are retrieved into the test before Recommendations is read.
        test.RetrieveRecomendations(0);
        const auto recommendations = test.Recommendations();
        // A null or empty list prints no heading at all.
        if (!recommendations || recommendations->Count() == 0)
            return;
        PrintText(QStringLiteral("RECOMMENDATIONS :"));
        PrintText(QString());
        for (const auto& recommendation : recommendations->NewEnum())
            PrintRecommendation(recommendation);
    });
}
