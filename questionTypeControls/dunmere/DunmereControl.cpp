/*
 * Runs the create-a-tree question: a tree of NodeItems, a one-column list of item texts, and
 * buttons and a mouse drag that hang list texts under tree nodes. Every node passes through
 * addNode, which checks its picture and key and records it in m_added, m_byKey and m_byLowerKey;
 * forgetNode drops those records before a node is deleted. fill reads node data as a batch,
 * holding new nodes back until the end, and CompileAnswer writes the nodes with the answer picture
 * in the order they were added.
 */
#include "DunmereControl.h"

#include "Controls.h"
#include "ShownText.h"
#include "TextList.h"
#include "AnswerXml.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

namespace {

// Compared without letter case: "<<" and dropping give "Green", while node data may give any case.
const QString kAnswerPicture = QStringLiteral("green");
// Joins a parent's key to a child's caption: caption "Cat" under key "Animals" gets key
// "Animals~Cat".
const QString kKeySeparator = QStringLiteral("~");
constexpr int kTwipsPerCharacter = 6;

// A node of the tree or an item of the list with what the control keeps of it: the whole text,
// which may be longer than what it shows, and for a node its key and picture name. Members are
// read back without the search and the variant of an item data role.
class NodeItem : public QTreeWidgetItem {
public:
    static constexpr int kType = UserType + 2;

    explicit NodeItem(const QString& text) : QTreeWidgetItem(kType), wholeText(text)
    {
        setText(0, ShownText::cut(text));
    }

    const QString wholeText;
    QString key;
    QString picture;
};

// Null for a null item or one that is not a NodeItem, so the readers below give empty text for it,
// e.g. keyOf of a root's parent.
const NodeItem* asNode(const QTreeWidgetItem* item)
{
    return item && item->type() == NodeItem::kType ? static_cast<const NodeItem*>(item) : nullptr;
}

// The node pictures, 22 x 20 pixels, by their names in any letter case; a null icon for another
// name.
QIcon nodePicture(const QString& name)
{
    // Built on the first call only: three rounded squares in blue, green and red, each with a
    // darker outline.
    static const std::vector<std::pair<QString, QIcon>> pictures = [] {
        std::vector<std::pair<QString, QIcon>> made;
        const std::pair<const char*, QColor> colours[] = {
            {"blue", QColor(40, 90, 200)}, {"green", QColor(30, 150, 60)}, {"red", QColor(200, 40, 40)}};
        for (const auto& [key, colour] : colours) {
            QPixmap picture(22, 20);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(colour.darker(140));
            painter.setBrush(colour);
            painter.drawRoundedRect(QRectF(3.5, 2.5, 15, 15), 3, 3);
            made.emplace_back(QString::fromLatin1(key), QIcon(picture));
        }
        return made;
    }();
    for (const auto& [key, picture] : pictures)
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return picture;
    return QIcon();
}

QString pictureOf(const QTreeWidgetItem* item)
{
    const NodeItem* node = asNode(item);
    return node ? node->picture : QString();
}

// Answer nodes are told by picture alone; an item with no NodeItem behind it has an empty picture
// and is never one.
bool isAnswerNode(const QTreeWidgetItem* item)
{
    return pictureOf(item).compare(kAnswerPicture, Qt::CaseInsensitive) == 0;
}

QString textOf(const QTreeWidgetItem* item)
{
    const NodeItem* node = asNode(item);
    return node ? node->wholeText : QString();
}

QString keyOf(const QTreeWidgetItem* item)
{
    const NodeItem* node = asNode(item);
    return node ? node->key : QString();
}

QTreeWidgetItem* selectedIn(const QTreeWidget& view)
{
    const QList<QTreeWidgetItem*> selected = view.selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void makeBold(QWidget& widget)
{
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

} // namespace

DunmereControl::DunmereControl(QWidget* parent) : QuestionControl(parent)
{
    resize(Twips::toPixels(*this, 8160), Twips::toPixels(*this, 4770));
    m_treeHeader = makeControl<QLabel>(*this, QStringLiteral("Label2"), {240, 240, 3975, 375});
    m_treeHeader->setTextFormat(Qt::PlainText);
    makeBold(*m_treeHeader);
    m_collapse = makeControl<QPushButton>(*this, QStringLiteral("cmdCollapse"),
                                          {240, 600, 1095, 255}, QStringLiteral("Collapse"));
    m_expand = makeControl<QPushButton>(*this, QStringLiteral("cmdExpand"), {1560, 600, 975, 255},
                                        QStringLiteral("Expand"));
    m_removeNode = makeControl<QPushButton>(*this, QStringLiteral("cmdRemoveNode"),
                                            {2760, 600, 1455, 255}, QStringLiteral("Remove Node"));
    m_tree = makeControl<QTreeWidget>(*this, QStringLiteral("TreeView1"), {240, 840, 3975, 3855});
    SetFocusChild(*m_tree);
    m_tree->setHeaderHidden(true);
    m_tree->setIconSize(QSize(22, 20));
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setUniformRowHeights(true);
    makeBold(*m_tree);
    m_addArrow = makeControl<QPushButton>(*this, QStringLiteral("cmdAddToTreeArrow"),
                                          {4440, 1800, 495, 375}, QStringLiteral("<<"));
    m_removeArrow = makeControl<QPushButton>(*this, QStringLiteral("cmdRemoveFromTreeArrow"),
                                             {4440, 2400, 495, 375}, QStringLiteral(">>"));
    m_list = makeControl<QTreeWidget>(*this, QStringLiteral("lstSelections"), {5040, 600, 2895, 4095});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);

    for (QPushButton* button : {m_collapse, m_expand, m_removeNode, m_addArrow, m_removeArrow}) {
        // Enter as well as Space presses a focused button.
        button->setAutoDefault(true);
    }
    QWidget* tabOrder[] = {m_collapse, m_expand, m_removeNode, m_tree, m_addArrow, m_removeArrow, m_list};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(m_collapse, &QPushButton::clicked, m_tree, &QTreeWidget::collapseAll);
    connect(m_expand, &QPushButton::clicked, m_tree, &QTreeWidget::expandAll);
    connect(m_addArrow, &QPushButton::clicked, this, &DunmereControl::AddToTree);
    connect(m_removeArrow, &QPushButton::clicked, this, &DunmereControl::RemoveSelectedNode);
    connect(m_removeNode, &QPushButton::clicked, this, &DunmereControl::RemoveSelectedNode);
    // A selection made with the keyboard sets the buttons as a click does.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &DunmereControl::setButtonsFromList);
    // A click on the row already selected changes no selection, so clicks are connected as well.
    connect(m_list, &QTreeWidget::itemClicked, this, &DunmereControl::setButtonsFromList);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &DunmereControl::setButtonsFromTree);
    connect(m_tree, &QTreeWidget::itemClicked, this, &DunmereControl::setButtonsFromTree);
    // Presses, moves and releases on the list reach eventFilter first, which runs the drag onto
    // the tree.
    m_list->viewport()->installEventFilter(this);

    // The tree is locked until the host enables it.
    SetEnabled(false);
}

void DunmereControl::Init(const QStringList& pvValues)
{
    fill(pvValues.value(0), pvValues.value(1), pvValues.value(2), pvValues.value(3));
}

void DunmereControl::ShowAnswer(const QStringList& pvValues, const QString& psAnswer)
{
    SetEnabled(false);
    // Fixed nodes come first, without list items, so the answer's nodes in the next pass find
    // their parents by key; the list header is fixed in this pass.
    fill(pvValues.value(0), QString(), pvValues.value(2), pvValues.value(3));
    // Entries whose key is already taken, such as a fixed node repeated in the answer, are refused
    // by addNode.
    fill(pvValues.value(0), pvValues.value(1), pvValues.value(2), psAnswer);
}

void DunmereControl::fill(const QString& psListHeader, const QString& psList,
                          const QString& psTreeHeader, const QString& psTreeNodeData)
{
    const QStringList items = TextList::split(psList, QStringLiteral(","));
    if (!m_headerShown) {
        // The column starts at the list's own width, 2895 / 6 = 482 characters, widening only for
        // a longer item (counted up to ShownText::kMaxCharacters); set once, so later fills keep
        // the first width.
        qsizetype characters = 2895 / kTwipsPerCharacter;
        for (const QString& item : items)
            characters = std::max(characters, std::min(item.size(), ShownText::kMaxCharacters));
        m_list->setHeaderLabels({psListHeader});
        m_list->setColumnWidth(0, Twips::toPixels(*this, double(characters) * kTwipsPerCharacter));
        m_headerShown = true;
    }
    // While set, addNode holds new roots and children of on-screen nodes back instead of adding
    // each one to the view.
    m_filling = true;
    for (const QString& entry : TextList::split(psTreeNodeData, QStringLiteral(";"))) {
        // An entry without its three fields cannot name a node; the others still can.
        const QStringList fields = entry.split(u',');
        if (fields.size() >= 3)
            createTree_fromXML(fields[0], fields[1], fields[2]);
    }
    m_filling = false;
    // Roots go in first, bringing with them the children addNode hung on them directly;
    // std::exchange leaves both lists empty for the next fill.
    m_tree->addTopLevelItems(std::exchange(m_pendingRoots, {}));
    for (auto& [parent, children] : std::exchange(m_pendingChildren, {}))
        parent->addChildren(children);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(items.size());
    for (const QString& item : items)
        rows.append(new NodeItem(item));
    m_list->addTopLevelItems(rows);
    m_treeHeader->setText(ShownText::cut(psTreeHeader));
    SetChanged(false);
    DisableTreeButtons();
    m_tree->expandAll();
}

void DunmereControl::createTree_fromXML(const QString& nodeCaption, const QString& parentnode,
                                        const QString& nodecolor)
{
    if (parentnode.isEmpty()) {
        addNode(nullptr, nodeCaption, nodeCaption, nodecolor);
        return;
    }
    // Parent lookup ignores letter case; among keys that differ only in case, the node added last
    // is the parent.
    const QList<QTreeWidgetItem*> matches = m_byLowerKey.value(parentnode.toLower());
    if (matches.isEmpty())
        return;
    QTreeWidgetItem* parent = matches.last();
    // Keys build on the parent's stored key, not on parentnode as written: parent "animals" found
    // as "Animals" gives child key "Animals~Cat".
    addNode(parent, nodeCaption, keyOf(parent) + kKeySeparator + nodeCaption, nodecolor);
}

QTreeWidgetItem* DunmereControl::addNode(QTreeWidgetItem* parent, const QString& caption,
                                         const QString& key, const QString& picture)
{
    const QIcon icon = nodePicture(picture);
    // The key check here is case-sensitive, so "Animals~cat" can sit beside "Animals~Cat" and both
    // land in one m_byLowerKey list.
    if (icon.isNull() || m_byKey.contains(key))
        return nullptr;
    auto* item = new NodeItem(caption);
    item->setIcon(0, icon);
    item->key = key;
    item->picture = picture;
    if (!parent) {
        if (m_filling)
            m_pendingRoots.append(item);
        else
            m_tree->addTopLevelItem(item);
    } else if (m_filling && parent->treeWidget()) {
        // A node of the tree on screen takes its new children together.
        if (m_pendingChildren.isEmpty() || m_pendingChildren.last().first != parent)
            m_pendingChildren.append(std::pair{parent, QList<QTreeWidgetItem*>()});
        // A group is a run of consecutive children under one parent; a child of another parent
        // opened a new group above, even if its parent had an earlier one.
        m_pendingChildren.last().second.append(item);
    } else {
        // Outside fill, or for a parent not yet in a view (a root held back in this pass), the
        // child goes on at once.
        parent->addChild(item);
    }
    // Recorded even while held back, so later entries of the same node data can use it as a
    // parent.
    m_added.push_back(item);
    m_byKey.insert(key, item);
    m_byLowerKey[key.toLower()].append(item);
    return item;
}

QString DunmereControl::CompileAnswer()
{
    // E.g. one node "Cat" added under "Animals" gives <answer><answernode caption="Cat"
    // image="Green"  parent="Animals" ></answernode></answer>.
    QString answer = QStringLiteral("<answer>");
    for (const QTreeWidgetItem* item : m_added) {
        if (!isAnswerNode(item))
            continue;
        // A node without a parent (only node data can make one) is written with an empty parent,
        // which the engine judges like any other answer.
        answer.append(QStringLiteral("<answernode caption=\""))
            .append(XmlEscape(textOf(item)))
            .append(QStringLiteral("\"  image=\""))
            .append(XmlEscape(pictureOf(item)))
            .append(QStringLiteral("\"  parent=\""))
            .append(XmlEscape(keyOf(item->parent())))
            .append(QStringLiteral("\" ></answernode>"));
    }
    return answer + QStringLiteral("</answer>");
}

bool DunmereControl::HoldsAnswer() const
{
    // True once any node with the answer picture exists, whether the candidate or ShowAnswer's
    // node data put it there.
    return std::any_of(m_added.begin(), m_added.end(), isAnswerNode);
}

QString DunmereControl::ParseTree(QTreeWidgetItem* objNode) const
{
    if (!objNode)
        return QString();
    // The walk keeps its own stack: node data can nest nodes deeper than calls may.
    std::vector<const QTreeWidgetItem*> pending;
    QTreeWidgetItem* parent = objNode->parent();
    const QTreeWidget* tree = objNode->treeWidget();
    // Under a parent or at the top of a tree, the walk runs from objNode's index to the last
    // sibling; a node on no tree and without a parent is walked alone.
    const int count = parent ? parent->childCount() : tree ? tree->topLevelItemCount() : 1;
    const int first = parent ? parent->indexOfChild(objNode)
                      : tree ? tree->indexOfTopLevelItem(objNode)
                             : 0;
    // Pushed last to first so the stack pops them in order: siblings A, B, C with objNode B push C
    // then B, and B's subtree comes out before C.
    for (int i = count - 1; i >= first; --i)
        pending.push_back(parent ? parent->child(i) : tree ? tree->topLevelItem(i) : objNode);
    QString xml;
    while (!pending.empty()) {
        const QTreeWidgetItem* node = pending.back();
        pending.pop_back();
        xml.append(QStringLiteral("<node caption=\""))
            .append(XmlEscape(textOf(node)))
            .append(QStringLiteral("\" image=\""))
            .append(XmlEscape(pictureOf(node)))
            .append(QStringLiteral("\" parent=\""))
            .append(XmlEscape(keyOf(node->parent())))
            .append(QStringLiteral("\" index=\""))
            .append(XmlEscape(keyOf(node)))
            .append(QStringLiteral("\"></node>"));
        for (int i = node->childCount() - 1; i >= 0; --i)
            pending.push_back(node->child(i));
    }
    return xml;
}

void DunmereControl::AddToTree()
{
    QTreeWidgetItem* node = selectedIn(*m_tree);
    if (node) {
        const QTreeWidgetItem* row = selectedIn(*m_list);
        const QString text = textOf(row);
        // The new node always has the answer picture; its key makes the same text under the same
        // node a duplicate that addNode refuses, and a refused add changes nothing.
        if (addNode(node, text, keyOf(node) + kKeySeparator + text, QStringLiteral("Green"))) {
            node->setExpanded(true);
            SetChanged(true);
        }
    }
}

void DunmereControl::RemoveSelectedNode()
{
    QTreeWidgetItem* node = selectedIn(*m_tree);
    // Only answer nodes can be removed; with a fixed node selected everything, the buttons
    // included, stays as it is.
    if (node && !isAnswerNode(node))
        return;
    if (node) {
        // delete takes the node's children with it, so the records of the whole subtree are
        // dropped first.
        forgetNode(node);
        // The tree selects the node next to it, and "<<" follows that selection as it always
        // does.
        delete node;
        SetChanged(true);
    }
    // The remove buttons follow the node selected now: another answer node can go at once.
    const QTreeWidgetItem* next = selectedIn(*m_tree);
    const bool removable = next && isAnswerNode(next);
    m_removeNode->setEnabled(removable);
    m_removeArrow->setEnabled(removable);
}

void DunmereControl::forgetNode(QTreeWidgetItem* item)
{
    // Children first, then the node itself, so no record keeps a pointer into the deleted subtree.
    for (int i = 0; i < item->childCount(); ++i)
        forgetNode(item->child(i));
    if (item == m_dropTarget)
        m_dropTarget = nullptr;
    const QString key = keyOf(item);
    m_byKey.remove(key);
    // An emptied list is removed so the hash keeps only keys that still have nodes.
    QList<QTreeWidgetItem*>& sameKey = m_byLowerKey[key.toLower()];
    sameKey.removeOne(item);
    if (sameKey.isEmpty())
        m_byLowerKey.remove(key.toLower());
    m_added.erase(std::find(m_added.begin(), m_added.end(), item));
}

void DunmereControl::ApplyEnabled(bool pbEnabled)
{
    // Expand and Collapse stay usable; enabling sets no button until the candidate clicks.
    if (!pbEnabled)
        DisableTreeButtons();
}

void DunmereControl::DisableTreeButtons()
{
    m_removeNode->setEnabled(false);
    m_addArrow->setEnabled(false);
    m_removeArrow->setEnabled(false);
}

void DunmereControl::setButtons(bool add, bool remove)
{
    m_addArrow->setEnabled(add);
    m_removeArrow->setEnabled(remove);
    m_removeNode->setEnabled(remove);
}

void DunmereControl::setButtonsFromList()
{
    if (!Enabled().toBool())
        return;
    // The buttons follow the tree's node: a fixed node selected turns on only "<<", an answer node
    // only the two remove buttons.
    const QTreeWidgetItem* node = selectedIn(*m_tree);
    if (!node)
        setButtons(false, false);
    else if (isAnswerNode(node))
        setButtons(false, true);
    else
        setButtons(true, false);
}

void DunmereControl::setButtonsFromTree()
{
    if (!Enabled().toBool())
        return;
    const QTreeWidgetItem* node = selectedIn(*m_tree);
    // Add goes on only with a fixed node and a list row both selected; in the other cases the
    // remove buttons go on, and RemoveSelectedNode itself passes over a node that is not an
    // answer.
    if (!node || isAnswerNode(node) || !selectedIn(*m_list))
        setButtons(false, true);
    else
        setButtons(true, false);
}

QTreeWidgetItem* DunmereControl::nodeUnder(const QPoint& globalPoint) const
{
    // Only points inside the tree's visible area count, so a drop beside the tree hits no node.
    const QPoint point = m_tree->viewport()->mapFromGlobal(globalPoint);
    return m_tree->viewport()->rect().contains(point) ? m_tree->itemAt(point) : nullptr;
}

void DunmereControl::markDropTarget(QTreeWidgetItem* item)
{
    if (item == m_dropTarget)
        return;
    if (m_dropTarget)
        m_dropTarget->setData(0, Qt::BackgroundRole, QVariant());
    m_dropTarget = item;
    if (m_dropTarget) {
        QColor marker = palette().color(QPalette::Highlight);
        marker.setAlpha(70);
        m_dropTarget->setData(0, Qt::BackgroundRole, marker);
    }
}

bool DunmereControl::eventFilter(QObject* watched, QEvent* event)
{
    // A text dragged from the list onto a node hangs under that node, as "<<" does.
    if (watched != m_list->viewport())
        return QuestionControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Any press on the list arms a drag while the control is enabled; a release that finds no
        // tree node under the pointer only ends it.
        m_dragging = Enabled().toBool();
        break;
    case QEvent::MouseMove:
        if (m_dragging) {
            // While dragging, moves are kept from the list and the node under the pointer is
            // tinted.
            markDropTarget(nodeUnder(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            m_dragging = false;
            QTreeWidgetItem* node =
                nodeUnder(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            markDropTarget(nullptr);
            if (node) {
                // Making the node current selects it, and AddToTree works on the selection; the
                // buttons are then set as a tree click would set them.
                m_tree->setCurrentItem(node);
                AddToTree();
                setButtonsFromTree();
            }
        }
        break;
    default:
        break;
    }
    return QuestionControl::eventFilter(watched, event);
}
