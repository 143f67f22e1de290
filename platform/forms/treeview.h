#pragma once
// Tree view: nodes with unique keys (a duplicate key is run-time error
// 35602, which the caller can catch), Expand and Collapse events (also when
// code expands), NodeClick, and label editing that BeforeLabelEdit and
// AfterLabelEdit may cancel.
#include "platform/forms/control.h"

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class TreeView;

namespace relation {
constexpr int First = 0, Last = 1, Next = 2, Previous = 3, Child = 4;
}  // namespace relation

class Node {
public:
  QString Key() const { return key_; }
  QString Text() const;
  void setText(const QString& text);
  QString Tag;
  bool Expanded() const;
  void setExpanded(bool expanded);
  bool Selected() const;
  void setSelected(bool selected);
  bool Bold() const;
  void setBold(bool bold);
  Node* Parent() const;
  int Children() const;
  Node* Child() const;  // the first child
  Node* Next() const;   // the next sibling
  int Index() const { return index_; }
  void EnsureVisible();

private:
  friend class TreeView;
  Node(TreeView& tree, QTreeWidgetItem* item, QString key, int index)
      : tree_(tree), item_(item), key_(std::move(key)), index_(index) {}
  TreeView& tree_;
  QTreeWidgetItem* item_;
  QString key_;
  int index_;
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
  void removeItem(QTreeWidgetItem* item);
  QTreeWidget* tree_;
  std::vector<std::unique_ptr<Node>> nodes_;
  int labelEdit_ = 0;
  Node* editing_ = nullptr;
  QString textBeforeEdit_;
  int nextIndex_ = 1;
};

}  // namespace platform
