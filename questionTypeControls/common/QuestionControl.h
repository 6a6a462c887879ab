#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

// What every interactive question control offers the window that hosts it. A control knows nothing
// of the engine or the window: the host fills it with the question's texts, the candidate answers
// on it, and the host reads the answer back as a text that the engine checks. A control raises no
// events and scores nothing.
//
// The host fills a control exactly once, with Init for a fresh answer or ShowAnswer for a given one
// (the candidate's recorded answer, or the correct answer in the disabled copy), and then reads
// CompileAnswer, Changed and HoldsAnswer as often as it likes. The host reads a control's answer
// when the control loses the keyboard focus and before the answer goes on, and takes it only
// once the candidate changed the control, or as filled when nothing could change it: the focus
// alone answers nothing. A click anywhere inside a control gives the control the focus, and the
// focus given to a control goes on to its focus child, the part the candidate works in. A part
// that the candidate's own action disables or hides while it has the focus (a button left with
// nothing to do) hands the focus on to the next part of the control, never to the host, where the
// next key would act unseen.
class QuestionControl : public QWidget {
    Q_OBJECT
public:
    explicit QuestionControl(QWidget* parent = nullptr);
    ~QuestionControl() override;

    // Fills the control for a fresh answer. pvValues are the question's values in the kind's own
    // order (elements 1 to n of the engine's answer-text array).
    virtual void Init(const QStringList& pvValues) = 0;
    // Fills the control as Init does, then shows psAnswer (a string in the kind's answer format).
    virtual void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) = 0;
    // The candidate's answer in the kind's format. A failure throws (AppError); the host then
    // keeps the question on screen and tells the candidate the answer was not taken.
    virtual QString CompileAnswer() = 0;
    // Whether the control holds an answer: something put in it (a marker, a relation, a node, a
    // placed picture, an item in the answer list, an entered command), or the console's dialog as
    // its last Apply or OK wrote it. A control emptied again holds none, and its question goes
    // without an answer. A kind that always shows an answer (the reorder list) always holds one.
    virtual bool HoldsAnswer() const = 0;
    // Whether nothing the candidate can do changes what the control holds as filled, as the answer
    // is checked: its one answer is then his as shown, and the host takes it without a change (a
    // reorder list of one item, or of items of one text in any letter case). False for every kind
    // that can be changed.
    virtual bool HoldsOnlyAnswer() const { return false; }

    // Whether the control tells the candidate, while it is filled, what of the question's content
    // it cannot show. A host that already told the candidate about this question switches it off.
    void SetTellsProblems(bool pbTells) { m_tellsProblems = pbTells; }

    // "1" when the candidate changed the answer since the control was filled, else "0". Looking
    // around changes nothing: the focus, a selection, the current item moved with the arrow keys,
    // a node expanded, or a move button or drop with nothing to move.
    QString Changed() const;
    // Whether the candidate may change the answer; a boolean in a variant, as hosts pass it.
    QVariant Enabled() const;
    void SetEnabled(const QVariant& pvEnabled);

    // A flag among the texts a host passes: "True" in any letter case, or a non-zero number.
    static bool FlagValue(const QString& psValue);

protected:
    void SetChanged(bool pbChanged);
    bool IsChanged() const { return m_changed; }
    // The value Enabled reports, for the handlers of the candidate's input.
    bool InputEnabled() const { return m_enabled; }
    bool TellsProblems() const { return m_tellsProblems; }
    // Stores the value Enabled reports without switching the children (some show members keep a
    // flag that only the host's later Enabled call applies).
    void StoreEnabled(bool pbEnabled) { m_enabled = pbEnabled; }
    // A control that enables or disables its children in its own way overrides this; the default
    // enables or disables the whole widget.
    virtual void ApplyEnabled(bool pbEnabled);
    // Names the child that takes the focus given to the control, so that keys go where the
    // candidate answers. The child takes the control's focus policy from then on: a click on it,
    // or on any part of the control that takes no focus itself, focuses it while the control is
    // enabled, and a locked control's child takes no focus. A frame marks the child while it
    // has the focus.
    void SetFocusChild(QWidget& child);

    bool focusNextPrevChild(bool next) override;

private:
    bool m_changed = false;
    bool m_enabled = true;
    bool m_tellsProblems = true;
};
