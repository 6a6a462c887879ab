#pragma once

#include "QuestionControl.h"

#include <QPoint>
#include <cstdint>
#include <vector>

class QFrame;
class QLabel;
class QMenu;

// The hot-spot control: the question's picture, on which the candidate marks the right place
// with a red "+" (one marker for the single kind, any number of numbered markers for the multiple
// kind). The answer is the marked points in pixels of the picture, origin at its top left corner:
// "XxY" for the single kind, such items joined by "|^" for the multiple kind. The correct-answer
// copy draws the correct areas as red frames instead.
class MarlixControl : public QuestionControl {
    Q_OBJECT
public:
    explicit MarlixControl(QWidget* parent = nullptr);
    ~MarlixControl() override;

    using QuestionControl::Init;
    using QuestionControl::ShowAnswer;

    // pvValues: image path (the fetch location), image file, folder path, the multiple flag and
    // the left and top offsets of the frames.
    void Init(const QStringList& pvValues) override;
    // Init, then the candidate's recorded answer: "XxY" for the single kind, a "|^" list for the
    // multiple kind.
    void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) override;
    QString CompileAnswer() override;
    // A marker on the picture.
    bool HoldsAnswer() const override;

    void Init(const QString& pstrImagePath, const QString& pstrImageFile,
              const QString& pstrFolderPath, bool pblnAllowsMultipleMarlixs,
              int16_t pintMarlixLeftOffset, int16_t pintMarlixTopOffset);
    // The single kind's correct-answer copy: the rectangle's frame, its left and top edges moved
    // inwards by the offsets.
    void ShowAnswer(const QString& pstrImagePath, const QString& pstrImageFile, int16_t pintTopX,
                    int16_t pintTopY, int16_t pintWidth, int16_t pintHeight,
                    const QString& pstrFolderPath, int16_t pintMarlixLeftOffset,
                    int16_t pintMarlixTopOffset, bool pblnEnabled = true);
    // The multiple kind's correct-answer copy: one frame per "left,top,width,height" area.
    void ShowAnswerForMultiMarlix(const QString& pstrImagePath, const QString& pstrImageFile,
                                  const QString& pstrMultiHotAreaAnswer,
                                  const QString& pstrFolderPath, int16_t pintMarlixLeftOffset,
                                  int16_t pintMarlixTopOffset, bool pblnEnabled = true);
    void ShowUserAnswer(float psngX, float psngY, bool pblnEnabled = false);
    void ShowUserAnswerForMultiMarlix(const QString& pstrXYCoords, bool pblnEnabled = false);

    bool AllowsMultipleMarlixs() const { return m_multiple; }
    int16_t LeftBorderOffset() const { return m_leftOffset; }
    int16_t TopBorderOffset() const { return m_topOffset; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ApplyEnabled(bool pbEnabled) override;

private:
    void Picture1_MouseDown(QPoint pixel);
    void Label2_MouseDown(int piIndex, Qt::MouseButton button, QPoint globalPos);
    void mnuDelete_Click();
    void mnuDeleteAll_Click();
    void MenuClosed();

    QLabel* LoadMarker(int piIndex);
    void CentreMarker(QLabel& marker, int x, int y);
    QFrame* LoadFrame(int piIndex);
    void PlaceFrame(QFrame& frame, int64_t left, int64_t top, int64_t width, int64_t height);
    // The inside of Picture1's border, where the picture's pixel 0, 0 lies.
    QPoint Origin() const;
    void AddMarkerAt(int x, int y);

    QLabel* m_picture = nullptr;
    QLabel* m_loading = nullptr;
    QMenu* m_menu = nullptr;
    // Shape1 and Label2: element 0 is the single frame and the single marker; the multiple kind
    // loads elements 1 and up. An unloaded element is nullptr.
    std::vector<QFrame*> m_shapes;
    std::vector<QLabel*> m_markers;

    bool m_multiple = false;
    int16_t m_leftOffset = 0;
    int16_t m_topOffset = 0;
    int16_t intMarkerCount = 0;
    int16_t intAreaCount = 0;
    int intSelectedMarker = 0;
    bool blnMarkerDeleted = false;
};
