// The records of engine/math, which itself knows nothing of the registry. The methods named "__add" and so on are
// the operators that Lua sees.

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Reflect.h"

namespace helvon {
namespace {

// What Vector2, Vector3 and Color have in common. "__mul" is there twice because Lua passes the
// operands in the order they were written: v * 2 needs the first form and 2 * v the second.
// Methods that share a name are kept as separate entries and differ by their parameters.
template <class T>
void DescribeArithmetic(TypeBuilder<T>& type) {
    type.method("Lerp", &Lerp<T>, Lua)
        .method(
            "__add", [](T a, T b) { return a + b; }, Lua)
        .method(
            "__sub", [](T a, T b) { return a - b; }, Lua)
        .method(
            "__mul", [](T a, float factor) { return a * factor; }, Lua)
        .method(
            "__mul", [](float factor, T a) { return a * factor; }, Lua)
        .method(
            "__div", [](T a, float divisor) { return a / divisor; }, Lua)
        .method("__eq", [](T a, T b) { return a == b; }, Lua);
}

// Adds what Vector2 and Vector3 share on top of the arithmetic. The two-number constructor,
// "right" and "up" give only x and y, which lets one description serve both sizes. Dot is a set of
// overloads, so Overload picks the one that takes two T, while Distance and the others are
// templates.
template <class T>
void DescribeVector(TypeBuilder<T>& type) {
    DescribeArithmetic(type);
    // `type` depends on T, so `template` is needed for the compiler to read the `<` as the start
    // of a template argument list.
    type.template constructor<>()
        .template constructor<float, float>()
        .constant("zero", T{}, Lua)
        .constant("one", T::One(), Lua)
        .constant("right", T{1, 0}, Lua)
        .constant("up", T{0, 1}, Lua)
        .property("magnitude", &T::Magnitude, Lua)
        .property("sqrMagnitude", &T::SqrMagnitude, Lua)
        .property("normalized", &T::Normalized, Lua)
        .method("Dot", Overload<T, T>(&Dot), Lua)
        .method("Distance", &Distance<T>, Lua)
        .method("Angle", &Angle<T>, Lua)
        .method("MoveTowards", &MoveTowards<T>, Lua)
        .method("__unm", [](T a) { return -a; }, Lua);
}

}  // namespace

// The order of the fields matters here and in the records below: content may give a record as a
// list, filled by position, and JSON is written in the same order.
REFLECT(Vector2) {
    type.field("x", &Vector2::x, Content | Lua).field("y", &Vector2::y, Content | Lua);
    DescribeVector(type);
}

REFLECT(Vector3) {
    // "forward" and Cross stand here because DescribeVector is also used for two dimensions.
    type.field("x", &Vector3::x, Content | Lua)
        .field("y", &Vector3::y, Content | Lua)
        .field("z", &Vector3::z, Content | Lua)
        .constructor<float, float, float>()
        .constant("forward", Vector3::Forward(), Lua)
        .method("Cross", &Cross, Lua);
    DescribeVector(type);
}

// Scripts get just the fields and the constructor, without operators or vector methods.
REFLECT(Vector4) {
    type.field("x", &Vector4::x, Content | Lua)
        .field("y", &Vector4::y, Content | Lua)
        .field("z", &Vector4::z, Content | Lua)
        .field("w", &Vector4::w, Content | Lua)
        .constructor<float, float, float, float>();
}

// In both forms of "__mul" the quaternion is on the left, so a script writes rotation * vector and
// not the reverse. `defaults` belongs to LookRotation, the method added just before it, and has to
// stay directly behind it; it lets a script leave out the last argument.
REFLECT(Quaternion) {
    type.field("x", &Quaternion::x, Content | Lua)
        .field("y", &Quaternion::y, Content | Lua)
        .field("z", &Quaternion::z, Content | Lua)
        .field("w", &Quaternion::w, Content | Lua)
        .constructor<float, float, float, float>()
        .constant("identity", Quaternion{}, Lua)
        .property("eulerAngles", &Quaternion::EulerAngles, Lua)
        .method("Euler", &Quaternion::Euler, Lua)
        .method(
            "Euler", [](float x, float y, float z) { return Quaternion::Euler({x, y, z}); }, Lua)
        .method("AngleAxis", &Quaternion::AngleAxis, Lua)
        .method("LookRotation", &Quaternion::LookRotation, Lua)
        .defaults(Vector3::Up())
        .method("Slerp", &Quaternion::Slerp, Lua)
        .method(
            "__mul", [](Quaternion a, Quaternion b) { return a * b; }, Lua)
        .method(
            "__mul", [](Quaternion a, Vector3 vector) { return a * vector; }, Lua)
        .method("__eq", [](Quaternion a, Quaternion b) { return a == b; }, Lua);
}

// Parse is registered twice: as the type's parser, and as a method that scripts can call. A Color
// shares the arithmetic of the vectors but not their lengths and products.
REFLECT(Color) {
    type.field("r", &Color::r, Content | Lua)
        .field("g", &Color::g, Content | Lua)
        .field("b", &Color::b, Content | Lua)
        .field("a", &Color::a, Content | Lua)
        .parser(&Color::Parse)
        .constructor<float, float, float>()
        .constructor<float, float, float, float>()
        .constant("white", Color::White(), Lua)
        .constant("black", Color::Black(), Lua)
        .constant("clear", Color::Clear(), Lua)
        .method("Parse", &Color::Parse, Lua);
    DescribeArithmetic(type);
}

// "size" and "center" have a getter alone, so content cannot set them and JSON leaves them out.
REFLECT(Rect) {
    type.field("x", &Rect::x, Content | Lua)
        .field("y", &Rect::y, Content | Lua)
        .field("width", &Rect::width, Content | Lua)
        .field("height", &Rect::height, Content | Lua)
        .constructor<float, float, float, float>()
        .property("size", &Rect::Size, Lua)
        .property("center", &Rect::Center, Lua)
        .method("Contains", &Rect::Contains, Lua);
}

REFLECT(Keyframe) {
    type.field("time", &Keyframe::time, Content | Lua)
        .field("value", &Keyframe::value, Content | Lua)
        .field("inTangent", &Keyframe::inTangent, Content | Lua)
        .field("outTangent", &Keyframe::outTangent, Content | Lua);
}

// With a single field, a Curve given as a list holds one value, the whole of "keys". The keys
// therefore sit one level deeper than one might expect.
REFLECT(Curve) {
    type.field("keys", &Curve::keys, Content | Lua)
        .method("Linear", &Curve::Linear, Lua)
        .method("EaseInOut", &Curve::EaseInOut, Lua)
        .method("Evaluate", &Curve::Evaluate, Lua);
}

}  // namespace helvon
