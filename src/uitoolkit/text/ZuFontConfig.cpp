/*
 * Keeps text styles in a list and opens them to content and Lua. Each of the editing methods
 * changes the vector and then renumbers the whole list through RefreshConfigs, and those that take
 * an id check it first with RequirePlace. The reflection blocks give a style two sets of names:
 * plain ones for Lua and "m_" ones for content.
 */
#include "uitoolkit/text/ZuFontConfig.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

// The caller passes how many places count as valid. With three styles, access and removal pass 3
// and allow 0 to 2, while insertion passes 4 and so also allows 3, the end.
void FontStyleList::RequirePlace(int id, int places) const {
    if (id < 0 || id >= places) throw Error("the text styles \"{}\" have no place {} among {}", Name, id, places);
}

// The reference points into the vector, so adding, inserting or removing a style can invalidate
// it.
ZuFontStyle2& FontStyleList::operator[](int id) {
    RequirePlace(id, Count(m_Configs));
    return m_Configs[id];
}

// An id that the given style brings along is overwritten with its place at the end.
void FontStyleList::AddFontStyle(std::optional<ZuFontStyle2> style) {
    m_Configs.push_back(style.value_or(ZuFontStyle2{}));
    RefreshConfigs();
}

// Inserting at 1 among ids 0, 1, 2 gives the new style id 1 and turns the old 1 and 2 into 2 and
// 3.
void FontStyleList::InsertFontStyle(int id) {
    RequirePlace(id, Count(m_Configs) + 1);
    m_Configs.insert(m_Configs.begin() + id, ZuFontStyle2{});
    RefreshConfigs();
}

void FontStyleList::RemoveFontStyle(int id) {
    RequirePlace(id, Count(m_Configs));
    m_Configs.erase(m_Configs.begin() + id);
    RefreshConfigs();
}

void FontStyleList::RefreshConfigs() {
    for (int id = 0; id < Count(m_Configs); ++id) m_Configs[id].m_ID = id;
}

namespace {

// Lua knows each field under its name without "m_".
template <auto kMember>
void Property(TypeBuilder<ZuFontStyle2>& type, const char* name) {
    using Member = std::remove_cvref_t<decltype(std::declval<ZuFontStyle2&>().*kMember)>;
    // The getter returns by value, so it hands out a copy; only the setter changes the style.
    type.property(
        name, [](ZuFontStyle2& self) { return self.*kMember; },
        [](ZuFontStyle2& self, Member value) { self.*kMember = std::move(value); }, Lua);
}

}  // namespace

REFLECT(ZuFontStyle2) {
    Property<&ZuFontStyle2::m_Name>(type, "Name");
    Property<&ZuFontStyle2::m_ID>(type, "ID");
    Property<&ZuFontStyle2::m_FontColor>(type, "FontColor");
    Property<&ZuFontStyle2::m_OutlineColor>(type, "OutlineColor");
    // The earlier kind named the colours without the 2.
    Property<&ZuFontStyle2::m_GradientColor>(type, "GradientColor2");
    // Both names reach the same member, so a write through one is seen through the other.
    Property<&ZuFontStyle2::m_GradientColor>(type, "GradientColor");
    Property<&ZuFontStyle2::m_HasOutline>(type, "HasOutline");
    Property<&ZuFontStyle2::m_HasGradient>(type, "HasGradient");
    Property<&ZuFontStyle2::m_GradientDir>(type, "GradientDir");
    Property<&ZuFontStyle2::m_OutlineEffectDistance>(type, "OutlineEffectDistance");
    type.alias("ZuFontStyle")
        .field("m_Name", &ZuFontStyle2::m_Name, Content)
        .field("m_ID", &ZuFontStyle2::m_ID, Content)
        .field("m_FontColor", &ZuFontStyle2::m_FontColor, Content)
        .field("m_OutlineColor", &ZuFontStyle2::m_OutlineColor, Content)
        .field("m_GradientColor", &ZuFontStyle2::m_GradientColor, Content)
        .field("m_HasOutline", &ZuFontStyle2::m_HasOutline, Content)
        .field("m_HasGradient", &ZuFontStyle2::m_HasGradient, Content)
        .field("m_GradientDir", &ZuFontStyle2::m_GradientDir, Content)
        .field("m_OutlineEffectDistance", &ZuFontStyle2::m_OutlineEffectDistance, Content);
}

REFLECT(FontStyleList, Asset) {
    // Lua reads "Configs" as a copy of the list and changes the asset by assigning a whole list
    // back.
    type.field("Name", &FontStyleList::Name, Content | Lua)
        .field("m_Configs", &FontStyleList::m_Configs, Content)
        .property(
            "Configs", [](FontStyleList& self) { return self.m_Configs; },
            [](FontStyleList& self, std::vector<ZuFontStyle2> configs) { self.m_Configs = std::move(configs); }, Lua);
}

REFLECT(ZuFontConfig2, FontStyleList) {
    type.exported();
}

REFLECT(ZuFontConfig, FontStyleList) {
    type.exported();
}

}  // namespace helvon
