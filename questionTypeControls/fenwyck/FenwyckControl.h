#pragma once

#include "QuestionControl.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <cstdint>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QMenu;

// The select-and-place control: a background picture with target spots, and a list of small
// pictures that the candidate drags onto the spots (and from spot to spot; "Delete" empties a
// spot). The answer is XML with one "marlix" element per spot: its place and size in pixels of
// the background and the file name of the picture on it. With the answer mode on, Init also puts
// the pictures of the given placements on their spots.
//
// Dragging is the control's own: a press on a list picture or a spot, moves and the release,
// all on the control's children.
class FenwyckControl : public QuestionControl {
    Q_OBJECT
public:
    explicit FenwyckControl(QWidget* parent = nullptr);
    ~FenwyckControl() override;

    using QuestionControl::Init;
    using QuestionControl::ShowAnswer;

    // pvValues: the fetch location, the background file, the pictures to place (comma list), the
    // placements ("left,top,width,height[,file]" joined by ";"), the answer-mode flag and the
    // folder of the pictures.
    void Init(const QStringList& pvValues) override;
    // Init with psAnswer (a placement list) in place of the placements and the answer mode on.
    void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) override;
    QString CompileAnswer() override;
    // A picture placed on a spot.
    bool HoldsAnswer() const override;

    void Init(const QString& strImagePath, const QString& strBackgroundImagePath,
              const QString& strImagePaths, const QString& strAnswerData, bool blnAnswerMode,
              const QString& strFolderPath);
    void ShowAnswer(const QString& strImagePath, const QString& strBackgroundImagePath,
                    const QString& strImagePaths, const QString& strAnswerData,
                    bool blnAnswerMode, const QString& strFolderPath, bool blnEnabled = true);
    void turnOffFocus();
    void turnOnFocus();
    // Adds one spot at the given place in pixels of the background.
    void createMarlix(float Left, float Top, float Width, float Height);
    void resetVariables();
    // Puts the list's selected picture on spot Index.
    void loadTargetImage(int16_t Index);

    // Shows the answer string in a message box with an OK button, for checking placements by hand.
    void ShowCompiledAnswer();
    // Frames spot Index with the focus frame and shows the frame; the template (0) and an index
    // that no spot has change nothing.
    void FocusSpot(int16_t Index);
    // Hides the focus frame, for any spot but the template (0).
    void UnfocusSpot(int16_t Index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplyEnabled(bool pbEnabled) override;

private:
    enum class Drag { None, List, Spot };

    void ListView1_MouseDown(QPoint pos);
    void DragOver(QPoint globalPos);
    void DragDrop(QPoint globalPos);
    void EndDrag();
    void ctlATVMarlix1_MouseDown(int piIndex, Qt::MouseButton button);
    void ctlATVMarlix1_MouseUp(int piIndex, Qt::MouseButton button, QPoint globalPos);
    void mnuDelete_Click();
    void PlaceFocusFrame(int piIndex);
    // The spot under the pointer (1 and up), 0 over the background, -1 elsewhere.
    int SpotAt(QPoint globalPos) const;
    void SetSpotPicture(int piIndex, const QPixmap& picture, const QString& psTag);
    // The file name of the picture on the spot, "" while it holds none.
    QString placedOn(int piIndex) const;
    QPoint Origin() const;

    QListWidget* m_list = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_loading = nullptr;
    QFrame* m_focusFrame = nullptr;
    QMenu* m_menu = nullptr;
    // ctlATVMarlix1: element 0 is the template, which takes part in nothing.
    std::vector<QLabel*> m_spots;
    // ImageList1: the pictures to place by file name, in the list's order.
    QStringList m_imageKeys;
    QHash<QString, QPixmap> m_images;

    int32_t lngSpotCount = 0;
    int intSelectedSpot = 0;
    Drag m_drag = Drag::None;
    int m_dragSpot = 0;
};
