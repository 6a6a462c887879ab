#pragma once

#include "CCommon.h"
#include "CError.h"
#include "RowCache.h"
#include "SectionIndex.h"
#include "TableArray.h"
#include "TableFileText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CObjectives;
class QFile;

// The kinds of data source; only the flat file exists.
enum DSNType : int32_t { enuFile = 3 };

// How Initialize binds a file: enuNew replaces it with a blank file, enuOpen requires it to exist.
enum Modes : int16_t { enuNew = 1, enuOpen = 2 };

// The question set's candidate list: element 0 of each entry is a question ID (then objective ID
// and difficulty).
using QuestionCandidateList = QList<QStringList>;

// The engine's data access over one flat text table file: a test content file (sections of
// key=value rows, read into table arrays and kept in row caches) or its test-record file. Every
// failure is raised wrapped with the source "CFileAccess.<member>".
class CFileAccess {
public:
    CFileAccess();
    ~CFileAccess();
    CFileAccess(const CFileAccess&) = delete;
    CFileAccess& operator=(const CFileAccess&) = delete;

    ::DSNType DSNType() const { return enuFile; }
    QString FileMode() const { return m_fileMode; }
    QString FileName() const { return m_fileName; }
    int32_t FileID() const { return m_fileId; }
    // Accepted for interface compatibility; case-study test links are not stored.
    void InsertCaseStudyTestLink(const TableArray& pvCaseStudyTestLinkArray,
                                 const QVariant& pvFlushToDisk = QVariant());
    bool IsConnected() const { return m_connected; }
    QString TestRecordKey() const { return m_testRecordKey; }

    void Initialize(const QString& psFileName, Modes piMode);
    // Appends psKey "=" psOutput (CR LF written as "<zEOL>") at the end of the file.
    void WriteRecord(const QString& psSection, const QString& psKey, const QString& psOutput);
    bool FileExists(const QString& Name) const;
    bool KillFile(const QString& Target) const;
    bool CopyFile(const QString& Source, const QString& Target) const;
    TableArray RetrieveSection(const QString& psSection);
    QString RetrieveRecord(const QString& psSection, const QString& psKeyName,
                           const QString& psDefault);
    int16_t GetNextAvailableKey(const QString& psSection);
    void WriteSection(const QString& psSection);

    // Section readers of the test content file, served from the row caches after the first read.
    TableArray RetrieveTest(int32_t plTestID);
    // What RetrieveTest gives, for a caller that wants the header alone: the file is read from
    // its start only up to the end of the sections that RetrieveTest reads.
    TableArray RetrieveTestHeader(int32_t plTestID);
    // Every TestRecords row, 21 columns, read anew at each call; none from a blank file. A file
    // that holds anything else without the section is no record file: the read fails, and
    // DamagedTestRecord says that the section is missing.
    TableArray RetrieveTestRecords();
    int16_t GetNumberofFreeQuestions(int32_t plTestID);
    TableArray RetrieveObjectives(int32_t plTestID, bool pbFreeTest);
    TableArray RetrieveRecommendations(int32_t plTestID, const QVariant& pvResellerID = QVariant());
    TableArray RetrieveReferenceProducts(const QVariant& plTestID);
    // Rows of the Questions section left where the row cache holds them, for a caller that reads
    // each once: a copy of every cell of a whole test costs a session more than reading the
    // fields. `held` stays valid until the questions change.
    struct HeldQuestionRows {
        const TableArray* held = nullptr;
        // The held rows chosen, in file order.
        std::vector<int> rows;
        // Column 16 holds the question XML; without it, RetrieveQuestions gives empty texts.
        bool withXml = false;
        // From RetrieveHeldQuestions: every candidate's question ID, with the first held row of
        // exactly that ID, or 0 when no row has it.
        QHash<TextKey, int> firstRowOf;
    };
    // Columns 1 to 3: QuestionID, ObjectiveID, Difficulty of the questions of the objectives.
    TableArray GetQuestionIDsForObjectives(CObjectives& poObjectives, bool pbFreeTest);
    // The rows GetQuestionIDsForObjectives copies columns 2, 3 and 8 of; fails as it does.
    HeldQuestionRows RetrieveHeldQuestionIDs(CObjectives& poObjectives, bool pbFreeTest);
    TableArray RetrieveQuestions(const QuestionCandidateList& pcolQuestionList,
                                 const QVariant& pvReturnNonFormatted = QVariant());
    // The rows RetrieveQuestions copies; fails as it does.
    HeldQuestionRows RetrieveHeldQuestions(const QuestionCandidateList& pcolQuestionList);
    TableArray RetrieveAnswers(const QString& psQuestionID,
                               const QVariant& pvReturnNonFormatted = QVariant());
    // The Answers rows RetrieveAnswers copies, left where the row cache holds them (both valid
    // until the answers change); fails as RetrieveAnswers does.
    struct HeldRows {
        const TableArray* held = nullptr;
        std::span<const int> rows;
    };
    HeldRows RetrieveHeldAnswers(const QString& psQuestionID);
    TableArray RetrieveSubObjectives(const QString& psObjectiveID);
    // Insert array elements 1..10 (element 0 unused): TestID, CustomerID, StartTime, Timer,
    // AllowChanges, Questions, StudyMode, PurchasedTestID, TestMode, MissedQuestionIDList. A blank
    // file takes the section header before the row; a file that RetrieveTestRecords refuses takes
    // nothing.
    void InsertTestRecord(const QVariantList& pvTestRecordArray);
    // Update array elements 1..7: Score, Passed, Unanswered, TestID, CustomerID, StartTime,
    // MissedQuestionIDList; an optional element 8, the row's key, finds the row in place of the
    // start time; an optional element 9 is the end time, already in the stored form (StoredTime),
    // and without it the end time is now. Returns the number of rows completed; the file is left
    // as it was when none matched. Given the session's insert array as pvWholeRow, a row that no
    // longer matches is written again whole under a new key (TestRecordKey), and a missing file
    // anew with it. A file that RetrieveTestRecords refuses fails the update and is left as it was.
    int UpdateTestRecord(const QVariantList& pvTestRecordUpdateArray,
                         const QVariantList& pvWholeRow = {});
    // The TestRecords row that kept the last read of them from succeeding, in a few words ("the
    // row 3 of the section [TestRecords] has 9 fields where it needs 20"), or the section missing
    // from a file that is no record file; empty when neither did.
    QString DamagedTestRecord() const { return m_damagedTestRecord; }
    // Joined reference rows (16 columns) of one question (psType "QUESTION") or objective.
    TableArray RetrieveReferences(const QVariant& pvID, const QString& psType,
                                  const QVariant& pvPublisher = QVariant());
    // RetrieveReferences of every publisher for each of psIDs at once: each joined row once in
    // rows (column 10, the key of a link, left empty), and for each ID the rows of its result in
    // their order, or the failure RetrieveReferences raises for it.
    struct ReferencesOfEach {
        TableArray rows;
        std::vector<std::exception_ptr> failureOf;
        // The rows of the ID at index item.
        std::span<const int> rowsOf(qsizetype item) const
        {
            return std::span<const int>(rowList).subspan(
                size_t(firstOf[size_t(item)]),
                size_t(firstOf[size_t(item) + 1] - firstOf[size_t(item)]));
        }
        // Every ID's rows one after the other, and where each ID's begin, with the end last.
        std::vector<int> rowList;
        std::vector<int> firstOf;
    };
    ReferencesOfEach RetrieveReferencesOfEach(const QStringList& psIDs, const QString& psType);

    // Inserts into the row caches; pvFlushToDisk true writes every cache back to the file.
    void InsertTest(const TableArray& pvTestArray, const QVariant& pvFlushToDisk = QVariant());
    void InsertAnswer(const TableArray& pvAnswerArray, const QVariant& pvFlushToDisk = QVariant());
    void InsertObjective(const TableArray& pvObjectiveArray,
                         const QVariant& pvFlushToDisk = QVariant());
    void DeleteRecommendation(int32_t plTestID, int32_t plResellerID);
    int32_t InsertRecommendation(const TableArray& pvRecommendationArray,
                                 const QVariant& pvFlushToDisk = QVariant());
    void InsertQuestion(const TableArray& pvQuestionArray,
                        const QVariant& pvFlushToDisk = QVariant());
    int32_t InsertReference(const TableArray& pvReferenceArray, const QVariant& pvID,
                            const QString& psRefType, const QVariant& pvFlushToDisk = QVariant());
    int32_t InsertReferenceProduct(const TableArray& pvReferenceProductArray,
                                   const QVariant& pvFlushToDisk = QVariant());
    void InsertSubObjective(const TableArray& pvSubObjectiveArray,
                            const QVariant& pvFlushToDisk = QVariant());
    // Marks the first row whose column 2 is psWhereString with "*", then writes the file back.
    void DeleteRow(const QString& psSection, const QString& psWhereString);
    // Authoring of reference products and recommendations. The held row of the product with the
    // row's ID (column 2), or of the recommendation with the row's test, objective, reseller and
    // range (columns 2 to 6), is replaced in the row cache, keeping its record key, or dropped
    // from it; the file changes at the next write-back. No such row fails with errNoRecordsFound.
    void UpdateReferenceProduct(const TableArray& pvReferenceProductArray);
    void DeleteReferenceProduct(int32_t plReferenceProductID);
    void UpdateRecommendation(const TableArray& pvRecommendationArray);
    void DeleteRecommendation(int32_t plTestID, int32_t plResellerID, const QString& psObjectiveID,
                              int32_t plBottomRange, int32_t plTopRange);

    void OpenDBConnection(const QString& psMode);
    void CloseDBConnection();
    // Creates or empties the file and writes one empty line (CR LF) into it.
    void CreateBlankFile(const QString& psFileName);
    void WriteAllCachesToDisk();
    // What a test content file that was cut short, lost sections or has a damaged row lacks, in a
    // few words ("the section [Answers] is missing"), or the empty text for a whole file: every
    // section whose [NextKeys] counter has handed out a key (is above 1) is there, and so are the
    // questions, every counter is a key, every row has the fields its section needs, the last row
    // is not cut short, and every choice question has answer rows. Keys skipped or removed, and
    // counters ahead of the rows, are what editing leaves and are no fault. Reads (and keeps)
    // every section but the reference products, which take the test's ID when they are kept.
    QString IncompleteContent();
    // The distinct question types 4 to 15 of the test, comma-separated, in file order.
    QString GetTestXMLContentTypes(int32_t plTestID);
    TableArray RetrieveCaseStudys(int32_t plTestID);
    TableArray RetrieveCaseStudyQuestionLink(int32_t plTestID);
    void InsertCaseStudy(const TableArray& pvCaseStudyArray,
                         const QVariant& pvFlushToDisk = QVariant());
    void InsertCaseStudyQuestionLink(const TableArray& pvCaseStudyQuestionLinkArray,
                                     const QVariant& pvFlushToDisk = QVariant());

private:
    // The sections of a test content file, in the order the write-back writes them.
    enum class Section {
        NextKeys,
        Test,
        Objectives,
        SubObjectives,
        ReferenceProducts,
        References,
        Questions,
        Answers,
        ObjectiveReferenceLinks,
        QuestionReferenceLinks,
        Recommendations,
        CaseStudies,
        QuestionCaseStudyLinks,
    };
    static constexpr int kSectionCount = int(Section::QuestionCaseStudyLinks) + 1;
    struct ReferenceLink {
        QString referenceID;
        QVariant linkKey;
    };

    // What reading a section of a test content file showed besides its rows.
    struct SectionShape {
        // The last row had no line end and was left out, not being as wide as a whole row.
        bool cutShort = false;
        // The last row kept has no line end: it may end where the file was cut.
        bool lastRowUnterminated = false;
        // The row whose number of fields its section's rows do not share, in a few words.
        QString damagedRow;
    };

    void IsInitialized();
    // The rows of a section body. A last row cut short by a crash (no line end and not as wide as
    // a whole row) is left out, and tornRowAt, when given, gets where it begins in body.
    TableArray parseSection(QByteArrayView body, const QString& psSection,
                            qsizetype* tornRowAt = nullptr);
    // The section of a test content file named exactly psSection, if it is one.
    static std::optional<Section> contentSection(const QString& psSection);
    // The section's rows as kept (or, for the reference products, as read), or nothing when they
    // cannot be read because a row is damaged; any other failure is raised.
    const TableArray* readUnlessDamaged(Section section, TableArray& uncached);
    // Whether a column of the last row names a row that is not there, as an ID cut short does.
    bool lastRowNamesNothing(Section section);
    // The rows of every section, as the whole-file check reads them.
    struct SectionsRead {
        std::array<const TableArray*, kSectionCount> rows{};
        std::array<TableArray, kSectionCount> uncached;
    };
    // The steps of IncompleteContent, each the words that tell what it found, or empty text:
    // sections lost after a cut (or a counter that cannot be read), rows of a section that differ
    // in width, a last row cut short, a row alone in its section of a width no reader takes, and
    // a choice question left without answers.
    QString missingSections();
    QString readEverySection(SectionsRead& read);
    QString cutLastRow(const SectionsRead& read);
    QString damagedRows(const SectionsRead& read);
    QString unansweredChoiceQuestion(const TableArray& questions);
    // The test records, and where a row cut short by a crash begins in the file, if one ends it.
    TableArray retrieveTestRecords(std::optional<qint64>& tornRowAt);
    // Finds the section's rows: the bytes read (the whole file, or only the rows while the file
    // is as it was when last read whole) and where in them the rows lie.
    QByteArray AdvanceToSection(const QString& psSection,
                                std::optional<TableFileText::Range>& body);
    // Whether the file has the section, fails as AdvanceToSection fails.
    bool holdsSection(const QString& psSection);
    // Opens the file for reading anew, so that a file replaced since is the one read.
    void reopenForReading();
    // AdvanceToSection on the file opened for it.
    QByteArray readOpenSection(const QString& psSection, std::optional<TableFileText::Range>& body);
    // Opens the file in mode under a new file number, or under number when it is given.
    void openFile(const QString& mode, int32_t number = 0);
    void reopenFile();
    void closeFile();
    // Appends the line with its line end, on a line of its own in a file of that form.
    void appendLine(const QString& line, TableFileText::Form form);
    // Cuts the file back to its first `size` bytes.
    void truncateFile(qint64 size);
    void replaceFile(const QByteArray& content);

    RowCache& cacheOf(Section section) { return m_caches[size_t(section)]; }
    // The section's row cache, read from the file (and widened) when it is not loaded yet.
    const TableArray& loaded(Section section, const QVariant& testID = QVariant());
    TableArray RetrieveQuestionsSection();
    HeldQuestionRows heldQuestions(const QuestionCandidateList& pcolQuestionList);
    HeldQuestionRows heldQuestionIDs(CObjectives& poObjectives, bool pbFreeTest);
    QList<ReferenceLink> GetReferenceIDs(const QVariant& pvID, const QString& psType);
    // The section that links items of that type ("Objective" or else questions) to references.
    static Section linksSectionOf(const QString& psType);
    // The same links into found, emptied first: one list serves item after item without
    // allocating for each.
    void GetReferenceIDs(const QVariant& pvID, Section linksSection, QList<ReferenceLink>& found);
    int GetReferenceProduct(const QVariant& productID);
    struct JoinedReference {
        int reference;
        int product;
    };
    // The References rows of the linked IDs with their products' rows, in file order.
    std::vector<JoinedReference> joinReferences(const QList<ReferenceLink>& links,
                                                const QStringList& linkedIDs,
                                                const QVariant& pvPublisher);
    // Sets the columns of a joined row other than 10.
    void setReferenceRow(TableArray& into, int row, const JoinedReference& from);

    void AddToCache(Section section, const TableArray& row, bool append);
    void RemoveFromCache(const QString& psWhereString, Section section);
    // The first held row of the section that matches, or 0.
    int heldRow(Section section, const std::function<bool(const TableArray&, int)>& matches,
                const QVariant& testID = QVariant());
    // The held row whose column 2 is the reference product's ID, or whose columns 2 to 6 are the
    // recommendation's test, objective, reseller and range; raises errNoRecordsFound for none.
    int heldReferenceProduct(const QString& procedure, int32_t id,
                             const QVariant& testID = QVariant());
    int heldRecommendation(const QString& procedure, int32_t testID, const QString& objectiveID,
                           int32_t resellerID, int32_t bottom, int32_t top);
    void replaceHeldRow(Section section, int row, const TableArray& from);
    void dropHeldRow(Section section, int row);
    void IncrementNextKey(const QString& psSection, const QString& psKey);
    void insertRow(Section section, const TableArray& row, const QVariant& pvFlushToDisk);
    void flushIfAsked(const QVariant& pvFlushToDisk);
    QByteArray flushSection(Section section);

    CCommon m_common;
    CError m_err;
    bool m_initialized = false;
    bool m_connected = false;
    QString m_fileName;
    int32_t m_fileId = 0;
    QString m_fileMode;
    QString m_testRecordKey;
    QString m_damagedTestRecord;
    std::unique_ptr<QFile> m_file;
    SectionIndex m_sections;
    // Sections are read from the file's start up to their end, neither whole nor indexed.
    bool m_readPrefixOnly = false;
    std::array<RowCache, kSectionCount> m_caches;
    std::array<SectionShape, kSectionCount> m_shapes;
};
