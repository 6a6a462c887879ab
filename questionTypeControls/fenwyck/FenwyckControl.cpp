/*
 * Runs the select-and-place question: a list of pictures beside a background picture on which
 * numbered spots are laid out from placement data. The candidate drags list pictures onto spots,
 * drags placed pictures between spots and clears a spot from its right-click menu. m_spots holds
 * the spots by number from 1, each QLabel keeping the placed picture's name in its Tag property,
 * which HoldsAnswer checks and CompileAnswer writes. eventFilter passes mouse presses, moves and
 * releases to the handlers; a drag runs from press to release under an override cursor, the red
 * frame marking the spot under the pointer, and DragDrop applies it.
 */
#include "FenwyckControl.h"

#include "AnswerXml.h"
#include "ControlPicture.h"
#include "PictureFetch.h"

#include "AppError.h"
#include "Controls.h"
#include "MessageBox.h"
#include "VbConvert.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace {

const QString kClass = QStringLiteral("FenwyckControl");
const QString kMessageTitle = QStringLiteral("Select and Place");
constexpr int32_t kInvalidPropertyValue = 380;
// A spot is drawn this much right of and below its given place, and as much narrower and lower.
constexpr int kShiftX = 6;
constexpr int kShiftY = 5;
constexpr int kLargestIcon = 96;

QString number(double value)
{
    // Up to 15 significant digits, so a whole number prints without a decimal point, e.g. 10 as
    // "10".
    return QString::number(value, 'g', 15);
}

} // namespace

FenwyckControl::FenwyckControl(QWidget* parent) : QuestionControl(parent)
{
    m_list = makeControl<QListWidget>(*this, QStringLiteral("ListView1"), {120, 120, 2535, 3000});
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    // Qt's own item drag is off; the control runs its own drag through eventFilter with an
    // override cursor.
    m_list->setDragEnabled(false);
    m_list->setSpacing(6);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->viewport()->installEventFilter(this);

    m_picture = makeControl<QLabel>(*this, QStringLiteral("Picture1"), {2760, 120, 3000, 900});
    m_picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_picture->setLineWidth(1);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->installEventFilter(this);
    SetFocusChild(*m_picture);

    m_loading = new QLabel(QStringLiteral("Graphics loading..."), m_picture);
    m_loading->setObjectName(QStringLiteral("Label1"));
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setStyleHint(QFont::SansSerif);
    bold.setPointSizeF(12);
    bold.setBold(true);
    m_loading->setFont(bold);
    m_loading->move(6, 6);
    m_loading->adjustSize();

    // Slot 0 holds a hidden placeholder, so spot number i lives at m_spots[i] and the loops from 1
    // pass it over.
    auto* spot = new QLabel(m_picture);
    spot->setObjectName(QStringLiteral("ctlATVMarlix10"));
    spot->setVisible(false);
    m_spots.push_back(spot);

    m_focusFrame = new QFrame(m_picture);
    m_focusFrame->setObjectName(QStringLiteral("Image1"));
    m_focusFrame->setStyleSheet(
        QStringLiteral("QFrame { border: 2px solid rgb(255, 0, 0); background: transparent; }"));
    m_focusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_focusFrame->setVisible(false);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("Menu"));
    QAction* remove = m_menu->addAction(QStringLiteral("Delete"));
    remove->setObjectName(QStringLiteral("Delete"));
    connect(remove, &QAction::triggered, this, [this] { mnuDelete_Click(); });
}

FenwyckControl::~FenwyckControl()
{
    // A drag under way set an override cursor, which must be restored or it outlives the control.
    if (m_drag != Drag::None)
        QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------------
// The frame's members.

void FenwyckControl::Init(const QStringList& pvValues)
{
    // Values past the end come out empty; value 4 is turned into the answer-mode flag.
    Init(pvValues.value(0), pvValues.value(1), pvValues.value(2), pvValues.value(3),
         FlagValue(pvValues.value(4)), pvValues.value(5));
}

void FenwyckControl::ShowAnswer(const QStringList& pvValues, const QString& psAnswer)
{
    ShowAnswer(pvValues.value(0), pvValues.value(1), pvValues.value(2), psAnswer, true,
               pvValues.value(5));
}

QString FenwyckControl::CompileAnswer()
{
    // Each spot is written back in the terms of createMarlix's arguments: with frame width 1,
    // createMarlix(10, 20, 50, 40) places the spot at (17, 26) sized 44 x 35, written as left 10,
    // top 20, width 50, height 40; once a picture is placed, width and height follow that picture.
    const QPoint origin = Origin();
    QString answer = QStringLiteral("<answers><answer>");
    for (size_t i = 1; i < m_spots.size(); ++i) {
        const QLabel& spot = *m_spots[i];
        answer += QStringLiteral("<marlix left=\"") + number(spot.x() - origin.x() - kShiftX) +
                  QStringLiteral("\"  top=\"") + number(spot.y() - origin.y() - kShiftY) +
                  QStringLiteral("\" width=\"") + number(spot.width() + kShiftX) +
                  QStringLiteral("\" height=\"") + number(spot.height() + kShiftY) +
                  QStringLiteral("\" image=\"") + XmlEscape(spot.property("Tag").toString()) +
                  QStringLiteral("\" ></marlix>");
    }
    return answer + QStringLiteral("</answer></answers>");
}

bool FenwyckControl::HoldsAnswer() const
{
    for (size_t i = 1; i < m_spots.size(); ++i)
        if (!placedOn(int(i)).isEmpty())
            return true;
    return false;
}

QString FenwyckControl::placedOn(int piIndex) const
{
    // The name of the picture placed, as given in the image list or the answer data, or empty for
    // a spot with nothing on it.
    return m_spots[size_t(piIndex)]->property("Tag").toString();
}

// ---------------------------------------------------------------------------------------------
// The select-and-place members.

void FenwyckControl::Init(const QString& strImagePath, const QString& strBackgroundImagePath,
                          const QString& strImagePaths, const QString& strAnswerData,
                          bool blnAnswerMode, const QString& strFolderPath)
{
    // Spot numbers restart at 1, so the placements below fill the slots of m_spots from 1 on.
    lngSpotCount = 0;
    const QString background =
        PictureFetch::FetchIfMissing(strImagePath, strBackgroundImagePath, strFolderPath);
    // A picture that cannot be shown shows "missing.gif", and the question stays answerable.
    const QPixmap picture = ControlPicture::Load(background);
    m_picture->setPixmap(picture);
    const int border = m_picture->frameWidth();
    // The label wraps the picture in its frame; the control is that plus 2935 across and 300 down
    // through Twips::toPixels, and the list is made as tall as the label.
    m_picture->resize(picture.width() + 2 * border, picture.height() + 2 * border);
    resize(m_picture->width() + Twips::toPixels(*this, 2935),
           m_picture->height() + Twips::toPixels(*this, 300));
    m_list->resize(m_list->width(), m_picture->height());

    QSize iconSize(16, 16);
    for (const QString& name : Vb::split(strImagePaths, QStringLiteral(","))) {
        // The same picture offered twice is one picture to place.
        if (m_images.contains(name))
            continue;
        const QString path = PictureFetch::FetchIfMissing(strImagePath, name, strFolderPath);
        const QPixmap image = ControlPicture::Load(path);
        m_imageKeys << name;
        m_images.insert(name, image);
        // The icon size grows to the largest picture: pictures of 32 x 32 and 120 x 40 give 120 x
        // 40, bounded next to 96 x 40; it is never under 16 x 16.
        iconSize = iconSize.expandedTo(image.size());
    }
    m_list->setIconSize(iconSize.boundedTo(QSize(kLargestIcon, kLargestIcon)));
    for (int i = 0; i < m_imageKeys.size(); ++i) {
        auto* item = new QListWidgetItem(QIcon(m_images.value(m_imageKeys[i])), QString());
        // The item carries its picture's 1-based place in m_imageKeys, e.g. "a,b,a" gives keys a
        // and b and items 1 and 2; loadTargetImage reads it back.
        item->setData(Qt::UserRole, i + 1);
        m_list->addItem(item);
    }
    SetChanged(false);
    m_loading->setVisible(false);

    int number = 0;
    for (const QString& placement : Vb::split(strAnswerData, QStringLiteral(";"))) {
        const QStringList fields = Vb::split(placement, QStringLiteral(","));
        if (fields.size() < 4)
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        int16_t place[4];
        for (int i = 0; i < 4; ++i)
            place[i] = Vb::toInt16(QVariant(fields[i]));
        // Placement n becomes spot n, since createMarlix counts up from 1 and number keeps step
        // with it.
        createMarlix(place[0], place[1], place[2], place[3]);
        ++number;
        if (!blnAnswerMode)
            continue;
        // In answer mode a fifth field names the picture file placed on the spot; an empty name
        // leaves the spot empty.
        if (fields.size() < 5)
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        const QString file = fields[4];
        const QPixmap placed = file.isEmpty()
                                   ? QPixmap()
                                   : ControlPicture::Load(ControlPicture::PathIn(strFolderPath, file));
        SetSpotPicture(number, placed, file);
    }
}

void FenwyckControl::ShowAnswer(const QString& strImagePath,
                                const QString& strBackgroundImagePath,
                                const QString& strImagePaths, const QString& strAnswerData,
                                bool blnAnswerMode, const QString& strFolderPath, bool blnEnabled)
{
    StoreEnabled(blnEnabled);
    Init(strImagePath, strBackgroundImagePath, strImagePaths, strAnswerData, blnAnswerMode,
         strFolderPath);
}

void FenwyckControl::turnOffFocus()
{
    m_focusFrame->setVisible(false);
}

void FenwyckControl::turnOnFocus()
{
    m_focusFrame->setVisible(true);
    m_focusFrame->raise();
}

void FenwyckControl::createMarlix(float Left, float Top, float Width, float Height)
{
    // Width must leave at least the 6-pixel shift and Height the 5, e.g. Width 5 throws error 380
    // and makes no spot.
    if (Width - kShiftX < 0 || Height - kShiftY < 0)
        throw AppError(kInvalidPropertyValue, kClass, QStringLiteral("Invalid property value"));
    lngSpotCount += 1;
    auto* spot = new QLabel(m_picture);
    // The child name appends the count to "ctlATVMarlix1", e.g. spot 3 is "ctlATVMarlix13";
    // eventFilter finds the spot by its Index property instead.
    spot->setObjectName(QStringLiteral("ctlATVMarlix1") + QString::number(lngSpotCount));
    spot->setProperty("Index", int(lngSpotCount));
    spot->setProperty("Tag", QString());
    spot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    spot->installEventFilter(this);
    const QPoint origin = Origin();
    spot->setGeometry(origin.x() + int(Left) + kShiftX, origin.y() + int(Top) + kShiftY,
                      int(Width) - kShiftX, int(Height) - kShiftY);
    m_spots.resize(std::max(m_spots.size(), size_t(lngSpotCount) + 1));
    m_spots[size_t(lngSpotCount)] = spot;
    spot->setVisible(true);
}

void FenwyckControl::resetVariables()
{
    lngSpotCount = 0;
}

void FenwyckControl::loadTargetImage(int16_t Index)
{
    const QListWidgetItem* item = m_list->currentItem();
    // Needs a picture chosen in the list and a spot number in range; otherwise nothing is placed.
    if (!item || Index < 1 || size_t(Index) >= m_spots.size())
        return;
    const QString key = m_imageKeys.value(item->data(Qt::UserRole).toInt() - 1);
    if (placedOn(Index) != key)
        SetChanged(true);
    SetSpotPicture(Index, m_images.value(key), key);
}

void FenwyckControl::ShowCompiledAnswer()
{
    Service<MessageBox>::get().Show(CompileAnswer(), 0, kMessageTitle);
}

void FenwyckControl::FocusSpot(int16_t Index)
{
    if (Index < 1 || size_t(Index) >= m_spots.size())
        return;
    PlaceFocusFrame(Index);
    turnOnFocus();
}

void FenwyckControl::UnfocusSpot(int16_t Index)
{
    if (Index != 0)
        turnOffFocus();
}

// ---------------------------------------------------------------------------------------------
// The candidate's input.

bool FenwyckControl::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return QuestionControl::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    // Spots carry the Index property set by createMarlix; its value tells which spot the event
    // came from.
    const QVariant spot = watched->property("Index");
    // The candidate's actions fail quietly: a step that cannot be done is left out.
    try {
        if (type == QEvent::MouseMove) {
            // Moves reach the widget that took the press, whichever widget the pointer is over, so
            // DragOver works from the global position.
            if (m_drag != Drag::None)
                DragOver(global);
            return m_drag != Drag::None;
        }
        if (watched == m_list->viewport()) {
            if (type == QEvent::MouseButtonPress) {
                // The press is kept from the list, so the list does nothing on its own;
                // ListView1_MouseDown sets the current item.
                ListView1_MouseDown(mouse->position().toPoint());
                return true;
            }
            // The release of a list drag arrives here, at the list that took the press, wherever
            // the pointer is.
            if (m_drag != Drag::List)
                return false;
            DragDrop(global);
            return true;
        }
        if (spot.isValid()) {
            if (type == QEvent::MouseButtonPress)
                ctlATVMarlix1_MouseDown(spot.toInt(), mouse->button());
            else
                ctlATVMarlix1_MouseUp(spot.toInt(), mouse->button(), global);
            return true;
        }
    } catch (...) {
    }
    return QuestionControl::eventFilter(watched, event);
}

void FenwyckControl::ApplyEnabled(bool)
{
    // Input is refused by the handlers, so that a locked copy still shows its pictures in colour
    // and its list still scrolls.
}

void FenwyckControl::ListView1_MouseDown(QPoint pos)
{
    if (!InputEnabled())
        return;
    QListWidgetItem* item = m_list->itemAt(pos);
    if (!item)
        return;
    m_list->setCurrentItem(item);
    m_drag = Drag::List;
    QApplication::setOverrideCursor(QCursor(item->icon().pixmap(m_list->iconSize())));
}

void FenwyckControl::ctlATVMarlix1_MouseDown(int piIndex, Qt::MouseButton button)
{
    if (!InputEnabled())
        return;
    // Any button selects the spot, which the Delete menu acts on later.
    intSelectedSpot = piIndex;
    if (button != Qt::LeftButton)
        return;
    m_drag = Drag::Spot;
    m_dragSpot = piIndex;
    // A spot with a picture lends it to the pointer; an empty spot still starts a drag, shown with
    // the move cursor.
    const QPixmap* picture = nullptr;
    const QPixmap shown = m_spots[size_t(piIndex)]->pixmap();
    if (!shown.isNull())
        picture = &shown;
    QApplication::setOverrideCursor(picture ? QCursor(*picture) : QCursor(Qt::DragMoveCursor));
}

void FenwyckControl::ctlATVMarlix1_MouseUp(int piIndex, Qt::MouseButton button, QPoint globalPos)
{
    if (!InputEnabled())
        return;
    // A left press starts a drag, so its release on the same spot is a drop on itself, which
    // DragDrop passes over apart from selecting.
    if (m_drag != Drag::None) {
        DragDrop(globalPos);
        return;
    }
    intSelectedSpot = piIndex;
    // A right click, which starts no drag, opens the Delete menu at the pointer.
    if (button == Qt::RightButton)
        m_menu->popup(globalPos);
}

void FenwyckControl::DragOver(QPoint globalPos)
{
    const int spot = SpotAt(globalPos);
    // Over a spot the frame moves onto it; over the bare picture it goes off; outside the picture
    // (-1) it stays as it was.
    if (spot >= 1) {
        PlaceFocusFrame(spot);
        turnOnFocus();
    } else if (spot == 0) {
        turnOffFocus();
    }
}

void FenwyckControl::DragDrop(QPoint globalPos)
{
    const Drag drag = m_drag;
    const int source = m_dragSpot;
    EndDrag();
    const int target = SpotAt(globalPos);
    // A drop on the background, on the list or on the template does nothing.
    if (target < 1)
        return;
    intSelectedSpot = target;
    if (drag == Drag::List) {
        turnOffFocus();
        loadTargetImage(int16_t(target));
    } else if (source != target) {
        turnOffFocus();
        // Moving an empty spot onto another empty one changes nothing.
        if (!placedOn(source).isEmpty() || !placedOn(target).isEmpty())
            SetChanged(true);
        // The target is set before the source is cleared, since it takes the source's picture;
        // whatever the target held is replaced, e.g. moving spot 1's picture onto spot 2 leaves
        // spot 1 empty and spot 2 with that picture.
        const QLabel& from = *m_spots[size_t(source)];
        SetSpotPicture(target, from.pixmap(), placedOn(source));
        SetSpotPicture(source, QPixmap(), QString());
    }
}

void FenwyckControl::EndDrag()
{
    if (m_drag != Drag::None)
        QApplication::restoreOverrideCursor();
    m_drag = Drag::None;
    m_dragSpot = 0;
}

void FenwyckControl::mnuDelete_Click()
{
    if (intSelectedSpot < 1 || size_t(intSelectedSpot) >= m_spots.size())
        return;
    if (!placedOn(intSelectedSpot).isEmpty())
        SetChanged(true);
    SetSpotPicture(intSelectedSpot, QPixmap(), QString());
}

void FenwyckControl::PlaceFocusFrame(int piIndex)
{
    m_focusFrame->setGeometry(m_spots[size_t(piIndex)]->geometry());
}

int FenwyckControl::SpotAt(QPoint globalPos) const
{
    const QPoint inPicture = m_picture->mapFromGlobal(globalPos);
    // Returns -1 outside the picture, 0 on it away from every spot, and otherwise the spot's
    // number.
    if (!m_picture->rect().contains(inPicture))
        return -1;
    // The spot drawn on top wins, as the pointer sees it.
    for (size_t i = m_spots.size(); i-- > 1;)
        if (!m_spots[i]->isHidden() && m_spots[i]->geometry().contains(inPicture))
            return int(i);
    return 0;
}

void FenwyckControl::SetSpotPicture(int piIndex, const QPixmap& picture, const QString& psTag)
{
    QLabel& spot = *m_spots[size_t(piIndex)];
    spot.setPixmap(picture);
    // A spot takes the size of the picture placed on it; an emptied spot keeps its size.
    if (!picture.isNull())
        spot.resize(picture.size());
    spot.setProperty("Tag", psTag);
    spot.setVisible(true);
}

QPoint FenwyckControl::Origin() const
{
    // Spots are placed inside the picture's frame, so the frame width is the offset on both axes.
    const int border = m_picture->frameWidth();
    return {border, border};
}
