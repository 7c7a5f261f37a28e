/*
 * Keeps the scene tree's ownership, visibility and geometry. Visibility is cached in each node and
 * pushed downwards when a switch or parent changes, which in turn refreshes the components.
 * Geometry is not cached: each query walks up to the root, so changed fields count at once.
 * Destroying a node only hides and expires its subtree; the stage frees it later, so pointers held
 * by a running loop stay valid until then.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace engine {

Node::Node(Stage& stage, Node* parent, std::string nodeName)
    : name(std::move(nodeName)),
      stage_(stage),
      parent_(parent),
      isShown_(!parent || parent->isShown_) {}

// In reverse order of creation, as members go: what was made later may refer to what came before.
Node::~Node() {
  while (!components_.empty()) components_.pop_back();
  while (!children_.empty()) children_.pop_back();
}

Node& Node::AddChild(std::string childName) {
  Node& child = *children_.emplace_back(new Node(stage_, this, std::move(childName)));
  // A node added below a destroyed one is expired from birth.
  if (!IsAlive()) child.Expire();
  return child;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Set only after construction, so `OnEnable` never runs on a half-built component.
  attached.isAttached_ = true;
  attached.RefreshLive();
  return attached;
}

// Needs a parent, so it must not be called on the root.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*entry);
  siblings.erase(entry);
  return self;
}

void Node::Destroy() {
  if (!IsAlive()) return;
  // Expiring first makes a `Destroy` call from an `OnDisable` hook return at once. The rest of the
  // subtree expires only after those hooks have run.
  Expire();
  SetActive(false);
  ExpireSubtree();
  stage_.DeleteAtFrameEnd(*this);
}

void Node::DestroyChildren() {
  // The count is fixed beforehand, so children appended by a hook are spared.
  for (std::size_t i = 0, count = children_.size(); i < count; ++i) children_[i]->Destroy();
}

void Node::ExpireSubtree() {
  Expire();
  for (const auto& component : components_) {
    component->Expire();
    component->Close();
  }
  for (const auto& child : children_) child->ExpireSubtree();
}

void Node::SetActive(bool active) {
  isActive_ = active && IsAlive();
  RefreshShown();
}

void Node::RefreshShown() {
  const bool isShown = isActive_ && (!parent_ || parent_->isShown_);
  if (std::exchange(isShown_, isShown) == isShown) return;
  // The hooks may add components, and add, move or reorder children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
  // Copied because a hook may reallocate or reorder `children_`.
  std::vector<Node*> children(children_.size());
  std::ranges::transform(children_, children.begin(), &std::unique_ptr<Node>::get);
  for (Node* child : children) child->RefreshShown();
}

void Node::SetParent(Node& parent) {
  if (!IsAlive()) return;
  // `Detach` looks in the old parent, so `parent_` may change only afterwards.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  if (!parent.IsAlive()) Destroy();
  RefreshShown();
}

void Node::SetParentInPlace(Node& parent) {
  const Affine placed = ToCanvas();
  SetParent(parent);
  position = PositionFor(placed.origin);
  const Affine moved = ToCanvas();
  // An axis of zero length cannot be scaled back, and would divide by zero.
  if (moved.xAxis.Length() == 0 || moved.yAxis.Length() == 0) return;
  // If an axis measured 2 before the move and 4 after, its scale is halved.
  scale = scale * Vec2{placed.xAxis.Length() / moved.xAxis.Length(),
                       placed.yAxis.Length() / moved.yAxis.Length()};
}

void Node::BringToFront() { parent_->children_.push_back(Detach()); }

void Node::SendToBack() {
  std::unique_ptr<Node> self = Detach();
  parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

Node& Node::At(Vec2 point) {
  position = point;
  return *this;
}

Node& Node::Size(Vec2 extent) {
  size = extent;
  return *this;
}

Node& Node::Scale(float factor) {
  scale = {factor, factor};
  return *this;
}

Node& Node::Rotate(float degrees) {
  rotation = degrees;
  return *this;
}

Node& Node::Pivot(Vec2 share) {
  pivot = share;
  return *this;
}

Node& Node::Anchor(Vec2 share) {
  anchorMin = anchorMax = share;
  return *this;
}

Node& Node::Fill(Insets margins) {
  anchorMin = anchor::kBottomLeft;
  anchorMax = anchor::kTopRight;
  // With margins of 10 left and 20 right, the width is -30 and a centred pivot gives x = -5. In a
  // parent 400 wide the node is 370 wide, from 10 to 380. The position depends on the pivot, so
  // set that first.
  size = {-margins.left - margins.right, -margins.bottom - margins.top};
  position = Vec2{margins.left, margins.bottom} + size * pivot;
  return *this;
}

Node& Node::Dock(Vec2 edge, float height) {
  anchorMin = {0, edge.y};
  anchorMax = {1, edge.y};
  // Using the edge as the pivot too keeps the band inside the parent: at the top it hangs down, at
  // the bottom it stands up.
  return Pivot(edge).At(0, 0).Size(0, height);
}

Affine Node::ToCanvas() const {
  const Affine toParent = ToParent(ParentRect());
  return parent_ ? parent_->ToCanvas() * toParent : toParent;
}

Vec2 Node::PositionFor(Vec2 canvasPoint) const {
  // The anchor is subtracted because `ToParent` adds it to `position`.
  return parent_ ? parent_->FromCanvas(canvasPoint) - AnchorWithin(ParentRect()) : canvasPoint;
}

}  // namespace engine
