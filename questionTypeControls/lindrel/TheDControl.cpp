/*
 * Runs the drag-and-connect question. Init makes one canvas button per object, laid out in rows,
 * and fills the relation list; clicking two objects and then a relation type makes a labelled
 * relation. Objects live in twips in m_objects (object n at index n - 1), relations in m_relations
 * under keys from a count that only grows. createRelation, reverse, remove, dropAt and ShowAnswer
 * end by handing the connectors to the canvas through showConnectors. eventFilter turns presses,
 * moves and releases on buttons and labels into drags that dropAt applies, and pops up the
 * reverse/delete menu on a label. ShowAnswer replays comma records after Init, and CompileAnswer
 * writes every relation with its places as XML.
 */
#include "TheDControl.h"

#include "ActivationKey.h"
#include "AnswerXml.h"
#include "ConnectorCanvas.h"
#include "Controls.h"
#include "LiteralCaption.h"
#include "MessageBox.h"
#include "ShownText.h"
#include "TextList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// The canvas's own width in twips; createItem wraps a row before an object would reach it.
constexpr double kCanvasWidth = 7215;
constexpr double kObjectHeight = 375;
constexpr double kLabelHeight = 195;
// Rows lie kObjectHeight + kGap + kLabelHeight + kGap = 770 twips apart, which leaves a strip
// under each row where clearOfObjects can put labels.
constexpr double kGap = 100;
const QString kObjectSeparator = QStringLiteral(",");
const QString kRecordSeparator = QStringLiteral(";");
const QString kMessageTitle = QStringLiteral("Drag and Connect");

// Rounds to the nearest whole number, halves to the even one.
double roundEven(double value)
{
    return std::nearbyint(value);
}

// A coordinate as the answer string writes it: the single-precision value's shortest text.
QString coordinate(double value)
{
    // The float round trip keeps single precision only; nine significant digits read a float back
    // unchanged, and whole values print plainly, so 800 is written "800".
    return QString::number(double(float(value)), 'g', 9);
}

QString position(double left, double top)
{
    return coordinate(left) + QStringLiteral("x") + coordinate(top);
}

// "LEFTxTOP" read back; nothing when either side is not a number.
std::optional<QPointF> readPosition(const QString& text)
{
    // Splits at the first "x": "800x475" gives (800, 475); "800" has no "x" and "800xab" has a top
    // that is no number, so both give nothing, as do infinities and NaN.
    const qsizetype x = text.indexOf(u'x');
    if (x < 0)
        return std::nullopt;
    bool leftRead = false;
    bool topRead = false;
    const double left = text.left(x).trimmed().toDouble(&leftRead);
    const double top = text.mid(x + 1).trimmed().toDouble(&topRead);
    if (!leftRead || !topRead || !std::isfinite(left) || !std::isfinite(top))
        return std::nullopt;
    return QPointF(left, top);
}

QString arrowed(const QString& text, bool backwards)
{
    // Both forms add the same characters around the text; reverse later turns one pair of arrows
    // into the other.
    return backwards ? QStringLiteral("<< ") + text + QStringLiteral(" <<")
                     : QStringLiteral(">> ") + text + QStringLiteral(" >>");
}

} // namespace

TheDControl::TheDControl(QWidget* parent) : QuestionControl(parent)
{
    resize(Twips::toPixels(*this, 9555), Twips::toPixels(*this, 4875));
    setAutoFillBackground(true);
    m_canvas = makeControl<ConnectorCanvas>(*this, QStringLiteral("Picture1"), {120, 120, 7215, 4575});
    SetFocusChild(*m_canvas);
    m_header = makeControl<QLabel>(*this, QStringLiteral("Label1"), {7680, 120, 1695, 495});
    m_header->setTextFormat(Qt::PlainText);
    m_header->setAlignment(Qt::AlignCenter);
    m_header->setWordWrap(true);
    m_header->setAutoFillBackground(true);
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    QPalette menuColours = m_header->palette();
    menuColours.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    m_header->setPalette(menuColours);
    m_relationList = makeControl<QListWidget>(*this, QStringLiteral("List1"), {7680, 840, 1695, 3765});
    m_relationList->installEventFilter(this);
    // A click on a relation type tries to connect the selected objects; createRelation does
    // nothing unless exactly two are selected.
    QObject::connect(m_relationList, &QListWidget::itemClicked, this, [this] {
        if (!Enabled().toBool())
            return;
        createRelation();
    });

    // The in-place editor of relation labels: nothing shows it, but losing the focus renames the
    // label pressed last.
    m_labelEditor =
        makeControl<QLineEdit>(*m_canvas, QStringLiteral("Text1"), {1080, 3720, 3012, 372});
    m_labelEditor->hide();
    m_labelEditor->installEventFilter(this);
    // A spare text box that nothing uses, kept out of the objects' way at the canvas's bottom
    // left; hidden, it takes no click or drop.
    makeControl<QLineEdit>(*m_canvas, QStringLiteral("Text5_temp"), {0, 4200, 1500, 285})->hide();

    // Both entries act on m_currentRelation, which eventFilter sets to the label pressed or
    // released before it pops the menu up.
    m_menu = new QMenu(QStringLiteral("Relation"), this);
    m_menu->setObjectName(QStringLiteral("Relation"));
    QAction* reverseEntry = m_menu->addAction(QStringLiteral("Reverse Connection"));
    reverseEntry->setObjectName(QStringLiteral("reverse"));
    QObject::connect(reverseEntry, &QAction::triggered, this, [this] { reverse(m_currentRelation); });
    QAction* deleteEntry = m_menu->addAction(QStringLiteral("Delete"));
    deleteEntry->setObjectName(QStringLiteral("Delete"));
    QObject::connect(deleteEntry, &QAction::triggered, this, [this] { remove(m_currentRelation); });
}

TheDControl::~TheDControl() = default;

void TheDControl::ApplyEnabled(bool pbEnabled)
{
    // The locked copy stays as readable as the candidate's: nothing is greyed, but the canvas and
    // the relation list take no mouse input and every handler checks the flag.
    for (QWidget* part : {static_cast<QWidget*>(m_canvas), static_cast<QWidget*>(m_relationList)}) {
        part->setAttribute(Qt::WA_TransparentForMouseEvents, !pbEnabled);
        part->setFocusPolicy(pbEnabled ? Qt::StrongFocus : Qt::NoFocus);
    }
    // Buttons made after this call get their focus policy from createItem's own check of the flag.
    for (const Object& object : m_objects)
        object.button->setFocusPolicy(pbEnabled ? Qt::StrongFocus : Qt::NoFocus);
}

void TheDControl::Init(const QStringList& pvValues)
{
    m_header->setText(ShownText::cut(pvValues.value(1)));
    // Each entry shows the cut text but keeps the full text under Qt::UserRole; createRelation
    // reads that, so a relation carries the uncut text.
    for (const QString& text : TextList::split(pvValues.value(2), kObjectSeparator)) {
        auto* entry = new QListWidgetItem(ShownText::cut(text), m_relationList);
        entry->setData(Qt::UserRole, text);
    }
    // Painting waits until every button is made, so the canvas redraws once rather than once per
    // button.
    m_canvas->setUpdatesEnabled(false);
    for (const QString& caption : TextList::split(pvValues.value(0), kObjectSeparator))
        createItem(caption);
    m_canvas->setUpdatesEnabled(true);
    SetChanged(false);
}

void TheDControl::ShowAnswer(const QStringList& pvValues, const QString& psAnswer)
{
    // Enabling first means createItem leaves the new buttons focusable.
    SetEnabled(true);
    Init(pvValues);
    // A record that cannot be read ends the restoring; the relations before it stay.
    for (const QString& record : TextList::split(psAnswer, kRecordSeparator))
        if (!createRelation_fromXML(record.split(kObjectSeparator)))
            break;
    // makeRelation does not refresh the connectors itself, so the restored relations' lines reach
    // the canvas here, in one go.
    showConnectors();
}

void TheDControl::place(QWidget& widget, double left, double top, double width, double height)
{
    widget.setGeometry(Twips::toPixels(*m_canvas, {left, top, width, height}));
}

void TheDControl::createItem(const QString& itmCaption)
{
    // Objects are numbered from 1 in creation order; the number names the button (Command11,
    // Command12, ...), goes into m_objectsByCaption and is what the click handler selects.
    const int number = int(m_objects.size()) + 1;
    auto* button = new QPushButton(LiteralCaption::of(ShownText::cut(itmCaption)), m_canvas);
    button->setObjectName(QStringLiteral("Command1%1").arg(number));
    button->setProperty("caption", itmCaption);
    Object object;
    object.button = button;
    object.caption = itmCaption;
    object.left = m_nextLeft;
    object.top = m_nextTop;
    object.width =
        Twips::fromPixels(*this, fontMetrics().horizontalAdvance(ShownText::cut(itmCaption))) + 200;
    object.height = kObjectHeight;
    m_objects.push_back(object);
    // Captions may repeat: each caption keeps every number it names, in creation order, for
    // createRelation_fromXML.
    m_objectsByCaption[itmCaption].append(number);
    // Must follow push_back, as setSelected indexes m_objects by number - 1; it also gives the
    // button its unselected colour.
    setSelected(number, false);
    place(*button, object.left, object.top, object.width, object.height);
    button->installEventFilter(this);
    QObject::connect(button, &QPushButton::clicked, this, [this, number] {
        if (Enabled().toBool())
            select(number);
    });
    if (!Enabled().toBool())
        button->setFocusPolicy(Qt::NoFocus);
    button->show();

    // The next object goes kGap right of this one, and the row wraps when an object as wide as
    // this one would reach kCanvasWidth. With objects 1500 wide: lefts 0, 1600, 3200, 4800; then
    // 1500 + 6400 + 100 = 8000 >= 7215, so the fifth starts at left 0, top 0 + 375 + 100 + 195 +
    // 100 = 770.
    m_nextLeft = roundEven(object.width + m_nextLeft + kGap);
    if (object.width + m_nextLeft + kGap >= kCanvasWidth) {
        m_nextLeft = 0;
        m_nextTop = roundEven(object.height + m_nextTop + kGap + kLabelHeight + kGap);
    }
}

void TheDControl::setSelected(int number, bool selected)
{
    Object& object = m_objects[number - 1];
    object.selected = selected;
    QPalette colours = object.button->palette();
    // White marks a selected object, grey an unselected one; the flag is what checkTotalSelected
    // counts.
    colours.setColor(QPalette::Button, selected ? QColor(Qt::white) : QColor(0xd4, 0xd0, 0xc8));
    object.button->setPalette(colours);
}

int TheDControl::checkTotalSelected() const
{
    return int(std::count_if(m_objects.begin(), m_objects.end(),
                             [](const Object& o) { return o.selected; }));
}

void TheDControl::select(int number)
{
    // Keeps the last two objects clicked selected. Clicking A then B: the second click clears all,
    // selects B as m_selObject1 and re-selects A as m_selObject2; a click on C then leaves C and
    // B. Clicking the object clicked last clears nothing and keeps m_selObject2, so the pair
    // stays; the very first click selects one object only.
    if (m_lastClicked != number) {
        for (int n = 1; n <= int(m_objects.size()); ++n)
            if (m_objects[n - 1].selected)
                setSelected(n, false);
    }
    setSelected(number, true);
    m_selObject1 = number;
    if (m_lastClicked && *m_lastClicked != number) {
        setSelected(*m_lastClicked, true);
        m_selObject2 = m_lastClicked;
    }
    m_lastClicked = number;
}

void TheDControl::createRelation()
{
    // After select, m_selObject2 holds the earlier click, so the swap makes the first-clicked
    // object object 1 and the arrows point from it to the second. The swap stays: a second call
    // with no click between connects them the other way.
    std::swap(m_selObject1, m_selObject2);
    if (checkTotalSelected() != 2 || !m_selObject1 || !m_selObject2)
        return;
    const Object& a = m_objects[*m_selObject1 - 1];
    const Object& b = m_objects[*m_selObject2 - 1];
    // The label's top left is halfway between the objects' top-left corners: A at (0, 0) and B at
    // (1600, 770) give dx = 800 and dy = 385, so left = 1600 - 800 = 800 and top = 770 - 385 =
    // 385.
    const double dx = roundEven((b.left - a.left) / 2);
    const double dy = roundEven((b.top - a.top) / 2);
    const QListWidgetItem* entry = m_relationList->currentItem();
    // With no type chosen the text is empty and the label shows only its arrows.
    const QString text = entry ? entry->data(Qt::UserRole).toString() : QString();
    const double left = dx < 0 ? a.left + dx : b.left - dx;
    const double top = dy < 0 ? a.top + dy : b.top - dy;
    // The clearance is measured with forward arrows; backward ones have the same characters.
    makeRelation(*m_selObject1, *m_selObject2, text, left,
                 clearOfObjects(left, top, labelWidth(arrowed(ShownText::cut(text), false))));
    showConnectors();
    SetChanged(true);
}

double TheDControl::clearOfObjects(double left, double top, double width) const
{
    // Halfway between two objects of one row is on that row: the label goes down into the room
    // that the rows leave for labels, below every object it would cover. Each step only moves it
    // further down, past one more object at most.
    for (std::size_t step = 0; step <= m_objects.size(); ++step) {
        // For A at (0, 0) and B at (1600, 0), both 1500 by 375, a label at (800, 0) covers both,
        // so top becomes 0 + 375 + 100 = 475; there it ends at 670, clear of the next row at 770,
        // and 475 is returned.
        const QRectF label(left, top, width, kLabelHeight);
        std::optional<double> below;
        for (const Object& object : m_objects) {
            if (label.intersects(QRectF(object.left, object.top, object.width, object.height)))
                below = std::max(below.value_or(top), object.top + object.height + kGap);
        }
        if (!below)
            break;
        top = *below;
    }
    return top;
}

double TheDControl::labelWidth(const QString& caption) const
{
    return Twips::fromPixels(*this, fontMetrics().horizontalAdvance(caption) + 2);
}

void TheDControl::makeRelation(int a, int b, const QString& text, double left, double top)
{
    // Keys only grow, so a removed relation's key is never reused and 0 never names a relation.
    const int k = ++m_relationCount;
    const Object& objectA = m_objects[a - 1];
    const Object& objectB = m_objects[b - 1];
    // When object 1 lies right of object 2 the arrows point left.
    const bool backwards = objectA.left > objectB.left;
    Relation relation;
    relation.text = text;
    relation.left = left;
    relation.top = top;
    relation.height = kLabelHeight;
    relation.label = new QLabel(arrowed(ShownText::cut(text), backwards), m_canvas);
    relation.label->setObjectName(QStringLiteral("Text5%1").arg(k));
    relation.label->setTextFormat(Qt::PlainText);
    relation.label->setAutoFillBackground(true);
    QPalette colours = relation.label->palette();
    colours.setColor(QPalette::Window, Qt::white);
    relation.label->setPalette(colours);
    relation.width = labelWidth(relation.label->text());
    place(*relation.label, left, top, relation.width, relation.height);
    relation.label->installEventFilter(this);
    // Under every object, above the labels made before it.
    if (!m_objects.empty())
        relation.label->stackUnder(m_objects.front().button);
    relation.label->show();

    // Connectors start at the middle of the label's left or right edge and end at an object's
    // centre; line1 leaves the edge facing object 1, line3 the other.
    const QPointF leftEdge(left, top + relation.height / 2);
    const QPointF rightEdge(left + relation.width, top + relation.height / 2);
    relation.line1 = QLineF(backwards ? rightEdge : leftEdge, objectA.centre());
    relation.line3 = QLineF(backwards ? leftEdge : rightEdge, objectB.centre());
    relation.object1 = a;
    relation.object2 = b;
    m_relations.emplace(k, relation);
}

bool TheDControl::createRelation_fromXML(const QStringList& fields)
{
    // A short record ends the restoring; fields 1, 2, 5 and 6, the sources and targets, are not
    // read.
    if (fields.size() < 10)
        return false;
    const QString& obj1 = fields[0];
    const QString& rel = fields[3];
    const QString& obj2 = fields[4];
    const auto object1position = readPosition(fields[7]);
    const auto object2position = readPosition(fields[8]);
    const auto relationposition = readPosition(fields[9]);
    if (!object1position || !object2position || !relationposition)
        return false;
    int a = 0;
    int b = 0;
    // Every button of that caption moves, in creation order; the last one is taken.
    QList<int> named = m_objectsByCaption.value(obj1);
    if (obj2 != obj1)
        named += m_objectsByCaption.value(obj2);
    std::sort(named.begin(), named.end());
    // When both captions are one text, each such button matches both entries: it moves to object
    // 1's place, then object 2's, and a equals b.
    for (const int n : named) {
        Object& object = m_objects[n - 1];
        for (const auto& [name, at, found] :
             {std::tuple{&obj1, *object1position, &a}, std::tuple{&obj2, *object2position, &b}}) {
            if (object.caption != *name)
                continue;
            object.left = at.x();
            object.top = at.y();
            place(*object.button, object.left, object.top, object.width, object.height);
            object.button->show();
            *found = n;
        }
    }
    // A relation naming an object that the question does not have is left out.
    if (a && b)
        makeRelation(a, b, rel, relationposition->x(), relationposition->y());
    // True even when an object was missing, so later records are still read.
    return true;
}

void TheDControl::reverse(int k)
{
    const auto it = m_relations.find(k);
    if (it == m_relations.end())
        return;
    Relation& relation = it->second;
    // The old line1 returns as line3 with whole-twip ends; after the swap line1 again runs to
    // object 1 and line3 to object 2.
    const QLineF formerLine1(std::round(relation.line1.x1()), std::round(relation.line1.y1()),
                             std::round(relation.line1.x2()), std::round(relation.line1.y2()));
    relation.line1 = relation.line3;
    relation.line3 = formerLine1;
    std::swap(relation.object1, relation.object2);
    QString caption = relation.label->text();
    // The relation text stays; only the shown caption turns, every ">>" to "<<" or, when there is
    // none, every "<<" to ">>".
    if (caption.contains(QStringLiteral(">>")))
        caption.replace(QStringLiteral(">>"), QStringLiteral("<<"));
    else
        caption.replace(QStringLiteral("<<"), QStringLiteral(">>"));
    relation.label->setText(caption);
    showConnectors();
    SetChanged(true);
}

void TheDControl::remove(int k)
{
    const auto it = m_relations.find(k);
    if (it == m_relations.end())
        return;
    // The label disappears at once and is freed once control returns to the event loop.
    it->second.label->deleteLater();
    it->second.label->hide();
    m_relations.erase(it);
    showConnectors();
    SetChanged(true);
}

void TheDControl::dropAt(const QPointF& twips)
{
    // eventFilter sets m_drag just for this call; it tells whether a label or an object is
    // dropped.
    if (m_drag->relation) {
        Relation& relation = m_relations.at(m_drag->relation);
        // The label is centred on the drop point and the connectors' label ends move by the same
        // shift, measured from the rounded old corner: a label 1000 wide at (800, 475) dropped at
        // (3000, 2000) goes to (2500, 1902.5), a shift of (1700, 1427.5).
        const QPointF before(std::round(relation.left), std::round(relation.top));
        relation.left = twips.x() - relation.width / 2;
        relation.top = twips.y() - relation.height / 2;
        place(*relation.label, relation.left, relation.top, relation.width, relation.height);
        const QPointF shift = QPointF(relation.left, relation.top) - before;
        relation.line1.setP1(relation.line1.p1() + shift);
        relation.line3.setP1(relation.line3.p1() + shift);
    } else {
        // An object is centred on the drop point, and every connector ending at it, from either
        // side, follows its new centre.
        Object& object = m_objects[m_drag->object - 1];
        object.left = twips.x() - object.width / 2;
        object.top = twips.y() - object.height / 2;
        place(*object.button, object.left, object.top, object.width, object.height);
        for (auto& [k, relation] : m_relations) {
            if (relation.object1 == m_drag->object)
                relation.line1.setP2(object.centre());
            if (relation.object2 == m_drag->object)
                relation.line3.setP2(object.centre());
        }
    }
    showConnectors();
    // The answer holds the places of the objects and labels.
    SetChanged(true);
}

void TheDControl::showConnectors()
{
    QList<QLineF> lines;
    // Two lines per relation, in key order, replace all the canvas's lines.
    lines.reserve(qsizetype(m_relations.size()) * 2);
    for (const auto& [k, relation] : m_relations)
        lines << relation.line1 << relation.line3;
    m_canvas->setConnectors(std::move(lines));
}

int TheDControl::getLeftPosn_fromXML(const QString&) const
{
    return 0;
}

void TheDControl::deleteRelations(const QString& relatn)
{
    // Keys are gathered first, because remove erases from m_relations, which a loop over the map
    // would not survive.
    std::vector<int> named;
    for (const auto& [k, relation] : m_relations)
        if (relation.text == relatn)
            named.push_back(k);
    for (const int k : named)
        remove(k);
}

void TheDControl::editRelationDesc(const QString&) {}

void TheDControl::createRelList(const QString& strVal)
{
    if (strVal.isEmpty())
        return;
    // Like Init's entries: the cut text is shown, the full text is kept for createRelation.
    auto* entry = new QListWidgetItem(ShownText::cut(strVal), m_relationList);
    entry->setData(Qt::UserRole, strVal);
}

void TheDControl::Text1_LostFocus()
{
    // m_currentRelation is 0 until a label is pressed, and 0 is never a key, so then nothing is
    // renamed.
    const auto it = m_relations.find(m_currentRelation);
    if (it != m_relations.end()) {
        Relation& relation = it->second;
        const QString caption = ShownText::cut(m_labelEditor->text());
        relation.label->setText(caption);
        relation.width = Twips::fromPixels(*this, fontMetrics().horizontalAdvance(caption)) + 200;
        place(*relation.label, relation.left, relation.top, relation.width, relation.height);
    }
    m_labelEditor->hide();
}

void TheDControl::ShowChanged()
{
    Service<MessageBox>::get().Show(Changed(), 0, kMessageTitle);
}

QString TheDControl::CompileAnswer()
{
    // Relations are written in key order, which is creation order; with none the answer is
    // "<answer></answer>". A relation from "Sun" at (0, 0) to "Earth" at (1600, 0) labelled
    // "orbits" at (800, 475) writes object1position="0x0", relationposition="800x475" and
    // object2position="1600x0", with source and target fixed at 1 and 0 for object 1, 0 and 1 for
    // object 2.
    QString answer = QStringLiteral("<answer>");
    for (const auto& [k, relation] : m_relations) {
        const Object& a = m_objects[relation.object1 - 1];
        const Object& b = m_objects[relation.object2 - 1];
        const auto attribute = [&answer](const char* name, const QString& value) {
            answer.append(u' ').append(QLatin1String(name)).append(QStringLiteral("=\""));
            answer.append(value).append(u'"');
        };
        answer.append(QStringLiteral("<objectrelation"));
        attribute("object1", XmlEscape(a.caption));
        attribute("object1position", position(a.left, a.top));
        attribute("source1", QStringLiteral("1"));
        attribute("target1", QStringLiteral("0"));
        attribute("relation", XmlEscape(relation.text));
        attribute("relationposition", position(relation.left, relation.top));
        attribute("object2", XmlEscape(b.caption));
        attribute("object2position", position(b.left, b.top));
        attribute("source2", QStringLiteral("0"));
        attribute("target2", QStringLiteral("1"));
        answer.append(QStringLiteral(" ></objectrelation>"));
    }
    return answer + QStringLiteral("</answer>");
}

int TheDControl::objectOf(const QObject* watched) const
{
    for (int n = 1; n <= int(m_objects.size()); ++n)
        if (m_objects[n - 1].button == watched)
            return n;
    return 0;
}

int TheDControl::relationOf(const QObject* watched) const
{
    for (const auto& [k, relation] : m_relations)
        if (relation.label == watched)
            return k;
    return 0;
}

bool TheDControl::eventFilter(QObject* watched, QEvent* event)
{
    // The editor's focus loss renames a label even while the control is disabled.
    if (watched == m_labelEditor) {
        if (event->type() == QEvent::FocusOut)
            Text1_LostFocus();
        return QuestionControl::eventFilter(watched, event);
    }
    // A disabled control takes no clicks, drags, menus or keys.
    if (!Enabled().toBool())
        return QuestionControl::eventFilter(watched, event);
    if (watched == m_relationList) {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // Escape drops the choice of a type; the objects are selected by clicks as before.
            if (key.key() == Qt::Key_Escape) {
                m_relationList->setCurrentRow(-1);
                m_relationList->clearSelection();
                return true;
            }
            // From the keyboard, Enter or Space on a relation type chooses it as a click does.
            if (isActivationKey(key) && m_relationList->currentItem()) {
                createRelation();
                return true;
            }
        }
        return QuestionControl::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return QuestionControl::eventFilter(watched, event);
    // The filter is on buttons, labels, the list and the editor, so the mouse events left here
    // come from a button or a label.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A release goes to the widget pressed, so its position is mapped through the screen to canvas
    // pixels rather than taken in that widget's coordinates.
    const QPoint onCanvas = m_canvas->mapFromGlobal(mouse->globalPosition().toPoint());
    if (type == QEvent::MouseButtonPress) {
        // Any button press starts an object drag; a label press makes it the current relation, and
        // only the left button drags it.
        if (const int n = objectOf(watched))
            m_drag = Drag{n, 0, false};
        else if (const int k = relationOf(watched)) {
            m_currentRelation = k;
            if (mouse->button() == Qt::LeftButton)
                m_drag = Drag{0, k, false};
        }
    } else if (type == QEvent::MouseMove) {
        if (m_drag)
            m_drag->moved = true;
    } else {
        // Every release ends the drag; it is put back only for the dropAt call.
        const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
        if (const int k = relationOf(watched)) {
            m_currentRelation = k;
            if (mouse->button() == Qt::RightButton)
                m_menu->popup(mouse->globalPosition().toPoint());
        }
        // Only the canvas itself takes a drop, not an object or label on it.
        const bool onEmptyCanvas =
            m_canvas->rect().contains(onCanvas) && !m_canvas->childAt(onCanvas);
        // A press and release without a move is no drop; no event is consumed here, so a button's
        // own click still selects it.
        if (drag && drag->moved && onEmptyCanvas) {
            m_drag = drag;
            // Canvas pixels times twips per pixel give the drop point in twips.
            dropAt(Twips::fromPixels(*this, 1) * QPointF(onCanvas));
            m_drag.reset();
        }
    }
    return QuestionControl::eventFilter(watched, event);
}
