/*
 * Presents a QTreeWidget as nodes that are found by key, by widget item or by 1-based position.
 * Text, font and expansion live in the widget's items; a Node points to its item and adds the key,
 * the tag and the picture key. Adding and removing keep three collections in step: nodes_ owns the
 * nodes, while byKey_ and byItem_ point to them. Widget signals are turned into nodes through
 * byItem_ before a handler runs, so an item that is not registered there raises no event.
 */
#include "platform/forms/treeview.h"

#include "platform/forms/eventrouting.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/twips.h"
#include "platform/runtime/runtimeerror.h"

#include <QPalette>
#include <QPixmap>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

namespace platform {

namespace {
constexpr int KeyNotUnique = 35602, ElementNotFound = 35601;

// The tree widget, which knows whether a key is moving its current item
// (an arrow, Home, End, a page key, a letter's search).
class KeyedTree : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;
  bool keying = false;

protected:
  // The base class moves the current item inside this call, so currentItemChanged arrives while
  // the flag is still set.
  void keyPressEvent(QKeyEvent* event) override {
    keying = true;
    QTreeWidget::keyPressEvent(event);
    keying = false;
  }
};
}  // namespace

// The node's own key returns early, as the check would otherwise find this very node and throw.
// The check comes before the old entry is removed, so a refused key leaves the node and the hash
// as they were. Empty keys are not hashed, so several nodes may go without one.
void Node::setKey(const QString& key) {
  if (key == key_) return;
  if (!key.isEmpty() && tree_.find(key)) throw RuntimeError(KeyNotUnique, QStringLiteral("Key is not unique in collection"));
  if (!key_.isEmpty()) tree_.byKey_.remove(key_);
  key_ = key;
  if (!key_.isEmpty()) tree_.byKey_.insert(key_, this);
}
QString Node::Text() const { return item_->text(0); }
void Node::setText(const QString& text) { item_->setText(0, text); }
bool Node::Expanded() const { return item_->isExpanded(); }
void Node::setExpanded(bool expanded) { item_->setExpanded(expanded); }
bool Node::Selected() const { return item_->isSelected(); }
// Selecting goes through the tree and also makes the item current. Deselecting only clears the
// highlight, so SelectedItem() can still return this node.
void Node::setSelected(bool selected) {
  if (selected) tree_.setSelectedItem(this);
  else item_->setSelected(false);
}
// The key is kept even when no picture is found for it, so a later image list or style can still
// show it.
void Node::setImage(const QString& key) {
  image_ = key;
  tree_.showImage(*this);
}
bool Node::Bold() const { return item_->font(0).bold(); }
void Node::setBold(bool bold) {
  QFont font = item_->font(0);
  font.setBold(bold);
  item_->setFont(0, font);
}
Node* Node::Parent() const { return tree_.nodeOf(item_->parent()); }
int Node::Children() const { return item_->childCount(); }
Node* Node::Child() const { return item_->childCount() ? tree_.nodeOf(item_->child(0)) : nullptr; }
// A root item has no parent item, so its place among its siblings comes from the widget instead.
Node* Node::Next() const {
  QTreeWidgetItem* parent = item_->parent();
  if (parent) {
    const int at = parent->indexOfChild(item_);
    return at + 1 < parent->childCount() ? tree_.nodeOf(parent->child(at + 1)) : nullptr;
  }
  const int at = tree_.treeWidget()->indexOfTopLevelItem(item_);
  return at + 1 < tree_.treeWidget()->topLevelItemCount() ? tree_.nodeOf(tree_.treeWidget()->topLevelItem(at + 1))
                                                           : nullptr;
}
// Searches nodes_ from the start, because a removal shifts the places of later nodes and no place
// is stored. The cost grows with the tree, so avoid calling it for each node of a long list.
int Node::Index() const {
  for (std::size_t i = 0; i < tree_.nodes_.size(); ++i)
    if (tree_.nodes_[i].get() == this) return static_cast<int>(i) + 1;
  return 0;
}
void Node::EnsureVisible() { tree_.treeWidget()->scrollToItem(item_); }

TreeView::TreeView(Visual& container) : Control(container, new KeyedTree(container.clientWidget())) {
  tree_ = static_cast<QTreeWidget*>(widget());
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  // A fixed minimum spares the hidden header measuring the style and font
  // again at every layout pass while a long list is being filled.
  tree_->header()->setMinimumSectionSize(8);
  // The widget opens no editor by itself; StartLabelEdit() does it through editItem(), which these
  // triggers do not hold back.
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHideSelection(true);
  // An item view gets its mouse events on the viewport, not on the widget itself.
  EventRouting::attach(tree_->viewport(), this);
  QObject::connect(tree_, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* item) {
    if (Node* n = nodeOf(item); n && Expand) Expand(*n);
  });
  QObject::connect(tree_, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) {
    if (Node* n = nodeOf(item); n && Collapse) Collapse(*n);
  });
  QObject::connect(tree_, &QTreeWidget::itemClicked, [this](QTreeWidgetItem* item, int) {
    if (Node* n = nodeOf(item); n && NodeClick) NodeClick(*n);
  });
  // A node the keyboard selects is clicked as one the mouse selects.
  QObject::connect(tree_, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
    auto* tree = static_cast<KeyedTree*>(tree_);
    if (!tree->keying || now == before) return;
    // What the handler selects in its turn is its own doing.
    tree->keying = false;
    if (Node* n = nodeOf(now); n && NodeClick) NodeClick(*n);
  });
  // The editor writes its text into the item, which arrives here as itemChanged. Changes to other
  // items pass by, as editing_ names one node.
  QObject::connect(tree_, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int) {
    if (editing_ && editing_->item_ == item) commitLabelEdit(item->text(0));
  });
}

TreeView::~TreeView() {
  // Nodes refer to the widget's items; drop them first.
  byKey_.clear();
  byItem_.clear();
  nodes_.clear();
}

Node* TreeView::nodeOf(QTreeWidgetItem* item) const { return item ? byItem_.value(item) : nullptr; }

Node* TreeView::find(const QString& key) { return key.isEmpty() ? nullptr : byKey_.value(key); }

Node& TreeView::node(const QString& key) {
  Node* n = find(key);
  if (!n) throw RuntimeError(ElementNotFound, QStringLiteral("Element not found"));
  return *n;
}

Node& TreeView::node(int index) {
  if (index >= 1 && index <= Count()) return *nodes_[static_cast<std::size_t>(index - 1)];
  throw RuntimeError(ElementNotFound, QStringLiteral("Element not found"));
}

// Both checks come before the item is created, so a duplicate key or an unknown relative throws
// with the tree unchanged.
Node& TreeView::Add(const QString& relative, int relationship, const QString& key, const QString& text) {
  if (!key.isEmpty() && find(key)) throw RuntimeError(KeyNotUnique, QStringLiteral("Key is not unique in collection"));
  Node* rel = relative.isEmpty() ? nullptr : find(relative);
  if (!relative.isEmpty() && !rel) throw RuntimeError(ElementNotFound, QStringLiteral("Element not found"));
  auto* item = new QTreeWidgetItem(QStringList{text});
  // Set before the item joins the tree: a change after it is a signal to the
  // view for every node of a long list.
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  // Without a relative the node goes last among the roots, whatever the relationship says.
  if (!rel) {
    tree_->addTopLevelItem(item);
  } else if (relationship == relation::Child) {
    rel->item_->addChild(item);
  } else {
    QTreeWidgetItem* parent = rel->item_->parent();
    const auto insertAt = [&](int at) {
      if (parent) parent->insertChild(at, item);
      else tree_->insertTopLevelItem(at, item);
    };
    // Example: with the relative at place 2 of 5 siblings, Previous inserts at 2 and pushes the
    // relative to 3, Next inserts at 3, and Last, or an unknown value, at 5.
    const int at = parent ? parent->indexOfChild(rel->item_) : tree_->indexOfTopLevelItem(rel->item_);
    const int count = parent ? parent->childCount() : tree_->topLevelItemCount();
    switch (relationship) {
      case relation::First: insertAt(0); break;
      case relation::Previous: insertAt(at); break;
      case relation::Next: insertAt(at + 1); break;
      default: insertAt(count); break;
    }
  }
  // nodes_ follows the order of adding, not the order on screen. The constructor is private, so
  // std::make_unique could not call it.
  nodes_.push_back(std::unique_ptr<Node>(new Node(*this, item, key)));
  Node* added = nodes_.back().get();
  if (!key.isEmpty()) byKey_.insert(key, added);
  byItem_.insert(item, added);
  return *added;
}

// Children go first: deleting an item deletes its child items too, which would leave their nodes
// pointing at freed items.
void TreeView::removeItem(QTreeWidgetItem* item) {
  while (item->childCount()) removeItem(item->child(0));
  if (Node* n = nodeOf(item)) {
    if (!n->key_.isEmpty()) byKey_.remove(n->key_);
    byItem_.remove(item);
  }
  std::erase_if(nodes_, [item](const auto& n) { return n->item_ == item; });
  // A deleted item takes itself out of its parent or tree, which is what lets the loop in the
  // calling level end.
  delete item;
}

// An unknown or empty key throws in node(), so a node without a key cannot be removed this way.
// The node's whole subtree goes with it.
void TreeView::Remove(const QString& key) {
  Node& n = node(key);
  if (editing_ == &n) editing_ = nullptr;
  removeItem(n.item_);
}

// The nodes and both hashes are emptied before the widget, so a signal sent while it clears finds
// no node. Pointers and references to nodes end here.
void TreeView::Clear() {
  editing_ = nullptr;
  byKey_.clear();
  byItem_.clear();
  nodes_.clear();
  tree_->clear();
}

Node* TreeView::SelectedItem() const { return nodeOf(tree_->currentItem()); }

void TreeView::setSelectedItem(Node* node) {
  if (node) tree_->setCurrentItem(node->item_);
  else tree_->setCurrentItem(nullptr);
}

// The icon is set on every call, also the empty one, so an old picture goes away when the style,
// the list or the key no longer gives one.
void TreeView::showImage(Node& node) {
  QIcon icon;
  if (style_ != 0 && imageList_ && !node.image_.isEmpty() && imageList_->IndexOf(node.image_) > 0)
    icon = QIcon(QPixmap::fromImage(imageList_->Picture(node.image_)));
  node.item_->setIcon(0, icon);
}

void TreeView::setImageList(ImageList* list) {
  imageList_ = list;
  for (const auto& n : nodes_) showImage(*n);
}

Node* TreeView::HitTest(float x, float y) const {
  const QPoint at(pixelsFromTwipsX(x), pixelsFromTwipsY(y));
  return nodeOf(tree_->itemAt(at));
}

void TreeView::setHideSelection(bool hide) {
  hideSelection_ = hide;
  // Without the focus the selection takes the window colour, so it does not show.
  QPalette palette = tree_->palette();
  // A default palette carries the application's colours; with hiding off, the unfocused selection
  // is painted in its active highlight colours.
  const QPalette base;
  palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                   hide ? palette.brush(QPalette::Active, QPalette::Base) : base.brush(QPalette::Active, QPalette::Highlight));
  palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                   hide ? palette.brush(QPalette::Active, QPalette::Text)
                        : base.brush(QPalette::Active, QPalette::HighlightedText));
  tree_->setPalette(palette);
}

// Style 7 shows branch marks at the roots and pictures, styles 1 to 3 pictures without the marks,
// and 0 neither. Pictures are set again on every node because showImage() depends on the style.
void TreeView::setStyle(int style) {
  style_ = style;
  const bool lines = style >= 4;
  tree_->setRootIsDecorated(lines);
  tree_->setItemsExpandable(true);
  for (const auto& n : nodes_) showImage(*n);
}

void TreeView::StartLabelEdit() {
  Node* n = SelectedItem();
  if (!n) return;
  int cancel = 0;
  if (BeforeLabelEdit) BeforeLabelEdit(cancel);
  if (cancel) return;
  editing_ = n;
  // When the edit is committed the item may already hold the typed text, so the old one is kept
  // here for a cancelled edit.
  textBeforeEdit_ = n->Text();
  tree_->editItem(n->item_, 0);
}

// Reached from itemChanged or called directly; without an edit under way it does nothing. The
// handler may cancel or replace the text: if "A" was edited to "B", a cancel puts "A" back,
// otherwise "B" or the handler's own text stays.
void TreeView::commitLabelEdit(const QString& text) {
  Node* n = editing_;
  if (!n) return;
  editing_ = nullptr;  // the text set below must not commit again
  int cancel = 0;
  QString newText = text;
  if (AfterLabelEdit) AfterLabelEdit(cancel, newText);
  // Blocks the tree widget's signals but not its model's, so the view still repaints with the new
  // text.
  tree_->blockSignals(true);
  n->item_->setText(0, cancel ? textBeforeEdit_ : newText);
  tree_->blockSignals(false);
  if (QWidget* editor = tree_->itemWidget(n->item_, 0)) editor->close();
  tree_->closePersistentEditor(n->item_, 0);
}

}  // namespace platform
