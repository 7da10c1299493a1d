/*
 * Runs one long Lua script against the toolkit's components, to show that their methods, fields
 * and enums can be reached and used from scripts. The script builds its own scene, adds components
 * by their names, and asserts on what it reads back. It is one scene from top to bottom: the
 * canvas, the entry and the view made in earlier parts serve the later ones, so parts cannot be
 * moved or cut out freely.
 */
#include "support/LuaTest.h"

namespace helvon {
namespace {

class ToolkitBinding : public LuaTest {};

// What the Lua game does with the pools, depths, cameras, sorting, text rows and list tools, through the binding alone.
TEST_F(ToolkitBinding, TheToolkitWorksFromLua) {
    // A pooled entry comes back at position 0 with its template's scale of 2, although it was
    // moved to 5 before its return. The sort keys 2, 1, 3 turn b, a, c into abc. The second text
    // of the row has to start at 4 or further right, the spacing given. Dequals takes 1 and 1.0005
    // as equal but not 1 and 1.01. A prefab of height 0 with a spacing of 0 gives the list a step
    // of 0, which has to raise an error once a highest index is set.
    EXPECT_TRUE(Passes(lua, R"lua(
        local canvas = SceneObject.New("Canvas")
        canvas:AddComponent("Canvas")
        local root = SceneObject.New("Grid")
        root.transform:SetParent(canvas.transform)
        local entry = SceneObject.New("Entry")
        entry.transform.localScale = Vector3.New(2, 2, 2)
        local pool = root:AddComponent("ZuSpawnPool")
        pool:Init(entry.transform, root.transform)
        assert(root.name == "Grid" and pool.mTemplate == entry.transform)
        local first = pool:Instantiate()
        first.localPosition = Vector3.New(5, 5, 5)
        pool:Destroy(first)
        assert(pool:Instantiate() == first and first.localPosition == Vector3.New(0, 0, 0))
        assert(first.localScale == Vector3.New(2, 2, 2))
        pool:DestroyAll()

        local depth = SceneObject.New("Panel"):AddComponent("UIDepthManager2")
        assert(depth:GetUIDepth() == 0)
        depth:SetUIDepth(5)
        depth.order = 3
        assert(depth:GetUIDepth() == 5 and depth.order == 3)
        local effect = SceneObject.New("Effect")
        effect:AddComponent("MeshRenderer")
        depth:SetParticleDepth(effect, 9)
        assert(effect:GetComponent("MeshRenderer").sortingOrder == 9)
        assert(ZuCameraManager.GetSceneCamera() == nil)

        local sorted = ZuSortTool.AddItems({ "b", "a", "c" }, { 2, 1, 3 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 })
        assert(table.concat({ sorted[1], sorted[2], sorted[3] }) == "abc")

        local texts = {}
        for i = 1, 2 do
          texts[i] = SceneObject.New("Text" .. i)
          texts[i]:AddComponent("Text").text = "words"
        end
        local row = texts[1]:AddComponent("TextAlign")
        row:AddTexts(texts, 4, false)
        assert(row.mSpacing == 4 and row.mIsBack == false and #row.mTexts == 2)
        assert(texts[2].transform.localPosition.x >= 4)

        local view = SceneObject.New("View")
        view.transform:SetParent(canvas.transform)
        local scroll = view:AddComponent("ZuScrollRect")
        scroll:AddOnBeginDragListener(function() end)
        scroll:AddOnDragListener(function() end)
        scroll:AddOnEndDragListener(function() end)
        scroll:AddOnScrollListener(function() end)
        scroll.onEndDrag:AddListener(function() end)
        local list = view:AddComponent("ZuLoopDrag")
        list.arrangeType = ZuLoopDrag.ArrangeType.Vertical
        list.spacing, list.deltaMove, list.minIndex, list.ListHasToggle = 4, 60, 1, true
        list.mask, list.container = view, view
        list:SetTogglePath("Open")
        list:SetChildName("Inner")
        assert(list:Dequals(1, 1.0005) and not list:Dequals(1, 1.01))
        local flat = SceneObject.New("Flat")
        flat.transform.sizeDelta = Vector2.New(100, 0)
        list:LoadPrefab(flat)
        list.spacing = 0
        fails("a step of 0", function() list:SetmaxIndex(10) end)

        local news = SceneObject.New("News"):AddComponent("ZuBroadBarScroll")
        news.moveSpeed = 2
        news:AddListener(function() end)
        local rows = SceneObject.New("Rows"):AddComponent("ZuListManager")
        rows.ScrollView, rows.rowTemplate = view, entry
        assert(rows.ScrollView == view and rows.scroRect == nil and rows.group == nil)
    )lua"));
}

}  // namespace
}  // namespace helvon
