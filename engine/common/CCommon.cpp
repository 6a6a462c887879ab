/*
 * Implements the shared utility members: key filters for text boxes, string and slash edits, array
 * searches and sorts, list items that hide a key behind a long delimiter, a date check, form
 * centring and random ordering. Most members run their work through wrapErrors with m_err, the
 * class name and the member name; the two sorts show a failure in a message box and return, while
 * PadString, ReturnRandomizeList and GetSStack swallow any failure and return a fallback. Much of
 * the logic sits in the helpers of the anonymous namespace.
 */
#include "CCommon.h"

#include "CSStack.h"
#include "ErrorCodes.h"
#include "FormControl.h"
#include "ListControl.h"
#include "RandomOrder.h"
#include "TextBoxControl.h"
#include "TextFormIndex.h"
#include "TextRoutines.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace {

const QString kClass = QStringLiteral("CCommon");

constexpr int16_t kBackspace = 8;
constexpr int16_t kInformationIcon = 64;
constexpr qsizetype kListDelimiterLength = 501;

// Runs body; any failure gives fallback instead, for the members that report nothing.
template <class Body, class R = std::invoke_result_t<Body>> R orFallback(Body&& body, R fallback)
{
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

// Runs body; a failure is shown in the message box and the member returns normally.
template <class Body> void displayErrors(CError& err, const QString& member, Body&& body)
{
    // Nothing is rethrown, so a sort that fails partway leaves its list partly sorted.
    try {
        body();
    } catch (...) {
        err.DisplayErrMessage(AppError::current(), kClass, member, kInformationIcon);
    }
}

// Whether the typed code stands for a character that reads as a number on its own. Only
// single-byte codes have a character; any other code fails.
bool isNumericKey(int16_t keyAscii)
{
    // A code such as 300 raises Invalid procedure call before any test, while 48 ('0') reads as
    // numeric.
    if (keyAscii < 0 || keyAscii > 255)
        RuntimeError::raise(RuntimeError::InvalidProcedureCall);
    return Vb::isNumeric(QString(QChar(keyAscii)));
}

// A list item with a hidden key is its display text, the delimiter and the key.
QString listDelimiter()
{
    return QString(kListDelimiterLength - 1, u' ') + u'^';
}

// 1-based position of the delimiter in a list item; 0 when the item has none.
int16_t delimiterPosition(const QString& item)
{
    // The position is 1-based: an item "Red" + delimiter + "7" gives 4, where the first delimiter
    // space sits.
    return Vb::checkedInt16(Vb::instr(item, listDelimiter()));
}

// The text in front of the delimiter at p, trimmed; empty when p is 0.
QString textBefore(const QString& item, int16_t p)
{
    // left(p) keeps the text plus the delimiter's first space, which the trim removes: p = 4 on
    // that item gives "Red".
    return Vb::trim(item.left(p));
}

// Everything after the delimiter at p. With p = 0 this is the item from its 501st character on.
QString keyAfter(const QString& item, int16_t p)
{
    // With p = 4 this starts at index 3 + 501 = 504, the character after the caret, so the key "7"
    // comes back.
    return item.mid(p - 1 + kListDelimiterLength);
}

// No selection reads like an item without the delimiter.
QString selectedItem(const ListControl& list)
{
    const int index = list.ListIndex();
    return index < 0 ? QString() : list.List(index);
}

// Index of the first item whose value equals the trimmed wanted text, or -1.
template <class ValueOf>
int32_t firstIndexOf(const ListControl& list, const QString& wanted, ValueOf valueOf)
{
    const QString trimmed = Vb::trim(wanted);
    // The first match wins when values repeat; an empty list gives -1.
    for (int i = 0; i < list.ListCount(); ++i)
        if (valueOf(list.List(i)) == trimmed)
            return i;
    return -1;
}

void replaceAt(QString& text, const QString& find, const QString& replacement, int16_t pos)
{
    if (pos < 0)
        RuntimeError::raise(RuntimeError::InvalidProcedureCall);
    // The text at pos is cut by the length of find without checking that it matches: pos = 2, find
    // "bc", replacement "X" turns "abcd" into "aXd".
    text = text.left(pos - 1) + replacement + text.mid(pos - 1 + find.size());
}

void replaceAll(QString& text, const QString& find, const QString& replacement, int16_t& pos)
{
    // pos always ends at 0, since the loop below stops only when no occurrence is left.
    pos = 0;
    if (find.isEmpty())
        return;
    // Starting over after each replacement also replaces the occurrences that a replacement forms
    // with its neighbours. A replacement that holds the find text would be found again for ever,
    // so then the walk goes on after it instead.
    const bool rescan = !replacement.contains(find);
    int start = 1;
    while ((pos = Vb::checkedInt16(Vb::instr(text, find, start))) != 0) {
        replaceAt(text, find, replacement, pos);
        // Replacing "aa" by "a" in "aaaa" rescans from 1 and gives "aaa", "aa", then "a";
        // replacing "a" by "ab" in "aa" goes on after each replacement and gives "aba", then
        // "abab".
        start = rescan ? 1 : pos + int(replacement.size());
    }
}

bool findInColumn(const QVariant& value, const TableArray& table, int16_t column, int16_t& rowFound)
{
    // A column past the upper bound gives false; rowFound changes only when a row matches, and the
    // row is the second dimension.
    if (table.upperBound(1) < column)
        return false;
    const QString wanted = Vb::textForm(value);
    for (int row = 0; row <= table.upperBound(2); ++row) {
        if (Vb::textForm(table(column, row)) == wanted) {
            rowFound = Vb::checkedInt16(row);
            return true;
        }
    }
    return false;
}

template <class Greater> void exchangeSort(QVariantList& values, Greater greater)
{
    // Passes repeat until one swaps nothing, so a sorted list costs one pass, and equal neighbours
    // never swap, keeping their order.
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (qsizetype i = 0; i + 1 < values.size(); ++i) {
            if (greater(values.at(i), values.at(i + 1))) {
                values.swapItemsAt(i, i + 1);
                exchanged = true;
            }
        }
    }
}

enum class SortKind { Empty, Null, Number, Text };

SortKind sortKindOf(const QVariant& value)
{
    if (!value.isValid())
        return SortKind::Empty;
    if (Vb::isNull(value))
        return SortKind::Null;
    if (value.typeId() == QMetaType::QString)
        return SortKind::Text;
    if (Vb::holdsNumber(value) || value.typeId() == QMetaType::QDate ||
        value.typeId() == QMetaType::QDateTime)
        return SortKind::Number;
    RuntimeError::raise(RuntimeError::TypeMismatch);
}

// Dates compare with numbers as day counts from 30 December 1899, the time as the fraction.
double numberOf(const QVariant& value)
{
    // 2 January 1900 gives 3, and noon on that day 3.5.
    static const QDate dayZero(1899, 12, 30);
    if (value.typeId() == QMetaType::QDate)
        return double(dayZero.daysTo(value.toDate()));
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        return double(dayZero.daysTo(moment.date())) +
               moment.time().msecsSinceStartOfDay() / 86'400'000.0;
    }
    return Vb::toDouble(value);
}

// Numbers before texts; Empty is 0 beside a number and "" beside a text; beside Null nothing is
// greater.
bool isGreaterValue(const QVariant& left, const QVariant& right)
{
    const SortKind l = sortKindOf(left);
    const SortKind r = sortKindOf(right);
    // Null is never greater and nothing is greater than Null, so a Null never moves, and values on
    // its two sides never swap across it.
    if (l == SortKind::Null || r == SortKind::Null)
        return false;
    if (l == SortKind::Text || r == SortKind::Text) {
        // 5 against "a" gives false, so the number stays first; "a" against 5 gives true, so the
        // text moves after it.
        if (l == SortKind::Number || r == SortKind::Number)
            return r == SortKind::Number;
        return QString::compare(Vb::textForm(left), Vb::textForm(right), Qt::CaseSensitive) > 0;
    }
    return numberOf(left) > numberOf(right);
}

bool isGreaterText(const QVariant& left, const QVariant& right)
{
    if (Vb::isNull(left) || Vb::isNull(right))
        return false;
    // Numbers and dates compare by text form here, so 10 sorts before 9.
    return QString::compare(Vb::textForm(left), Vb::textForm(right), Qt::CaseSensitive) > 0;
}

// The user's locale first, then the forms the content files use.
QDate dateOf(const QString& text)
{
    const QString trimmed = Vb::trim(text);
    const QLocale locale = QLocale::system();
    // The first form that parses wins, so where the locale reads "3/4/2020" day first, the
    // M/d/yyyy form is never tried for it; text that none of the four reads raises Type mismatch.
    for (QDate date :
         {locale.toDate(trimmed, QLocale::ShortFormat), locale.toDate(trimmed, QLocale::LongFormat),
          QDate::fromString(trimmed, Qt::ISODate),
          QDate::fromString(trimmed, QStringLiteral("M/d/yyyy"))}) {
        if (date.isValid())
            return date;
    }
    RuntimeError::raise(RuntimeError::TypeMismatch);
}

void centerForm(CError& err, FormControl* form, const QString& member, bool alongTop)
{
    // A null pointer or a control that is not a form raises the application error before any move
    // is tried.
    if (form == nullptr || !form->isForm())
        err.RaiseApplicationErr(kClass, member, errNoCenterForm, QString());
    wrapErrors(err, kClass, member, [&] {
        // A 400-high form on a 1080-high screen gets top 340; along the top it gets 0.
        const double top = alongTop ? 0.0 : (form->ScreenHeight() - form->Height()) / 2;
        form->Move((form->ScreenWidth() - form->Width()) / 2, top);
    });
}

} // namespace

QString CCommon::ListBoxDelimeter() const
{
    return listDelimiter();
}

// Setting KeyAscii to 0 refuses the key; backspace passes, and a code outside 0 to 255 raises
// inside isNumericKey rather than being refused.
QVariant CCommon::RestrictToNumeric(int16_t& KeyAscii)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RestrictToNumeric"), [&] {
        if (!isNumericKey(KeyAscii) && KeyAscii != kBackspace)
            KeyAscii = 0;
        return QVariant();
    });
}

QVariant CCommon::RestrictToCurrency(int16_t& KeyAscii)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RestrictToCurrency"), [&] {
        // The accepted set is tested first, so isNumericKey, which raises outside 0 to 255, sees
        // only the other codes.
        const bool accepted =
            KeyAscii == kBackspace || KeyAscii == 'n' || KeyAscii == ',' || KeyAscii == '.';
        if (!accepted && !isNumericKey(KeyAscii))
            KeyAscii = 0;
        return QVariant();
    });
}

QVariant CCommon::RestrictToSingleFileName(int16_t& KeyAscii)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RestrictToSingleFileName"), [&] {
        // Only ASCII letters, digits and backspace pass; with no range check, any other code,
        // negative ones included, becomes 0.
        const bool accepted = KeyAscii == kBackspace || (KeyAscii >= '0' && KeyAscii <= '9') ||
                              (KeyAscii >= 'A' && KeyAscii <= 'Z') ||
                              (KeyAscii >= 'a' && KeyAscii <= 'z');
        if (!accepted)
            KeyAscii = 0;
        return QVariant();
    });
}

void CCommon::ReplaceString(QString& psString, const QString& psStringToFind,
                            const QString& psNewString)
{
    int16_t pos = 0;
    ReplaceString(psString, psStringToFind, psNewString, pos);
}

void CCommon::ReplaceString(QString& psString, const QString& psStringToFind,
                            const QString& psNewString, int16_t& piPos)
{
    wrapErrors(m_err, kClass, QStringLiteral("ReplaceString"), [&] {
        // Equal find and replacement text changes nothing and leaves piPos as given.
        if (psNewString == psStringToFind)
            return;
        // piPos 0 replaces every occurrence and leaves piPos at 0; any other value replaces the
        // find text's length at that 1-based position only.
        if (piPos == 0)
            replaceAll(psString, psStringToFind, psNewString, piPos);
        else
            replaceAt(psString, psStringToFind, psNewString, piPos);
    });
}

void CCommon::AddDOSBeginSlash(QString& sInstring)
{
    wrapErrors(m_err, kClass, QStringLiteral("AddDOSBeginSlash"),
               [&] { TextRoutines::addBeginSlash(sInstring, u'\\'); });
}

QString CCommon::ReplaceCharacter(QString psString, const QString& psCurrentCharacter,
                                  const QString& psNewCharacter)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ReplaceCharacter"), [&] {
        return TextRoutines::replaceCharacter(std::move(psString), psCurrentCharacter,
                                              psNewCharacter);
    });
}

bool CCommon::IsInArray(const QVariant& vElement, const QVariant& inArray)
{
    return IsInArray(vElement, TextFormIndex(inArray));
}

bool CCommon::IsInArray(const QVariant& vElement, const TextFormIndex& inArray)
{
    return wrapErrors(m_err, kClass, QStringLiteral("IsInArray"),
                      [&] { return inArray.list().isValid() && inArray.contains(vElement); });
}

bool CCommon::IsIn2DimensionedArray(const QVariant& vElement, const QVariant& inArray,
                                    int16_t piElement, int16_t& piPositionToReturn)
{
    return wrapErrors(m_err, kClass, QStringLiteral("IsIn2DimensionedArray"), [&] {
        if (!inArray.isValid())
            return false;
        // An Empty argument means no table and gives false above; anything else that is not a
        // TableArray raises Type mismatch.
        if (inArray.typeId() != qMetaTypeId<TableArray>())
            RuntimeError::raise(RuntimeError::TypeMismatch);
        return findInColumn(vElement, *static_cast<const TableArray*>(inArray.constData()),
                            piElement, piPositionToReturn);
    });
}

bool CCommon::IsIn2DimensionedArray(const QVariant& vElement, const TableArray& inArray,
                                    int16_t piElement, int16_t& piPositionToReturn)
{
    return wrapErrors(m_err, kClass, QStringLiteral("IsIn2DimensionedArray"), [&] {
        return findInColumn(vElement, inArray, piElement, piPositionToReturn);
    });
}

void CCommon::SortArray(QVariantList& pvInArray)
{
    displayErrors(m_err, QStringLiteral("SortArray"),
                  [&] { exchangeSort(pvInArray, isGreaterValue); });
}

void CCommon::SortAlphaArray(QVariantList& pvInArray)
{
    displayErrors(m_err, QStringLiteral("SortAlphaArray"),
                  [&] { exchangeSort(pvInArray, isGreaterText); });
}

void CCommon::AddBeginSlash(QString& sInstring)
{
    wrapErrors(m_err, kClass, QStringLiteral("AddBeginSlash"),
               [&] { TextRoutines::addBeginSlash(sInstring, u'/'); });
}

void CCommon::RemoveBeginSlash(QString& sInstring)
{
    wrapErrors(m_err, kClass, QStringLiteral("RemoveBeginSlash"),
               [&] { TextRoutines::removeBeginSlash(sInstring); });
}

void CCommon::MakeArray(QString& instring, QVariantList& temparray)
{
    wrapErrors(m_err, kClass, QStringLiteral("MakeArray"), [&] {
        // "a, b" fills slots 1 and 2 with "a" and "b", trimmed; slot 0 keeps what it held (Empty
        // for a new list), and instring becomes the last untrimmed piece, " b".
        const QStringList pieces = instring.split(u',');
        temparray.resize(pieces.size() + 1);
        for (qsizetype k = 0; k < pieces.size(); ++k)
            temparray[k + 1] = Vb::trim(pieces.at(k));
        instring = pieces.last();
    });
}

void CCommon::ReturnRandom(std::vector<int16_t>& piReturnArray, int16_t piNum)
{
    wrapErrors(m_err, kClass, QStringLiteral("ReturnRandom"),
               [&] { RandomOrder::returnRandom(piReturnArray, piNum); });
}

int16_t CCommon::ReturnRandomNumber(int16_t& piStart, int16_t& piEnd)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ReturnRandomNumber"),
                      [&] { return RandomOrder::returnRandomNumber(piStart, piEnd); });
}

QVariant CCommon::ParsePermittedModes(QString& psModeString)
{
    return wrapErrors(m_err, kClass, QStringLiteral("ParsePermittedModes"), [&] {
        // Empty text means modes 1, 2 and 3; MakeArray then leaves psModeString holding its last
        // piece, so the caller gets "3" back.
        if (psModeString.isEmpty())
            psModeString = QStringLiteral("1,2,3");
        QVariantList modes;
        MakeArray(psModeString, modes);
        // Slot 0 holds the count: "1,2,3" gives [3, 1, 2, 3], the count as a 32-bit value and each
        // mode as a 16-bit one.
        modes[0] = int32_t(modes.size() - 1);
        for (qsizetype k = 1; k < modes.size(); ++k)
            modes[k] = QVariant::fromValue(Vb::toInt16(modes.at(k)));
        return QVariant(modes);
    });
}

bool CCommon::CheckDates(const QString& StartDate, const QString& EndDate)
{
    // Equal dates pass; a text that no form reads raises Type mismatch inside the wrapper.
    return wrapErrors(m_err, kClass, QStringLiteral("CheckDates"),
                      [&] { return dateOf(EndDate) >= dateOf(StartDate); });
}

void CCommon::AddEndSlash(QString& sInstring)
{
    wrapErrors(m_err, kClass, QStringLiteral("AddEndSlash"),
               [&] { TextRoutines::addEndSlash(sInstring, u'/'); });
}

void CCommon::AddDOSEndSlash(QString& sInstring)
{
    wrapErrors(m_err, kClass, QStringLiteral("AddDOSEndSlash"),
               [&] { TextRoutines::addEndSlash(sInstring, u'\\'); });
}

bool CCommon::FileExists(QString Name)
{
    // No error wrapper: QFileInfo::exists gives false for an empty name or a missing file rather
    // than failing.
    return QFileInfo::exists(Name);
}

QVariant CCommon::FindStringIDFromListIndex(const ListControl& poControl)
{
    return wrapErrors(m_err, kClass, QStringLiteral("FindStringIDFromListIndex"), [&] {
        // With no selection the item is empty, delimiterPosition gives 0 and the result is an
        // empty string, as for an item with no key.
        const QString item = selectedItem(poControl);
        const int16_t p = delimiterPosition(item);
        return QVariant(p > 0 ? keyAfter(item, p) : QString());
    });
}

QVariant CCommon::FindListTextFromListIndex(const ListControl& poControl)
{
    return wrapErrors(m_err, kClass, QStringLiteral("FindListTextFromListIndex"), [&] {
        const QString item = selectedItem(poControl);
        // An item without the delimiter gives p = 0 and so an empty text, not the whole item.
        return QVariant(textBefore(item, delimiterPosition(item)));
    });
}

int32_t CCommon::FindListIndexFromListText(const ListControl& poControl, const QString& psListText)
{
    return wrapErrors(m_err, kClass, QStringLiteral("FindListIndexFromListText"), [&] {
        return firstIndexOf(poControl, psListText, [](const QString& item) {
            return textBefore(item, delimiterPosition(item));
        });
    });
}

int32_t CCommon::FindListIndexFromStringID(const ListControl& poControl, const QString& psStringID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("FindListIndexFromStringID"), [&] {
        // Without a delimiter, keyAfter reads from index 500, so a short item yields an empty key
        // and an empty ID matches it.
        return firstIndexOf(poControl, psStringID, [](const QString& item) {
            return Vb::trim(keyAfter(item, delimiterPosition(item)));
        });
    });
}

void CCommon::HighLightSubText(TextBoxControl* poTextBox, const QString& psSubText)
{
    int16_t pos = 0;
    HighLightSubText(poTextBox, psSubText, pos);
}

void CCommon::HighLightSubText(TextBoxControl* poTextBox, const QString& psSubText, int16_t& piPos)
{
    wrapErrors(m_err, kClass, QStringLiteral("HighLightSubText"), [&] {
        if (poTextBox == nullptr)
            RuntimeError::raise(RuntimeError::ObjectNotSet);
        // piPos 0 searches the box's text; a nonzero piPos is used as given, and no match leaves
        // piPos 0 and the selection unchanged.
        if (piPos == 0)
            piPos = Vb::checkedInt16(Vb::instr(poTextBox->Text(), psSubText));
        if (piPos > 0) {
            poTextBox->SetSelStart(piPos - 1);
            poTextBox->SetSelLength(int(psSubText.size()));
        }
    });
}

void CCommon::CenterForm(FormControl* poAnyForm)
{
    centerForm(m_err, poAnyForm, QStringLiteral("CenterForm"), false);
}

void CCommon::CenterFormAlongTop(FormControl* poAnyForm)
{
    centerForm(m_err, poAnyForm, QStringLiteral("CenterFormAlongTop"), true);
}

QString CCommon::PadString(QString psString, bool pbFromLeftToRight, const QVariant& psPadChar,
                           int16_t piLength)
{
    return orFallback(
        [&] {
            const QString pad = Vb::textForm(psPadChar);
            // An empty pad would never make the text grow.
            if (pad.isEmpty())
                return psString;
            QString padded = psString;
            // The pad is added whole each time, so a longer pad can overshoot: padding "7" to
            // length 4 with "00" gives "00007".
            while (padded.size() < piLength)
                padded = pbFromLeftToRight ? pad + padded : padded + pad;
            return padded;
        },
        psString);
}

QString CCommon::ReturnRandomizeList(const QString& pstrString, const QString& pstrDelimiter)
{
    return orFallback(
        [&] {
            // Empty text gives empty without calling ReturnRandom; otherwise the pieces are joined
            // in the order ReturnRandom gives, each entry a 1-based piece number.
            if (pstrString.isEmpty())
                return QString();
            const QStringList items = Vb::split(pstrString, pstrDelimiter);
            std::vector<int16_t> order;
            ReturnRandom(order, Vb::checkedInt16(items.size()));
            QString result;
            result.reserve(pstrString.size());
            for (size_t at = 0; at < order.size(); ++at) {
                if (at > 0)
                    result += pstrDelimiter;
                result += items.at(order[at] - 1);
            }
            return result;
        },
        pstrString);
}

std::shared_ptr<CSStack> CCommon::GetSStack(const QVariant& vntStackKey,
                                            const KeyedList<std::shared_ptr<CSStack>>* colSStack)
{
    // A null collection gives a null pointer, and so does any failure from Item, such as a key the
    // collection lacks.
    if (colSStack == nullptr)
        return nullptr;
    return orFallback([&] { return colSStack->Item(vntStackKey); }, std::shared_ptr<CSStack>());
}
