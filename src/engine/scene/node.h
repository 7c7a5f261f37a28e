#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Points of a rectangle, as shares of its size: for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// A rectangle in the scene tree, which owns its children and components. Children draw over their
/// parent, later ones over earlier ones.
///
/// By default a node's centre stands at `position` from its parent's centre.
class Node final : public Referable {
 public:
  ~Node();

  Node& AddChild(std::string name = {});

  /// Adds the component `T(node, args...)`.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(*this, std::forward<Args>(args)...)));
  }

  /// Adds a child that carries the component `T(child, args...)`.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    return AddChild().Add<T>(std::forward<Args>(args)...);
  }

  /// The first component of that type, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The same on this node, else on the nearest one above it.
  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindAbove<T>();
  }

  /// Hides the subtree, ends its routines and listeners and empties every `Ref` into it, at once.
  /// The memory goes at the frame's end. A second call does nothing.
  void Destroy();
  void DestroyChildren();

  void SetActive(bool active);
  /// Its own switch.
  bool IsActive() const { return isActive_; }
  /// Active, as is every node above it.
  bool IsShown() const { return isShown_; }

  /// Makes it the last child of `parent`, with `position` and `scale` as they are.
  void SetParent(Node& parent);
  /// The same, but it stays where it is on the screen, at the same size.
  void SetParentInPlace(Node& parent);
  /// Makes it the last of its siblings, which draws over them.
  void BringToFront();
  void SendToBack();

  Stage& GetStage() const { return stage_; }
  Node* Parent() const { return parent_; }
  /// A destroyed child stays listed, inactive, until the frame's end.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // For building: `parent.AddChild().Anchor(anchor::kTop).At(0, -80).Size(400, 120)`.
  Node& At(float x, float y) { return At({x, y}); }
  Node& At(Vec2 point);
  Node& Size(float width, float height) { return Size({width, height}); }
  Node& Size(Vec2 extent);
  Node& Scale(float factor);
  Node& Rotate(float degrees);
  Node& Pivot(Vec2 share);
  /// `position` counts from this point of the parent's rectangle.
  Node& Anchor(Vec2 share);
  /// Follows the parent's rectangle, less the margins.
  Node& Fill(Insets margins = {});
  /// A band as wide as the parent along its `anchor::kTop` or `anchor::kBottom` edge.
  Node& Dock(Vec2 edge, float height);

  /// Its rectangle in its own space, whose origin is the pivot.
  Rect LocalRect() const { return RectWithin(ParentRect()); }
  /// From its own space to the canvas, whose origin is the middle of the screen.
  Affine ToCanvas() const;
  Rect CanvasRect() const { return ToCanvas().Bounds(LocalRect()); }
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  /// A point of the canvas in its own space.
  Vec2 FromCanvas(Vec2 canvasPoint) const { return ToCanvas().Inverse().Apply(canvasPoint); }
  /// The `position` that would put it on that point of the canvas.
  Vec2 PositionFor(Vec2 canvasPoint) const;
  /// The `position` that would put it on top of `other`.
  Vec2 PositionOf(const Node& other) const { return PositionFor(other.CanvasPosition()); }

  // The same geometry for a walk down the tree, which already knows the parent's rectangle.
  Rect RectWithin(const Rect& parentRect) const {
    const Vec2 extent = size + parentRect.Size() * (anchorMax - anchorMin);
    return {-extent * pivot, extent - extent * pivot};
  }
  Affine ToParent(const Rect& parentRect) const {
    return Affine::Of(AnchorWithin(parentRect) + position, rotation, scale);
  }

  /// A button goes by its node's name in play-tests; other nodes rarely need one.
  std::string name;
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  /// Where the anchors are apart, this is added to the span between them.
  Vec2 size;
  Vec2 pivot = anchor::kCenter;
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  /// Multiplies that of everything below it.
  float opacity = 1;
  /// Below a node that `sortsByOrder`, a higher order draws in front. Without one, the parent's.
  std::optional<int> order;
  /// Draws its subtree by `order`, ties in tree order, and counts as one thing from outside.
  bool sortsByOrder = false;
  /// Nothing below it is drawn or pressed outside its rectangle.
  bool clips = false;
  /// A press on its rectangle goes no further down, and never reaches the world.
  bool blocksPresses = false;
  /// While false, the subtree still blocks presses but nothing in it reacts to them.
  bool isInteractive = true;

 private:
  friend class Stage;

  Node(Stage& stage, Node* parent, std::string nodeName);

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshShown();
  void ExpireSubtree();
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  Vec2 AnchorWithin(const Rect& parentRect) const {
    return parentRect.PointAt(anchorMin + (anchorMax - anchorMin) * pivot);
  }

  Stage& stage_;
  Node* parent_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool isActive_ = true;
  bool isShown_;
};

}  // namespace engine
