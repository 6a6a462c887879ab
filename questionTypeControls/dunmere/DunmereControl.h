#pragma once

#include "QuestionControl.h"

#include <QHash>
#include <QPointer>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The create-a-tree control (kind 6): a tree that comes partly built (the fixed nodes) and a list
// of item texts; the candidate hangs texts under nodes with "<<" or by dragging them onto a node,
// and takes them out again with ">>" or "Remove Node". The nodes the candidate adds carry the
// picture "Green" and are the answer.
//
// Values: the list's header, the item texts (a comma list), the tree's header, and the fixed nodes
// as node data: entries separated by ";", each "caption,parent key,picture". A node's key is its
// path of captions from the root, joined by "~". ShowAnswer's answer is node data as well.
class DunmereControl : public QuestionControl {
public:
    explicit DunmereControl(QWidget* parent = nullptr);

    void Init(const QStringList& pvValues) override;
    // Shows the fixed nodes and then the answer's nodes under them; the control is left disabled
    // until the host enables it.
    void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) override;
    QString CompileAnswer() override;
    // A node hung on the tree as an answer.
    bool HoldsAnswer() const override;

    // Adds one node under the node whose key is parentnode (letter case aside), or as a root when
    // parentnode is empty. A node whose parent is missing, whose key is taken or whose picture is
    // none of "Blue", "Green" and "Red" is not added.
    void createTree_fromXML(const QString& nodeCaption, const QString& parentnode,
                            const QString& nodecolor);

    // The XML of objNode, of every node below it and of the siblings after it with theirs, in
    // tree order: one "node" element each with the node's caption, picture name, parent key
    // (empty for a root) and its own key as index. No node, no text.
    QString ParseTree(QTreeWidgetItem* objNode) const;

protected:
    void ApplyEnabled(bool pbEnabled) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(const QString& psListHeader, const QString& psList, const QString& psTreeHeader,
              const QString& psTreeNodeData);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& caption, const QString& key,
                             const QString& picture);
    void forgetNode(QTreeWidgetItem* item);
    void AddToTree();
    void RemoveSelectedNode();
    void DisableTreeButtons();
    void setButtons(bool add, bool remove);
    void setButtonsFromList();
    void setButtonsFromTree();
    void markDropTarget(QTreeWidgetItem* item);
    QTreeWidgetItem* nodeUnder(const QPoint& globalPoint) const;

    QLabel* m_treeHeader = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_collapse = nullptr;
    QPushButton* m_expand = nullptr;
    QPushButton* m_removeNode = nullptr;
    QPushButton* m_addArrow = nullptr;
    QPushButton* m_removeArrow = nullptr;
    bool m_headerShown = false;

    // Every node in the order it was added, which is the order of the answer.
    std::vector<QTreeWidgetItem*> m_added;
    QHash<QString, QTreeWidgetItem*> m_byKey;
    // The nodes by their key in lower case, in the order added: a parent is found by the last.
    QHash<QString, QList<QTreeWidgetItem*>> m_byLowerKey;

    // While node data is read, new nodes wait here and join the tree in one go at the end.
    bool m_filling = false;
    QList<QTreeWidgetItem*> m_pendingRoots;
    QList<std::pair<QTreeWidgetItem*, QList<QTreeWidgetItem*>>> m_pendingChildren;

    bool m_dragging = false;
    QTreeWidgetItem* m_dropTarget = nullptr;
};
