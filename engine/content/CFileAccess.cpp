#include "CFileAccess.h"

#include "CObjective.h"
#include "CObjectives.h"
#include "Clock.h"
#include "ErrorCodes.h"
#include "FailedCall.h"
#include "FileNumbers.h"
#include "RowCells.h"
#include "SectionPrefixReader.h"
#include "StoredTime.h"
#include "TableFileText.h"
#include "TextKey.h"
#include "Trap.h"
#include "VbConvert.h"
#include "WholeFile.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopedValueRollback>
#include <QSet>
#include <cstdlib>
#include <limits>
#include <span>
#include <vector>

namespace {

// The header line of a section as the file holds it, in the file's code page. A name the code
// page cannot hold heads no section of the file.
struct SectionHeader {
    QByteArray bytes;
    bool inCodePage = false;

    static SectionHeader of(const QString& psSection)
    {
        const QString text = u'[' + psSection + u']';
        SectionHeader header{Win1252::encode(text)};
        header.inCodePage = Win1252::decode(header.bytes) == text;
        return header;
    }
};

const QString kClass = QStringLiteral("CFileAccess");
const QString kTestRecords = QStringLiteral("TestRecords");
const QString kFieldSeparator = QStringLiteral("<z|>");
const QString kStoredLineBreak = QStringLiteral("<zEOL>");
const QString kLineBreak = QStringLiteral("\r\n");
constexpr int kMaxIndex = 32767;
constexpr int kOldTestRecordColumns = 20;
constexpr int kTestRecordColumns = 21;

// What the object knows of each section: its name, the widths of its rows that its readers take
// (the widest is the one the inserts and the write-back use), whether an insert always appends,
// and the name of its section writer.
struct SectionInfo {
    QString name;
    QList<int> layouts;
    bool appendOnly;
    QString writer;

    int columns() const { return layouts.back(); }
    int narrowest() const { return layouts.front(); }
    // The layout nearest a width, the wider on a tie.
    int nearestLayout(int width) const
    {
        int nearest = columns();
        for (const int layout : layouts)
            if (std::abs(layout - width) < std::abs(nearest - width))
                nearest = layout;
        return nearest;
    }
};

const SectionInfo& infoOf(int section)
{
    static const SectionInfo sections[] = {
        {QStringLiteral("NextKeys"), {2}, false, QStringLiteral("FlushNextKeysCache")},
        {QStringLiteral("Test"), {20, 24}, false, QStringLiteral("FlushTestCache")},
        {QStringLiteral("Objectives"), {9}, false, QStringLiteral("FlushObjectiveCache")},
        {QStringLiteral("SubObjectives"), {4, 5}, false, QStringLiteral("FlushSubObjectiveCache")},
        {QStringLiteral("ReferenceProducts"),
         {15, 16},
         false,
         QStringLiteral("FlushReferenceProductCache")},
        {QStringLiteral("References"), {9}, false, QStringLiteral("FlushReferenceCache")},
        {QStringLiteral("Questions"), {14, 15, 16}, false, QStringLiteral("FlushQuestionCache")},
        {QStringLiteral("Answers"), {6}, false, QStringLiteral("FlushAnswerCache")},
        {QStringLiteral("ObjectiveReferenceLinks"),
         {3},
         false,
         QStringLiteral("FlushObjectiveRefLinkCache")},
        {QStringLiteral("QuestionReferenceLinks"),
         {3},
         false,
         QStringLiteral("FlushQuestionRefLinkCache")},
        {QStringLiteral("Recommendations"), {10}, true, QStringLiteral("FlushRecommendationCache")},
        {QStringLiteral("CaseStudies"), {4}, false, QStringLiteral("FlushCaseStudyCache")},
        {QStringLiteral("QuestionCaseStudyLinks"),
         {3},
         true,
         QStringLiteral("FlushCaseStudyQuestionLinkCache")},
    };
    return sections[section];
}

// The number of columns that the rows of a section share: the one most rows have; on a tie the
// section's own layout, else the widest, as a damaged separator joins two fields into one.
int sharedWidth(std::span<const int> widths, int layout)
{
    QHash<int, int> rowsOf;
    for (const int width : widths)
        ++rowsOf[width];
    int shared = 0;
    int most = 0;
    for (auto it = rowsOf.cbegin(); it != rowsOf.cend(); ++it) {
        const bool better = it.value() > most || (it.value() == most && shared != layout &&
                                                  (it.key() == layout || it.key() > shared));
        if (better) {
            shared = it.key();
            most = it.value();
        }
    }
    return shared;
}

// A row that has `width` columns where its section needs `needed`, as the sentence that refuses
// the file names it: by its key, counting the fields after the key.
QString damagedRowText(const QString& section, const QString& key, int width, int needed)
{
    const int fields = width - 1;
    return QStringLiteral("the row %1 of the section [%2] has %3 %4 where it needs %5")
        .arg(key, section)
        .arg(fields)
        .arg(fields == 1 ? QStringLiteral("field") : QStringLiteral("fields"))
        .arg(needed - 1);
}

QString sectionName(const QString& name)
{
    return u'[' + name + u']';
}

QString missingSection(const QString& name)
{
    return QStringLiteral("the section ") + sectionName(name) + QStringLiteral(" is missing");
}

// The form of the file that holds the section: the test records are the record file's.
TableFileText::Form formOf(const QString& psSection)
{
    return psSection == kTestRecords ? TableFileText::Form::RecordFile
                                     : TableFileText::Form::TestFile;
}

// Whether the bytes hold nothing but blanks and line ends.
bool isBlank(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        return byte == ' ' || byte == '\t' || TableFileText::isLineEnd(byte);
    });
}

// A failure of an inner step, wrapped under that step's name as the step's own trap would.
[[noreturn]] void raiseIn(CError& err, const QString& procedure, int32_t runtimeNumber)
{
    err.RaiseError(AppError(runtimeNumber, kApplicationTitle, RuntimeError::text(runtimeNumber)),
                   kClass, procedure);
}

// A value as written to the file: CR LF pairs are stored as "<zEOL>".
QString storedText(QString text)
{
    text.replace(kLineBreak, kStoredLineBreak);
    return text;
}

int lastRow(const TableArray& table)
{
    return table.upperBound(2);
}

int lastColumn(const TableArray& table)
{
    return table.upperBound(1);
}

// Rows 1 to `rows` of table, `columns` wide: the cells move over, and the columns that table lacks
// take the fillers in turn.
TableArray widened(TableArray& table, int columns, int rows, const QVariantList& fillers)
{
    TableArray wide(columns, rows);
    const int copied = lastColumn(table);
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= copied; ++column)
            wide(column, row) = std::move(table(column, row));
        for (int column = copied + 1; column <= columns; ++column)
            wide(column, row) = fillers.value(column - copied - 1);
    }
    return wide;
}

// The row line: key, "=", the fields joined by "<z|>", CR LF pairs stored as "<zEOL>".
QString rowLine(const TableArray& table, int row, const QVariant& key, int lastField)
{
    QString value;
    for (int column = 2; column <= lastField; ++column) {
        if (column > 2)
            value += kFieldSeparator;
        value += Vb::textForm(table(column, row));
    }
    return storedText(Vb::textForm(key)) + u'=' + storedText(value);
}

// The line of a row from its key and the fields of columns 2 on, with its line end.
QString rowText(const QString& key, const QStringList& fields)
{
    return storedText(key) + u'=' + storedText(fields.join(kFieldSeparator)) + kLineBreak;
}

// The bytes of a section body.
QByteArrayView sectionBytes(const QByteArray& bytes, TableFileText::Range body)
{
    return QByteArrayView(bytes).sliced(body.begin, body.end - body.begin);
}

// The decoded lines of a section body.
QString sectionText(const QByteArray& bytes, TableFileText::Range body)
{
    return Win1252::decode(sectionBytes(bytes, body));
}

QByteArray encodedLine(const QString& line)
{
    return Win1252::encode(line) + TableFileText::kLineEnd.toByteArray();
}

// Whether the file ends with a line end (or is empty or missing), read in its form.
bool endsWithLineEnd(const QString& fileName, TableFileText::Form form)
{
    QFile file(fileName);
    if (file.size() == 0 || !file.open(QIODevice::ReadOnly))
        return true;
    file.seek(file.size() - qMin<qint64>(2, file.size()));
    return TableFileText::endsWithLineEnd(file.readAll(), form);
}

// The error of a file that could not be opened or written.
int32_t openFailure(const QString& fileName, bool forReading)
{
    if (forReading && !QFileInfo::exists(fileName))
        return RuntimeError::FileNotFound;
    if (!QFileInfo(fileName).absoluteDir().exists())
        return RuntimeError::PathNotFound;
    return RuntimeError::PathFileAccess;
}

// What opening the file does: read it, change the file that is there, or make it.
FailedCall::Step openingStep(const QString& fileName, bool forReading)
{
    if (forReading)
        return FailedCall::Step::Read;
    return QFileInfo::exists(fileName) ? FailedCall::Step::Change : FailedCall::Step::Make;
}

} // namespace

CFileAccess::CFileAccess() = default;

CFileAccess::~CFileAccess()
{
    closeFile();
}

void CFileAccess::InsertCaseStudyTestLink(const TableArray&, const QVariant&) {}

// ---- Binding and the open file --------------------------------------------------------------

void CFileAccess::Initialize(const QString& psFileName, Modes piMode)
{
    const QString source = QStringLiteral("Initialize");
    if (psFileName.isEmpty())
        m_err.RaiseApplicationErr(kClass, source, errNullField,
                                  QStringLiteral("Invalid or Missing FileName."));
    m_fileName = psFileName;
    m_sections.clear();
    if (piMode == enuNew) {
        try {
            KillFile(psFileName);
            CreateBlankFile(psFileName);
        } catch (...) {
            m_fileName.clear();
            m_err.RaiseError(kClass, source);
        }
    } else if (piMode == enuOpen && !FileExists(psFileName)) {
        m_err.RaiseApplicationErr(kClass, source, errNullField, QStringLiteral("File not found."));
    }
    if (piMode == enuNew || piMode == enuOpen)
        m_initialized = true;
}

void CFileAccess::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CFileAccess::OpenDBConnection(const QString& psMode)
{
    wrapErrors(m_err, kClass, QStringLiteral("OpenDBConnection"), [&] {
        const QString mode = psMode.toUpper();
        if (m_connected && m_fileMode == mode)
            return;
        try {
            closeFile();
            openFile(mode);
        } catch (...) {
            closeFile();
            throw;
        }
    });
}

void CFileAccess::openFile(const QString& mode, int32_t number)
{
    QIODevice::OpenMode openMode;
    if (mode == u"READ") {
        openMode = QIODevice::ReadOnly;
    } else if (mode == u"WRITE") {
        openMode = QIODevice::WriteOnly | QIODevice::Truncate;
    } else if (mode == u"APPEND") {
        // Unbuffered, so that a failed write shows at once and leaves nothing behind to retry.
        openMode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
    } else {
        RuntimeError::raise(RuntimeError::InvalidProcedureCall);
    }
    auto file = std::make_unique<QFile>(m_fileName);
    const bool reading = mode == u"READ";
    if (m_fileName.isEmpty())
        RuntimeError::raise(openFailure(m_fileName, reading));
    if (const FailedCall failed =
            FailedCall::Of(openingStep(m_fileName, reading), [&] { return file->open(openMode); }))
        RuntimeError::raise(openFailure(m_fileName, reading), failed);
    m_file = std::move(file);
    m_fileId = number > 0 ? number : FileNumbers::take();
    m_connected = true;
    m_fileMode = mode;
}

// A rewrite by another object puts a new file in place of the old one, so an open file is opened
// anew, in its mode and under its number, to reach what the path holds now.
void CFileAccess::reopenFile()
{
    const QString mode = m_fileMode;
    const int32_t number = m_fileId;
    m_file.reset();
    try {
        openFile(mode, number);
    } catch (...) {
        FileNumbers::giveBack(number);
        closeFile();
        throw;
    }
}

void CFileAccess::closeFile()
{
    m_sections.dropBytes();
    if (m_file) {
        m_file->close();
        m_file.reset();
        FileNumbers::giveBack(m_fileId);
    }
    m_connected = false;
    m_fileMode = QStringLiteral("NONE");
}

void CFileAccess::CloseDBConnection()
{
    wrapErrors(m_err, kClass, QStringLiteral("CloseDBConnection"), [&] { closeFile(); });
}

void CFileAccess::CreateBlankFile(const QString& psFileName)
{
    wrapErrors(m_err, kClass, QStringLiteral("CreateBlankFile"), [&] {
        m_sections.clear();
        const int32_t number = FileNumbers::take();
        QFile file(psFileName);
        FailedCall failed{FailedCall::Step::Make, 0};
        if (!psFileName.isEmpty()) {
            failed = FailedCall::Of(openingStep(psFileName, false), [&] {
                return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            });
        }
        // The line end sits in the buffer until the flush, which is where a full disk shows.
        if (!failed) {
            failed = FailedCall::Of(FailedCall::Step::Write, [&] {
                return file.write(TableFileText::kLineEnd.toByteArray()) ==
                           TableFileText::kLineEnd.size() &&
                       file.flush();
            });
        }
        file.close();
        FileNumbers::giveBack(number);
        // A file made empty that could not take its line end would pass for a blank one.
        if (failed.step == FailedCall::Step::Write)
            QFile::remove(psFileName);
        if (failed)
            RuntimeError::raise(openFailure(psFileName, false), failed);
    });
}

bool CFileAccess::FileExists(const QString& Name) const
{
    return !Name.isEmpty() && QFileInfo::exists(Name);
}

bool CFileAccess::KillFile(const QString& Target) const
{
    return !Target.isEmpty() && QFile::remove(Target);
}

bool CFileAccess::CopyFile(const QString& Source, const QString& Target) const
{
    const QFileInfo source(Source);
    if (Source.isEmpty() || Target.isEmpty() || !source.isFile() || source == QFileInfo(Target))
        return false;
    if (QFileInfo::exists(Target) && !QFile::remove(Target))
        return false;
    return QFile::copy(Source, Target);
}

// ---- Reading ----------------------------------------------------------------------------------

QByteArray CFileAccess::AdvanceToSection(const QString& psSection,
                                         std::optional<TableFileText::Range>& body)
{
    return wrapErrors(m_err, kClass, QStringLiteral("AdvanceToSection"), [&] {
        reopenForReading();
        return readOpenSection(psSection, body);
    });
}

bool CFileAccess::holdsSection(const QString& psSection)
{
    return wrapErrors(m_err, kClass, QStringLiteral("AdvanceToSection"), [&] {
        reopenForReading();
        // Where the sections of the file are known, the answer needs no read of the section.
        const SectionHeader header = SectionHeader::of(psSection);
        if (!m_readPrefixOnly && header.inCodePage)
            if (const std::optional<bool> held =
                    m_sections.holds(*m_file, header.bytes, formOf(psSection)))
                return *held;
        std::optional<TableFileText::Range> body;
        readOpenSection(psSection, body);
        return body.has_value();
    });
}

void CFileAccess::reopenForReading()
{
    const bool wasOpen = m_connected && m_fileMode == u"READ";
    OpenDBConnection(QStringLiteral("READ"));
    if (wasOpen)
        reopenFile();
}

QByteArray CFileAccess::readOpenSection(const QString& psSection,
                                        std::optional<TableFileText::Range>& body)
{
    const SectionHeader header = SectionHeader::of(psSection);
    // Only a test file is read in part from its start, for its header.
    QByteArray bytes = m_readPrefixOnly
                           ? SectionPrefixReader::read(*m_file, header.bytes, body)
                           : m_sections.read(*m_file, header.bytes, body, formOf(psSection));
    if (!header.inCodePage)
        body.reset();
    return bytes;
}

TableArray CFileAccess::RetrieveSection(const QString& psSection)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveSection"), [&] {
        std::optional<TableFileText::Range> body;
        const QByteArray bytes = AdvanceToSection(psSection, body);
        return body ? parseSection(sectionBytes(bytes, *body), psSection) : TableArray();
    });
}

// Reads the rows of a section body into a table array: column 1 the key, then the value's
// fields. Every row must have the width of the first (the old 20-column test records are widened
// to 21 first). The rows are found in the bytes, which keep ASCII as it is: only the cells are
// decoded, each row once.
TableArray CFileAccess::parseSection(QByteArrayView body, const QString& psSection,
                                     qsizetype* tornRowAt)
{
    const bool testRecords = psSection == kTestRecords;
    const TableFileText::Form form = formOf(psSection);
    if (testRecords)
        m_damagedTestRecord.clear();
    const std::optional<Section> section = contentSection(psSection);
    SectionShape shape;
    RowCells cells;
    std::vector<RowCells::Row> rows;
    std::vector<int> widths;
    qsizetype pos = 0;
    QByteArrayView line;
    while (TableFileText::nextLine(body, pos, line, form)) {
        // Every row is written with its line end, so a last line without one was cut short.
        const bool unterminated = pos == body.size() && !TableFileText::isLineEnd(body.back());
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        if (line.sliced(equals + 1).startsWith('*'))
            continue;
        const RowCells::Row row = cells.scan(line, equals);
        if (row.separators + 1 >= size_t(kMaxIndex))
            raiseIn(m_err, QStringLiteral("MakeArray"), RuntimeError::Overflow);
        int width = int(row.separators) + 2;
        if (testRecords && width == kOldTestRecordColumns)
            width = kTestRecordColumns;
        // Test records have one width whatever the rows before; other sections take the first's.
        const int wholeWidth = testRecords    ? kTestRecordColumns
                               : rows.empty() ? width
                                              : widths.front();
        if (unterminated && width != wholeWidth) {
            if (tornRowAt)
                *tornRowAt = line.data() - body.data();
            shape.cutShort = !testRecords;
            break;
        }
        if (rows.size() == size_t(kMaxIndex))
            raiseIn(m_err, QStringLiteral("AddToMultiArray"), RuntimeError::Overflow);
        rows.push_back(row);
        widths.push_back(width);
        shape.lastRowUnterminated = unterminated;
    }
    const bool sameWidths = std::all_of(widths.cbegin(), widths.cend(),
                                        [&](int width) { return width == widths.front(); });
    // The rows that stray from the width most of them share are named, so that a damaged row is
    // told as such; the section still cannot be read.
    if (!sameWidths && section) {
        const int shared = sharedWidth(widths, infoOf(int(*section)).columns());
        const auto stray = std::find_if(widths.cbegin(), widths.cend(),
                                        [&](int width) { return width != shared; });
        const RowCells::Row& row = rows[size_t(stray - widths.cbegin())];
        shape.damagedRow =
            damagedRowText(psSection, Win1252::decode(row.line.first(row.equals)), *stray, shared);
    }
    if (section)
        m_shapes[size_t(*section)] = shape;
    // A test record has its width whatever the other rows: one of another is damaged, also alone.
    if (testRecords) {
        const auto stray = std::find_if(widths.cbegin(), widths.cend(),
                                        [](int width) { return width != kTestRecordColumns; });
        if (stray != widths.cend()) {
            const RowCells::Row& row = rows[size_t(stray - widths.cbegin())];
            m_damagedTestRecord = damagedRowText(
                psSection, Win1252::decode(row.line.first(row.equals)), *stray, kTestRecordColumns);
            raiseIn(m_err, QStringLiteral("AddToMultiArray"), RuntimeError::SubscriptOutOfRange);
        }
    }
    if (!sameWidths)
        raiseIn(m_err, QStringLiteral("AddToMultiArray"), RuntimeError::SubscriptOutOfRange);
    if (rows.empty())
        return TableArray();

    TableArray table(widths.front(), int(rows.size()));
    cells.fill(table, rows);
    return table;
}

std::optional<CFileAccess::Section> CFileAccess::contentSection(const QString& psSection)
{
    for (int section = 0; section < kSectionCount; ++section)
        if (infoOf(section).name == psSection)
            return Section(section);
    return std::nullopt;
}

QString CFileAccess::RetrieveRecord(const QString& psSection, const QString& psKeyName,
                                    const QString& psDefault)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveRecord"), [&] {
        std::optional<TableFileText::Range> body;
        const QByteArray bytes = AdvanceToSection(psSection, body);
        if (!body)
            return psDefault;
        const QString text = sectionText(bytes, *body);
        qsizetype pos = 0;
        QStringView line;
        while (TableFileText::nextLine(QStringView(text), pos, line, formOf(psSection))) {
            // A prefix match, as the stored files have always been read: "1" also finds "10".
            if (line.startsWith(psKeyName))
                return line.sliced(line.indexOf(u'=') + 1).toString();
        }
        return psDefault;
    });
}

int16_t CFileAccess::GetNextAvailableKey(const QString& psSection)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetNextAvailableKey"), [&]() -> int16_t {
        const RowCache& cache = cacheOf(Section::NextKeys);
        if (!cache.isLoaded())
            return 1;
        const TableArray& nextKeys = cache.table();
        const QString wanted = psSection.toUpper();
        for (int row = 1; row <= lastRow(nextKeys); ++row) {
            if (Vb::textForm(nextKeys(1, row)).toUpper() == wanted)
                return Vb::toInt16(nextKeys(2, row));
        }
        return 1;
    });
}

// ---- Writing lines ----------------------------------------------------------------------------

// The line goes to the file whole or not at all: a write that the disk takes only in part is cut
// off again, so that no torn row hides the rows before it from every later read.
void CFileAccess::appendLine(const QString& line, TableFileText::Form form)
{
    m_sections.clear();
    const QFileInfo before(m_fileName);
    const bool existed = before.exists();
    const qint64 formerSize = before.size();
    try {
        const bool wasOpen = m_connected && m_fileMode == u"APPEND";
        OpenDBConnection(QStringLiteral("APPEND"));
        // Otherwise the line could go to a file that a rewrite has already replaced.
        if (wasOpen)
            reopenFile();
        // A last line without its line end would run into the appended line.
        QByteArray bytes;
        if (!endsWithLineEnd(m_fileName, form))
            bytes = TableFileText::kLineEnd.toByteArray();
        bytes += encodedLine(line);
        if (const FailedCall failed = FailedCall::Of(
                FailedCall::Step::Write, [&] { return m_file->write(bytes) == bytes.size(); }))
            RuntimeError::raise(RuntimeError::PathFileAccess, failed);
    } catch (...) {
        closeFile();
        if (!existed)
            QFile::remove(m_fileName);
        else if (QFileInfo(m_fileName).size() > formerSize)
            QFile::resize(m_fileName, formerSize);
        throw;
    }
}

void CFileAccess::truncateFile(qint64 size)
{
    closeFile();
    m_sections.clear();
    if (const FailedCall failed = FailedCall::Of(FailedCall::Step::Change,
                                                 [&] { return QFile::resize(m_fileName, size); }))
        RuntimeError::raise(RuntimeError::PathFileAccess, failed);
}

void CFileAccess::WriteSection(const QString& psSection)
{
    wrapErrors(m_err, kClass, QStringLiteral("WriteSection"),
               [&] { appendLine(u'[' + psSection + u']', formOf(psSection)); });
}

void CFileAccess::WriteRecord(const QString& psSection, const QString& psKey,
                              const QString& psOutput)
{
    wrapErrors(m_err, kClass, QStringLiteral("WriteRecord"), [&] {
        appendLine(storedText(psKey) + u'=' + storedText(psOutput), formOf(psSection));
    });
}

// Replaces the whole file only once the new content is completely on disk, so that a failed
// rewrite leaves the old file as it was.
void CFileAccess::replaceFile(const QByteArray& content)
{
    m_sections.clear();
    closeFile();
    if (const FailedCall failed = WholeFile::Replace(m_fileName, content))
        RuntimeError::raise(failed.step == FailedCall::Step::Write ? RuntimeError::PathFileAccess
                                                                   : openFailure(m_fileName, false),
                            failed);
}

// ---- Section readers --------------------------------------------------------------------------

const TableArray& CFileAccess::loaded(Section section, const QVariant& testID)
{
    RowCache& cache = cacheOf(section);
    if (cache.isLoaded())
        return cache.table();
    TableArray table = section == Section::Questions ? RetrieveQuestionsSection()
                                                     : RetrieveSection(infoOf(int(section)).name);
    const int rows = lastRow(table);
    switch (section) {
    case Section::Test:
        // Old files have 20 columns and one test: the newer columns get their defaults.
        if (rows > 0 && lastColumn(table) == 20)
            table = widened(table, 24, 1, {2, QStringLiteral("1,2,3"), QString(), 1});
        // A header of 21 columns stops before the permitted modes; the test object gives it
        // the same default.
        if (rows > 0 && lastColumn(table) >= 22 && Vb::textForm(table(22, 1)).isEmpty())
            table(22, 1) = QStringLiteral("1,2,3");
        break;
    case Section::SubObjectives:
        if (rows > 0 && lastColumn(table) == 4)
            table = widened(table, 5, rows, {0});
        break;
    case Section::ReferenceProducts:
        if (rows > 0 && lastColumn(table) == 15)
            table = widened(table, 16, rows, {testID});
        break;
    default:
        break;
    }
    cache.assign(std::move(table));
    return cache.table();
}

TableArray CFileAccess::RetrieveQuestionsSection()
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveQuestionsSection"), [&] {
        TableArray table = RetrieveSection(infoOf(int(Section::Questions)).name);
        if (lastRow(table) > 0 && lastColumn(table) == 14)
            table = widened(table, 16, lastRow(table), {0, QString()});
        return table;
    });
}

TableArray CFileAccess::RetrieveTest(int32_t)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveTest"), [&] {
        IsInitialized();
        TableArray test = loaded(Section::Test);
        loaded(Section::NextKeys);
        return test;
    });
}

TableArray CFileAccess::RetrieveTestHeader(int32_t plTestID)
{
    const QScopedValueRollback prefixOnly(m_readPrefixOnly, true);
    return RetrieveTest(plTestID);
}

int16_t CFileAccess::GetNumberofFreeQuestions(int32_t)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetNumberofFreeQuestions"), [&] {
        const TableArray& questions = loaded(Section::Questions);
        int16_t free = 0;
        for (int row = 1; row <= lastRow(questions); ++row) {
            if (Vb::toBool(questions(6, row)))
                ++free;
        }
        return free;
    });
}

TableArray CFileAccess::RetrieveObjectives(int32_t, bool)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveObjectives"),
                      [&] { return loaded(Section::Objectives); });
}

TableArray CFileAccess::RetrieveRecommendations(int32_t, const QVariant&)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveRecommendations"),
                      [&] { return loaded(Section::Recommendations); });
}

TableArray CFileAccess::RetrieveReferenceProducts(const QVariant& plTestID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveReferenceProducts"),
                      [&] { return loaded(Section::ReferenceProducts, plTestID); });
}

TableArray CFileAccess::RetrieveCaseStudys(int32_t)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveCaseStudys"),
                      [&] { return loaded(Section::CaseStudies); });
}

TableArray CFileAccess::RetrieveCaseStudyQuestionLink(int32_t)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveCaseStudyQuestionLink"),
                      [&] { return loaded(Section::QuestionCaseStudyLinks); });
}

namespace {

// The selected rows of source, columns 1 to `columns` (missing source columns fail).
TableArray selectedRows(const TableArray& source, std::span<const int> rows, int columns)
{
    TableArray result(columns, int(rows.size()));
    for (int row = 1; row <= int(rows.size()); ++row) {
        for (int column = 1; column <= columns; ++column)
            result(column, row) = source(column, rows[size_t(row - 1)]);
    }
    return result;
}

} // namespace

CFileAccess::HeldQuestionRows CFileAccess::heldQuestionIDs(CObjectives& poObjectives,
                                                           bool pbFreeTest)
{
    QVariantList objectiveIDs;
    QSet<TextKey> idTexts;
    for (int32_t position = 1; position <= poObjectives.Count(); ++position) {
        const std::shared_ptr<CObjective> objective = poObjectives.Item(position);
        if (!objective)
            RuntimeError::raise(RuntimeError::ObjectNotSet);
        objectiveIDs.append(objective->ObjectiveID());
        idTexts.insert(objective->ObjectiveID());
    }
    const QVariant listed(objectiveIDs);
    const TableArray& questions = loaded(Section::Questions);
    const RowCache& cache = cacheOf(Section::Questions);
    HeldQuestionRows held{&questions, {}, lastColumn(questions) > 15, {}};
    // A comparison per row and objective would cost the product of the two counts. The rows the
    // index names hold one of the IDs; only a cell without a text form is still compared, to fail
    // as it always failed.
    for (int row : cache.candidateRows(3, idTexts)) {
        if (row == cache.unreadableRow(3) && !m_common.IsInArray(questions(3, row), listed))
            continue;
        if (!pbFreeTest || Vb::toBool(questions(6, row)))
            held.rows.push_back(row);
    }
    // Rows without a difficulty fail where a copy of it would.
    if (!held.rows.empty() && lastColumn(questions) < 8)
        (void)questions(8, held.rows.front());
    return held;
}

TableArray CFileAccess::GetQuestionIDsForObjectives(CObjectives& poObjectives, bool pbFreeTest)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetQuestionIDsForObjectives"), [&] {
        const HeldQuestionRows held = heldQuestionIDs(poObjectives, pbFreeTest);
        const TableArray& questions = *held.held;
        TableArray result(3, int(held.rows.size()));
        for (int row = 1; row <= int(held.rows.size()); ++row) {
            const int from = held.rows[size_t(row - 1)];
            result(1, row) = questions(2, from);
            result(2, row) = questions(3, from);
            result(3, row) = questions(8, from);
        }
        return result;
    });
}

CFileAccess::HeldQuestionRows CFileAccess::RetrieveHeldQuestionIDs(CObjectives& poObjectives,
                                                                   bool pbFreeTest)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetQuestionIDsForObjectives"),
                      [&] { return heldQuestionIDs(poObjectives, pbFreeTest); });
}

CFileAccess::HeldQuestionRows
CFileAccess::heldQuestions(const QuestionCandidateList& pcolQuestionList)
{
    // A hash, not a list search: the candidate list may hold every question of the test.
    QHash<TextKey, int> firstRowOf;
    firstRowOf.reserve(pcolQuestionList.size());
    for (const QStringList& candidate : pcolQuestionList) {
        if (candidate.isEmpty())
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        firstRowOf.insert(candidate.first(), 0);
    }
    const TableArray& questions = loaded(Section::Questions);
    HeldQuestionRows held{&questions, {}, lastColumn(questions) > 15, {}};
    for (int row = 1; row <= lastRow(questions); ++row) {
        const auto found = firstRowOf.find(Vb::textForm(questions(2, row)));
        if (found == firstRowOf.end())
            continue;
        held.rows.push_back(row);
        if (*found == 0)
            *found = row;
    }
    held.firstRowOf = std::move(firstRowOf);
    // Rows narrower than 15 columns fail where a copy of their columns would.
    if (!held.rows.empty() && lastColumn(questions) < 15)
        (void)questions(15, held.rows.front());
    return held;
}

TableArray CFileAccess::RetrieveQuestions(const QuestionCandidateList& pcolQuestionList,
                                          const QVariant&)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveQuestions"), [&] {
        const HeldQuestionRows held = heldQuestions(pcolQuestionList);
        const TableArray& questions = *held.held;
        // Columns 1 to 15 of the rows, and the question XML, or an empty text for rows without
        // it.
        TableArray result(16, int(held.rows.size()));
        for (int row = 1; row <= int(held.rows.size()); ++row) {
            const int from = held.rows[size_t(row - 1)];
            for (int column = 1; column <= 15; ++column)
                result(column, row) = questions(column, from);
            result(16, row) = held.withXml ? questions(16, from) : QVariant(QString());
        }
        return result;
    });
}

CFileAccess::HeldQuestionRows
CFileAccess::RetrieveHeldQuestions(const QuestionCandidateList& pcolQuestionList)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveQuestions"),
                      [&] { return heldQuestions(pcolQuestionList); });
}

TableArray CFileAccess::RetrieveAnswers(const QString& psQuestionID, const QVariant&)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveAnswers"), [&] {
        const TableArray& answers = loaded(Section::Answers);
        return selectedRows(answers, cacheOf(Section::Answers).rowsWhere(3, psQuestionID), 6);
    });
}

CFileAccess::HeldRows CFileAccess::RetrieveHeldAnswers(const QString& psQuestionID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveAnswers"), [&] {
        const TableArray& answers = loaded(Section::Answers);
        const HeldRows held{&answers, cacheOf(Section::Answers).rowsWhere(3, psQuestionID)};
        // Rows narrower than 6 columns fail where a copy of their columns would.
        if (!held.rows.empty() && lastColumn(answers) < 6)
            (void)answers(6, held.rows.front());
        return held;
    });
}

TableArray CFileAccess::RetrieveSubObjectives(const QString& psObjectiveID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveSubObjectives"), [&] {
        const TableArray& subObjectives = loaded(Section::SubObjectives);
        return selectedRows(subObjectives,
                            cacheOf(Section::SubObjectives).rowsWhere(4, psObjectiveID), 5);
    });
}

QList<CFileAccess::ReferenceLink> CFileAccess::GetReferenceIDs(const QVariant& pvID,
                                                               const QString& psType)
{
    QList<ReferenceLink> found;
    GetReferenceIDs(pvID, linksSectionOf(psType), found);
    return found;
}

CFileAccess::Section CFileAccess::linksSectionOf(const QString& psType)
{
    return psType.toUpper() == u"OBJECTIVE" ? Section::ObjectiveReferenceLinks
                                            : Section::QuestionReferenceLinks;
}

void CFileAccess::GetReferenceIDs(const QVariant& pvID, Section linksSection,
                                  QList<ReferenceLink>& found)
{
    found.clear();
    wrapErrors(m_err, kClass, QStringLiteral("GetReferenceIDs"), [&] {
        const TableArray& links = loaded(linksSection);
        for (int row : cacheOf(linksSection).rowsWhere(2, Vb::textForm(pvID)))
            found.append({Vb::textForm(links(3, row)), links(1, row)});
    });
}

int CFileAccess::GetReferenceProduct(const QVariant& productID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetReferenceProduct"), [&] {
        const RowCache& products = cacheOf(Section::ReferenceProducts);
        if (!products.isLoaded() || lastColumn(products.table()) < 2)
            return 0;
        // Row 0 is never a product: it only answers an empty identifier.
        const QString wanted = Vb::textForm(productID);
        return wanted.isEmpty() ? 0 : products.firstRowWhere(2, wanted);
    });
}

std::vector<CFileAccess::JoinedReference>
CFileAccess::joinReferences(const QList<ReferenceLink>& links, const QStringList& linkedIDs,
                            const QVariant& pvPublisher)
{
    // The linked IDs as the comparison of an unreadable cell takes them, only for such a cell.
    const auto listed = [&] {
        QVariantList referenceIDs;
        for (const ReferenceLink& link : links)
            referenceIDs.append(link.referenceID);
        return QVariant(referenceIDs);
    };
    const TableArray& references = loaded(Section::References);
    const RowCache& cache = cacheOf(Section::References);
    std::vector<JoinedReference> joined;
    // Only the rows the index names, in file order: they hold one of the linked IDs. A cell
    // without a text form is still compared, to fail as it failed the pass over every row.
    for (int row : cache.candidateRows(2, linkedIDs)) {
        if (row == cache.unreadableRow(2) && !m_common.IsInArray(references(2, row), listed()))
            continue;
        // A reference whose product is unknown cannot be shown as a study reference.
        const int product = GetReferenceProduct(references(3, row));
        if (product == 0)
            continue;
        const TableArray& products = cacheOf(Section::ReferenceProducts).table();
        if (pvPublisher.isValid() &&
            Vb::textForm(pvPublisher) != Vb::textForm(products(3, product)))
            continue;
        joined.push_back({row, product});
    }
    return joined;
}

void CFileAccess::setReferenceRow(TableArray& into, int row, const JoinedReference& from)
{
    const auto plain = [](const QVariant& value) {
        QString text = Vb::textForm(value);
        // Most texts hold none of them, and stay shared.
        if (text.contains(u'\r') || text.contains(u'\n') || text.contains(u'\t'))
            text.removeIf([](QChar c) { return c == u'\r' || c == u'\n' || c == u'\t'; });
        return text;
    };
    const TableArray& references = cacheOf(Section::References).table();
    const TableArray& products = cacheOf(Section::ReferenceProducts).table();
    for (int column = 1; column <= 9; ++column)
        into(column, row) = references(column, from.reference);
    into(4, row) = plain(references(4, from.reference));
    into(9, row) = plain(references(9, from.reference));
    into(11, row) = products(4, from.product);
    into(12, row) = products(3, from.product);
    into(13, row) = products(9, from.product);
    into(14, row) = products(11, from.product);
    into(15, row) = plain(products(10, from.product));
    into(16, row) = products(6, from.product);
}

TableArray CFileAccess::RetrieveReferences(const QVariant& pvID, const QString& psType,
                                           const QVariant& pvPublisher)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveReferences"), [&] {
        const QList<ReferenceLink> links = GetReferenceIDs(pvID, psType);
        // Each linked ID once, and the key of the first link that names it.
        QStringList linkedIDs;
        QHash<TextKey, QVariant> linkKeys;
        for (const ReferenceLink& link : links) {
            if (linkKeys.contains(link.referenceID))
                continue;
            linkedIDs.append(link.referenceID);
            linkKeys.insert(link.referenceID, link.linkKey);
        }
        const std::vector<JoinedReference> joined = joinReferences(links, linkedIDs, pvPublisher);
        const TableArray& references = cacheOf(Section::References).table();
        TableArray result(16, int(joined.size()));
        for (int row = 1; row <= int(joined.size()); ++row) {
            const JoinedReference& from = joined[size_t(row - 1)];
            setReferenceRow(result, row, from);
            result(10, row) = linkKeys.value(Vb::textForm(references(2, from.reference)));
        }
        return result;
    });
}

CFileAccess::ReferencesOfEach CFileAccess::RetrieveReferencesOfEach(const QStringList& psIDs,
                                                                    const QString& psType)
{
    ReferencesOfEach each;
    each.rows = TableArray(16, 0);
    each.failureOf.resize(size_t(psIDs.size()));
    each.firstOf.reserve(size_t(psIDs.size()) + 1);
    each.rowList.reserve(size_t(psIDs.size()));
    // Most references serve many items: each joined pair of rows is set once, and the rows of an
    // item with one linked ID are those of every item linked to that ID alone.
    QHash<quint64, int> rowOfPair;
    QHash<TextKey, std::vector<int>> rowsOfSingleLink;
    const auto rowsOfJoin = [&](const QList<ReferenceLink>& links, const QStringList& linkedIDs) {
        std::vector<int> rows;
        const RowCache& references = cacheOf(Section::References);
        for (const JoinedReference& pair : joinReferences(links, linkedIDs, QVariant())) {
            const quint64 key = quint64(quint32(pair.reference)) << 32 | quint32(pair.product);
            auto found = rowOfPair.constFind(key);
            if (found == rowOfPair.cend()) {
                const int row = int(rowOfPair.size()) + 1;
                each.rows.resizeRows(row);
                setReferenceRow(each.rows, row, pair);
                found = rowOfPair.insert(key, row);
            }
            rows.push_back(*found);
            // Where RetrieveReferences looks up the key of the link, a cell without a text form
            // fails.
            if (pair.reference == references.unreadableRow(2))
                (void)Vb::textForm(references.table()(2, pair.reference));
        }
        return rows;
    };
    const Section linksSection = linksSectionOf(psType);
    // Each item's links and linked IDs, in lists whose room serves every item.
    QList<ReferenceLink> links;
    QStringList linkedIDs;
    for (qsizetype id = 0; id < psIDs.size(); ++id) {
        each.firstOf.push_back(int(each.rowList.size()));
        try {
            wrapErrors(m_err, kClass, QStringLiteral("RetrieveReferences"), [&] {
                GetReferenceIDs(psIDs[id], linksSection, links);
                // Each linked ID once; a set only for the rare item with many of them.
                constexpr qsizetype kSearched = 8;
                linkedIDs.clear();
                QSet<TextKey> seen;
                for (const ReferenceLink& link : links) {
                    if (linkedIDs.size() <= kSearched ? linkedIDs.contains(link.referenceID)
                                                      : seen.contains(link.referenceID))
                        continue;
                    linkedIDs.append(link.referenceID);
                    if (linkedIDs.size() == kSearched + 1)
                        seen = QSet<TextKey>(linkedIDs.cbegin(), linkedIDs.cend());
                    else if (linkedIDs.size() > kSearched + 1)
                        seen.insert(link.referenceID);
                }
                if (linkedIDs.size() != 1) {
                    const std::vector<int> rows = rowsOfJoin(links, linkedIDs);
                    each.rowList.insert(each.rowList.end(), rows.begin(), rows.end());
                    return;
                }
                auto single = rowsOfSingleLink.constFind(linkedIDs.front());
                if (single == rowsOfSingleLink.cend())
                    single =
                        rowsOfSingleLink.insert(linkedIDs.front(), rowsOfJoin(links, linkedIDs));
                each.rowList.insert(each.rowList.end(), single->begin(), single->end());
            });
        } catch (...) {
            // A row that failed half-set goes; the item has no rows, only its failure.
            each.rows.resizeRows(int(rowOfPair.size()));
            each.rowList.resize(size_t(each.firstOf.back()));
            each.failureOf[size_t(id)] = std::current_exception();
        }
    }
    each.firstOf.push_back(int(each.rowList.size()));
    return each;
}

QString CFileAccess::GetTestXMLContentTypes(int32_t)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetTestXMLContentTypes"), [&] {
        // Served from the Questions cache when it is there, without filling it otherwise.
        TableArray read;
        const RowCache& cached = cacheOf(Section::Questions);
        if (!cached.isLoaded())
            read = RetrieveQuestionsSection();
        const TableArray& questions = cached.isLoaded() ? cached.table() : read;
        QString types = QStringLiteral(",");
        // While no listed text holds a comma of its own, a set answers what a search of the list
        // would, without a pass over the whole list for every row.
        QSet<QString> listedTypes;
        bool commaInList = false;
        // The listed form of a type, or nothing for a type that is not listed.
        const auto listedForm = [](const QVariant& type) -> std::optional<QString> {
            if (!Vb::isNumeric(type))
                return std::nullopt;
            const double number = Vb::toDouble(type);
            if (!(number >= 4 && number <= 15))
                return std::nullopt;
            return Vb::textForm(type);
        };
        // The rows share a handful of type texts, so each text is judged once.
        QHash<QString, std::optional<QString>> judged;
        for (int row = 1; row <= lastRow(questions); ++row) {
            const QVariant& type = questions(12, row);
            std::optional<QString> form;
            if (type.typeId() == QMetaType::QString) {
                const QString typeText = type.toString();
                auto found = judged.constFind(typeText);
                if (found == judged.cend())
                    found = judged.insert(typeText, listedForm(type));
                form = *found;
            } else {
                form = listedForm(type);
            }
            if (!form)
                continue;
            const QString& text = *form;
            const bool hasComma = text.contains(u',');
            const bool listed = commaInList || hasComma ? types.contains(u',' + text + u',')
                                                        : listedTypes.contains(text);
            if (!listed) {
                types += text + u',';
                listedTypes.insert(text);
                commaInList = commaInList || hasComma;
            }
        }
        types.remove(0, 1);
        if (!types.isEmpty())
            types.chop(1);
        return types;
    });
}

// ---- Test-record file -------------------------------------------------------------------------

TableArray CFileAccess::retrieveTestRecords(std::optional<qint64>& tornRowAt)
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveSection"), [&] {
        m_damagedTestRecord.clear();
        const auto refuse = [&](const QString& damage) {
            m_damagedTestRecord = damage;
            m_err.RaiseApplicationErr(kClass, QStringLiteral("RetrieveSection"), errInvalidField,
                                      QStringLiteral("The file is no test-record file: ") +
                                          damage + u'.');
        };
        // Only the whole file tells a file that is blank from one that is no record file, and
        // shows what stands outside the section: a record file is small, and is read whole.
        m_sections.clear();
        std::optional<TableFileText::Range> body;
        const QByteArray bytes = AdvanceToSection(kTestRecords, body);
        const TableFileText::Form form = formOf(kTestRecords);
        if (!body) {
            // Blank, it is a new file whose header has yet to be written (a crash can leave it so):
            // it holds no session. Anything else, such as the NUL bytes or the garbage that a
            // crash while it was written can leave, would hide the rows written after it.
            const QByteArrayView text(bytes);
            if (!isBlank(text.sliced(TableFileText::firstLineAt(text, form))))
                refuse(missingSection(kTestRecords));
            return TableArray();
        }
        // The section is the file's one content, and a session's end rewrites the file from its
        // rows: lines before its header or after its rows would be wiped.
        int headers = 0;
        for (const TableFileText::Block& block : TableFileText::splitBlocks(bytes, form))
            if (block.headerLine.isNull() ? !isBlank(sectionBytes(bytes, block.lines))
                                          : ++headers > 1)
                refuse(QStringLiteral("lines stand outside the section ") +
                       sectionName(kTestRecords));
        qsizetype torn = -1;
        const QByteArrayView text = sectionBytes(bytes, *body);
        TableArray records = parseSection(text, kTestRecords, &torn);
        // A torn row is the file's last line, and the code page gives a byte per character: its
        // place in the file counts back from the end (the bytes may be the section's alone).
        if (torn >= 0)
            tornRowAt = QFileInfo(m_fileName).size() - (text.size() - torn);
        return records;
    });
}

TableArray CFileAccess::RetrieveTestRecords()
{
    return wrapErrors(m_err, kClass, QStringLiteral("RetrieveTestRecords"), [&] {
        std::optional<qint64> tornRowAt;
        return retrieveTestRecords(tornRowAt);
    });
}

namespace {

// One more than the largest key, so that a key stays unique after rows were removed.
QString nextTestRecordKey(const TableArray& records)
{
    int32_t largest = 0;
    for (int row = 1; row <= lastRow(records); ++row) {
        const QVariant& key = records(1, row);
        if (Vb::isNumeric(key))
            largest = qMax(largest, Vb::toInt32(key));
    }
    if (largest == std::numeric_limits<int32_t>::max())
        RuntimeError::raise(RuntimeError::Overflow);
    return QString::number(largest + 1);
}

// Columns 2 to 21 of a new row from the insert array; the end of the session fills the empty ones.
QStringList insertedFields(const QVariantList& insert)
{
    const auto element = [&](int index) {
        if (index >= insert.size())
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        return Vb::textForm(insert.at(index));
    };
    return {
        element(1), element(2), element(3), {}, {}, {}, {}, element(4), element(5), element(6),
        element(7), {},         {},         {}, {}, {}, {}, element(8), element(9), {},
    };
}

} // namespace

void CFileAccess::InsertTestRecord(const QVariantList& pvTestRecordArray)
{
    wrapErrors(m_err, kClass, QStringLiteral("InsertTestRecord"), [&] {
        IsInitialized();
        std::optional<qint64> tornRowAt;
        const TableArray records = retrieveTestRecords(tornRowAt);
        // A row cut short by an earlier crash goes, or the new row would seal it into the file.
        if (tornRowAt)
            truncateFile(*tornRowAt);
        // A blank file takes the header that a new file is made with.
        if (lastRow(records) == 0 && !holdsSection(kTestRecords))
            WriteSection(kTestRecords);
        m_testRecordKey = nextTestRecordKey(records);
        WriteRecord(kTestRecords, m_testRecordKey,
                    insertedFields(pvTestRecordArray).join(kFieldSeparator));
    });
}

int CFileAccess::UpdateTestRecord(const QVariantList& pvTestRecordUpdateArray,
                                  const QVariantList& pvWholeRow)
{
    return wrapErrors(m_err, kClass, QStringLiteral("UpdateTestRecord"), [&] {
        IsInitialized();
        if (pvTestRecordUpdateArray.size() <= 7)
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        const auto& update = pvTestRecordUpdateArray;
        const bool whole = !pvWholeRow.isEmpty();
        // The file is rewritten from the rows read: one that holds anything else without the
        // section is refused, as it is at the start, or the rewrite would wipe what it holds.
        std::optional<qint64> tornRowAt;
        TableArray records =
            whole && !FileExists(m_fileName) ? TableArray() : retrieveTestRecords(tornRowAt);
        if (lastRow(records) > 0 && lastColumn(records) != kTestRecordColumns)
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        const QString testID = Vb::textForm(update.at(4));
        const QString customerID = Vb::textForm(update.at(5));
        const QString startTime = Vb::textForm(update.at(6));
        // Element 8, when given, is the key of the session's row, which finds it alone: two
        // sessions started in the same second share test, user and start time, and a start time
        // written in a form the file's code page could not hold no longer reads as it was given.
        const QString key = update.size() > 8 ? Vb::textForm(update.at(8)) : QString();
        // Element 9, when given, is the time the session ended: an end that its file took only
        // at a later offer still holds the time the session was scored.
        const QString endedAt = update.size() > 9 ? Vb::textForm(update.at(9)) : QString();
        const QString endTime =
            endedAt.isEmpty() ? StoredTime::text(Service<Clock>::get().now()) : endedAt;
        const auto complete = [&](QStringList& fields) {
            fields[5 - 2] = endTime;
            fields[6 - 2] = Vb::textForm(update.at(1));
            fields[7 - 2] = Vb::textForm(update.at(2));
            fields[13 - 2] = Vb::textForm(update.at(3));
            fields[21 - 2] = Vb::textForm(update.at(7));
        };
        QString text = u'[' + kTestRecords + u']' + kLineBreak;
        int completed = 0;
        for (int row = 1; row <= lastRow(records); ++row) {
            QStringList fields;
            for (int column = 2; column <= kTestRecordColumns; ++column)
                fields << Vb::textForm(records(column, row));
            if ((key.isEmpty() ? fields[4 - 2] == startTime
                               : Vb::textForm(records(1, row)) == key) &&
                fields[2 - 2] == testID && fields[3 - 2] == customerID) {
                complete(fields);
                ++completed;
            }
            text += rowText(Vb::textForm(records(1, row)), fields);
        }
        if (completed == 0 && whole) {
            QStringList fields = insertedFields(pvWholeRow);
            complete(fields);
            m_testRecordKey = nextTestRecordKey(records);
            text += rowText(m_testRecordKey, fields);
            ++completed;
        }
        if (completed > 0)
            replaceFile(Win1252::encode(text));
        return completed;
    });
}

// ---- Whether the file is whole ------------------------------------------------------------------

// A copy cut short still shows its header, and the header is all that the test list reads; a
// session must not be started from such a file. A file is cut only once, at its end, so the
// evidence lies there: the sections after the cut are gone, and the last line may be a row cut
// in two. Counters in [NextKeys] ahead of the rows, skipped keys and sections without rows are
// what editing a test leaves, and never on their own a sign of a cut.
namespace {

// The question kinds whose answers are rows of the Answers section.
constexpr int32_t kSingleChoice = 1;
constexpr int32_t kMultipleChoice = 2;
constexpr int kQuestionIDColumn = 2;
constexpr int kQuestionTypeColumn = 12;
constexpr int kAnswerQuestionIDColumn = 3;

QString cutShortRow(const QString& name)
{
    return QStringLiteral("the last row of the section ") + sectionName(name) +
           QStringLiteral(" is cut short");
}

QString unreadableCounter(const QString& name, const QVariant& next)
{
    return QStringLiteral("the section [NextKeys] gives ") + sectionName(name) +
           QStringLiteral(" the next key \"") + Vb::textForm(next) +
           QStringLiteral("\", which is no number from -32768 to 32767");
}

QString unansweredQuestion(const QString& questionID)
{
    return QStringLiteral("the choice question ") + questionID + QStringLiteral(" has no answers");
}

// The next key a counter holds, as the keys are handed out, or nothing when it cannot be read.
std::optional<int16_t> counterValue(const QVariant& next)
{
    try {
        return Vb::toInt16(next);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

const TableArray* CFileAccess::readUnlessDamaged(Section section, TableArray& uncached)
{
    m_shapes[size_t(section)].damagedRow.clear();
    try {
        if (section != Section::ReferenceProducts || cacheOf(section).isLoaded())
            return &loaded(section);
        // Stored without a test, product rows take the ID of the test that keeps them first.
        uncached = RetrieveSection(infoOf(int(section)).name);
        return &uncached;
    } catch (...) {
        if (m_shapes[size_t(section)].damagedRow.isEmpty())
            throw;
        return nullptr;
    }
}

bool CFileAccess::lastRowNamesNothing(Section section)
{
    // The columns that name a row of another section by its column 2.
    static const struct {
        Section from;
        int column;
        Section names;
    } links[] = {
        {Section::SubObjectives, 4, Section::Objectives},
        {Section::References, 3, Section::ReferenceProducts},
        {Section::Questions, 3, Section::Objectives},
        {Section::Answers, 3, Section::Questions},
        {Section::ObjectiveReferenceLinks, 2, Section::Objectives},
        {Section::ObjectiveReferenceLinks, 3, Section::References},
        {Section::QuestionReferenceLinks, 2, Section::Questions},
        {Section::QuestionReferenceLinks, 3, Section::References},
        {Section::QuestionCaseStudyLinks, 2, Section::Questions},
        {Section::QuestionCaseStudyLinks, 3, Section::CaseStudies},
    };
    const TableArray& rows = cacheOf(section).table();
    const int last = lastRow(rows);
    for (const auto& link : links) {
        if (link.from != section || last == 0 || lastColumn(rows) < link.column)
            continue;
        TableArray uncached;
        const TableArray* named = readUnlessDamaged(link.names, uncached);
        const QString id = Vb::textForm(rows(link.column, last));
        bool found = false;
        for (int row = 1; named && lastColumn(*named) >= 2 && row <= lastRow(*named) && !found;
             ++row)
            found = Vb::textForm((*named)(2, row)) == id;
        if (!found)
            return true;
    }
    return false;
}

QString CFileAccess::IncompleteContent()
{
    return wrapErrors(m_err, kClass, QStringLiteral("IncompleteContent"), [&]() -> QString {
        IsInitialized();
        QString found = missingSections();
        SectionsRead read;
        if (found.isEmpty())
            found = readEverySection(read);
        if (found.isEmpty())
            found = cutLastRow(read);
        if (found.isEmpty())
            found = damagedRows(read);
        if (found.isEmpty())
            found = unansweredChoiceQuestion(*read.rows[size_t(Section::Questions)]);
        return found;
    });
}

QString CFileAccess::missingSections()
{
    TableArray uncached;
    const TableArray* nextKeys = readUnlessDamaged(Section::NextKeys, uncached);
    if (!nextKeys)
        return m_shapes[size_t(Section::NextKeys)].damagedRow;
    // The sections that have had rows, as their counters tell (the first row that names a section
    // is the one the keys are handed out from): a cut loses every section after it, and the
    // counters at the head of the file still name them.
    std::array<bool, kSectionCount> numbered{};
    std::array<bool, kSectionCount> counted{};
    for (int row = 1; row <= lastRow(*nextKeys); ++row) {
        const QString name = Vb::textForm((*nextKeys)(1, row));
        for (int section = 0; section < kSectionCount; ++section) {
            if (counted[size_t(section)] ||
                infoOf(section).name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            counted[size_t(section)] = true;
            const QVariant& next = (*nextKeys)(2, row);
            const std::optional<int16_t> key = counterValue(next);
            if (!key)
                return unreadableCounter(infoOf(section).name, next);
            numbered[size_t(section)] = *key > 1;
        }
    }
    // Every test has questions. The last sections are asked first: the file holds them last, and
    // most cuts lose them.
    numbered[size_t(Section::Questions)] = true;
    for (int section = kSectionCount - 1; section >= 0; --section)
        if (numbered[size_t(section)] && !holdsSection(infoOf(section).name))
            return missingSection(infoOf(section).name);
    return QString();
}

QString CFileAccess::readEverySection(SectionsRead& read)
{
    // Every section is read now, so that a damaged row is told before a session and not in its
    // middle.
    for (int section = 0; section < kSectionCount; ++section) {
        read.rows[size_t(section)] =
            readUnlessDamaged(Section(section), read.uncached[size_t(section)]);
        if (!read.rows[size_t(section)])
            return m_shapes[size_t(section)].damagedRow;
    }
    return QString();
}

QString CFileAccess::cutLastRow(const SectionsRead& read)
{
    // Only the section that ends the file can end in a line without its line end. Such a row is
    // cut short when it is narrower than the rows before it (and was left out), or, alone in its
    // section, narrower than any its readers take; a row that kept its fields but lost its line
    // end is whole unless a cut left an ID of it naming nothing: a file edited by hand often ends
    // without a line end.
    for (int section = 0; section < kSectionCount; ++section) {
        const SectionShape& shape = m_shapes[size_t(section)];
        const TableArray& rows = *read.rows[size_t(section)];
        const bool narrowAlone = shape.lastRowUnterminated && lastRow(rows) == 1 &&
                                 lastColumn(rows) < infoOf(section).narrowest();
        if (shape.cutShort || narrowAlone ||
            (shape.lastRowUnterminated && cacheOf(Section(section)).isLoaded() &&
             lastRowNamesNothing(Section(section))))
            return cutShortRow(infoOf(section).name);
    }
    return QString();
}

QString CFileAccess::damagedRows(const SectionsRead& read)
{
    // Rows of one section that differ in width were told when read. A row alone in its section
    // has no neighbour to differ from: it must have one of the widths its readers take, as a
    // damaged separator gives it one field more or fewer. Rows together need the narrowest.
    for (int section = 0; section < kSectionCount; ++section) {
        const TableArray& rows = *read.rows[size_t(section)];
        const SectionInfo& info = infoOf(section);
        const int width = lastColumn(rows);
        const bool fits =
            lastRow(rows) == 1 ? info.layouts.contains(width) : width >= info.narrowest();
        if (lastRow(rows) > 0 && !fits)
            return damagedRowText(info.name, Vb::textForm(rows(1, 1)), width,
                                  info.nearestLayout(width));
    }
    return QString();
}

QString CFileAccess::unansweredChoiceQuestion(const TableArray& questions)
{
    // A cut at a line end of [Answers] leaves the last choice questions without their answers.
    if (lastColumn(questions) < kQuestionTypeColumn)
        return QString();
    const RowCache& answers = cacheOf(Section::Answers);
    for (int row = 1; row <= lastRow(questions); ++row) {
        const QVariant& type = questions(kQuestionTypeColumn, row);
        if (!Vb::isNumeric(type))
            continue;
        const double kind = Vb::toDouble(type);
        if (kind != kSingleChoice && kind != kMultipleChoice)
            continue;
        const QString id = Vb::textForm(questions(kQuestionIDColumn, row));
        if (answers.rowsWhere(kAnswerQuestionIDColumn, id).empty())
            return unansweredQuestion(id);
    }
    return QString();
}

// ---- Row caches -------------------------------------------------------------------------------

void CFileAccess::AddToCache(Section section, const TableArray& row, bool append)
{
    wrapErrors(m_err, kClass, QStringLiteral("AddToCache"), [&] {
        const SectionInfo& info = infoOf(int(section));
        // The stored rows come first, so that writing the cache back keeps them.
        QVariant testID;
        if (section == Section::ReferenceProducts && lastColumn(row) >= 16)
            testID = row(16, 1);
        loaded(section, testID);
        RowCache& rows = cacheOf(section);
        const TableArray& stored = rows.table();
        // The row to replace is found through the index of column 2, which the change keeps.
        int target = 0;
        if (!append && lastColumn(stored) >= 2)
            target = rows.firstRowWhere(2, Vb::textForm(row(2, 1)));
        const int width = target == 0 && lastRow(stored) == 0 ? info.columns() : lastColumn(stored);
        // Tested before the cache changes, so that a failed insert leaves it as it was.
        if (lastColumn(row) < width || lastRow(row) < 1)
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        const int written = target == 0 ? lastRow(stored) + 1 : target;
        rows.editRow(written, [&](TableArray& cache) {
            if (target == 0) {
                if (lastRow(cache) == 0) {
                    cache = TableArray(info.columns(), 1);
                } else {
                    if (lastColumn(cache) != info.columns())
                        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
                    cache.resizeRows(Vb::checkedInt16(lastRow(cache) + 1));
                }
            }
            for (int column = 1; column <= width; ++column)
                cache(column, written) = row(column, 1);
        });
    });
}

void CFileAccess::IncrementNextKey(const QString& psSection, const QString& psKey)
{
    wrapErrors(m_err, kClass, QStringLiteral("IncrementNextKey"), [&] {
        loaded(Section::NextKeys);
        cacheOf(Section::NextKeys).edit([&](TableArray& nextKeys) {
            const QString wanted = psSection.toUpper();
            for (int row = 1; row <= lastRow(nextKeys); ++row) {
                if (Vb::textForm(nextKeys(1, row)).toUpper() != wanted)
                    continue;
                const int16_t next = Vb::toInt16(nextKeys(2, row));
                const int16_t key = Vb::toInt16(psKey);
                if (key >= next)
                    nextKeys(2, row) = int(Vb::checkedInt16(key + 1));
                return;
            }
            if (lastRow(nextKeys) == 0)
                nextKeys = TableArray(2, 0);
            nextKeys.resizeRows(Vb::checkedInt16(lastRow(nextKeys) + 1));
            nextKeys(1, lastRow(nextKeys)) = psSection;
            nextKeys(2, lastRow(nextKeys)) = 2;
        });
    });
}

void CFileAccess::RemoveFromCache(const QString& psWhereString, Section section)
{
    wrapErrors(m_err, kClass, QStringLiteral("RemoveFromCache"), [&] {
        // Loaded first, as for an insert: otherwise the row could not be found.
        loaded(section);
        cacheOf(section).edit([&](TableArray& cache) {
            if (lastColumn(cache) < 2)
                return;
            for (int row = 1; row <= lastRow(cache); ++row) {
                if (Vb::textForm(cache(2, row)) == psWhereString) {
                    cache(2, row) = QStringLiteral("*");
                    return;
                }
            }
        });
    });
}

void CFileAccess::flushIfAsked(const QVariant& pvFlushToDisk)
{
    if (pvFlushToDisk.isValid() && Vb::toBool(pvFlushToDisk))
        WriteAllCachesToDisk();
}

void CFileAccess::insertRow(Section section, const TableArray& row, const QVariant& pvFlushToDisk)
{
    const SectionInfo& info = infoOf(int(section));
    AddToCache(section, row, info.appendOnly);
    IncrementNextKey(info.name, Vb::textForm(row(1, 1)));
    flushIfAsked(pvFlushToDisk);
}

void CFileAccess::InsertTest(const TableArray& pvTestArray, const QVariant& pvFlushToDisk)
{
    wrapErrors(m_err, kClass, QStringLiteral("InsertTest"), [&] {
        cacheOf(Section::Test).assign(pvTestArray);
        flushIfAsked(pvFlushToDisk);
    });
}

void CFileAccess::InsertAnswer(const TableArray& pvAnswerArray, const QVariant& pvFlushToDisk)
{
    wrapErrors(m_err, kClass, QStringLiteral("InsertAnswer"),
               [&] { insertRow(Section::Answers, pvAnswerArray, pvFlushToDisk); });
}

void CFileAccess::InsertObjective(const TableArray& pvObjectiveArray, const QVariant& pvFlushToDisk)
{
    wrapErrors(m_err, kClass, QStringLiteral("InsertObjective"),
               [&] { insertRow(Section::Objectives, pvObjectiveArray, pvFlushToDisk); });
}

void CFileAccess::DeleteRecommendation(int32_t, int32_t) {}

int32_t CFileAccess::InsertRecommendation(const TableArray& pvRecommendationArray,
                                          const QVariant& pvFlushToDisk)
{
    return wrapErrors(m_err, kClass, QStringLiteral("InsertRecommendation"), [&] {
        insertRow(Section::Recommendations, pvRecommendationArray, pvFlushToDisk);
        return int32_t(0);
    });
}

void CFileAccess::InsertQuestion(const TableArray& pvQuestionArray, const QVariant& pvFlushToDisk)
{
    wrapErrors(m_err, kClass, QStringLiteral("InsertQuestion"),
               [&] { insertRow(Section::Questions, pvQuestionArray, pvFlushToDisk); });
}

int32_t CFileAccess::InsertReference(const TableArray& pvReferenceArray, const QVariant& pvID,
                                     const QString& psRefType, const QVariant& pvFlushToDisk)
{
    return wrapErrors(m_err, kClass, QStringLiteral("InsertReference"), [&] {
        AddToCache(Section::References, pvReferenceArray, false);
        IncrementNextKey(infoOf(int(Section::References)).name,
                         Vb::textForm(pvReferenceArray(1, 1)));
        const Section linkSection = psRefType.toUpper() == u"QUESTION"
                                        ? Section::QuestionReferenceLinks
                                        : Section::ObjectiveReferenceLinks;
        const QString& linkName = infoOf(int(linkSection)).name;
        TableArray link(3, 1);
        link(1, 1) = GetNextAvailableKey(linkName);
        link(2, 1) = pvID;
        link(3, 1) = pvReferenceArray(2, 1);
        AddToCache(linkSection, link, true);
        IncrementNextKey(linkName, Vb::textForm(link(1, 1)));
        flushIfAsked(pvFlushToDisk);
        return Vb::toInt32(pvReferenceArray(2, 1));
    });
}

int32_t CFileAccess::InsertReferenceProduct(const TableArray& pvReferenceProductArray,
                                            const QVariant& pvFlushToDisk)
{
    return wrapErrors(m_err, kClass, QStringLiteral("InsertReferenceProduct"), [&] {
        insertRow(Section::ReferenceProducts, pvReferenceProductArray, pvFlushToDisk);
        return Vb::toInt32(pvReferenceProductArray(2, 1));
    });
}

void CFileAccess::InsertSubObjective(const TableArray& pvSubObjectiveArray,
                                     const QVariant& pvFlushToDisk)
{
    wrapErrors(m_err, kClass, QStringLiteral("InsertSubObjective"),
               [&] { insertRow(Section::SubObjectives, pvSubObjectiveArray, pvFlushToDisk); });
}

void CFileAccess::InsertCaseStudy(const TableArray& pvCaseStudyArray, const QVariant& pvFlushToDisk)
{
    wrapErrors(m_err, kClass, QStringLiteral("InsertCaseStudy"),
               [&] { insertRow(Section::CaseStudies, pvCaseStudyArray, pvFlushToDisk); });
}

void CFileAccess::InsertCaseStudyQuestionLink(const TableArray& pvCaseStudyQuestionLinkArray,
                                              const QVariant& pvFlushToDisk)
{
    wrapErrors(m_err, kClass, QStringLiteral("InsertCaseStudyQuestionLink"), [&] {
        insertRow(Section::QuestionCaseStudyLinks, pvCaseStudyQuestionLinkArray, pvFlushToDisk);
    });
}

void CFileAccess::DeleteRow(const QString& psSection, const QString& psWhereString)
{
    wrapErrors(m_err, kClass, QStringLiteral("DeleteRow"), [&] {
        static const Section deletable[] = {
            Section::Answers,
            Section::Questions,
            Section::ObjectiveReferenceLinks,
            Section::QuestionReferenceLinks,
            Section::References,
            Section::Objectives,
            Section::SubObjectives,
            Section::ReferenceProducts,
        };
        for (Section section : deletable) {
            if (infoOf(int(section)).name == psSection) {
                RemoveFromCache(psWhereString, section);
                break;
            }
        }
        WriteAllCachesToDisk();
    });
}

// ---- Authoring of reference products and recommendations --------------------------------------

namespace {

// A cell that holds the number value; a cell of any other text (a row marked deleted) does not.
bool holdsValue(const QVariant& cell, int32_t value)
{
    return Vb::isNumeric(cell) && Vb::toDouble(cell) == double(value);
}

} // namespace

int CFileAccess::heldRow(Section section,
                         const std::function<bool(const TableArray&, int)>& matches,
                         const QVariant& testID)
{
    const TableArray& rows = loaded(section, testID);
    for (int row = 1; row <= lastRow(rows); ++row) {
        if (matches(rows, row))
            return row;
    }
    return 0;
}

int CFileAccess::heldReferenceProduct(const QString& procedure, int32_t id, const QVariant& testID)
{
    const int row = wrapErrors(m_err, kClass, procedure, [&] {
        return heldRow(
            Section::ReferenceProducts,
            [&](const TableArray& rows, int r) {
                return lastColumn(rows) >= 2 && holdsValue(rows(2, r), id);
            },
            testID);
    });
    if (row == 0)
        m_err.RaiseApplicationErr(
            kClass, procedure, errNoRecordsFound,
            QStringLiteral("No reference product with the ID %1 is held.").arg(id));
    return row;
}

int CFileAccess::heldRecommendation(const QString& procedure, int32_t testID,
                                    const QString& objectiveID, int32_t resellerID, int32_t bottom,
                                    int32_t top)
{
    const int row = wrapErrors(m_err, kClass, procedure, [&] {
        return heldRow(Section::Recommendations, [&](const TableArray& rows, int r) {
            return lastColumn(rows) >= 6 && holdsValue(rows(2, r), testID) &&
                   Vb::textForm(rows(3, r)) == objectiveID && holdsValue(rows(4, r), resellerID) &&
                   holdsValue(rows(5, r), bottom) && holdsValue(rows(6, r), top);
        });
    });
    if (row == 0)
        m_err.RaiseApplicationErr(
            kClass, procedure, errNoRecordsFound,
            QStringLiteral("No recommendation of test %1, objective %2, reseller %3 and range %4 "
                           "to %5 is held.")
                .arg(testID)
                .arg(objectiveID)
                .arg(resellerID)
                .arg(bottom)
                .arg(top));
    return row;
}

void CFileAccess::replaceHeldRow(Section section, int row, const TableArray& from)
{
    cacheOf(section).edit([&](TableArray& cache) {
        // Tested before the cache changes, so that a failed update leaves it as it was.
        if (lastColumn(from) < lastColumn(cache) || lastRow(from) < 1)
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        for (int column = 2; column <= lastColumn(cache); ++column)
            cache(column, row) = from(column, 1);
    });
}

void CFileAccess::dropHeldRow(Section section, int row)
{
    cacheOf(section).edit([&](TableArray& cache) {
        const int last = lastRow(cache);
        if (last == 1) {
            cache = TableArray();
            return;
        }
        for (int r = row; r < last; ++r)
            for (int column = 1; column <= lastColumn(cache); ++column)
                cache(column, r) = std::move(cache(column, r + 1));
        cache.resizeRows(last - 1);
    });
}

void CFileAccess::UpdateReferenceProduct(const TableArray& pvReferenceProductArray)
{
    const QString procedure = QStringLiteral("UpdateReferenceProduct");
    QVariant testID;
    const int32_t id = wrapErrors(m_err, kClass, procedure, [&] {
        // Rows read for this update are widened with the product's test, as an insert does.
        if (lastColumn(pvReferenceProductArray) >= 16)
            testID = pvReferenceProductArray(16, 1);
        return Vb::toInt32(pvReferenceProductArray(2, 1));
    });
    const int row = heldReferenceProduct(procedure, id, testID);
    wrapErrors(m_err, kClass, procedure,
               [&] { replaceHeldRow(Section::ReferenceProducts, row, pvReferenceProductArray); });
}

void CFileAccess::DeleteReferenceProduct(int32_t plReferenceProductID)
{
    const QString procedure = QStringLiteral("DeleteReferenceProduct");
    const int row = heldReferenceProduct(procedure, plReferenceProductID);
    wrapErrors(m_err, kClass, procedure, [&] { dropHeldRow(Section::ReferenceProducts, row); });
}

void CFileAccess::UpdateRecommendation(const TableArray& pvRecommendationArray)
{
    const QString procedure = QStringLiteral("UpdateRecommendation");
    struct Identity {
        int32_t testID, resellerID, bottom, top;
        QString objectiveID;
    };
    const Identity id = wrapErrors(m_err, kClass, procedure, [&] {
        const TableArray& r = pvRecommendationArray;
        return Identity{Vb::toInt32(r(2, 1)), Vb::toInt32(r(4, 1)), Vb::toInt32(r(5, 1)),
                        Vb::toInt32(r(6, 1)), Vb::textForm(r(3, 1))};
    });
    const int row =
        heldRecommendation(procedure, id.testID, id.objectiveID, id.resellerID, id.bottom, id.top);
    wrapErrors(m_err, kClass, procedure,
               [&] { replaceHeldRow(Section::Recommendations, row, pvRecommendationArray); });
}

void CFileAccess::DeleteRecommendation(int32_t plTestID, int32_t plResellerID,
                                       const QString& psObjectiveID, int32_t plBottomRange,
                                       int32_t plTopRange)
{
    const QString procedure = QStringLiteral("DeleteRecommendation");
    const int row = heldRecommendation(procedure, plTestID, psObjectiveID, plResellerID,
                                       plBottomRange, plTopRange);
    wrapErrors(m_err, kClass, procedure, [&] { dropHeldRow(Section::Recommendations, row); });
}

// ---- Write-back -------------------------------------------------------------------------------

QByteArray CFileAccess::flushSection(Section section)
{
    const SectionInfo& info = infoOf(int(section));
    return wrapErrors(m_err, kClass, info.writer, [&] {
        const TableArray& table = cacheOf(section).table();
        QString text = u'[' + info.name + u']' + kLineBreak;
        if (section == Section::Test) {
            text += rowLine(table, 1, QStringLiteral("1"), info.columns()) + kLineBreak;
        } else {
            for (int row = 1; row <= lastRow(table); ++row)
                text += rowLine(table, row, table(1, row), info.columns()) + kLineBreak;
        }
        return Win1252::encode(text);
    });
}

void CFileAccess::WriteAllCachesToDisk()
{
    CloseDBConnection();
    const QString backup = m_fileName + QStringLiteral(".tmp");
    CopyFile(m_fileName, backup);
    const QString writeBack = QStringLiteral("WriteAllCachesToDisk");
    const QByteArray old = wrapErrors(m_err, kClass, writeBack, [&] {
        QByteArray bytes;
        QFile file(m_fileName);
        if (FileExists(m_fileName)) {
            if (!file.open(QIODevice::ReadOnly))
                RuntimeError::raise(RuntimeError::PathFileAccess);
            bytes = file.readAll();
        }
        return bytes;
    });

    // What no row cache holds is carried over as it stands in the file: sections never loaded,
    // sections this object does not know, repeated headers and notes before the first section.
    const QList<TableFileText::Block> blocks = TableFileText::splitBlocks(old);
    std::vector<bool> carry(size_t(blocks.size()), true);
    const auto blockBytes = [&](qsizetype index) {
        const TableFileText::Range lines = blocks[index].lines;
        QByteArray bytes = old.sliced(lines.begin, lines.end - lines.begin);
        if (!TableFileText::endsWithLineEnd(bytes))
            bytes += TableFileText::kLineEnd.toByteArray();
        return bytes;
    };
    QByteArray content;
    if (!blocks.isEmpty() && blocks.first().headerLine.isNull()) {
        carry[0] = false;
        const QByteArray notes = blockBytes(0);
        if (!notes.trimmed().isEmpty())
            content += notes;
    }
    for (int index = 0; index < kSectionCount; ++index) {
        const auto section = Section(index);
        const QByteArray header = Win1252::encode(u'[' + infoOf(index).name + u']');
        qsizetype stored = -1;
        for (qsizetype block = 0; block < blocks.size() && stored < 0; ++block) {
            if (blocks[block].headerLine.startsWith(header))
                stored = block;
        }
        if (stored >= 0)
            carry[size_t(stored)] = false;
        if (cacheOf(section).isLoaded())
            content += flushSection(section);
        else if (stored >= 0)
            content += blockBytes(stored);
    }
    for (qsizetype block = 0; block < blocks.size(); ++block) {
        if (carry[size_t(block)])
            content += blockBytes(block);
    }

    wrapErrors(m_err, kClass, writeBack, [&] { replaceFile(content); });
    KillFile(backup);
}
