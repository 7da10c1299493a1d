/*
 * Moves an object towards a target a little on each update, and separately sorts the members of a
 * group by their x for drawing. Groups live in a service of the world, keyed by number; SetGroup
 * adds to them, and destroyed members are removed when the group is next looked up.
 */
#include "uitoolkit/motion/MoveGameObject.h"

#include "engine/core/OrderedMap.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "shell/util/ServiceField.h"

namespace helvon {
namespace {

using Members = std::vector<Ref<MoveGameObject>>;

struct MoveGroups : Service {
    OrderedMap<int, Members> Group;
};

Members& MembersOf(int group) {
    Members& members = World::Current().Get<MoveGroups>().Group[group];
    std::erase(members, nullptr);
    return members;
}

}  // namespace

void MoveGameObject::MoveHierachy(int gID) {
    // MembersOf would create the group, so an unknown number is turned away first.
    if (!World::Current().Get<MoveGroups>().Group.Contains(gID)) return;
    Members& members = MembersOf(gID);
    // An exchange sort, whose order among members at the same place scripts have come to expect.
    for (size_t i = 0; i < members.size(); ++i) {
        for (size_t j = i + 1; j < members.size(); ++j) {
            if (members[j]->GetTransform().LocalPosition().x < members[i]->GetTransform().LocalPosition().x) {
                std::swap(members[i], members[j]);
            }
        }
        // Position i is final once the inner loop ends. Members at x 30, 10 and 20 are sent last
        // in the order 10, 20, 30, which leaves 30 on top.
        members[i]->GetTransform().SetAsLastSibling();
    }
}

void MoveGameObject::StartMove(Vector3 sPos, Vector3 ePos, float length) {
    start = sPos;
    end = ePos;
    time = length;
    startTime = Time::GameTime();
    moving = true;
}

void MoveGameObject::SetGroup(int gID) {
    groupID = gID;
    // Nothing checks for an earlier entry, so joining the same group twice lists the member twice.
    MembersOf(gID).emplace_back(this);
}

void MoveGameObject::OnCreate() {
    // A groupID of 0 or below means no group at creation.
    if (groupID > 0) SetGroup(groupID);
}

void MoveGameObject::OnUpdate() {
    if (!moving) return;
    const float distance = Distance(start, end);
    // Catches a time of zero, which would divide by zero, and a start equal to the end, which
    // would give a speed of 0.
    const bool jumps = distance < 1e-5F || time <= 0;
    Transform& place = GetTransform();
    // From 0 to 300 in 2 seconds is 150 a second, or 3 for a frame of 0.02. As `moving` stays true
    // on arrival, the object is held at the end until Stop.
    place.SetLocalPosition(jumps ? end : MoveTowards(place.LocalPosition(), end, distance / time * Time::DeltaTime()));
}

REFLECT(MoveGameObject, Component) {
    ServiceField<&MoveGroups::Group>(type, "Group");
    type.field("start", &MoveGameObject::start, Content | Lua)
        .field("end", &MoveGameObject::end, Content | Lua)
        .field("time", &MoveGameObject::time, Content | Lua)
        .field("startTime", &MoveGameObject::startTime, Lua)
        .field("moving", &MoveGameObject::moving, Lua)
        .field("groupID", &MoveGameObject::groupID, Content | Lua)
        .method("StartMove", &MoveGameObject::StartMove, Lua)
        .method("Stop", &MoveGameObject::Stop, Lua)
        .method("SetGroup", &MoveGameObject::SetGroup, Lua)
        .method("MoveHierachy", &MoveGameObject::MoveHierachy, Lua);
}

}  // namespace helvon
