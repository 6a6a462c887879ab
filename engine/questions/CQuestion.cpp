/*
 * Holds one question's fields and turns its answers into what the question window shows and into a
 * verdict on the candidate's answer. The answers are created on first need by RetrieveAnswers,
 * which builds a fresh CAnswers, initializes it with this question's data-access object and error
 * key, retrieves it and shuffles it if asked. GetAnswerText builds rows for the choice, fill-in
 * and hot-spot kinds, and the XML getters build arrays for the interactive kinds through
 * InteractiveKind and CXMLParser. ProcessAnswer clears the selections, then either selects stored
 * answers or adds a pseudo answer holding the candidate's entry, and sets m_isCorrect. The
 * user-answer getters later read that selection back.
 */
#include "CQuestion.h"

#include "AnswerFragment.h"
#include "AnswerMatching.h"
#include "CAnswers.h"
#include "CReferences.h"
#include "CXMLParser.h"
#include "Common.h"
#include "InteractiveKinds.h"
#include "ObjectRef.h"
#include "ReorderDeal.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QStringBuilder>
#include <atomic>
#include <functional>

namespace {

const QString kClass = QStringLiteral("CQuestion");
// The ID of the answer that holds the candidate's own entry.
const QString kPseudoAnswerID = QStringLiteral("99999");
// Shared by every question, so that any change of a position is seen wherever it was made.
std::atomic<uint64_t> g_positionChanges{0};

// Column 2 of a choice row: the input the question window reads the answer ID and the
// selection back from, or the mark picture. Other kinds have none.
QVariant choiceFragment(int32_t kind, const CAnswer& answer, bool showGraphics)
{
    const bool selected = answer.AnswerSelected();
    QString picture;
    QString inputType;
    // Single choice gets radio inputs and round marks, multiple choice gets check boxes. Any other
    // kind has nothing in column 2.
    if (kind == enuQuesSingle) {
        picture = selected
                      ? QStringLiteral("<img src=images/marks/selected.gif alt='Selected'>")
                      : QStringLiteral("<img src=images/marks/unselected.gif alt='Unselected'>");
        inputType = QStringLiteral("radio");
    } else if (kind == enuQuesMultiple) {
        picture = selected ? QStringLiteral("<img src=images/marks/checked.gif alt='Checked'>")
                           : QStringLiteral("<img src=images/marks/unchecked.gif alt='Unchecked'>");
        inputType = QStringLiteral("checkbox");
    } else {
        return {};
    }
    // When pictures are shown, the fragment is only the mark picture. Otherwise the input carries
    // the escaped answer key as its value, under the shared name Answer.
    if (showGraphics)
        return picture;
    // Both blanks stay around an empty "checked". Built in one piece: every question shown
    // builds one per answer.
    return QString(QStringLiteral("<input type='") % inputType % QStringLiteral("' ") %
                   (selected ? QStringLiteral("checked") : QString()) %
                   QStringLiteral(" name='Answer' value ='") %
                   AnswerFragment::escaped(answer.Key()) %
                   QStringLiteral("' onclick='FormChanged(this.form);'>"));
}

// The rows of the fill-in and hot-spot kinds: row 1 holds the candidate's entry (an empty one
// when nothing is selected) with entryInput, then every answer not selected, shown with
// answerInput unless pictures are shown.
void fillEntryRows(TableArray& array, CAnswers& answers, bool showGraphics,
                   const std::function<QString(const QString&)>& entryInput,
                   const std::function<QString(const QString&)>& answerInput)
{
    std::shared_ptr<CAnswer> selected;
    const bool hasSelected = answers.GetSelectedAnswer(selected);
    const int32_t n = answers.Count();
    // The selected answer moves into row 1 instead of taking a row of its own. With 3 answers and
    // one selected there are 3 rows: the entry, then the two others. With none selected there are
    // 4, and row 1 holds an empty entry.
    const int32_t rows = hasSelected ? n : n + 1;
    const QString entry = hasSelected ? selected->Answer() : QString("");
    array = TableArray(3, rows);
    // Cell (0,0) carries the row count, as in the choice rows GetAnswerText builds.
    array(0, 0) = rows;
    array(1, 1) = entry;
    array(2, 1) = entryInput(entry);
    // Column 3 is true only for a selected answer whose score value is exactly 1.
    array(3, 1) = hasSelected && selected->ScoreValue() == 1;
    int row = 2;
    for (int32_t i = 1; i <= n; ++i) {
        // The caller marker makes a lookup failure raise into the calling method's error wrapper.
        const std::shared_ptr<CAnswer> answer = answers.Item(i, kProgramCallerMarker);
        if (answer->AnswerSelected())
            continue;
        array(1, row) = answer->Answer();
        array(2, row) = showGraphics ? answer->Answer() : answerInput(answer->Answer());
        array(3, row) = answer->ScoreValue() == 1;
        ++row;
    }
}

// Element 1 of the candidate's answer array.
QVariant candidateEntry(const QVariantList& answer)
{
    // Element 0 is unused, so an array with fewer than two elements has no entry and raises
    // subscript out of range.
    if (answer.size() < 2)
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    return answer[1];
}

QVariantList answerArray(const QVariant& pvAnswerArray)
{
    // Any value that is not a QVariantList raises type mismatch instead of being converted.
    if (pvAnswerArray.typeId() != QMetaType::QVariantList)
        RuntimeError::raise(RuntimeError::TypeMismatch);
    return pvAnswerArray.toList();
}

} // namespace

// References are created here, but the answers stay null until RetrieveAnswers runs.
CQuestion::CQuestion() : m_references(std::make_shared<CReferences>()) {}

CQuestion::~CQuestion() = default;

void CQuestion::setCustomNavPosition(int16_t value)
{
    // Only a real change bumps the shared counter, so setting the same position again leaves
    // positionChanges unchanged. The value is stored either way.
    if (value != m_customNavPosition)
        g_positionChanges.fetch_add(1, std::memory_order_relaxed);
    m_customNavPosition = value;
}

void CQuestion::setOriginalNavPosition(int16_t value)
{
    if (value != m_originalNavPosition)
        g_positionChanges.fetch_add(1, std::memory_order_relaxed);
    m_originalNavPosition = value;
}

uint64_t CQuestion::positionChanges()
{
    return g_positionChanges.load(std::memory_order_relaxed);
}

void CQuestion::Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                           const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), m_errorKey, true}, [&] {
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

QString CQuestion::GetExplanationText(const QString& psParent)
{
    return raiseOrLog(m_err, psParent, site(QStringLiteral("GetExplanationText"), false), [&] {
        IsInitialized();
        return m_explanation;
    });
}

QVariantList CQuestion::GetGraphicInfo(const QString& psParent)
{
    // Four elements, with element 0 unused. If a failure is logged rather than raised, any element
    // not yet set stays empty.
    QVariantList info(4);
    raiseOrLog(m_err, psParent, site(QStringLiteral("GetGraphicInfo"), false), [&] {
        IsInitialized();
        QString fileName = Vb::trim(m_graphicFileName);
        Common::RemoveBeginSlash(fileName);
        info[1] = fileName;
        info[2] = m_graphicHeight;
        info[3] = m_graphicWidth;
    });
    return info;
}

QString CQuestion::GetQuestionText(const QString& psParent)
{
    return raiseOrLog(m_err, psParent, site(QStringLiteral("GetQuestionText"), false), [&] {
        IsInitialized();
        return m_question;
    });
}

QString CQuestion::GetMarkedHTML(const QString& psParent)
{
    return raiseOrLog(m_err, psParent, site(QStringLiteral("GetMarkedHTML"), false), [&] {
        IsInitialized();
        // A check box named Mark with value 1, already checked when the question is marked.
        return m_isMarked ? QStringLiteral("<input type='checkbox' checked name='Mark' value='1' "
                                           "onclick='FormChanged(this.form);'>")
                          : QStringLiteral("<input type='checkbox' name='Mark' value='1' "
                                           "onclick='FormChanged(this.form);'>");
    });
}

ReturnType CQuestion::GetAnswerText(TableArray& AnswerArray, std::optional<bool> pbShowGraphics,
                                    const QString& psParent)
{
    // enuFAILURE is passed as the value the call returns when its failure is logged instead of
    // raised.
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("GetAnswerText"), false),
        [&] {
            IsInitialized();
            const bool showGraphics = pbShowGraphics.value_or(false);
            // The answers load on first use with the caller marker, so a load failure raises into
            // this body.
            if (!m_answers)
                RetrieveAnswers(kProgramCallerMarker);
            if (m_questionType == enuQuesBlank) {
                GetAnswerTextForQuesBlank(AnswerArray, showGraphics);
            } else if (m_questionType == enuQuesMarlix) {
                GetAnswerTextForQuesMarlix(AnswerArray, showGraphics);
            } else {
                // Choice kinds get one row per answer in list order: the text, the fragment from
                // choiceFragment, and whether the score is exactly 1.
                const int32_t n = m_answers->Count();
                AnswerArray = TableArray(3, n);
                AnswerArray(0, 0) = n;
                for (int32_t r = 1; r <= n; ++r) {
                    const std::shared_ptr<CAnswer> answer =
                        m_answers->Item(r, kProgramCallerMarker);
                    AnswerArray(1, r) = answer->Answer();
                    AnswerArray(2, r) = choiceFragment(m_questionType, *answer, showGraphics);
                    AnswerArray(3, r) = answer->ScoreValue() == 1;
                }
            }
            return enuSUCCESS;
        },
        enuFAILURE);
}

void CQuestion::RetrieveAnswers(const QString& psParent)
{
    raiseOrLog(m_err, psParent, site(QStringLiteral("RetrieveAnswers"), true), [&] {
        IsInitialized();
        // A fresh object each time, so earlier selections and any pseudo answer are dropped.
        // Initialize must come before Retrieve, and Randomize after it, because Randomize refuses
        // an unretrieved list. Retrieve writes straight into m_totalScoreValue.
        m_answers = std::make_shared<CAnswers>();
        m_answers->Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
        m_answers->Retrieve(m_questionID, m_totalScoreValue, kProgramCallerMarker);
        if (m_randomizeAnswers)
            m_answers->Randomize();
    });
}

QVariantList CQuestion::GetXMLQuestionText(const QString& psParent)
{
    QVariantList array;
    raiseOrLog(m_err, psParent, site(QStringLiteral("GetXMLQuestionText"), false), [&] {
        IsInitialized();
        const InteractiveKind* interactive = interactiveKind(m_questionType);
        // Non-interactive kinds, multiple hot spots and an empty XML text all leave the list
        // empty.
        if (!interactive || m_questionType == enuQuesMultipleMarlix || m_xmlQuestion.isEmpty())
            return;
        CXMLParser xml;
        interactive->readQuestion(xml, m_xmlQuestion, array);
        if (m_questionType != enuQuesSelectAndPlace)
            return;
        // Select and place also shows the target areas, without their pictures.
        array.append(QVariant());
        // The appended element is filled from the first answer with a positive score. If none has
        // one, it stays empty.
        for (const std::shared_ptr<CAnswer>& answer : objectRef(m_answers).NewEnum()) {
            if (answer->ScoreValue() > 0) {
                array.last() =
                    xml.ParseXMLSelectAndPlaceAnswer(answer->Answer(), false, true, true, false);
                break;
            }
        }
    });
    return array;
}

QVariantList CQuestion::GetXMLAnswerText(bool pbIncludeUserAnswer, const QString& psParent)
{
    QVariantList array;
    raiseOrLog(m_err, psParent, site(QStringLiteral("GetXMLAnswerText"), false), [&] {
        IsInitialized();
        // Loads the answers on first use, as GetAnswerText does.
        if (!m_answers)
            RetrieveAnswers(kProgramCallerMarker);
        if (const InteractiveKind* interactive = interactiveKind(m_questionType)) {
            CXMLParser xml;
            interactive->readQuestion(xml, m_xmlQuestion, array);
            // Element N+1 gets the display form of the first positive-score answer. For a multiple
            // hot spot, only an unselected answer qualifies. If none qualifies, the element stays
            // empty.
            array.append(QVariant());
            // A multiple hot spot's selected answer is the candidate's; the stored one is not.
            for (const std::shared_ptr<CAnswer>& answer : m_answers->NewEnum()) {
                if (answer->ScoreValue() > 0 &&
                    (m_questionType != enuQuesMultipleMarlix || !answer->AnswerSelected())) {
                    array.last() = interactive->displayForm(xml, answer->Answer());
                    break;
                }
            }
            // A reorder list is never dealt in the order of its right answer.
            if (m_questionType == enuQuesJorvel)
                array[2] =
                    ReorderDeal::outOfRightOrder(array[2].toString(), array.last().toString());
        }
        if (pbIncludeUserAnswer) {
            // Only an interactive kind's array has the elements that the candidate's answer
            // follows.
            if (array.isEmpty())
                RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
            // An unanswered question gets an empty text. A multiple hot spot gives the selected
            // answer's raw text, and other kinds give its display form.
            if (!m_isAnswered)
                array.append(QString(""));
            else if (m_questionType == enuQuesMultipleMarlix)
                array.append(GetUserAnswerTextForQuesMultiMarlix());
            else
                array.append(GetXMLParsedUserAnswerText());
        }
    });
    return array;
}

TrapSite CQuestion::site(const QString& procedure, bool severe) const
{
    // The key text comes from a lambda over this, so it shows the question ID held when it runs,
    // not when the site was built.
    return {kClass, procedure, m_errorKey, severe,
            [this] { return QStringLiteral("\tQuestionID: ") + m_questionID; }};
}

void CQuestion::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CQuestion::GetAnswerTextForQuesBlank(TableArray& AnswerArray, bool pbShowGraphics)
{
    wrapErrors(m_err, kClass, QStringLiteral("GetAnswerTextForQuesBlank"), [&] {
        // Builds one input maker per event: the entry row reacts on change, the other answers on
        // click. Values are lower-cased before they go into the input.
        const auto textInput = [](const QString& event) {
            return [event](const QString& value) {
                return QStringLiteral("<input type='text' name='Answer' value ='") +
                       value.toLower() + QStringLiteral("' ") + event +
                       QStringLiteral("='FormChanged(this.form);'>");
            };
        };
        fillEntryRows(AnswerArray, objectRef(m_answers), pbShowGraphics,
                      textInput(QStringLiteral("onchange")), textInput(QStringLiteral("onclick")));
    });
}

void CQuestion::GetAnswerTextForQuesMarlix(TableArray& AnswerArray, bool pbShowGraphics)
{
    wrapErrors(m_err, kClass, QStringLiteral("GetAnswerTextForQuesMarlix"), [&] {
        // Hot spots carry their texts only as hidden inputs, for the entry and for the other
        // answers alike.
        const auto hidden = [](const QString& value) {
            return QStringLiteral("<input type='hidden' name='answer' value='") + value +
                   QStringLiteral("'>");
        };
        fillEntryRows(AnswerArray, objectRef(m_answers), pbShowGraphics, hidden, hidden);
    });
}

bool CQuestion::ProcessAnswer(const QVariant& pvAnswerArray)
{
    wrapErrors(m_err, kClass, QStringLiteral("ProcessAnswer"), [&] {
        // Selections from an earlier answer are cleared first. For entry kinds the earlier pseudo
        // answer is also removed, so only this answer's result remains.
        ClearAllAnswers();
        CAnswers& answers = objectRef(m_answers);
        const int32_t kind = m_questionType;
        const bool usesPseudoAnswer =
            kind == enuQuesBlank || kind == enuQuesMarlix || interactiveKind(kind);
        if (usesPseudoAnswer) {
            m_isCorrect = false;
            if (answers.ItemExists(kPseudoAnswerID))
                answers.Remove(kPseudoAnswerID);
        }
        const QVariantList values = answerArray(pvAnswerArray);
        const auto addPseudoAnswer = [&](const QString& text, int16_t score) {
            answers.Add(kPseudoAnswerID, text, score, true, kProgramCallerMarker);
        };

        if (!usesPseudoAnswer) {
            // Choice: every chosen answer acceptable, and as many chosen as there are correct.
            m_isCorrect = true;
            // Elements 1..size-1 are the chosen answers, each a position or key for Item. With
            // correct answers A and C, choosing A and B fails because B scores 0, and choosing
            // only A fails because 1 chosen differs from 2 correct.
            const qsizetype chosen = values.size() - 1;
            for (qsizetype i = 1; i <= chosen; ++i) {
                const std::shared_ptr<CAnswer> answer =
                    answers.Item(values[i], kProgramCallerMarker);
                answer->setAnswerSelected(true);
                if (answer->ScoreValue() == 0)
                    m_isCorrect = false;
            }
            if (chosen != answers.NumCorrect())
                m_isCorrect = false;
        } else if (kind == enuQuesBlank) {
            const QString entry = Vb::textForm(candidateEntry(values));
            // Compares the entry with the stored texts, ignoring case. A match selects that answer
            // and ends the check without a pseudo answer; it is correct when its score is
            // positive.
            const QString wanted = entry.toUpper();
            for (const std::shared_ptr<CAnswer>& answer : answers.NewEnum()) {
                if (answer->Answer().toUpper() == wanted) {
                    m_isCorrect = answer->ScoreValue() > 0;
                    answer->setAnswerSelected(true);
                    return;
                }
            }
            // No stored text matched, so the entry is kept as a selected pseudo answer scoring 0
            // and m_isCorrect stays false.
            addPseudoAnswer(entry, 0);
        } else if (kind == enuQuesMarlix) {
            // The first rectangle holding the click decides, also when its score value is 0.
            const QVariant click = candidateEntry(values);
            int16_t score = 0;
            for (const std::shared_ptr<CAnswer>& answer : answers.NewEnum()) {
                if (answer->IsInAnswerCoordinates(click, kind)) {
                    m_isCorrect = answer->ScoreValue() > 0;
                    score = answer->ScoreValue();
                    break;
                }
            }
            // The click is always kept as a pseudo answer. It carries the score of the rectangle
            // that held it, or 0 when no rectangle did.
            addPseudoAnswer(Vb::textForm(click), score);
        } else if (kind == enuQuesMultipleMarlix) {
            const QVariant points = candidateEntry(values);
            // Only the first stored answer is compared with the points. A match makes the answer
            // correct and passes that answer's score to the pseudo answer.
            const std::shared_ptr<CAnswer> stored = answers.Item(1, kProgramCallerMarker);
            int16_t score = 0;
            if (stored->IsInAnswerCoordinates(points, kind)) {
                m_isCorrect = true;
                score = stored->ScoreValue();
            }
            addPseudoAnswer(Vb::textForm(points), score);
        } else {
            const QString entry = Vb::textForm(candidateEntry(values));
            const std::shared_ptr<CAnswer> stored = answers.Item(1, kProgramCallerMarker);
            // Not null here: every kind reaching this branch set usesPseudoAnswer only through
            // interactiveKind.
            const InteractiveKind& interactive = *interactiveKind(kind);
            CXMLParser xml;
            // Both sides pass through compareForm before comparing. The two reorder kinds must
            // match whole, ignoring case. Console and Garrow use holdsRecords, and the rest use
            // sameRecords, both with the kind's record separator.
            const QString candidate = interactive.compareForm(xml, entry);
            const QString correct = interactive.compareForm(xml, stored->Answer());
            const QString& separator = interactive.recordSeparator;
            if (kind == enuQuesJorvel || kind == enuQuesBuildAndReorder)
                m_isCorrect = candidate.toUpper() == correct.toUpper();
            else if (kind == enuQuesConsole || kind == enuQuesGarrow)
                m_isCorrect = AnswerMatching::holdsRecords(candidate, correct, separator);
            else
                m_isCorrect = AnswerMatching::sameRecords(candidate, correct, separator);
            // A right answer selects the stored answer. A wrong one is kept as a pseudo answer
            // scoring 0.
            if (m_isCorrect)
                stored->setAnswerSelected(true);
            else
                addPseudoAnswer(entry, 0);
        }
    });
    // Reached only when the check did not raise, so a failed check leaves m_isAnswered as it was.
    m_isAnswered = true;
    return false;
}

bool CQuestion::ClearAnswer()
{
    wrapErrors(m_err, kClass, QStringLiteral("ClearAnswer"), [&] {
        // Selections are cleared, but a pseudo answer stays in the list until the next
        // ProcessAnswer or RetrieveAnswers.
        ClearAllAnswers();
        m_isAnswered = false;
        m_isCorrect = false;
    });
    return false;
}

void CQuestion::ClearAllAnswers()
{
    wrapErrors(m_err, kClass, QStringLiteral("ClearAllAnswers"), [&] {
        for (const std::shared_ptr<CAnswer>& answer : objectRef(m_answers).NewEnum())
            answer->setAnswerSelected(false);
    });
}

QString CQuestion::GetXMLParsedUserAnswerText()
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetXMLParsedUserAnswerText"), [&] {
        std::shared_ptr<CAnswer> selected;
        // Returns an empty text when nothing is selected, when the kind is not interactive, or
        // when it is a multiple hot spot. Otherwise it returns the selected text in the kind's
        // display form.
        const QString text = m_answers->GetSelectedAnswer(selected, kProgramCallerMarker)
                                 ? selected->Answer()
                                 : QString();
        const InteractiveKind* interactive = interactiveKind(m_questionType);
        if (text.isEmpty() || !interactive || m_questionType == enuQuesMultipleMarlix)
            return QString("");
        CXMLParser xml;
        return interactive->displayForm(xml, text);
    });
}

QString CQuestion::GetUserAnswerTextForQuesMultiMarlix()
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetUserAnswerTextForQuesMultiMarlix"), [&] {
        std::shared_ptr<CAnswer> selected;
        // Returns the raw text of the selected answer. After ProcessAnswer this is the pseudo
        // answer holding the points, because the stored answer is never selected for this kind.
        return m_answers->GetSelectedAnswer(selected, kProgramCallerMarker) ? selected->Answer()
                                                                            : QString("");
    });
}
