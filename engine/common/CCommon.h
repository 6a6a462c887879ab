#pragma once

#include "CError.h"
#include "KeyedList.h"
#include "TableArray.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <vector>

class CSStack;
class FormControl;
class ListControl;
class TextBoxControl;
class TextFormIndex;

// Text, path, array, list-box, random-order and form routines shared by the engine and the
// programs. Every member depends on its arguments alone; failures are raised wrapped with the
// source "CCommon.<member>" unless a member says otherwise.
class CCommon {
public:
    // 500 spaces and "^": separates an item's display text from its hidden key in a list box.
    QString ListBoxDelimeter() const;

    // Key filters for key-press events: KeyAscii is set to 0 to drop the key. The result is
    // always Empty.
    QVariant RestrictToNumeric(int16_t& KeyAscii);
    QVariant RestrictToCurrency(int16_t& KeyAscii);
    QVariant RestrictToSingleFileName(int16_t& KeyAscii);

    // Without a position (or with 0) replaces every occurrence; otherwise replaces the length of
    // the find text at piPos, whatever stands there.
    void ReplaceString(QString& psString, const QString& psStringToFind,
                       const QString& psNewString);
    void ReplaceString(QString& psString, const QString& psStringToFind, const QString& psNewString,
                       int16_t& piPos);
    void AddDOSBeginSlash(QString& sInstring);
    QString ReplaceCharacter(QString psString, const QString& psCurrentCharacter,
                             const QString& psNewCharacter);
    // inArray is Empty (false) or a QVariantList; elements compare by their text form.
    bool IsInArray(const QVariant& vElement, const QVariant& inArray);
    // The same answer from a list indexed once, for a caller that asks about many values.
    bool IsInArray(const QVariant& vElement, const TextFormIndex& inArray);
    // inArray is Empty (false) or a TableArray.
    bool IsIn2DimensionedArray(const QVariant& vElement, const QVariant& inArray, int16_t piElement,
                               int16_t& piPositionToReturn);
    bool IsIn2DimensionedArray(const QVariant& vElement, const TableArray& inArray,
                               int16_t piElement, int16_t& piPositionToReturn);
    // Stable exchange sorts; a failure is shown in the message box, not raised.
    void SortArray(QVariantList& pvInArray);
    void SortAlphaArray(QVariantList& pvInArray);
    void AddBeginSlash(QString& sInstring);
    void RemoveBeginSlash(QString& sInstring);
    // Splits a "," list into elements 1..n (trimmed); element 0 is left alone. instring is left
    // holding the text after its last comma.
    void MakeArray(QString& instring, QVariantList& temparray);
    // A random permutation of 1..piNum at indexes 0..piNum-1.
    void ReturnRandom(std::vector<int16_t>& piReturnArray, int16_t piNum);
    // A whole number from piStart to piEnd; the bounds come back moved out by one.
    int16_t ReturnRandomNumber(int16_t& piStart, int16_t& piEnd);
    // A QVariantList: the count at 0, then the mode numbers; an empty list means "1,2,3".
    QVariant ParsePermittedModes(QString& psModeString);
    bool CheckDates(const QString& StartDate, const QString& EndDate);
    void AddEndSlash(QString& sInstring);
    void AddDOSEndSlash(QString& sInstring);
    bool FileExists(QString Name);
    QVariant FindStringIDFromListIndex(const ListControl& poControl);
    QVariant FindListTextFromListIndex(const ListControl& poControl);
    int32_t FindListIndexFromListText(const ListControl& poControl, const QString& psListText);
    int32_t FindListIndexFromStringID(const ListControl& poControl, const QString& psStringID);
    // Selects psSubText where it first occurs, or at piPos when that is given (not 0).
    void HighLightSubText(TextBoxControl* poTextBox, const QString& psSubText);
    void HighLightSubText(TextBoxControl* poTextBox, const QString& psSubText, int16_t& piPos);
    // nullptr or anything that is not a form raises errNoCenterForm.
    void CenterForm(FormControl* poAnyForm);
    void CenterFormAlongTop(FormControl* poAnyForm);
    // Never fails: psString comes back unchanged when padding is impossible.
    QString PadString(QString psString, bool pbFromLeftToRight, const QVariant& psPadChar,
                      int16_t piLength);
    // The items in a random order; never fails (the input comes back unchanged).
    QString ReturnRandomizeList(const QString& pstrString, const QString& pstrDelimiter);
    // The queue under the key (case-insensitive), or nullptr; never fails.
    std::shared_ptr<CSStack> GetSStack(const QVariant& vntStackKey,
                                       const KeyedList<std::shared_ptr<CSStack>>* colSStack);

private:
    CError m_err;
};
