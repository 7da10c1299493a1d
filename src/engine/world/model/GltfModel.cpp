/*
 * Turns the bytes of a glTF model, text or binary, into a tree of scene objects with meshes, skins
 * and animation clips. LoadGltfModel parses the bytes with tinygltf, and Builder then works in a
 * fixed order: nodes, meshes, clips. Skins and curves look up objects and paths by node index, so
 * the node walk must have filled both first. Accessor data passes through ReadFloats, and
 * positions, normals, turns and matrices are mirrored on their way in. An exception during the
 * build destroys the half-built root and is thrown again with the model's name.
 */
#include "engine/world/model/GltfModel.h"

#include <tiny_gltf.h>

#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/world/animation/Animation.h"

namespace helvon {
namespace {

constexpr const char* kModelShader = "Toon/Lit";
// The glTF primitive mode for a plain triangle list; MakeMesh passes over primitives of other
// modes.
constexpr int kTriangles = 4;

// The file's space is right-handed; mirroring z makes it the engine's. The picture stays as it was, so the file's
// counter-clockwise front faces must be turned round to be clockwise.
Vector3 Mirrored(Vector3 v) {
    return {v.x, v.y, -v.z};
}

// Mirroring z reverses turns about x and y and keeps those about z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vector4 MirroredTurn(Vector4 q) {
    return {-q.x, -q.y, q.z, q.w};
}

// The same as multiplying by the z mirror on both sides, so that points go in and come out in
// engine space.
Matrix4 MirroredMatrix(const Matrix4& m) {
    Matrix4 out = m;
    for (size_t column = 0; column < 4; ++column) {
        for (size_t row = 0; row < 4; ++row) {
            // An entry changes sign when exactly one of its row and column is z; where both are,
            // the two signs cancel. Storage is by column, so a translation of (1, 2, 3) in column
            // 3 becomes (1, 2, -3) through m[14].
            if ((column == 2) != (row == 2)) out.m[column * 4 + row] = -m.m[column * 4 + row];
        }
    }
    return out;
}

// An accessor's elements as floats, `width` to an element; integers that are normalised become fractions.
std::vector<float> ReadFloats(const tinygltf::Model& model, int index, size_t width) {
    // Callers pass -1 for an attribute that is absent, so a primitive without POSITION fails here.
    if (index < 0 || static_cast<size_t>(index) >= model.accessors.size())
        ThrowOutOfRange(index, model.accessors.size());
    const tinygltf::Accessor& accessor = model.accessors[index];
    // Everything starts at zero, and what the accessor does not supply stays so: a three-component
    // colour read with width 4 has 0 in its fourth place.
    std::vector<float> out(accessor.count * width);
    // Without a buffer view there are no bytes to read, and the result is count * width zeros.
    if (accessor.bufferView < 0) return out;
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const tinygltf::Buffer& buffer = model.buffers.at(view.buffer);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    if (componentSize <= 0 || components <= 0) throw Error("accessor {} has an unknown type", index);
    // A stride of 0 means tightly packed elements: three floats take 4 * 3 = 12 bytes. Interleaved
    // data gives its own, larger stride.
    const size_t stride = view.byteStride ? view.byteStride : componentSize * components;
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs its own size and not a whole stride: 3 elements of 12 bytes at stride
    // 16 from 0 end at 16 * 2 + 12 = 44. The test for a count above 0 keeps the unsigned count - 1
    // from wrapping.
    if (accessor.count > 0 && start + stride * (accessor.count - 1) + componentSize * components > buffer.data.size())
        throw Error("accessor {} reaches beyond its buffer", index);
    for (size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* element = buffer.data.data() + start + stride * i;
        // Components beyond the width asked for are ignored, and those the accessor lacks are not
        // read.
        for (size_t k = 0; k < width && k < static_cast<size_t>(components); ++k) {
            const unsigned char* at = element + k * componentSize;
            float value = 0;
            switch (accessor.componentType) {
                // The bytes are copied because their address need not be aligned for a float; the
                // wider integers below do the same.
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&value, at, 4); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: value = *at; break;
                case TINYGLTF_COMPONENT_TYPE_BYTE: value = static_cast<float>(static_cast<int8_t>(*at)); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t raw = 0;
                    std::memcpy(&raw, at, 2);
                    value = raw;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    int16_t raw = 0;
                    std::memcpy(&raw, at, 2);
                    value = raw;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t raw = 0;
                    std::memcpy(&raw, at, 4);
                    value = static_cast<float>(raw);
                    break;
                }
                default: throw Error("accessor {} has an unknown component type", index);
            }
            if (accessor.normalized) {
                const float top = componentSize == 1 ? 255.0F : 65535.0F;
                value /= top;
            }
            out[i * width + k] = value;
        }
    }
    return out;
}

// Builds one model and is meant for a single call of Build. It keeps a reference to the parsed
// model, which must outlive it. The root is made in the constructor, so the caller can still reach
// and destroy it when Build throws.
class Builder {
public:
    Builder(const tinygltf::Model& model, const std::string& name, Scene* scene) : model_(model) {
        root_ = scene ? SceneObject::Create(name, *scene) : SceneObject::Create(name);
    }

    Ref<SceneObject> Root() const { return root_; }

    Ref<SceneObject> Build() {
        // One empty slot for each node makes the file's node index the index here too. A slot
        // stays null when the chosen scene does not reach its node.
        for (size_t i = 0; i < model_.nodes.size(); ++i) objects_.push_back(nullptr);
        // A negative defaultScene means that the file names none, and the first scene is taken.
        const int sceneIndex = model_.defaultScene >= 0 ? model_.defaultScene : 0;
        std::vector<int> tops;
        if (static_cast<size_t>(sceneIndex) < model_.scenes.size()) {
            tops = model_.scenes[sceneIndex].nodes;
        } else {
            for (size_t i = 0; i < model_.nodes.size(); ++i) tops.push_back(static_cast<int>(i));
        }
        for (const int top : tops) MakeNode(top, root_->GetTransform(), "");
        // Meshes wait until the whole hierarchy exists, since a skin may use joints from any part
        // of it. Nodes that were not built are skipped.
        for (size_t i = 0; i < model_.nodes.size(); ++i) {
            if (objects_[i] && model_.nodes[i].mesh >= 0) MakeMesh(static_cast<int>(i));
        }
        MakeClips();
        return root_;
    }

private:
    // Creates the node's object under its parent, records object and path under the node's index,
    // then goes on to the children. Paths leave out the root's name: a node "leg" below a top node
    // "hip" has the path "hip/leg".
    void MakeNode(int index, Transform& parent, const std::string& parentPath) {
        if (index < 0 || static_cast<size_t>(index) >= model_.nodes.size()) ThrowOutOfRange(index, model_.nodes.size());
        // This rejects a node with two parents, and it also ends the recursion when the children
        // form a cycle.
        if (objects_[index]) throw Error("node {} appears twice in the hierarchy", index);
        const tinygltf::Node& node = model_.nodes[index];
        const std::string name = node.name.empty() ? "node" + std::to_string(index) : node.name;
        const Ref<SceneObject> object = SceneObject::Create(name, &parent);
        objects_[index] = object;
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        paths_[index] = path;
        Transform& transform = object->GetTransform();
        // The matrix is mirrored as a whole and then split: the lengths of columns 0 to 2 give the
        // scale, column 3 the position, and columns 2 and 1 the forward and up directions of the
        // rotation. A column 0 of (0, 2, 0) gives an x scale of 2.
        if (node.matrix.size() == 16) {
            Matrix4 matrix;
            for (size_t i = 0; i < 16; ++i) matrix.m[i] = static_cast<float>(node.matrix[i]);
            matrix = MirroredMatrix(matrix);
            const Vector3 scale{matrix.Column(0).Magnitude(), matrix.Column(1).Magnitude(),
                                matrix.Column(2).Magnitude()};
            transform.SetLocalPosition(matrix.Column(3));
            transform.SetLocalRotation(Quaternion::LookRotation(matrix.Column(2), matrix.Column(1)));
            transform.SetLocalScale(scale);
        }
        // These arrays are empty when the file leaves the property out, and the transform then
        // keeps what it has.
        if (node.translation.size() == 3) {
            transform.SetLocalPosition(
                Mirrored({static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                          static_cast<float>(node.translation[2])}));
        }
        if (node.rotation.size() == 4) {
            transform.SetLocalRotation(ToQuaternion(
                MirroredTurn({static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
                              static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3])})));
        }
        // Scale needs no mirroring: it lies on the matrix diagonal, where the two sign changes
        // cancel.
        if (node.scale.size() == 3) {
            transform.SetLocalScale({static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                                     static_cast<float>(node.scale[2])});
        }
        for (const int child : node.children) MakeNode(child, transform, path);
    }

    // Makes a new material on each call, so primitives that name the same glTF material do not
    // share one. An index outside the list, such as -1 for none, gives a material with nothing but
    // its shader set.
    std::shared_ptr<Material> MaterialOf(int index) {
        auto material = std::make_shared<Material>(kModelShader);
        if (index < 0 || static_cast<size_t>(index) >= model_.materials.size()) return material;
        const tinygltf::Material& source = model_.materials[index];
        material->name = source.name;
        const std::vector<double>& color = source.pbrMetallicRoughness.baseColorFactor;
        if (color.size() == 4) {
            material->SetColor(Material::kMainColor, {static_cast<float>(color[0]), static_cast<float>(color[1]),
                                                      static_cast<float>(color[2]), static_cast<float>(color[3])});
        }
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        // The index leads to a texture entry, and that entry's source leads to the image.
        if (texture >= 0 && static_cast<size_t>(texture) < model_.textures.size())
            material->SetTexture(Material::kMainTexture, TextureOf(model_.textures[texture].source));
        return material;
    }

    std::shared_ptr<Texture> TextureOf(int index) {
        if (index < 0 || static_cast<size_t>(index) >= model_.images.size()) return nullptr;
        const tinygltf::Image& image = model_.images[index];
        // Null means no picture: the copy below reads one byte to a channel and needs at least
        // red, green and blue.
        if (image.bits != 8 || image.component < 3) return nullptr;
        Bitmap bitmap(image.width, image.height);
        const size_t channels = image.component;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Texels lie row by row without gaps. With a width of 4 and 3 channels, x = 2, y =
                // 1 starts at byte (1 * 4 + 2) * 3 = 18.
                const unsigned char* texel = image.image.data() + (static_cast<size_t>(y) * image.width + x) * channels;
                bitmap.At(x, y) = Color32{texel[0], texel[1], texel[2], channels == 4 ? texel[3] : uint8_t{255}};
            }
        }
        auto texture = std::make_shared<Texture>(std::move(bitmap));
        texture->name = image.name;
        return texture;
    }

    // Builds one mesh from one primitive. The corner order is settled before normals are worked
    // out, and bind poses are left to MakeSkin, which adds them to the returned mesh.
    std::shared_ptr<Mesh> MeshOf(const tinygltf::Primitive& primitive, const std::string& name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        // Gives the accessor's index, or -1 for an attribute that the primitive lacks.
        const auto attribute = [&](const char* key) {
            const auto found = primitive.attributes.find(key);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        const std::vector<float> positions = ReadFloats(model_, attribute("POSITION"), 3);
        const size_t count = positions.size() / 3;
        for (size_t i = 0; i < count; ++i)
            mesh->vertices.push_back(Mirrored({positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]}));
        if (attribute("NORMAL") >= 0) {
            const std::vector<float> normals = ReadFloats(model_, attribute("NORMAL"), 3);
            for (size_t i = 0; i + 2 < normals.size(); i += 3)
                mesh->normals.push_back(Mirrored({normals[i], normals[i + 1], normals[i + 2]}));
        }
        // Only the first texture coordinate set is read; a v of 0.25 in the file is stored as
        // 0.75.
        if (attribute("TEXCOORD_0") >= 0) {
            const std::vector<float> uv = ReadFloats(model_, attribute("TEXCOORD_0"), 2);
            // The file's texture rows run from the top.
            for (size_t i = 0; i + 1 < uv.size(); i += 2) mesh->uv.push_back({uv[i], 1 - uv[i + 1]});
        }
        if (attribute("COLOR_0") >= 0) {
            const std::vector<float> colors = ReadFloats(model_, attribute("COLOR_0"), 4);
            // The missing alpha of a three-component colour reads as 0, which would make it
            // transparent, so it is replaced by 1.
            const bool hasAlpha = tinygltf::GetNumComponentsInType(model_.accessors[attribute("COLOR_0")].type) == 4;
            for (size_t i = 0; i + 3 < colors.size(); i += 4)
                mesh->colors.push_back({colors[i], colors[i + 1], colors[i + 2], hasAlpha ? colors[i + 3] : 1});
        }
        if (attribute("JOINTS_0") >= 0 && attribute("WEIGHTS_0") >= 0) {
            const std::vector<float> joints = ReadFloats(model_, attribute("JOINTS_0"), 4);
            const std::vector<float> weights = ReadFloats(model_, attribute("WEIGHTS_0"), 4);
            // Stops at the shortest of the three lists, so weights are not made for vertices that
            // do not exist.
            for (size_t i = 0; i < count && i * 4 + 3 < joints.size() && i * 4 + 3 < weights.size(); ++i) {
                BoneWeight weight;
                float sum = 0;
                for (size_t k = 0; k < 4; ++k) {
                    // This number is a place in the skin's joint list and not a node index;
                    // MakeSkin fills the bones in that same order.
                    weight.bones[k] = static_cast<int>(joints[i * 4 + k]);
                    weight.weights[k] = weights[i * 4 + k];
                    sum += weight.weights[k];
                }
                // Scales the four weights to a sum of 1: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. A
                // vertex with no weight at all keeps its zeros, which avoids a division by zero.
                if (sum > 0) {
                    for (float& w : weight.weights) w /= sum;
                }
                mesh->boneWeights.push_back(weight);
            }
        }
        if (primitive.indices >= 0) {
            for (const float corner : ReadFloats(model_, primitive.indices, 1))
                mesh->triangles.push_back(static_cast<int>(corner));
        } else {
            // Without indices, the vertices themselves are the corners, three in a row to a
            // triangle.
            for (size_t i = 0; i < count; ++i) mesh->triangles.push_back(static_cast<int>(i));
        }
        // Swapping two corners turns the face round: 0, 1, 2 becomes 0, 2, 1. One or two corners
        // left over at the end are not touched.
        for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3)
            std::swap(mesh->triangles[i + 1], mesh->triangles[i + 2]);
        // Normals that are absent or do not match the vertices in number are replaced by computed
        // ones.
        if (mesh->normals.size() != mesh->vertices.size()) mesh->RecalculateNormals();
        return mesh;
    }

    // Gives each triangle primitive its own mesh, renderer and material. Nodes that share a glTF
    // mesh still get separate copies, which matters because MakeSkin writes one skin's bind poses
    // into the mesh.
    void MakeMesh(int nodeIndex) {
        const tinygltf::Node& node = model_.nodes[nodeIndex];
        if (static_cast<size_t>(node.mesh) >= model_.meshes.size()) ThrowOutOfRange(node.mesh, model_.meshes.size());
        const tinygltf::Mesh& source = model_.meshes[node.mesh];
        const Ref<SceneObject> owner = objects_[nodeIndex];
        for (size_t p = 0; p < source.primitives.size(); ++p) {
            const tinygltf::Primitive& primitive = source.primitives[p];
            if (primitive.mode != kTriangles) continue;
            // The first primitive sits on the node's own object and later ones on children of it,
            // named by their index: "Body", then "Body_1".
            const Ref<SceneObject> holder =
                p == 0 ? owner : SceneObject::Create(owner->Name() + "_" + std::to_string(p), &owner->GetTransform());
            const std::shared_ptr<Mesh> mesh = MeshOf(primitive, source.name.empty() ? owner->Name() : source.name);
            if (node.skin >= 0) {
                MakeSkin(*holder, node.skin, mesh);
            } else {
                const Ref<MeshRenderer> renderer = holder->AddComponent<MeshRenderer>();
                renderer->sharedMesh = mesh;
                renderer->SetSharedMaterial(MaterialOf(primitive.material));
            }
            // MakeSkin added this renderer to the holder, so it has to run before the material can
            // be set.
            if (node.skin >= 0)
                holder->GetComponent<SkinnedMeshRenderer>()->SetSharedMaterial(MaterialOf(primitive.material));
        }
    }

    // Adds the skinned renderer and fills its bones and the mesh's bind poses side by side, one of
    // each for every joint. Their shared order is what the bone numbers in the vertex weights
    // refer to.
    void MakeSkin(SceneObject& holder, int skinIndex, const std::shared_ptr<Mesh>& mesh) {
        if (static_cast<size_t>(skinIndex) >= model_.skins.size()) ThrowOutOfRange(skinIndex, model_.skins.size());
        const tinygltf::Skin& skin = model_.skins[skinIndex];
        const Ref<SkinnedMeshRenderer> renderer = holder.AddComponent<SkinnedMeshRenderer>();
        renderer->sharedMesh = mesh;
        std::vector<float> inverse;
        if (skin.inverseBindMatrices >= 0) inverse = ReadFloats(model_, skin.inverseBindMatrices, 16);
        for (size_t j = 0; j < skin.joints.size(); ++j) {
            const int joint = skin.joints[j];
            if (joint < 0 || static_cast<size_t>(joint) >= objects_.size()) ThrowOutOfRange(joint, objects_.size());
            // A joint outside the chosen scene has no object; a null bone holds its place so that
            // later joints keep their numbers.
            renderer->bones.push_back(objects_[joint] ? Ref<Transform>(&objects_[joint]->GetTransform()) : nullptr);
            Matrix4 bind;
            // Joint j owns the floats from j * 16 on, so joint 2 needs 48 of them. Where the file
            // gives too few or none, bind keeps its default value.
            if ((j + 1) * 16 <= inverse.size())
                std::copy_n(inverse.begin() + static_cast<long>(j * 16), 16, bind.m.begin());
            mesh->bindposes.push_back(MirroredMatrix(bind));
        }
        // The check waits for the loop to end, when the bind poses are complete.
        mesh->Check();
    }

    // Puts one Animation on the root, because the curves' paths start below it. A model without
    // animations gets no such component.
    void MakeClips() {
        if (model_.animations.empty()) return;
        const Ref<Animation> animation = root_->AddComponent<Animation>();
        for (size_t a = 0; a < model_.animations.size(); ++a) {
            const tinygltf::Animation& source = model_.animations[a];
            auto clip = std::make_shared<AnimationClip>();
            clip->name = source.name.empty() ? "clip" + std::to_string(a) : source.name;
            for (const tinygltf::AnimationChannel& channel : source.channels) AddCurve(*clip, source, channel);
            // The length is computed once all curves are in the clip.
            clip->RecalculateLength();
            animation->clips.push_back(clip);
            // The first clip in the file becomes the default one.
            if (!animation->clip) animation->clip = clip;
        }
        // Playing starts after the loop, when the default clip and the full list are in place.
        if (animation->playAutomatically) animation->Play();
    }

    // Turns one channel into a curve of keys addressed by the node's path. Channels without a
    // valid target node, or with a target other than translation, rotation or scale, are left out
    // without an error.
    void AddCurve(AnimationClip& clip, const tinygltf::Animation& source, const tinygltf::AnimationChannel& channel) {
        if (channel.target_node < 0 || static_cast<size_t>(channel.target_node) >= objects_.size()) return;
        // A negative sampler becomes a huge number in the cast, so this one comparison catches it
        // as well.
        if (static_cast<size_t>(channel.sampler) >= source.samplers.size())
            ThrowOutOfRange(channel.sampler, source.samplers.size());
        const tinygltf::AnimationSampler& sampler = source.samplers[channel.sampler];
        ClipCurve curve;
        curve.path = paths_[channel.target_node];
        const size_t width = channel.target_path == "rotation" ? 4 : 3;
        if (channel.target_path == "translation") {
            curve.channel = ClipChannel::Position;
        } else if (channel.target_path == "rotation") {
            curve.channel = ClipChannel::Rotation;
        } else if (channel.target_path == "scale") {
            curve.channel = ClipChannel::Scale;
        } else {
            return;
        }
        curve.isStepped = sampler.interpolation == "STEP";
        // A cubic spline holds an in-tangent, the value and an out-tangent for each key; the values suffice here.
        const bool isCubic = sampler.interpolation == "CUBICSPLINE";
        const std::vector<float> times = ReadFloats(model_, sampler.input, 1);
        const std::vector<float> values = ReadFloats(model_, sampler.output, width);
        const size_t perKey = isCubic ? 3 : 1;
        // Stops when either times or values run out, so each key kept has both. A cubic key of
        // width 3 takes 9 floats, and key 1 therefore needs 18.
        for (size_t k = 0; k < times.size() && (k * perKey + perKey) * width <= values.size(); ++k) {
            // For a cubic key the in-tangent is stepped over: key 1 of width 3 starts at (1 * 3 +
            // 1) * 3 = 12.
            const float* value = values.data() + (k * perKey + (isCubic ? 1 : 0)) * width;
            curve.times.push_back(times[k]);
            if (width == 4) {
                curve.values.push_back(MirroredTurn({value[0], value[1], value[2], value[3]}));
            } else if (curve.channel == ClipChannel::Position) {
                const Vector3 at = Mirrored({value[0], value[1], value[2]});
                // Values have room for four numbers because of rotations; positions and scales
                // leave the last at 0.
                curve.values.push_back({at.x, at.y, at.z, 0});
            } else {
                curve.values.push_back({value[0], value[1], value[2], 0});
            }
        }
        curve.Check();
        clip.curves.push_back(std::move(curve));
    }

    const tinygltf::Model& model_;
    Ref<SceneObject> root_;
    // Indexed by the file's node number, and null for a node that has not been built.
    std::vector<Ref<SceneObject>> objects_;
    // Paths below the root by node number, written by MakeNode and read by AddCurve.
    std::map<int, std::string> paths_;
};

// Buffers and pictures come from inside the file only.
bool RefuseOutsideFiles(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    if (error) *error = "the model reaches for the outside file \"" + path + "\"";
    return false;
}

}  // namespace

Ref<SceneObject> LoadGltfModel(std::string_view bytes, const std::string& name, Scene* scene) {
    tinygltf::TinyGLTF loader;
    // The loader is told that no file exists, and a read is refused with a message, so a model
    // that refers to a separate buffer or picture fails to load.
    loader.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = RefuseOutsideFiles,
                           .WriteWholeFile = nullptr,
                           .user_data = nullptr});
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The binary form starts with these four bytes; anything else is parsed as JSON text. Input
    // shorter than four bytes simply fails the comparison.
    const bool isBinary = bytes.substr(0, 4) == "glTF";
    const bool loaded =
        isBinary ? loader.LoadBinaryFromMemory(&model, &error, &warning, data, static_cast<unsigned>(bytes.size()))
                 : loader.LoadASCIIFromString(&model, &error, &warning, bytes.data(),
                                              static_cast<unsigned>(bytes.size()), "");
    // The parser may fail with an empty error text, and its warning is then the only explanation
    // left.
    if (!loaded) throw Error("model \"{}\" cannot be read: {}", name, error.empty() ? warning : error);
    // Constructed outside the try block so that the handler can still ask it for the root.
    Builder builder(model, name, scene);
    try {
        return builder.Build();
    } catch (const std::exception& failure) {
        // Nothing of a broken model stays behind.
        if (builder.Root()) DestroyImmediate(builder.Root());
        throw Error("model \"{}\" cannot be built: {}", name, failure.what());
    }
}

}  // namespace helvon
