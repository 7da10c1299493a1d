#pragma once

// Floating combat numbers: each value is a sprite word that pops, rises and fades by the curves of its type, on the
// real clock, so that slow motion does not hold the numbers. Older values start rising first.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "presentation/hud/FightImageManager.h"
#include "presentation/hud/HudFont.h"
#include "shell/facade/Base.h"

namespace helvon {

class HUDText : public View {
public:
    // One set of four curves. The numbers rise straight up: the sideways path only lengthens their life.
    struct CurveSet {
        Curve alpha;
        Curve pathX;
        Curve pathY;
        Curve scale;
    };

    // Shared by all; weak devices thin the effect out.
    struct Switches {
        bool mIsLowerDevice = false;
        bool mIsSpeedUp = false;
        float mLowerRate = 1;
        int mMaxCount = 2;
        bool mIsDelete = false;
        bool mIsClose = false;

        // How much faster the curves run: `mLowerRate` while a weak device is sped up, else 1.
        float CurveRate() const { return mIsSpeedUp && mIsLowerDevice ? mLowerRate : 1; }
    };

    // The sets of curves, which Lua may read and replace, as "m_acAlphaCurve_Default" and the like.
    enum class Sets { Default, Restore, NormalDamage, CritDamage, BuffValue, Others, Stay, Count };

    static Switches& Shared();
    static CurveSet& Set(Sets set);
    // By value type: 0 Restore, 1 NormalDamage, 3 CritDamage, 4 Others, 5 Stay, any other Default.
    static const CurveSet& SetOf(int valueType);

    void HUDValueEdit(const std::string& content, float stayDuration, int emValueType);
    void SetSeparateTime(float separateTime) { mSeparateTime = separateTime; }
    void Clear();
    bool IsVisible() const { return !mFontList.empty(); }
    void SetCurseByValueType(const std::shared_ptr<HudFont>& en, int nValueTYpe);
    static int Comparison(const std::shared_ptr<HudFont>& a, const std::shared_ptr<HudFont>& b);
    // What each physics step runs.
    void StepEntries();

    float mSeparateTime = 0.1F;
    Ref<FightImageManager> mFightImageMgr;
    std::vector<std::shared_ptr<HudFont>> mFontList;

protected:
    void OnDisable() override { Clear(); }

private:
    void OnFixedUpdate() override { StepEntries(); }
    bool IsMerging() const;
    void Remove(const std::shared_ptr<HudFont>& entry);

    std::map<std::string, std::shared_ptr<HudFont>> mFontDic;
};

}  // namespace helvon
