#pragma once
// Tree view: nodes with unique keys (a duplicate key is run-time error
// 35602, which the caller can catch), Expand and Collapse events (also when
// code expands), NodeClick (a click on a node, and a key that moves the
// selection to another node: that node), and label editing that
// BeforeLabelEdit and AfterLabelEdit may cancel. Node pictures come by key
// from an image list the tree is given; HitTest finds the node at a point.
#include "platform/forms/control.h"

#include <QHash>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class ImageList;
class TreeView;

namespace relation {
constexpr int First = 0, Last = 1, Next = 2, Previous = 3, Child = 4;
}  // namespace relation

class Node {
public:
  QString Key() const { return key_; }
  // A key another node has is run-time error 35602.
  void setKey(const QString& key);
  QString Text() const;
  void setText(const QString& text);
  QString Tag;
  bool Expanded() const;
  void setExpanded(bool expanded);
  bool Selected() const;
  void setSelected(bool selected);
  // The key of the node's picture in the tree's image list ("" for none).
  QString Image() const { return image_; }
  void setImage(const QString& key);
  bool Bold() const;
  void setBold(bool bold);
  Node* Parent() const;
  int Children() const;
  Node* Child() const;  // the first child
  Node* Next() const;   // the next sibling
  // 1-based place in the order of adding among the nodes there are now.
  int Index() const;
  void EnsureVisible();

private:
  friend class TreeView;
  Node(TreeView& tree, QTreeWidgetItem* item, QString key) : tree_(tree), item_(item), key_(std::move(key)) {}
  TreeView& tree_;
  QTreeWidgetItem* item_;
  QString key_;
  QString image_;
};

class TreeView : public Control {
public:
  explicit TreeView(Visual& container);
  ~TreeView() override;

  // Nodes.Add: relative is the key of the node the new one relates to (empty
  // for a root node).
  Node& Add(const QString& relative, int relationship, const QString& key, const QString& text);
  Node& Add(const QString& key, const QString& text) { return Add({}, relation::Last, key, text); }
  void Remove(const QString& key);
  void Clear();
  int Count() const { return static_cast<int>(nodes_.size()); }
  // By key (run-time error 35601 when there is none) or 1-based index.
  Node& node(const QString& key);
  Node& node(int index);
  Node* find(const QString& key);
  Node* SelectedItem() const;
  void setSelectedItem(Node* node);

  // Not owned; node pictures are looked up in it when it is set.
  ImageList* imageList() const { return imageList_; }
  void setImageList(ImageList* list);
  // The node at a point in the tree's own units (twips); nullptr for none.
  Node* HitTest(float x, float y) const;
  // The selection drawn only while the tree has the focus.
  bool HideSelection() const { return hideSelection_; }
  void setHideSelection(bool hide);
  // 0 text only; 7 tree lines, plus and minus signs, pictures and text.
  int Style() const { return style_; }
  void setStyle(int style);

  int LabelEdit() const { return labelEdit_; }  // 0 automatic, 1 manual
  void setLabelEdit(int mode) { labelEdit_ = mode; }
  void StartLabelEdit();
  // Ends the edit with this text, as the editor's Enter does.
  void commitLabelEdit(const QString& text);

  std::function<void(Node& node)> NodeClick;
  std::function<void(Node& node)> Expand;
  std::function<void(Node& node)> Collapse;
  std::function<void(int& Cancel)> BeforeLabelEdit;
  std::function<void(int& Cancel, QString& NewString)> AfterLabelEdit;

  Node* nodeOf(QTreeWidgetItem* item) const;
  QTreeWidget* treeWidget() const { return tree_; }

protected:
  bool clickFromMouse() const override { return true; }

private:
  friend class Node;
  void removeItem(QTreeWidgetItem* item);
  void showImage(Node& node);
  QTreeWidget* tree_;
  ImageList* imageList_ = nullptr;
  bool hideSelection_ = true;
  int style_ = 7;
  std::vector<std::unique_ptr<Node>> nodes_;
  // The nodes by key and by item, so that finding one does not walk them all.
  QHash<QString, Node*> byKey_;
  QHash<const QTreeWidgetItem*, Node*> byItem_;
  int labelEdit_ = 0;
  Node* editing_ = nullptr;
  QString textBeforeEdit_;
};

}  // namespace platform
