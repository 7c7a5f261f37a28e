#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/flow/scheduler.h"
#include "engine/scene/node.h"

namespace engine {

class Assets;
class Fonts;
class Input;
class Painter;
class PictureCatalog;
class Renderer;

/// How the canvas is fitted to the screen.
struct CanvasScaler {
  Vec2 referenceSize{1080, 1920};
  /// On a screen wider than this (width over height) the canvas keeps the reference height and
  /// grows sideways; on any other it keeps the reference width.
  float matchHeightAbove = 0.58f;
};

/// The scene tree and the frame that runs it. One frame is, in this order: the posted input, the
/// components' `OnStart` and `Update`, the routines, `LateUpdate`, and the deletion of what was
/// destroyed.
class Stage {
 public:
  Stage(const Assets& assets, Fonts& fonts, CanvasScaler scaler = {});
  ~Stage();

  /// The size of the game's area of the window. Until told, the stage assumes the reference size.
  void Resize(Vec2 pixels);
  void Frame(float realSeconds);
  void Draw(Renderer& renderer);
  /// After the next drawing, frees the pictures' pages that it did not draw from: for a moment
  /// such as the end of a loading screen, when what has left the screen will not soon come back.
  /// A picture drawn later loads its page again, which takes as long as its first load did.
  void ReleaseUndrawnPictures();

  /// The canvas: as large as the screen, with its origin in the middle.
  Node& Root() const { return *root_; }
  Vec2 CanvasSize() const { return root_->size; }
  Vec2 ScreenPixels() const { return pixels_; }
  Affine CanvasToPixels() const;

  Scheduler& GetScheduler() { return scheduler_; }
  Input& GetInput() const { return *input_; }
  PictureCatalog& Pictures() const { return *pictures_; }
  Fonts& GetFonts() const { return fonts_; }
  /// For what only the eye sees, so that an added sparkle never changes how a seeded game goes.
  Random& EffectsRandom() { return effectsRandom_; }

  /// The canvas has a new size.
  Signal<> resized;

 private:
  friend class Component;
  friend class Node;
  friend class OwnedNode;

  void Enlist(Component& component);
  void DeleteAtFrameEnd(Node& node) { destroyed_.push_back(&node); }
  void EndFrame();

  Fonts& fonts_;
  CanvasScaler scaler_;
  Vec2 pixels_;
  Random effectsRandom_{0};
  Scheduler scheduler_;
  std::unique_ptr<PictureCatalog> pictures_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Input> input_;
  /// The live components that have frame hooks, in the order in which they became live.
  std::vector<Component*> updated_;
  std::vector<Node*> destroyed_;
  std::unique_ptr<Node> root_;
};

}  // namespace engine
