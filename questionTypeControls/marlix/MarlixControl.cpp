/*
 * Shows a question's picture in a bordered label and lets the candidate place red "+" markers on
 * it: either one reused marker or a growing set of numbered ones. The markers' centres are turned
 * back into answer text in picture pixels. The Init overloads load the picture and size the
 * control to it. The ShowAnswer variants replay a recorded answer or draw the correct areas as red
 * frames. Presses on the picture and on every marker arrive through eventFilter, and a right press
 * on a numbered marker opens the delete menu. Element 0 of m_shapes and m_markers belongs to the
 * single kind, while the multiple kind indexes later elements by the running counters intAreaCount
 * and intMarkerCount.
 */
#include "MarlixControl.h"

#include "ControlPicture.h"
#include "PictureFetch.h"

#include "AppError.h"
#include "Controls.h"
#include "MessageBox.h"
#include "VbConvert.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

const QString kClass = QStringLiteral("MarlixControl");
const QString kItemSeparator = QStringLiteral("|^");
// The error number PlaceFrame raises when a frame's width or height comes out negative.
constexpr int32_t kInvalidPropertyValue = 380;

// Bold sans-serif at the given size: the loading caption uses 12 points and each marker 13.5.
QFont systemFont(double points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A 16-bit value among the host's texts; an empty text is 0.
int16_t int16Of(const QString& text)
{
    // trimmed() only decides emptiness; a non-empty text goes to Vb::toInt16 as it stands.
    return text.trimmed().isEmpty() ? int16_t(0) : Vb::toInt16(QVariant(text));
}

// Single-precision coordinates land on the nearest pixel, halves on the even one.
int pixelOf(double value)
{
    // For example, 12.5 gives 12 and 13.5 gives 14.
    return int(Vb::roundHalfEven(value));
}

} // namespace

MarlixControl::MarlixControl(QWidget* parent) : QuestionControl(parent)
{
    m_picture = makeControl<QLabel>(*this, QStringLiteral("Picture1"), {120, 120, 3000, 900});
    m_picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_picture->setLineWidth(1);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Presses on the picture reach eventFilter, which turns them into markers.
    m_picture->installEventFilter(this);
    SetFocusChild(*m_picture);

    // A child of the picture, shown until Init has fetched and loaded the picture.
    m_loading = new QLabel(QStringLiteral("Graphic loading..."), m_picture);
    m_loading->setObjectName(QStringLiteral("Label1"));
    m_loading->setFont(systemFont(12));
    m_loading->move(6, 6);
    m_loading->adjustSize();

    // Element 0 of both vectors exists from here on, so the single-kind code indexes [0] without a
    // check.
    m_shapes.push_back(LoadFrame(0));
    m_markers.push_back(LoadMarker(0));

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuPopupDelete"));
    QAction* deleteOne = m_menu->addAction(QStringLiteral("Delete Selected"));
    deleteOne->setObjectName(QStringLiteral("mnuDelete"));
    QAction* deleteAll = m_menu->addAction(QStringLiteral("Delete All"));
    deleteAll->setObjectName(QStringLiteral("mnuDeleteAll"));
    connect(deleteOne, &QAction::triggered, this, [this] { mnuDelete_Click(); });
    connect(deleteAll, &QAction::triggered, this, [this] { mnuDeleteAll_Click(); });
    // A menu command runs after the menu has begun to close: the selection border is looked at
    // once both are done.
    connect(m_menu, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { MenuClosed(); }); });
    // The control is the picture plus a 300-twip margin; Init repeats this once the picture has
    // its real size.
    resize(m_picture->width() + Twips::toPixels(*this, 300),
           m_picture->height() + Twips::toPixels(*this, 300));
}

MarlixControl::~MarlixControl() = default;

// ---------------------------------------------------------------------------------------------
// The frame's members.

void MarlixControl::Init(const QStringList& pvValues)
{
    // QStringList::value gives an empty string for a missing entry, so missing offsets become 0
    // through int16Of.
    Init(pvValues.value(0), pvValues.value(1), pvValues.value(2), FlagValue(pvValues.value(3)),
         int16Of(pvValues.value(4)), int16Of(pvValues.value(5)));
}

void MarlixControl::ShowAnswer(const QStringList& pvValues, const QString& psAnswer)
{
    Init(pvValues);
    if (m_multiple) {
        ShowUserAnswerForMultiMarlix(psAnswer, true);
        return;
    }
    // "12x34" gives 12 and 34: the text after the first "x" is cut at any further "x", and an
    // empty side counts as 0.
    const qsizetype x = psAnswer.indexOf(u'x');
    if (x < 0)
        return;
    const QString left = Vb::trim(psAnswer.left(x));
    const QString right = Vb::trim(psAnswer.mid(x + 1).section(u'x', 0, 0));
    ShowUserAnswer(left.isEmpty() ? 0 : Vb::toInt16(left), right.isEmpty() ? 0 : Vb::toInt16(right),
                   true);
}

QString MarlixControl::CompileAnswer()
{
    // The answer point is the marker's centre relative to Origin, the inverse of CentreMarker. For
    // example, a 16-pixel-wide marker at x 40 with a 1-pixel border gives 40 - 1 + 8 = 47.
    const auto point = [this](const QLabel& marker) {
        const QPoint origin = Origin();
        return QString::number(marker.x() - origin.x() + marker.width() / 2) + u'x' +
               QString::number(marker.y() - origin.y() + marker.height() / 2);
    };
    // A hidden single marker means no answer, an empty string.
    if (!m_multiple)
        return m_markers[0]->isHidden() ? QString() : point(*m_markers[0]);
    QStringList points;
    // Element 0 and deleted (null) slots are skipped; the order of the points is the order of the
    // marker indexes.
    for (size_t i = 1; i < m_markers.size(); ++i)
        if (m_markers[i] && !m_markers[i]->isHidden())
            points << point(*m_markers[i]);
    return points.join(kItemSeparator);
}

bool MarlixControl::HoldsAnswer() const
{
    if (!m_multiple)
        return !m_markers[0]->isHidden();
    // Same rule as CompileAnswer: true exactly when CompileAnswer would return a non-empty text.
    return std::any_of(m_markers.begin() + 1, m_markers.end(),
                       [](const QLabel* marker) { return marker && !marker->isHidden(); });
}

// ---------------------------------------------------------------------------------------------
// The hot-spot members.

void MarlixControl::Init(const QString& pstrImagePath, const QString& pstrImageFile,
                         const QString& pstrFolderPath, bool pblnAllowsMultipleMarlixs,
                         int16_t pintMarlixLeftOffset, int16_t pintMarlixTopOffset)
{
    m_multiple = pblnAllowsMultipleMarlixs;
    m_leftOffset = pintMarlixLeftOffset;
    m_topOffset = pintMarlixTopOffset;
    const QString path = PictureFetch::FetchIfMissing(pstrImagePath, pstrImageFile, pstrFolderPath);
    // Hidden before the picture loads, whatever the fetch did.
    m_loading->setVisible(false);
    // A picture that cannot be shown shows "missing.gif", and the question stays answerable.
    const QPixmap picture = ControlPicture::Load(path);
    m_picture->setPixmap(picture);
    const int border = m_picture->frameWidth();
    // The label is sized to the pixmap plus its border on each side, so Origin is the pixmap's
    // pixel 0, 0 with top-left alignment.
    m_picture->resize(picture.width() + 2 * border, picture.height() + 2 * border);
    resize(m_picture->width() + Twips::toPixels(*this, 300),
           m_picture->height() + Twips::toPixels(*this, 300));
    // Loading a question counts as no edit by the candidate.
    SetChanged(false);
}

void MarlixControl::ShowAnswer(const QString& pstrImagePath, const QString& pstrImageFile,
                               int16_t pintTopX, int16_t pintTopY, int16_t pintWidth,
                               int16_t pintHeight, const QString& pstrFolderPath,
                               int16_t pintMarlixLeftOffset, int16_t pintMarlixTopOffset,
                               bool pblnEnabled)
{
    StoreEnabled(pblnEnabled);
    Init(pstrImagePath, pstrImageFile, pstrFolderPath, false, pintMarlixLeftOffset,
         pintMarlixTopOffset);
    // The offsets move the left and top edges inwards but keep the right and bottom ones. For
    // example, 10, 20, 100, 50 with offsets 2, 3 gives a frame at 12, 23 of size 98 by 47. The
    // sums are widened so that PlaceFrame can check them.
    PlaceFrame(*m_shapes[0], int64_t(pintTopX) + m_leftOffset, int64_t(pintTopY) + m_topOffset,
               int64_t(pintWidth) - m_leftOffset, int64_t(pintHeight) - m_topOffset);
}

void MarlixControl::ShowAnswerForMultiMarlix(const QString& pstrImagePath,
                                             const QString& pstrImageFile,
                                             const QString& pstrMultiHotAreaAnswer,
                                             const QString& pstrFolderPath,
                                             int16_t pintMarlixLeftOffset,
                                             int16_t pintMarlixTopOffset, bool pblnEnabled)
{
    StoreEnabled(pblnEnabled);
    Init(pstrImagePath, pstrImageFile, pstrFolderPath, true, pintMarlixLeftOffset,
         pintMarlixTopOffset);
    if (pstrMultiHotAreaAnswer.isEmpty())
        return;
    for (const QString& area : Vb::split(pstrMultiHotAreaAnswer, kItemSeparator)) {
        const QStringList fields = Vb::split(area, QStringLiteral(","));
        // Fewer than four fields raise an error, and fields past the fourth are ignored.
        if (fields.size() < 4)
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        int16_t values[4];
        for (int i = 0; i < 4; ++i)
            values[i] = Vb::toInt16(QVariant(fields[i]));
        // intAreaCount is not reset by Init, so a second call numbers its frames on from where the
        // first stopped.
        intAreaCount = Vb::checkedInt16(int64_t(intAreaCount) + 1);
        QFrame* frame = LoadFrame(intAreaCount);
        // The vector grows only when the new index lies past its end.
        m_shapes.resize(std::max(m_shapes.size(), size_t(intAreaCount) + 1));
        m_shapes[size_t(intAreaCount)] = frame;
        PlaceFrame(*frame, int64_t(values[0]) + m_leftOffset, int64_t(values[1]) + m_topOffset,
                   int64_t(values[2]) - m_leftOffset, int64_t(values[3]) - m_topOffset);
    }
}

void MarlixControl::ShowUserAnswer(float psngX, float psngY, bool pblnEnabled)
{
    // The header defaults pblnEnabled to false, so a replayed answer is locked unless the caller
    // says otherwise.
    StoreEnabled(pblnEnabled);
    CentreMarker(*m_markers[0], pixelOf(psngX), pixelOf(psngY));
    m_markers[0]->setVisible(true);
}

void MarlixControl::ShowUserAnswerForMultiMarlix(const QString& pstrXYCoords, bool pblnEnabled)
{
    StoreEnabled(pblnEnabled);
    if (pstrXYCoords.isEmpty())
        return;
    // Each item adds a new marker after any already shown; an item without "x" is skipped.
    for (const QString& item : Vb::split(pstrXYCoords, kItemSeparator)) {
        const qsizetype x = item.indexOf(u'x');
        if (x < 0)
            continue;
        // Each side is read as a double, narrowed to float, then rounded half to even like
        // ShowUserAnswer's arguments.
        AddMarkerAt(pixelOf(float(Vb::toDouble(QVariant(item.left(x))))),
                    pixelOf(float(Vb::toDouble(QVariant(item.mid(x + 1))))));
    }
}

// ---------------------------------------------------------------------------------------------
// The candidate's input.

bool MarlixControl::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses and double-clicks are handled here; all other events go to the base class.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QuestionControl::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The candidate's actions fail quietly: a step that cannot be done is left out.
    try {
        if (watched == m_picture)
            Picture1_MouseDown(mouse->position().toPoint() - Origin());
        else if (const QVariant index = watched->property("Index"); index.isValid())
            Label2_MouseDown(index.toInt(), mouse->button(), mouse->globalPosition().toPoint());
    } catch (...) {
    }
    // A press on a marker stays with the marker: it places nothing on the picture below.
    return true;
}

void MarlixControl::ApplyEnabled(bool)
{
    // Input is refused by the handlers, so that a locked copy still shows its picture in colour.
}

void MarlixControl::Picture1_MouseDown(QPoint pixel)
{
    // InputEnabled governs input here instead of disabling widgets, as ApplyEnabled does nothing.
    if (!InputEnabled())
        return;
    if (m_multiple) {
        AddMarkerAt(pixel.x(), pixel.y());
    } else {
        CentreMarker(*m_markers[0], pixel.x(), pixel.y());
        m_markers[0]->setVisible(true);
    }
    SetChanged(true);
}

void MarlixControl::Label2_MouseDown(int piIndex, Qt::MouseButton button, QPoint globalPos)
{
    // Only a right press on a numbered marker of the multiple kind opens the menu; marker 0 is
    // never offered.
    if (!InputEnabled() || !m_multiple || button != Qt::RightButton || piIndex < 1)
        return;
    // Cleared so that MenuClosed takes the selection border off again unless a delete runs.
    blnMarkerDeleted = false;
    intSelectedMarker = piIndex;
    m_markers[size_t(piIndex)]->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_menu->popup(globalPos);
}

void MarlixControl::MenuClosed()
{
    // The index is checked again because the selected marker may have been deleted by then.
    const size_t index = size_t(intSelectedMarker);
    if (!blnMarkerDeleted && index < m_markers.size() && m_markers[index])
        m_markers[index]->setFrameStyle(QFrame::NoFrame);
    blnMarkerDeleted = false;
}

void MarlixControl::mnuDelete_Click()
{
    const size_t index = size_t(intSelectedMarker);
    if (index >= 1 && index < m_markers.size() && m_markers[index]) {
        // The slot stays as nullptr and intMarkerCount is unchanged, so the next marker gets a
        // fresh index and numbers are never reused.
        delete m_markers[index];
        m_markers[index] = nullptr;
        SetChanged(true);
    }
    // Set even when nothing was deleted, so MenuClosed leaves that slot alone.
    blnMarkerDeleted = true;
}

void MarlixControl::mnuDeleteAll_Click()
{
    // Nothing is deleted unless the box answers Yes.
    if (Service<MessageBox>::get().Show(
            QStringLiteral("Delete all marlix selections for this question?"), 4 + 32,
            QStringLiteral("Confirm Delete all?")) != MessageBox::Yes)
        return;
    for (size_t i = 1; i < m_markers.size(); ++i)
        delete m_markers[i];
    // Only element 0 remains, and the counter restarts so the next marker is numbered 1.
    m_markers.resize(1);
    intMarkerCount = 0;
    blnMarkerDeleted = true;
    SetChanged(true);
}

// ---------------------------------------------------------------------------------------------
// Markers and frames.

QPoint MarlixControl::Origin() const
{
    // A 1-pixel box border gives (1, 1).
    const int border = m_picture->frameWidth();
    return {border, border};
}

QLabel* MarlixControl::LoadMarker(int piIndex)
{
    auto* marker = new QLabel(QStringLiteral("+"), m_picture);
    // Index 3 gives "Label23"; the Index property, not the name, is what eventFilter reads.
    marker->setObjectName(QStringLiteral("Label2") + QString::number(piIndex));
    marker->setProperty("Index", piIndex);
    marker->setFont(systemFont(13.5));
    QPalette red = marker->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    marker->setPalette(red);
    marker->setAlignment(Qt::AlignCenter);
    marker->adjustSize();
    marker->installEventFilter(this);
    // Hidden until it is placed, so a fresh marker never counts as an answer.
    marker->setVisible(false);
    return marker;
}

void MarlixControl::CentreMarker(QLabel& marker, int x, int y)
{
    const QPoint origin = Origin();
    // A 16 by 20 marker centred on (50, 60) with origin (1, 1) moves to (43, 51).
    marker.move(origin.x() + x - marker.width() / 2, origin.y() + y - marker.height() / 2);
}

void MarlixControl::AddMarkerAt(int x, int y)
{
    // The counter stays within 16 bits through Vb::checkedInt16.
    intMarkerCount = Vb::checkedInt16(int64_t(intMarkerCount) + 1);
    QLabel* marker = LoadMarker(intMarkerCount);
    m_markers.resize(std::max(m_markers.size(), size_t(intMarkerCount) + 1));
    m_markers[size_t(intMarkerCount)] = marker;
    CentreMarker(*marker, x, y);
    marker->setVisible(true);
}

QFrame* MarlixControl::LoadFrame(int piIndex)
{
    auto* frame = new QFrame(m_picture);
    frame->setObjectName(QStringLiteral("Shape1") + QString::number(piIndex));
    frame->setStyleSheet(
        QStringLiteral("QFrame { border: 2px solid rgb(255, 0, 0); background: transparent; }"));
    // Frames let presses through to the picture below them.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setVisible(false);
    return frame;
}

void MarlixControl::PlaceFrame(QFrame& frame, int64_t left, int64_t top, int64_t width,
                               int64_t height)
{
    // The sums are 16-bit, as the frames have always been computed.
    const int16_t l = Vb::checkedInt16(left);
    const int16_t t = Vb::checkedInt16(top);
    const int16_t w = Vb::checkedInt16(width);
    const int16_t h = Vb::checkedInt16(height);
    // Zero is accepted, and a negative side fails only after all four 16-bit checks have passed.
    if (w < 0 || h < 0)
        throw AppError(kInvalidPropertyValue, kClass, QStringLiteral("Invalid property value"));
    const QPoint origin = Origin();
    frame.setGeometry(origin.x() + l, origin.y() + t, w, h);
    frame.setVisible(true);
    // Raised above its siblings, so that the frame shows over earlier frames and markers.
    frame.raise();
}
