#pragma once

#include "QuestionControl.h"

#include <QHash>
#include <QLineF>
#include <map>
#include <optional>
#include <vector>

class ConnectorCanvas;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

// The drag-and-connect control (kind 5): one button per object on a canvas and a list of relation
// types. Clicking two objects and then a relation type connects them: a label with the relation
// text between arrows that point from object 1 to object 2, joined to both objects by connectors.
// Objects and labels are dragged about the canvas, the connectors follow; a right click on a label
// offers "Reverse Connection" and "Delete". Objects always lie above labels, so that a click on
// what shows of an object reaches the object.
//
// Values: the object texts (a comma list), the relation header, the relation types (a comma
// list). ShowAnswer's answer is a relation list: records separated by ";", each of ten fields
// separated by ",": object 1, source 1, target 1, relation, object 2, source 2, target 2, and the
// positions "LEFTxTOP" of object 1, object 2 and the label.
class TheDControl : public QuestionControl {
public:
    explicit TheDControl(QWidget* parent = nullptr);
    ~TheDControl() override;

    void Init(const QStringList& pvValues) override;
    void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) override;
    QString CompileAnswer() override;
    // A relation between two objects.
    bool HoldsAnswer() const override { return !m_relations.empty(); }

    // The left of a relation label read from answer XML; labels are placed from their recorded
    // positions instead, so this is always 0.
    int getLeftPosn_fromXML(const QString& captionTxt) const;
    // Deletes every relation whose relation text is exactly relatn; the others stay.
    void deleteRelations(const QString& relatn);
    // Renaming a relation type leaves the canvas as it is.
    void editRelationDesc(const QString& strVal);
    // Appends strVal to the relation list, unless it is empty.
    void createRelList(const QString& strVal);
    // The in-place editor of relation labels ("Text1", hidden) gives up the focus: its text
    // becomes the caption of the label pressed last, which takes the text's width plus 200
    // twips, and the editor hides. The relation text in the answer stays as it was.
    void Text1_LostFocus();
    // Shows what Changed gives in a message box with an OK button, for checking the flag by hand.
    void ShowChanged();

protected:
    void ApplyEnabled(bool pbEnabled) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Object {
        QPushButton* button = nullptr;
        QString caption;
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
        bool selected = false;
        QPointF centre() const { return {left + width / 2, top + height / 2}; }
    };
    struct Relation {
        QLabel* label = nullptr;
        QString text;
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
        // Line1 runs from the label to object 1, Line3 to object 2; p1 is the label's end.
        QLineF line1;
        QLineF line3;
        int object1 = 0;
        int object2 = 0;
    };
    // What a mouse press on the canvas's children is dragging.
    struct Drag {
        int object = 0;
        int relation = 0;
        bool moved = false;
    };

    void createItem(const QString& itmCaption);
    void select(int number);
    void createRelation();
    // The top at which a new label of that width covers no object button.
    double clearOfObjects(double left, double top, double width) const;
    // A label's width for its caption: the caption's width in the control's font, in twips.
    double labelWidth(const QString& caption) const;
    bool createRelation_fromXML(const QStringList& fields);
    // Makes relation k between objects a and b with its label at (left, top).
    void makeRelation(int a, int b, const QString& text, double left, double top);
    void reverse(int k);
    void remove(int k);
    void dropAt(const QPointF& twips);
    int checkTotalSelected() const;
    void setSelected(int number, bool selected);
    void place(QWidget& widget, double left, double top, double width, double height);
    void showConnectors();
    int objectOf(const QObject* watched) const;
    int relationOf(const QObject* watched) const;

    ConnectorCanvas* m_canvas = nullptr;
    QLabel* m_header = nullptr;
    QListWidget* m_relationList = nullptr;
    QMenu* m_menu = nullptr;
    QLineEdit* m_labelEditor = nullptr;

    std::vector<Object> m_objects; // object n at n - 1
    QHash<QString, QList<int>> m_objectsByCaption;
    std::map<int, Relation> m_relations;
    int m_relationCount = 0;
    double m_nextLeft = 0;
    double m_nextTop = 0;
    std::optional<int> m_lastClicked;
    std::optional<int> m_selObject1;
    std::optional<int> m_selObject2;
    int m_currentRelation = 0;
    std::optional<Drag> m_drag;
};
