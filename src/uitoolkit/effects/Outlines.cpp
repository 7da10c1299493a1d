/*
 * Draws outlines by adding shifted copies of a graphic's vertices behind the original ones. The
 * directed outlines pass fixed directions to AddCopies, while CircleOutline works out its own from
 * rings and angles. Both take the number of original vertices before adding anything, so that
 * copies are made of the originals and not of earlier copies.
 */
#include "uitoolkit/effects/Outlines.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Text.h"

namespace helvon {
namespace {

constexpr const char* kFancyText = "Text Effects/Fancy Text";

// A letter's second texture coordinate is (1, 0) at its foot and (1, 1) at its head; that of a copy is (0, 0).
const Shader::Entry kFancyTextShader({.name = kFancyText, .fragment = R"(
    void main() {
        vec4 color = texture(_MainTex, v_uv) * v_color;
        vec3 shaded = color.rgb * mix(0.7, 1.0, v_uv1.y);
        vec3 glossy = mix(shaded, vec3(color.a), 0.45 * smoothstep(0.5, 0.6, v_uv1.y));
        o_color = vec4(mix(color.rgb, glossy, v_uv1.x), color.a);
    })"});

// About half the square root of 2, so a slanted direction is as long as one along an axis.
constexpr float kSlant = 0.707F;
// The four along the axes must stay last, because BetterOutline2 takes just the last four.
constexpr Vector2 kDirections[] = {
    {-kSlant, -kSlant}, {-kSlant, kSlant}, {kSlant, -kSlant}, {kSlant, kSlant}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

void DirectedOutline::AddCopies(Vertices& vertices, std::span<const Vector2> directions) const {
    const size_t count = vertices.size();
    for (const Vector2 direction : directions) AddCopyBehind(vertices, count, GetEffectDistance() * direction);

    const Ref<Text> text = GetComponent<Text>();
    if (!text || !text->GetMaterial() || text->GetMaterial()->GetShader()->name != kFancyText) return;
    // The copies stand ahead of the originals: with 6 vertices and eight directions, the first 48
    // of 54 are cleared and the letters keep their coordinates.
    for (Vertex& copy : std::span(vertices).first(vertices.size() - count)) copy.uv1 = {};
}

void BetterOutline::ModifyMesh(Vertices& vertices) {
    AddCopies(vertices, kDirections);
}

void BetterOutline2::ModifyMesh(Vertices& vertices) {
    AddCopies(vertices, std::span(kDirections).last(4));
}

void CircleOutline::ModifyVertices(Vertices& vertices) {
    constexpr double kMostCopies = 1000;
    // The sum of all rings: the default settings give (4 + 1 * 2 / 2) * 2 = 10, which is 4 + 6. It
    // is worked out in double, so that large settings reach the limit below instead of overflowing
    // an int.
    const double copies = (firstSample_ + (circleCount_ - 1.0) * sampleIncrement_ / 2) * circleCount_;
    if (copies > kMostCopies) throw Error("the outline of {} would have {} copies", Path(), copies);
    const size_t count = vertices.size();
    vertices.reserve(count * (static_cast<size_t>(copies) + 1));

    for (int ring = 1; ring <= circleCount_; ++ring) {
        const int samples = firstSample_ + (ring - 1) * sampleIncrement_;
        // Ring 1 of 2 lies at half the effect distance, the last ring at the whole.
        const Vector2 radius = GetEffectDistance() * (static_cast<float>(ring) / static_cast<float>(circleCount_));
        // Odd rings are turned by half a step, so that copies of neighbouring rings do not all
        // line up. By default the inner ring starts at 45 degrees and the outer at 0.
        const float turn = ring % 2 == 1 ? 0.5F : 0;
        for (int sample = 0; sample < samples; ++sample) {
            const float angle = 2 * kPi * (static_cast<float>(sample) + turn) / static_cast<float>(samples);
            AddCopyBehind(vertices, count, radius * Vector2{std::cos(angle), std::sin(angle)});
        }
    }
}

REFLECT(BetterOutline, Shadow) {
    type.exported();
}

REFLECT(BetterOutline2, Shadow) {
    type.exported();
}

REFLECT(ModifiedShadow, Shadow) {}

REFLECT(CircleOutline, ModifiedShadow) {
    type.property("circleCount", &CircleOutline::GetCircleCount, &CircleOutline::SetCircleCount, Content | Lua)
        .property("firstSample", &CircleOutline::GetFirstSample, &CircleOutline::SetFirstSample, Content | Lua)
        .property("sampleIncrement", &CircleOutline::GetSampleIncrement, &CircleOutline::SetSampleIncrement,
                  Content | Lua);
}

}  // namespace helvon
