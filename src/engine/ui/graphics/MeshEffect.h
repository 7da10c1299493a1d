#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Component.h"

namespace helvon {

// Rewrites the triangles of the graphic on its object each time that builds its mesh. The enabled effects of an
// object run in the order in which they were added. An override of OnEnable or OnDisable calls this one.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Vertices& vertices) = 0;
    // Has the graphic, if there is one, build its mesh again.
    void Refresh() const;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        Refresh();
    }
};

}  // namespace helvon
