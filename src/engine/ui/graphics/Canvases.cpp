/*
 * Holds the world's canvases, sorts them by hierarchy before drawing and fits them on two phases
 * and on a screen change. It also fills a table of drawing parts, indexed by object slot, which
 * components enter and leave.
 */
#include "engine/ui/graphics/Canvases.h"

#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/ui/graphics/Canvas.h"

namespace helvon {
namespace {

int DepthOf(const Transform* transform) {
    return transform ? 1 + DepthOf(transform->Parent().Get()) : 0;
}

// For two of one hierarchy.
bool ComesBefore(const Transform& a, const Transform& b) {
    // The deeper one climbs first, then both climb together until they share a parent and their
    // sibling indices decide.
    const int excess = DepthOf(&a) - DepthOf(&b);
    if (excess > 0) return ComesBefore(*a.Parent(), b);
    // An ancestor comes before what is below it. In the opposite case the climb ends with `b`
    // compared to itself, which gives false.
    if (excess < 0) return b.IsChildOf(a) || ComesBefore(a, *b.Parent());
    return a.Parent() == b.Parent() ? a.SiblingIndex() < b.SiblingIndex() : ComesBefore(*a.Parent(), *b.Parent());
}

}  // namespace

Canvases::Canvases()
    : willDraw_(Stage::Current().willDraw.Subscribe([this] { Arrange(); })),
      screenChanged_(Screen::Changed().Subscribe([this] { FitAll(); })) {}

void Canvases::Add(Canvas& canvas) {
    canvas.birth_ = Stage::Current().NextSequence();
    canvases_.push_back(&canvas);
    Enter(&CanvasParts::canvas, canvas);
    Stage::Current().Add(canvas);
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    Leave(&CanvasParts::canvas, canvas);
    Stage::Current().Remove(canvas);
}

const std::vector<Canvas*>& Canvases::Arrange() {
    FitAll();
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        const int64_t first = a->Root().birth_;
        const int64_t second = b->Root().birth_;
        return first != second ? first < second : ComesBefore(a->GetTransform(), b->GetTransform());
    });
    int64_t sequence = 0;
    for (Canvas* canvas : canvases_) canvas->sequence_ = sequence++;
    return canvases_;
}

void Canvases::OnPhase(Phase phase) {
    if (phase == Phase::Messages || phase == Phase::Layout) FitAll();
}

void Canvases::FitAll() {
    for (Canvas* canvas : canvases_) canvas->Fit();
}

CanvasParts& Canvases::EditPartsOf(const SceneNode& node) {
    // The reference holds only until a later call grows the table, so use it at once.
    const size_t slot = node.GetObject().Id().slot;
    if (slot >= parts_.size()) parts_.resize(slot + 1);
    return parts_[slot];
}

}  // namespace helvon
