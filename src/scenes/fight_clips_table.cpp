#include "scenes/fight_clips.h"

namespace wq::scenes {
namespace {

using engine::KeyPose;

// Seen from the side: the hero stands on the left, the enemy on the right, y up. Times are shares of
// the clip's length; a blow lands at 0 (and the dagger's second at a half), so the enemy gives way
// as the lunge reaches it.

// A sword thrusts straight in.
constexpr KeyPose kSwordLunge[] = {{0.25F, {270, 10}}, {0.45F, {270, 10}}, {0.8F, {}}};
// An axe is swung back first, then brought down hard.
constexpr KeyPose kAxeLunge[] = {{0.15F, {-40, 20}}, {0.4F, {300, -10}}, {0.55F, {300, -10}}, {0.9F, {}}};
// A dagger strikes twice, drawing half back between.
constexpr KeyPose kDaggerLunges[] = {{0.2F, {250, 10}}, {0.38F, {90, 0}}, {0.6F, {250, 10}}, {0.85F, {}}};
constexpr KeyPose kRecoil[] = {{0.2F, {}}, {0.35F, {45, 8}}, {0.7F, {}}};
constexpr KeyPose kAxeRecoil[] = {{0.35F, {}}, {0.5F, {60, 10}}, {0.85F, {}}};
constexpr KeyPose kDaggerRecoils[] = {
    {0.15F, {}}, {0.28F, {40, 6}}, {0.45F, {}}, {0.62F, {40, 6}}, {0.85F, {}}};
// The enemy's own strike, landed or dodged alike.
constexpr KeyPose kEnemyLunge[] = {{0.4F, {-300, -10}}, {0.55F, {-300, -10}}, {1, {}}};
// A fall is the enemy's blow first (its clip is a tenth the strike's length longer).
constexpr KeyPose kBlowBeforeFall[] = {{0.15F, {-300, -10}}, {0.2F, {-300, -10}}, {0.4F, {}}};
constexpr KeyPose kHeroFall[] = {{0.15F, {}}, {0.45F, {-30, -50}, 0.7F}, {0.7F, {-40, -80}, 0.4F}};
// Felled, the enemy is thrown back, sinks and fades.
constexpr KeyPose kEnemyFall[] = {{0.15F, {35, 5}}, {0.65F, {60, -70}, 0}};
// The hero springs twice once it is down.
constexpr KeyPose kFlourish[] = {{0.45F, {}}, {0.6F, {0, 35}}, {0.72F, {}}, {0.82F, {0, 18}}, {0.94F, {}}};

constexpr FightMotion kDungeon[] = {
    {"_atk1", "hero", kSwordLunge},    {"_atk1", "{enemy}", kRecoil},
    {"_atk2", "hero", kAxeLunge},      {"_atk2", "{enemy}", kAxeRecoil},
    {"_atk3", "hero", kDaggerLunges},  {"_atk3", "{enemy}", kDaggerRecoils},
    {"_dmg0", "{enemy}", kEnemyLunge}, {"_dmg1", "{enemy}", kBlowBeforeFall},
    {"_dmg1", "hero", kHeroFall},      {"_win", "{enemy}", kEnemyFall},
    {"_win", "hero", kFlourish},
};

// Through the hero's eyes: the enemy stands ahead, his bars lie at the bottom left. His blade sweeps in
// from the lower left to where the strike's mark rests, once per blow (at 0 and a half).
constexpr KeyPose kBladeSweeps[] = {
    {0, {-150, -120}, 0}, {0.15F, {}}, {0.5F, {}}, {0.5F, {-150, -120}, 0}, {0.65F, {}}};
constexpr KeyPose kStruckTwice[] = {{0.12F, {}}, {0.25F, {10, 30}}, {0.45F, {}},
                                    {0.62F, {}}, {0.75F, {10, 30}}, {0.95F, {}}};
// Towards the hero, down and to his bars.
constexpr KeyPose kComingAtHero[] = {{0.4F, {-60, -50}}, {0.55F, {-60, -50}}, {1, {}}};
constexpr KeyPose kComingBeforeFall[] = {{0.15F, {-60, -50}}, {0.2F, {-60, -50}}, {0.4F, {}}};
// His bars slump and dim as he goes down.
constexpr KeyPose kBarsSlump[] = {{0.15F, {}}, {0.6F, {0, -30}, 0.4F}};
constexpr KeyPose kShadowFall[] = {{0.1F, {0, 15}}, {0.6F, {0, -60}, 0}};
constexpr KeyPose kBarsHop[] = {{0.5F, {}}, {0.62F, {0, 14}}, {0.74F, {}}, {0.84F, {0, 7}}, {0.94F, {}}};

constexpr FightMotion kPrologue[] = {
    // The enemy first: the blade's own track then takes its mark over from it.
    {"_atk2", "{enemy}", kStruckTwice},   {"_atk2", "{enemy}/strike", kBladeSweeps},
    {"_dmg0", "{enemy}", kComingAtHero},  {"_dmg1", "{enemy}", kComingBeforeFall},
    {"_dmg1", "hero_health", kBarsSlump}, {"_dmg1", "hero_mana", kBarsSlump},
    {"_dmg1", "hero_exp", kBarsSlump},    {"_win", "{enemy}", kShadowFall},
    {"_win", "hero_health", kBarsHop},    {"_win", "hero_mana", kBarsHop},
    {"_win", "hero_exp", kBarsHop},
};

}  // namespace

std::span<const FightMotion> dungeon_motions() { return kDungeon; }
std::span<const FightMotion> prologue_motions() { return kPrologue; }

}  // namespace wq::scenes
