/*
 * Runs the scene tree frame by frame. `Enlist` collects the components with frame hooks, `Frame`
 * walks that list twice with the routines resumed in between, and `EndFrame` drops the components
 * that need no more frames and deletes the nodes that were destroyed. Nodes only queue up for
 * deletion during a frame, so a hook may destroy them while the list is being walked.
 */
#include "engine/scene/stage.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/picture_catalog.h"
#include "engine/scene/input.h"

namespace engine {

Stage::Stage(const Assets& assets, Fonts& fonts, CanvasScaler scaler)
    : fonts_(fonts),
      scaler_(scaler),
      pictures_(std::make_unique<PictureCatalog>(assets)),
      painter_(std::make_unique<Painter>(*pictures_)),
      input_(std::make_unique<Input>(*this)),
      root_(new Node(*this, nullptr, "Canvas")) {
  Resize(scaler.referenceSize);
}

Stage::~Stage() { root_->ExpireSubtree(); }

void Stage::Resize(Vec2 pixels) {
  if (pixels == pixels_ || pixels.x < 1 || pixels.y < 1) return;
  pixels_ = pixels;
  // With the default scaler, a screen of 1200 by 1600 has the ratio 0.75, above 0.58, so the
  // factor is 1920 / 1600 = 1.2 and the canvas 1440 by 1920.
  const bool matchesHeight = pixels.x / pixels.y > scaler_.matchHeightAbove;
  const Vec2 reference = scaler_.referenceSize;
  root_->size = pixels * (matchesHeight ? reference.y / pixels.y : reference.x / pixels.x);
  resized.Emit();
}

Affine Stage::CanvasToPixels() const {
  // One scale serves both axes, since `Resize` multiplies both by the same factor.
  const float scale = pixels_.x / root_->size.x;
  return Affine::Of(pixels_ / 2, 0, {scale, -scale});
}

void Stage::Frame(float realSeconds) {
  scheduler_.BeginFrame(realSeconds);
  input_->Dispatch();

  // By index: a hook may make further components live, which then have their turn in this frame.
  for (std::size_t i = 0; i < updated_.size(); ++i) {
    Component& component = *updated_[i];
    if (component.isLive_ && !std::exchange(component.isStarted_, true)) component.OnStart();
    // Asked again, since `OnStart` may have switched the component off.
    if (component.isLive_ && component.hasUpdate_) {
      component.Update(scheduler_.FrameSeconds(component.GetTimeBase()));
    }
  }
  scheduler_.ResumeDue();
  for (std::size_t i = 0; i < updated_.size(); ++i) {
    Component& component = *updated_[i];
    if (component.isLive_ && component.hasLateUpdate_) component.LateUpdate();
  }
  EndFrame();
}

void Stage::Draw(Renderer& renderer) {
  painter_->PaintTree(renderer, *root_, CanvasToPixels(), pixels_);
}

void Stage::ReleaseUndrawnPictures() { painter_->ReleaseUndrawnPagesAfterNextPaint(); }

void Stage::Enlist(Component& component) {
  if (component.NeedsFrames() && !std::exchange(component.isListed_, true)) {
    updated_.push_back(&component);
  }
}

void Stage::EndFrame() {
  while (true) {
    // The sweep reads each listed component, so it comes before the deletion.
    std::erase_if(updated_, [](Component* component) {
      component->isListed_ = component->NeedsFrames();
      return !component->isListed_;
    });
    if (destroyed_.empty()) return;

    // All are detached before any is deleted, since one may lie below another. A destructor may
    // destroy further nodes, hence the loop.
    std::vector<std::unique_ptr<Node>> detached;
    for (Node* node : std::exchange(destroyed_, {})) detached.push_back(node->Detach());
  }
}

}  // namespace engine
